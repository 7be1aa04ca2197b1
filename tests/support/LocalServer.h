#pragma once

// Starting and stopping the in-process sample server with every server role
// of the app pointed at it, and reading back what it was asked.
#include "SampleServer.h"
#include "common/ServerSettings.h"
#include "kit/testing/Harness.h"
#include "net/TLHttpClient.h"
#include "net/TLNetError.h"

#include <QJsonValue>

#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>

// Puts a new server on a free loopback port into `server` and points the app at it.
inline ::testing::AssertionResult startLocalServer(std::unique_ptr<SampleServer> &server)
{
    server = std::make_unique<SampleServer>();
    if (server->start() == 0)
        return ::testing::AssertionFailure() << "the sample server did not start";
    if (!ServerSettings::useSingleServer(server->hostAndPort()))
        return ::testing::AssertionFailure() << "the app refused " << server->hostAndPort().toStdString();
    return ::testing::AssertionSuccess();
}

// Points the app back at its own servers and stops `server`, if any.
inline void stopLocalServer(std::unique_ptr<SampleServer> &server)
{
    ServerSettings::useBuiltInServers();
    // Replies still on their way finish before the server goes.
    kit::testing::waitIdle();
    server.reset();
    // The next server may get this port again; start from fresh connections.
    TLHttpClient::shareClient().clearConnectionCache();
}

// Posts a form through the app's HTTP client and waits for the reply; a
// failure gives an undefined value, and no reply at all fails the test.
inline QJsonValue postForm(const SampleServer &server, const QString &path, const QVariantMap &form)
{
    // Shared with the callbacks, which a reply later than the wait still runs.
    struct Answer {
        QJsonValue result;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    TLHttpClient::setBaseUri(server.hostAndPort());
    TLHttpClient::shareClient().requestWithPath(
        path, form, TLHttpClient::Post,
        [answer](const QJsonValue &v) {
            answer->result = v;
            answer->done = true;
        },
        [answer](const TLNetError &) { answer->done = true; });
    if (!kit::testing::runUntil([&] { return answer->done; }))
        ADD_FAILURE() << "no reply to the form posted to " << path.toStdString();
    return answer->result;
}

// The requests to index.php whose query has this m and a, oldest first.
inline QList<SampleRequest> requestsTo(const SampleServer &server, const QString &m, const QString &a)
{
    QList<SampleRequest> found;
    for (const SampleRequest &r : server.requests()) {
        if (r.value(QStringLiteral("m")) == m && r.value(QStringLiteral("a")) == a)
            found.append(r);
    }
    return found;
}
