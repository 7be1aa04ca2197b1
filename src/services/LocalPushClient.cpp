/*
 * Keeps push state on this machine without a server. Registering settings makes a random device
 * token and hands it to the app's token handler through deliverDeviceToken, while the other calls
 * only record their values.
 */
#include "services/LocalPushClient.h"

#include "services/PushLog.h"

#include <QRandomGenerator>

LocalPushClient::LocalPushClient(QObject *parent) : PushClient(parent) {}

void LocalPushClient::log(const char *line) const
{
    if (m_log)
        qCDebug(lcPush, "%s", line);
}

void LocalPushClient::start(const QString &, const QJsonObject &) {}

void LocalPushClient::registerSettings(const PushSettings &)
{
    QByteArray token(32, Qt::Uninitialized);
    // The 32 bytes are filled as 8 random 32-bit words, so no byte is left uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(token.data()), token.size() / 4);
    log("registered");
    deliverDeviceToken(token);
}

void LocalPushClient::setLogEnabled(bool enabled)
{
    m_log = enabled;
}

void LocalPushClient::registerDeviceToken(const QByteArray &token)
{
    // Only kept for deviceToken(); it is not sent anywhere.
    m_token = token;
}

void LocalPushClient::setAutoAlert(bool enabled)
{
    m_autoAlert = enabled;
}

void LocalPushClient::handlePayload(const QJsonObject &)
{
    // The app shows its own banner; with the alert on there is nothing
    // further a desktop stand-in could show.
    log("payload handled");
}

void LocalPushClient::setAlias(const QString &alias, const QString &type)
{
    m_alias = alias;
    m_aliasType = type;
}
