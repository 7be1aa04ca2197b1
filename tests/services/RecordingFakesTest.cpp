// The recording fakes stand in for the hosted clients in every screen test;
// these check the few behaviours those tests lean on.
#include "core/RunLoop.h"
#include "services/fakes/RecordingAdNetwork.h"
#include "services/fakes/RecordingFeedbackService.h"
#include "services/fakes/RecordingShareClient.h"
#include "services/fakes/ScopedService.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(RecordingFakes, FeedbackConversationGrowsOnlyWithSuccessfulPosts)
{
    RecordingFeedbackService feedback;
    ScopedService<FeedbackService> scope(&feedback);
    QStringList results;
    // A null error string counts as success, so the list records ok for it and the error text
    // otherwise.
    auto done = [&](const QString &e) { results << (e.isNull() ? QStringLiteral("ok") : e); };

    FeedbackService::shared().postMessage({{QStringLiteral("content"), QStringLiteral("a")}}, nullptr, done);
    // Set after the first post, so only the second one fails.
    feedback.postError = QStringLiteral("offline");
    FeedbackService::shared().postMessage({{QStringLiteral("content"), QStringLiteral("b")}}, nullptr, done);
    // Both answers wait for the run loop.
    EXPECT_TRUE(results.isEmpty());
    kit::RunLoop::flush();
    EXPECT_EQ(results, (QStringList{QStringLiteral("ok"), QStringLiteral("offline")}));
    // posted records every attempt, the failed one included.
    EXPECT_EQ(feedback.posted.size(), 2);

    // entries() is empty until fetchConversation has answered.
    EXPECT_TRUE(feedback.entries().isEmpty());
    FeedbackService::shared().fetchConversation(nullptr, done);
    kit::RunLoop::flush();
    // Only the successful post is in the conversation.
    ASSERT_EQ(feedback.entries().size(), 1);
    EXPECT_EQ(feedback.entries()[0][QStringLiteral("content")].toString(), QStringLiteral("a"));
}

TEST(RecordingFakes, AdsRecordTheirPlacementAndLetTheTestSendEvents)
{
    RecordingAdNetwork ads;
    ScopedService<AdNetwork> scope(&ads);
    QWidget screen;
    // Created through the shared network, so the installed fake records each banner and
    // interstitial it hands out.
    AdBanner *banner = AdNetwork::shared().createBanner({QStringLiteral("p"), QStringLiteral("pub"), 0, false}, &screen);
    AdInterstitial *ad = AdNetwork::shared().createInterstitial({QString(), QStringLiteral("pub"), 5, false}, &screen);
    banner->start();
    ad->load(QRectF(0, 0, 300, 482));
    ad->presentFrom(&screen);
    ASSERT_EQ(ads.banners.size(), 1);
    EXPECT_EQ(ads.banners[0]->starts, 1);
    EXPECT_EQ(ads.banners[0]->placement.placeId, QStringLiteral("p"));
    EXPECT_EQ(ads.interstitials[0]->placement.kind, 5);
    EXPECT_EQ(ads.interstitials[0]->loads, QList<QRectF>{QRectF(0, 0, 300, 482)});
    // hosts records the widget passed to each presentFrom call.
    EXPECT_EQ(ads.interstitials[0]->hosts.value(0), &screen);

    int dismissed = 0;
    QObject::connect(ad, &AdInterstitial::dismissed, [&] { ++dismissed; });
    // The test emits the fake's signal itself, so it controls when the ad is dismissed.
    emit ads.interstitials[0]->dismissed();
    EXPECT_EQ(dismissed, 1);
}

TEST(RecordingFakes, ShareSheetIsRecordedAndAnsweredLater)
{
    // A local delegate that keeps every share response it gets.
    struct Answers : ShareDelegate {
        QList<ShareResponse> got;
        void didFinishShare(const ShareResponse &r) override { got << r; }
    } answers;
    RecordingShareClient share;
    ScopedService<ShareClient> scope(&share);
    ShareClient::shared().presentShareSheet(nullptr, QStringLiteral("k"), QStringLiteral("text"), QPixmap(),
                                            {SharePlatform::SinaWeibo, SharePlatform::Sms}, &answers);
    ASSERT_EQ(share.sheets.size(), 1);
    EXPECT_EQ(share.sheets[0].text, QStringLiteral("text"));
    EXPECT_EQ(share.sheets[0].platforms.size(), 2);
    EXPECT_EQ(share.sheets[0].delegate, &answers);
    // The delegate is not called inside presentShareSheet.
    EXPECT_TRUE(answers.got.isEmpty());
    kit::RunLoop::flush();
    ASSERT_EQ(answers.got.size(), 1);
    EXPECT_EQ(answers.got[0].responseCode, ShareClient::kShared);
    // The fake answers with kShared and lists one platform name, though two were offered.
    EXPECT_EQ(answers.got[0].platformNames, QStringList{QStringLiteral("sina")});
}

}  // namespace
