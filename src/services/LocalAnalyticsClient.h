#pragma once

#include "services/AnalyticsClient.h"

#include <QStringList>

// Analytics on this machine: one line per event in a log file in the user's
// data folder ("<UTC time>\t<event>\t<app version>"). The app key is never
// written.
class LocalAnalyticsClient : public AnalyticsClient {
    Q_OBJECT
public:
    static QString defaultPath();
    explicit LocalAnalyticsClient(const QString &path = defaultPath(), QObject *parent = nullptr);

    void start(const QString &appKey, ReportPolicy policy, const QString &channelId) override;
    void setAppVersion(const QString &version) override;
    void event(const QString &name) override;

    QString path() const { return m_path; }

private:
    void append(const QString &line);
    void flush();

    QString m_path;
    QString m_version;
    QStringList m_pending;
};
