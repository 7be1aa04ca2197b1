#include "net/TLPlayer.h"

#include "net/TLReplyValue.h"

#include <QDateTime>

namespace {
QString valueOr(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QString v = TLReplyValue::text(o.value(QLatin1String(key)));
    return v.isEmpty() ? fallback : v;
}
}  // namespace

TLPlayer TLPlayer::fromJson(const QJsonObject &o, const QTimeZone &zone)
{
    TLPlayer p;
    // Sent back with an edit or a bump, so read as an id.
    const QString id = TLReplyValue::id(o.value(QLatin1String("id")));
    p.uid = id.isEmpty() ? QStringLiteral("") : id;
    p.type = valueOr(o, "type", QStringLiteral("0"));
    p.sex = valueOr(o, "sex", QStringLiteral("0"));
    p.number = valueOr(o, "number", QStringLiteral(""));
    p.nick = valueOr(o, "nick", QStringLiteral("未填写"));
    p.did = valueOr(o, "did", QStringLiteral(""));
    p.game = valueOr(o, "game", QStringLiteral(""));
    p.introduce = valueOr(o, "introduce", QStringLiteral("太懒了, 什么也没写..."));
    p.senddate = timeFormatted(TLReplyValue::integer(o.value(QStringLiteral("senddate"))), zone);
    return p;
}

QString TLPlayer::timeFormatted(qint64 seconds, const QTimeZone &zone)
{
    // Formatted once in the device zone: no extra offset is added.
    if (seconds == 0)
        return QStringLiteral("");
    return QDateTime::fromSecsSinceEpoch(seconds, zone).toString(QStringLiteral("MM-dd HH:mm:ss"));
}
