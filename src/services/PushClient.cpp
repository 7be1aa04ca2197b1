/*
 * Holds the app's payload and token handlers and hands values to them on a later turn of the main
 * loop. shared() gives ServiceSlot a factory that makes a LocalPushClient for the case where no
 * client is installed.
 */
#include "services/PushClient.h"

#include "services/Later.h"
#include "services/LocalPushClient.h"
#include "services/ServiceSlot.h"

PushClient &PushClient::shared()
{
    return ServiceSlot<PushClient>::get([] { return new LocalPushClient; });
}

PushClient *PushClient::installed()
{
    return ServiceSlot<PushClient>::installed();
}

void PushClient::install(PushClient *client)
{
    ServiceSlot<PushClient>::install(client);
}

void PushClient::onReceive(QObject *context, PayloadHandler handler)
{
    m_receiveContext = context;
    // The flag tells a null context, which never blocks delivery, apart from a context that has
    // since been destroyed.
    m_receiveGuarded = context != nullptr;
    m_receive = std::move(handler);
}

void PushClient::onDeviceToken(QObject *context, TokenHandler handler)
{
    m_tokenContext = context;
    m_tokenGuarded = context != nullptr;
    m_token = std::move(handler);
}

void PushClient::deliverPayload(const QJsonObject &payload)
{
    postLater(this, nullptr, [this, payload] {
        // The handler is checked when the posted call runs, not when it is posted, so whichever
        // handler is set at that moment gets the payload.
        if ((m_receiveGuarded && !m_receiveContext) || !m_receive)
            return;
        m_receive(payload);
    });
}

void PushClient::deliverDeviceToken(const QByteArray &token)
{
    postLater(this, nullptr, [this, token] {
        if ((m_tokenGuarded && !m_tokenContext) || !m_token)
            return;
        m_token(token);
    });
}
