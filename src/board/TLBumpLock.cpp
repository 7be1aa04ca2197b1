/*
 * Computes and checks the once-a-day bump lock. unlockTextAfter turns a moment into the start of
 * the next local day, as text. isLocked reads that text back as wall-clock time in the same zone
 * and compares it with now. Both go through timeZone(), so the zone must not change between
 * writing a lock and reading it.
 */
#include "board/TLBumpLock.h"

#include "core/UserDefaults.h"

#include <QDateTime>
#include <optional>

namespace {
std::optional<QTimeZone> &zoneOverride()
{
    static std::optional<QTimeZone> zone;
    return zone;
}
}  // namespace

QTimeZone TLBumpLock::timeZone()
{
    return zoneOverride() ? *zoneOverride() : QTimeZone::systemTimeZone();
}

void TLBumpLock::setTimeZone(const QTimeZone &zone)
{
    if (zone.isValid())
        zoneOverride() = zone;
    else
        zoneOverride().reset();
}

QString TLBumpLock::keyForRow(int row)
{
    return QStringLiteral("update") + QString::number(row);
}

QString TLBumpLock::unlockTextAfter(qint64 nowMs)
{
    const QTimeZone zone = timeZone();
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, zone).date();
    // The day's start plus 86400 seconds; for example, 15:30 on one day gives 00:00:00 on the
    // next, and the hour can shift on a day with a clock change.
    const QDateTime unlock = today.startOfDay(zone).addSecs(86400);
    return unlock.toTimeZone(zone).toString(QLatin1String(kPattern));
}

bool TLBumpLock::isLocked(const QJsonObject &locks, int row, qint64 nowMs)
{
    const QString text = locks.value(keyForRow(row)).toString();
    if (text.isEmpty())
        return false;
    QDateTime until = QDateTime::fromString(text, QLatin1String(kPattern));
    if (!until.isValid())
        return false;
    // The pattern carries no zone, so the parsed date and time are taken again as wall-clock time
    // in timeZone().
    until = QDateTime(until.date(), until.time(), timeZone());
    return until.isValid() && nowMs < until.toMSecsSinceEpoch();
}

QJsonObject TLBumpLock::stored()
{
    return kit::UserDefaults::standard().value(QLatin1String(kStoreKey)).toObject();
}

void TLBumpLock::store(const QJsonObject &locks)
{
    kit::UserDefaults::standard().setValue(QLatin1String(kStoreKey), locks);
}
