#pragma once

#include "services/PushClient.h"

// Push on this machine: there is no push server. Payloads come from the
// command line (`--push`, see PushLaunch and PushRelay); registering the
// settings yields a device token made up for this run.
class LocalPushClient : public PushClient {
    Q_OBJECT
public:
    explicit LocalPushClient(QObject *parent = nullptr);

    void start(const QString &appKey, const QJsonObject &launchOptions) override;
    void registerSettings(const PushSettings &settings) override;
    void setLogEnabled(bool enabled) override;
    void registerDeviceToken(const QByteArray &token) override;
    void setAutoAlert(bool enabled) override;
    void handlePayload(const QJsonObject &payload) override;
    void setAlias(const QString &alias, const QString &type) override;

    bool autoAlert() const { return m_autoAlert; }
    QByteArray deviceToken() const { return m_token; }
    QString alias() const { return m_alias; }

private:
    void log(const char *line) const;

    bool m_log = true;
    bool m_autoAlert = true;
    QByteArray m_token;
    QString m_alias;
    QString m_aliasType;
};
