/*
 * Builds an ad reply from its JSON: an object under "data" becomes the ad and "status" is read as
 * text; archiving writes back only the ad and a non-null status.
 */
#include "net/TLADResponse.h"

#include "net/TLReplyValue.h"

TLADResponse TLADResponse::ADResponseWithDictionary(const QJsonObject &reply)
{
    TLADResponse r;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (data.isObject())
        r.adItem = AdItem::itemWithDictionary(data.toObject());
    r.status = TLReplyValue::text(reply.value(QStringLiteral("status")));
    return r;
}

QJsonObject TLADResponse::archived() const
{
    QJsonObject o;
    if (adItem)
        o.insert(QStringLiteral("data"), adItem->archived());
    if (!status.isNull())
        o.insert(QStringLiteral("status"), status);
    return o;
}
