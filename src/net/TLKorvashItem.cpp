/*
 * Turns one reply object into an article record: the static table pairs each reply key with the
 * member it fills, and fillText copies them in one pass.
 */
#include "net/TLKorvashItem.h"

#include "net/TLReplyValue.h"

namespace {
const TLReplyValue::TextField<TLKorvashItem> kFields[] = {
    {"aid", &TLKorvashItem::aid, true},
    {"arcurl", &TLKorvashItem::arcurl},
    {"description", &TLKorvashItem::arcdescription},
    {"litpic", &TLKorvashItem::litpic},
    {"pubdate", &TLKorvashItem::pubdate},
    {"shorttitle", &TLKorvashItem::shorttitle},
    {"title", &TLKorvashItem::title},
};
}  // namespace

TLKorvashItem TLKorvashItem::fromJson(const QJsonObject &o)
{
    TLKorvashItem item;
    TLReplyValue::fillText(item, o, kFields);
    return item;
}
