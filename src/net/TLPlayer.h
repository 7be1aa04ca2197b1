#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimeZone>

// One player-board entry. A new entry holds empty strings; the reply mapping
// gives missing, null or empty values their defaults.
class TLPlayer {
public:
    QString uid = QStringLiteral("");
    QString type = QStringLiteral("");
    QString sex = QStringLiteral("");
    QString number = QStringLiteral("");
    QString nick = QStringLiteral("");
    QString did = QStringLiteral("");
    QString game = QStringLiteral("");
    QString introduce = QStringLiteral("");
    QString senddate = QStringLiteral("");

    static TLPlayer fromJson(const QJsonObject &o, const QTimeZone &zone = QTimeZone::systemTimeZone());
    // Seconds since 1970 as "MM-dd HH:mm:ss" in `zone`; "" for 0.
    static QString timeFormatted(qint64 seconds, const QTimeZone &zone = QTimeZone::systemTimeZone());
};
