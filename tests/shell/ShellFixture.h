#pragma once

// A sample server with every server role pointed at it, recording fakes of
// the outside services, recorded address opening and a settable active state.
#include "SampleServer.h"
#include "app/TLApplicationState.h"
#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/UrlOpener.h"
#include "kit/testing/Harness.h"
#include "net/TLHttpClient.h"
#include "services/fakes/RecordingAdNetwork.h"
#include "services/fakes/RecordingAnalyticsClient.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/RecordingFeedbackService.h"
#include "services/fakes/RecordingPushClient.h"
#include "services/fakes/RecordingShareClient.h"
#include "services/fakes/ScopedService.h"

#include <QNetworkAccessManager>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

static inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

struct ServiceFakes {
    RecordingPushClient push;
    RecordingAnalyticsClient analytics;
    RecordingShareClient share;
    RecordingFeedbackService feedback;
    RecordingCommentService comments;
    RecordingAdNetwork ads;
    ScopedService<PushClient> pushSlot{&push};
    ScopedService<AnalyticsClient> analyticsSlot{&analytics};
    ScopedService<ShareClient> shareSlot{&share};
    ScopedService<FeedbackService> feedbackSlot{&feedback};
    ScopedService<CommentService> commentsSlot{&comments};
    ScopedService<AdNetwork> adsSlot{&ads};
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = std::make_unique<SampleServer>();
        ASSERT_NE(server->start(), 0);
        ASSERT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
        fakes = std::make_unique<ServiceFakes>();
        kit::UrlOpener::setHandler([this](const QUrl &url) {
            opened << url;
            return true;
        });
        TLApplicationState::instance().setOverride(true);
    }
    void TearDown() override
    {
        TLApplicationState::instance().setOverride(std::nullopt);
        kit::UrlOpener::setHandler([](const QUrl &) { return true; });
        kit::testing::runUntil([] { return false; }, 20);
        fakes.reset();
        ServerSettings::useBuiltInServers();
        server.reset();
        TLHttpClient::shareClient().manager()->clearConnectionCache();
        kit::NavigationBarAppearance::resetShared();
    }
    static bool waitFor(const std::function<bool()> &done, int ms = 8000)
    {
        return kit::testing::runUntil(done, ms);
    }
    // Requests to index.php whose query has m and a.
    int countCalls(const QString &m, const QString &a) const
    {
        int n = 0;
        for (const SampleRequest &r : server->requests())
            if (r.value(QStringLiteral("m")) == m && r.value(QStringLiteral("a")) == a)
                ++n;
        return n;
    }
    SampleRequest lastCall(const QString &m, const QString &a) const
    {
        SampleRequest last;
        for (const SampleRequest &r : server->requests())
            if (r.value(QStringLiteral("m")) == m && r.value(QStringLiteral("a")) == a)
                last = r;
        return last;
    }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<ServiceFakes> fakes;
    QList<QUrl> opened;
};
