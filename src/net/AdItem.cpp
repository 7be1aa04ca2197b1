#include "net/AdItem.h"

#include "net/TLReplyValue.h"

AdItem AdItem::itemWithDictionary(const QJsonObject &o)
{
    AdItem item;
    item.aid = TLReplyValue::text(o.value(QStringLiteral("aid")));
    item.litpic = TLReplyValue::text(o.value(QStringLiteral("litpic")));
    item.name = TLReplyValue::text(o.value(QStringLiteral("name")));
    item.token = TLReplyValue::text(o.value(QStringLiteral("token")));
    item.url = TLReplyValue::text(o.value(QStringLiteral("url")));
    return item;
}

QJsonObject AdItem::archived() const
{
    QJsonObject o;
    const auto put = [&o](const char *key, const QString &v) {
        if (!v.isNull())
            o.insert(QLatin1String(key), v);
    };
    put("aid", aid);
    put("litpic", litpic);
    put("name", name);
    put("token", token);
    put("url", url);
    return o;
}
