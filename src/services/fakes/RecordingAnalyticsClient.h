/*
 * A test analytics client that keeps start's arguments, the version and each event name in public
 * fields.
 */
#pragma once

#include "services/AnalyticsClient.h"

#include <QStringList>

class RecordingAnalyticsClient : public AnalyticsClient {
public:
    void start(const QString &key, ReportPolicy p, const QString &channel) override
    {
        started = true;
        appKey = key;
        policy = p;
        channelId = channel;
    }
    void setAppVersion(const QString &v) override { version = v; }
    void event(const QString &name) override { events << name; }

    bool started = false;
    QString appKey;
    /* This is Realtime until start runs; `started` tells a chosen Realtime apart from this
       default. */
    ReportPolicy policy = ReportPolicy::Realtime;
    QString channelId;
    QString version;
    QStringList events;
};
