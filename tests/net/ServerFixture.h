#pragma once

// A sample server on a free loopback port with every server role of the app
// pointed at it, for tests that talk to it over the network.
#include "SampleServer.h"
#include "common/ServerSettings.h"
#include "net/TLHttpClient.h"
#include "kit/testing/Harness.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = std::make_unique<SampleServer>();
        ASSERT_NE(server->start(), 0);
        ASSERT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
    }
    void TearDown() override
    {
        ServerSettings::useBuiltInServers();
        // Let replies still on their way finish before the server goes.
        kit::testing::runUntil([] { return false; }, 20);
        server.reset();
        // The next server may get this port again; start from fresh connections.
        TLHttpClient::shareClient().manager()->clearConnectionCache();
    }
    // Spins the event loop until `done` or a generous limit.
    static bool waitFor(const std::function<bool()> &done, int ms = 5000)
    {
        return kit::testing::runUntil(done, ms);
    }

    std::unique_ptr<SampleServer> server;
};
