#include "net/TLKorvashItem.h"

#include "net/TLReplyValue.h"

TLKorvashItem TLKorvashItem::fromJson(const QJsonObject &o)
{
    TLKorvashItem item;
    item.aid = TLReplyValue::text(o.value(QStringLiteral("aid")));
    item.arcurl = TLReplyValue::text(o.value(QStringLiteral("arcurl")));
    item.arcdescription = TLReplyValue::text(o.value(QStringLiteral("description")));
    item.litpic = TLReplyValue::text(o.value(QStringLiteral("litpic")));
    item.pubdate = TLReplyValue::text(o.value(QStringLiteral("pubdate")));
    item.shorttitle = TLReplyValue::text(o.value(QStringLiteral("shorttitle")));
    item.title = TLReplyValue::text(o.value(QStringLiteral("title")));
    return item;
}
