#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimeZone>

// The once-a-day bump: a row's buttons hide until the start of the next
// local day. Stored under "updatedButton" as "update<row>" -> local time
// "yyyy-MM-dd HH:mm:ss".
class TLBumpLock {
public:
    static constexpr const char *kStoreKey = "updatedButton";
    static constexpr const char *kPattern = "yyyy-MM-dd HH:mm:ss";

    // The device's zone unless a test set another.
    static QTimeZone timeZone();
    static void setTimeZone(const QTimeZone &zone);

    static QString keyForRow(int row);
    // Local midnight of `nowMs`'s day plus 86400 seconds, as text.
    static QString unlockTextAfter(qint64 nowMs);
    // True while `nowMs` is before the row's stored time; text that does not
    // read as a time locks nothing.
    static bool isLocked(const QJsonObject &locks, int row, qint64 nowMs);

    static QJsonObject stored();
    static void store(const QJsonObject &locks);
};
