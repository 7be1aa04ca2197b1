#pragma once

#include <QObject>
#include <QString>

// The usage-analytics client.
class AnalyticsClient : public QObject {
    Q_OBJECT
public:
    enum class ReportPolicy { Realtime = 0, SendAtLaunch = 1 };

    static AnalyticsClient &shared();
    static AnalyticsClient *installed();
    static void install(AnalyticsClient *client);

    virtual void start(const QString &appKey, ReportPolicy policy, const QString &channelId) = 0;
    virtual void setAppVersion(const QString &version) = 0;
    virtual void event(const QString &name) = 0;
    // The object's own event handling stays reachable beside the analytics event.
    using QObject::event;

protected:
    using QObject::QObject;
};
