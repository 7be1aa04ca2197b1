#include "core/RunLoop.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/LocalAdNetwork.h"
#include "services/LocalAnalyticsClient.h"
#include "services/LocalCommentService.h"
#include "services/fakes/RecordingAnalyticsClient.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(LocalAnalytics, EventsGoToTheLogAfterTheCallWithoutTheKey)
{
    QTemporaryDir dir;
    // The logs folder does not exist yet, so the client has to make it when it writes.
    const QString path = dir.path() + QStringLiteral("/logs/analytics.log");
    LocalAnalyticsClient analytics(path);
    // A key whose first sixteen characters must not appear anywhere in the log.
    analytics.start(QStringLiteral("0123456789abcdef01234567"), AnalyticsClient::ReportPolicy::SendAtLaunch, QString());
    analytics.setAppVersion(QStringLiteral("1.0.0"));
    analytics.event(QStringLiteral("CLICK_LOGO_AD"));
    // A newline inside an event name is expected to come out as a space, keeping one entry per
    // line.
    analytics.event(QStringLiteral("bad\nname"));
    EXPECT_FALSE(QFile::exists(path));  // nothing written inside the tap
    kit::RunLoop::flush();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(log.contains(QStringLiteral("0123456789abcdef")));
    const QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One start line and two event lines.
    ASSERT_EQ(lines.size(), 3);
    // policy=1 is how the log writes SendAtLaunch, and the empty channel leaves an empty value.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tstart\tpolicy=1\tchannel="))) << qPrintable(lines[0]);
    // Event lines start with an exact timestamp followed by a tab.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2026-06-01T12:00:00Z\t"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\tCLICK_LOGO_AD\t1.0.0"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\tbad name\t1.0.0"))) << qPrintable(lines[2]);
}

TEST(LocalAds, BannerAndInterstitialReportNoFillLater)
{
    LocalAdNetwork ads;
    QWidget screen;
    AdBanner *banner = ads.createBanner({QStringLiteral("place"), QStringLiteral("pub"), 0, false}, &screen);
    // The banner is created as a child widget of the screen.
    ASSERT_EQ(banner->parentWidget(), &screen);
    QList<int> bannerCodes;
    QObject::connect(banner, &AdBanner::failedToShow, [&](int c) { bannerCodes << c; });
    int shown = 0;
    QObject::connect(banner, &AdBanner::shown, [&] { ++shown; });

    AdInterstitial *interstitial = ads.createInterstitial({QString(), QStringLiteral("pub"), 5, false}, &screen);
    int loadFailures = 0;
    QList<int> presentCodes;
    QObject::connect(interstitial, &AdInterstitial::loadFailed, [&] { ++loadFailures; });
    QObject::connect(interstitial, &AdInterstitial::presentFailed, [&](int c) { presentCodes << c; });

    banner->start();
    interstitial->load(QRectF(0, 0, 300, 482));
    // Presented before any load has succeeded.
    interstitial->presentFrom(&screen);
    EXPECT_TRUE(bannerCodes.isEmpty());
    EXPECT_EQ(loadFailures, 0);
    kit::RunLoop::flush();
    EXPECT_EQ(bannerCodes, QList<int>{AdNetwork::kNoFill});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(loadFailures, 1);
    // The banner never shows and reports kNoFill; the interstitial fails to load once and refuses
    // to present with kNotReady.
    EXPECT_EQ(presentCodes, QList<int>{AdNetwork::kNotReady});

    banner->start();
    delete banner;  // gone before its answer: nothing arrives, nothing breaks
    kit::RunLoop::flush();
    // Still one code: the answer to the second start never arrived.
    EXPECT_EQ(bannerCodes.size(), 1);
}

TEST(ServiceAccess, LocalByDefaultAFakeWhileInstalledAndLocalAgainAfter)
{
    CommentService &local = CommentService::shared();
    // With nothing installed, shared() gives the local comment client.
    EXPECT_NE(dynamic_cast<LocalCommentService *>(&local), nullptr);
    {
        RecordingCommentService fake;
        ScopedService<CommentService> scope(&fake);
        EXPECT_EQ(&CommentService::shared(), &fake);
        {
            RecordingCommentService inner;
            ScopedService<CommentService> nested(&inner);
            // The inner install overrides the outer one until its scope ends.
            EXPECT_EQ(&CommentService::shared(), &inner);
        }
        EXPECT_EQ(&CommentService::shared(), &fake);
    }
    EXPECT_EQ(&CommentService::shared(), &local);

    // A fake that dies while installed does not leave a dangling client.
    auto fake = std::make_unique<RecordingAnalyticsClient>();
    // Installed without a scope guard, so the fake's own destruction is what gets tested.
    AnalyticsClient::install(fake.get());
    fake.reset();
    // After the fake is destroyed, shared() gives the local client again.
    EXPECT_NE(dynamic_cast<LocalAnalyticsClient *>(&AnalyticsClient::shared()), nullptr);
    // Clears the install so later tests start from the default.
    AnalyticsClient::install(nullptr);
}

TEST(RecordingCommentServiceFake, HeldAnswersGoOutInTheOrderTheTestChooses)
{
    RecordingCommentService comments;
    // With hold set, answers wait for release() instead of going out on the run loop.
    comments.hold = true;
    // A canned status and reply for likeComment only.
    comments.answers[QStringLiteral("likeComment")] = {0, QStringLiteral(R"({"count":9})")};
    QStringList order;
    comments.loadTopic(QString(), QString(), QStringLiteral("5"), nullptr, [&](int, const QString &) { order << "topic"; });
    comments.likeComment(QStringLiteral("1"), QStringLiteral("2"), nullptr,
                         [&](int, const QString &json) { order << json; });
    kit::RunLoop::flush();
    EXPECT_TRUE(order.isEmpty());
    // Released by call index: 1 is likeComment and 0 is loadTopic, so the reply comes out before
    // the topic.
    comments.release(1);
    comments.release(0);
    EXPECT_EQ(order, (QStringList{QStringLiteral(R"({"count":9})"), QStringLiteral("topic")}));
    EXPECT_EQ(comments.callNames(), (QStringList{QStringLiteral("loadTopic"), QStringLiteral("likeComment")}));
    // Arguments are recorded per call; index 2 of loadTopic is its third argument, 5.
    EXPECT_EQ(comments.calls[0].args.value(2), QStringLiteral("5"));
}

}  // namespace
