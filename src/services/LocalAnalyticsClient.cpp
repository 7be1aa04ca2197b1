#include "services/LocalAnalyticsClient.h"

#include "core/Clock.h"
#include "core/PrivateFiles.h"
#include "services/Later.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>

QString LocalAnalyticsClient::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/analytics.log");
}

LocalAnalyticsClient::LocalAnalyticsClient(const QString &path, QObject *parent)
    : AnalyticsClient(parent), m_path(path)
{
}

void LocalAnalyticsClient::start(const QString &, ReportPolicy policy, const QString &channelId)
{
    append(QStringLiteral("start\tpolicy=%1\tchannel=%2").arg(int(policy)).arg(channelId));
}

void LocalAnalyticsClient::setAppVersion(const QString &version)
{
    m_version = version;
}

void LocalAnalyticsClient::event(const QString &name)
{
    // Event names are the app's constants; keep a line a line regardless.
    QString clean = name;
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    append(clean + QLatin1Char('\t') + m_version);
}

void LocalAnalyticsClient::append(const QString &line)
{
    const QString stamp = QDateTime::fromMSecsSinceEpoch(kit::Clock::nowMs(), Qt::UTC).toString(Qt::ISODate);
    const bool first = m_pending.isEmpty();
    m_pending.append(stamp + QLatin1Char('\t') + line + QLatin1Char('\n'));
    // The file is written after the tap that caused the event has been handled.
    if (first)
        postLater(this, nullptr, [this] { flush(); });
}

void LocalAnalyticsClient::flush()
{
    const QStringList lines = std::exchange(m_pending, {});
    QFile file(m_path);
    // It names the device and what the user did: the user's only.
    if (!kit::PrivateFiles::openForAppend(file)) {
        qWarning("analytics: cannot write %s", qPrintable(m_path));
        return;
    }
    file.write(lines.join(QString()).toUtf8());
}
