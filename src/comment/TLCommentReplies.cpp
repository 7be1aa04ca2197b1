/*
 * Reads the comment service's JSON answers. Each reader parses the text through objectOf, then
 * returns nothing when the text is not an object or the wanted key has the wrong shape.
 */
#include "comment/TLCommentReplies.h"

#include "net/TLReplyValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Empty or malformed text does not parse to an object, so each reader below returns nothing for
// it.
std::optional<QJsonObject> objectOf(const QString &json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

}  // namespace

std::optional<QList<TLCommentItem>> TLCommentReplies::pageComments(const QString &json)
{
    const auto object = objectOf(json);
    if (!object)
        return std::nullopt;
    const QJsonValue comments = object->value(QLatin1String("comments"));
    if (!comments.isArray())
        return std::nullopt;
    QList<TLCommentItem> items;
    for (const QJsonValue &element : comments.toArray()) {
        if (element.isObject())
            items.append(TLCommentItem::fromJson(element.toObject()));
    }
    return items;
}

std::optional<qint64> TLCommentReplies::likeCount(const QString &json)
{
    const auto object = objectOf(json);
    if (!object)
        return std::nullopt;
    const QJsonValue count = object->value(QLatin1String("count"));
    // A number and a numeric string are both accepted; any other type, null included, gives
    // nothing.
    if (count.isDouble())
        return TLReplyValue::integral<qint64>(count);
    if (count.isString())
        return TLCommentItem::integerValue(count.toString());
    return std::nullopt;
}

std::optional<QString> TLCommentReplies::newCommentID(const QString &json)
{
    const auto object = objectOf(json);
    if (!object)
        return std::nullopt;
    const QJsonValue id = object->value(QLatin1String("id"));
    // A missing or null id counts as a failed submission; any other value is turned into text.
    if (id.isUndefined() || id.isNull())
        return std::nullopt;
    return TLCommentItem::textOf(id);
}
