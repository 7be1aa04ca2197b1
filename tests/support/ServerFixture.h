#pragma once

// A sample server on a free loopback port with every server role of the app
// pointed at it, for tests that talk to it over the network.
#include "LocalServer.h"

#include <gtest/gtest.h>
#include <memory>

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

    std::unique_ptr<SampleServer> server;
};
