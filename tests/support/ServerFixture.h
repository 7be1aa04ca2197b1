#pragma once

// A sample server on a free loopback port with every server role of the app
// pointed at it, for tests that talk to it over the network.
#include "LocalServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>
#include <memory>

// A GET answered by the server: status, type and body.
struct Fetched {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startLocalServer(server));
    }
    void TearDown() override
    {
        stopLocalServer(server);
    }
    // Spins the event loop until `done` or a generous limit.
    static bool waitFor(const std::function<bool()> &done, int ms = 5000)
    {
        return kit::testing::runUntil(done, ms);
    }

    Fetched fetch(const QString &pathAndQuery)
    {
        QNetworkAccessManager manager;
        QNetworkReply *reply =
            manager.get(QNetworkRequest(QUrl(QStringLiteral("http://%1%2").arg(server->hostAndPort(), pathAndQuery))));
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); })) << "no reply to " << pathAndQuery.toStdString();
        Fetched f{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
                  reply->readAll()};
        delete reply;
        return f;
    }

    std::unique_ptr<SampleServer> server;
};
