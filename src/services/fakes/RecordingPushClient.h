#pragma once

#include "services/PushClient.h"

#include <QStringList>

// Records what the app tells the push client. Payloads and tokens reach the
// app through deliverPayload / deliverDeviceToken, as from the platform.
class RecordingPushClient : public PushClient {
public:
    void start(const QString &key, const QJsonObject &options) override
    {
        calls << QStringLiteral("start");
        appKey = key;
        launchOptions = options;
    }
    void registerSettings(const PushSettings &s) override
    {
        calls << QStringLiteral("registerSettings");
        settings = s;
    }
    void setLogEnabled(bool enabled) override
    {
        calls << QStringLiteral("setLogEnabled");
        logEnabled = enabled;
    }
    void registerDeviceToken(const QByteArray &t) override
    {
        calls << QStringLiteral("registerDeviceToken");
        token = t;
    }
    void setAutoAlert(bool enabled) override
    {
        calls << QStringLiteral("setAutoAlert");
        autoAlert = enabled;
    }
    void handlePayload(const QJsonObject &payload) override
    {
        calls << QStringLiteral("handlePayload");
        handled << payload;
        // Snapshots the autoAlert in force when this payload arrived, so handledWithAutoAlert[i]
        // belongs to handled[i]. This shows whether setAutoAlert came before or after a given
        // payload.
        handledWithAutoAlert << autoAlert;
    }
    void setAlias(const QString &a, const QString &type) override
    {
        calls << QStringLiteral("setAlias");
        alias = a;
        aliasType = type;
    }

    QStringList calls;
    QString appKey;
    QJsonObject launchOptions;
    PushSettings settings;
    // Starts true, so only an explicit setLogEnabled(false) makes it false.
    bool logEnabled = true;
    QByteArray token;
    bool autoAlert = true;
    QList<QJsonObject> handled;
    QList<bool> handledWithAutoAlert;
    QString alias;
    QString aliasType;
};
