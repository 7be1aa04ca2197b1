#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

struct PushAction {
    QString identifier;
    QString title;
    bool opensApp = false;
    bool needsUnlock = false;
    bool destructive = false;
};

struct PushCategory {
    QString identifier;
    QList<PushAction> actions;
};

// Notification types: alert 4 | badge 1 | sound 2.
struct PushSettings {
    int types = 7;
    QList<PushCategory> categories;
};

// The push-notification client. The calls are the app's; the two handlers
// stand for the platform telling the app of its device token and of a
// payload that arrived. Both are called on a later turn of the main loop and
// not at all once their context object is gone.
class PushClient : public QObject {
    Q_OBJECT
public:
    using PayloadHandler = std::function<void(const QJsonObject &payload)>;
    using TokenHandler = std::function<void(const QByteArray &token)>;

    // The launch-options entry that holds the payload the app was started with.
    static inline const QString kRemoteNotificationKey = QStringLiteral("remoteNotification");

    static PushClient &shared();
    static PushClient *installed();
    static void install(PushClient *client);

    virtual void start(const QString &appKey, const QJsonObject &launchOptions) = 0;
    virtual void registerSettings(const PushSettings &settings) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void registerDeviceToken(const QByteArray &token) = 0;
    virtual void setAutoAlert(bool enabled) = 0;
    virtual void handlePayload(const QJsonObject &payload) = 0;
    virtual void setAlias(const QString &alias, const QString &type) = 0;

    void onReceive(QObject *context, PayloadHandler handler);
    void onDeviceToken(QObject *context, TokenHandler handler);
    // The platform side: hands a payload or a token to the app's handler.
    void deliverPayload(const QJsonObject &payload);
    void deliverDeviceToken(const QByteArray &token);

protected:
    using QObject::QObject;

private:
    QPointer<QObject> m_receiveContext;
    bool m_receiveGuarded = false;
    PayloadHandler m_receive;
    QPointer<QObject> m_tokenContext;
    bool m_tokenGuarded = false;
    TokenHandler m_token;
};
