/*
 * Reads an ad item's text fields from a reply and archives them back, both driven by one
 * key-to-member table.
 */
#include "net/AdItem.h"

#include "net/TLReplyValue.h"

namespace {
// Read from a reply and archived under the same keys.
const TLReplyValue::TextField<AdItem> kFields[] = {
    {"aid", &AdItem::aid, true},
    {"litpic", &AdItem::litpic},
    {"name", &AdItem::name},
    {"token", &AdItem::token},
    {"url", &AdItem::url},
};
}  // namespace

AdItem AdItem::itemWithDictionary(const QJsonObject &o)
{
    AdItem item;
    TLReplyValue::fillText(item, o, kFields);
    return item;
}

QJsonObject AdItem::archived() const
{
    QJsonObject o;
    for (const auto &f : kFields) {
        const QString &v = this->*f.member;
        // A null member is left out; an empty one is kept.
        if (!v.isNull())
            o.insert(QLatin1String(f.key), v);
    }
    return o;
}
