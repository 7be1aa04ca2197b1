/*
 * Turns a comment's JSON into a TLCommentItem, storing every field as text through textOf, and
 * reads whole numbers back out of such text.
 */
#include "comment/TLCommentItem.h"

#include <QJsonValue>
#include <cmath>
#include <limits>

QString TLCommentItem::textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Ids and counts are integers; keep all their digits, no exponent.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

TLCommentItem TLCommentItem::fromJson(const QJsonObject &comment)
{
    TLCommentItem item;
    const QJsonValue passport = comment.value(QLatin1String("passport"));
    // A missing or non-object passport gives an empty object, so the name and icon read "".
    const QJsonObject user = passport.isObject() ? passport.toObject() : QJsonObject();
    item.m_userName = textOf(user.value(QLatin1String("nickname")));
    item.m_iconImage = textOf(user.value(QLatin1String("img_url")));
    item.m_postTime = textOf(comment.value(QLatin1String("create_time")));
    item.m_zanCount = textOf(comment.value(QLatin1String("support_count")));
    item.m_content = textOf(comment.value(QLatin1String("content")));
    item.m_commentID = textOf(comment.value(QLatin1String("comment_id")));
    return item;
}

qint64 TLCommentItem::postSeconds() const
{
    bool ok = false;
    const double seconds = m_postTime.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return 0;
    // Values that qint64 cannot hold give 0 instead of being cast.
    if (std::fabs(seconds) >= double(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(seconds);
}

qint64 TLCommentItem::integerValue(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    // Only a sign and leading digits are kept: " -12abc" reads -12, while "abc", a lone "+" or
    // digits too long for qint64 fail the conversion and give 0.
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end] >= QLatin1Char('0') && t[end] <= QLatin1Char('9'))
        ++end;
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok ? value : 0;
}
