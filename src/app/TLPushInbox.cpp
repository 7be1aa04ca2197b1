/*
 * Keeps at most one pending push payload, each with its own running number. It also reads alert
 * text from payloads whose values may be strings, numbers, or title and body objects.
 */
#include "app/TLPushInbox.h"

#include <QJsonValue>
#include <QStringList>
#include <QVariant>

quint64 TLPushInbox::hold(const QJsonObject &payload)
{
    m_payload = payload;
    // Numbers start at 1, which leaves 0 free to mean no banner in bannerGone.
    m_number = ++m_lastNumber;
    return m_number;
}

QJsonObject TLPushInbox::take()
{
    QJsonObject payload = m_payload;
    m_payload = QJsonObject();
    return payload;
}

void TLPushInbox::forget(quint64 number)
{
    // A banner that closes after a newer push has arrived does not drop that newer payload.
    if (number == m_number)
        m_payload = QJsonObject();
}

QString TLPushInbox::payloadText(const QJsonObject &payload, const QString &key)
{
    const QJsonValue value = payload.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toVariant().toString();
    return QString();
}

QString TLPushInbox::alertText(const QJsonObject &payload)
{
    const QJsonObject aps = payload.value(QStringLiteral("aps")).toObject();
    const QJsonValue alert = aps.value(QStringLiteral("alert"));
    if (!alert.isObject())
        return payloadText(aps, QStringLiteral("alert"));
    // The dictionary form of an alert: a title and a body.
    const QJsonObject parts = alert.toObject();
    QStringList lines;
    for (const QString &key : {QStringLiteral("title"), QStringLiteral("body")}) {
        const QString line = payloadText(parts, key);
        if (!line.isEmpty())
            lines << line;
    }
    // An alert of {"title":"A","body":"B"} gives two lines, "A" and "B"; an empty title leaves
    // just "B".
    return lines.join(QLatin1Char('\n'));
}
