/*
 * Gives each test a running sample server plus recording fakes of the push, analytics, share,
 * feedback, comment and ad services. It also records every address the app asks to open, and
 * forces the application state override on. SetUp builds on ServerFixture's server start and stops
 * early if that fails fatally. TearDown undoes these steps in reverse before the base stops the
 * server. countCalls and lastCall read back the index.php requests the server logged.
 */
#pragma once

// A sample server with every server role pointed at it, recording fakes of
// the outside services, recorded address opening and a settable active state.
#include "app/TLApplicationState.h"
#include "common/ConsoleLog.h"
#include "core/UrlOpener.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingAdNetwork.h"
#include "services/fakes/RecordingAnalyticsClient.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/RecordingFeedbackService.h"
#include "services/fakes/RecordingPushClient.h"
#include "services/fakes/RecordingShareClient.h"
#include "services/fakes/ScopedService.h"
#include "support/QStringPrint.h"
#include "support/ServerFixture.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

// Each slot is built from the address of a fake declared above it, so by member order every fake
// exists before its slot and outlives it.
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

class ShellFixture : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // After a fatal failure, fakes stays null and no handler is installed; TearDown's reset of
        // a null pointer does nothing.
        if (HasFatalFailure())
            return;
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
        // The new handler captures nothing, so an open after this test cannot write into this
        // fixture's list.
        kit::UrlOpener::setHandler([](const QUrl &) { return true; });
        // Nothing of this test may answer into the next one.
        kit::testing::waitIdle();
        // This comes after the wait, so work still pending finishes while the fakes are installed.
        fakes.reset();
        kit::NavigationBarAppearance::resetShared();
        ServerFixture::TearDown();
    }
    // Hides ServerFixture's waitFor and raises its default limit from 5000 to 8000 ms.
    static bool waitFor(const std::function<bool()> &done, int ms = 8000)
    {
        return kit::testing::runUntil(done, ms);
    }
    // Requests to index.php whose query has m and a.
    int countCalls(const QString &m, const QString &a) const
    {
        return int(requestsTo(*server, m, a).size());
    }
    // When nothing matches, this returns a default-constructed request rather than failing.
    SampleRequest lastCall(const QString &m, const QString &a) const
    {
        const QList<SampleRequest> calls = requestsTo(*server, m, a);
        return calls.isEmpty() ? SampleRequest() : calls.last();
    }

    std::unique_ptr<ServiceFakes> fakes;
    QList<QUrl> opened;
};
