/*
 * Drives the app delegate through launch, the launch ad cover and push handling, against the
 * fixture's sample server and service fakes. Each test builds a fresh screen and delegate with
 * launch(), or with launchToHome() when the ad must fail at once. It then steps fake time with
 * advance() and runs queued work with flush() or waitFor(). The helpers read the outcome back:
 * covered() and home() check the root controller and window level, launchAdRequests() counts ad
 * requests on the server, and presentedTop() finds what a push opened.
 */
#include "ShellFixture.h"

#include "AppSettings.h"
#include "app/TLAppDelegate.h"
#include "app/TLPushInbox.h"
#include "article/TLContentViewController.h"
#include "common/AppInfo.h"
#include "core/Device.h"
#include "home/NXCycleScrollView.h"
#include "home/TLHomeViewController.h"
#include "kit/Button.h"
#include "kit/DropDownBanner.h"
#include "kit/ImageView.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationController.h"
#include "kit/OverlayText.h"
#include "kit/Screen.h"
#include "kit/SideMenuContainer.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/PushLaunch.h"

#include <QEvent>
#include <QJsonDocument>

using kit::testing::advance;
using kit::testing::tap;

namespace {

QJsonObject json(const char *text)
{
    // Text that does not parse to a JSON object yields an empty QJsonObject.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

class AppDelegateTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // The delegate goes before the screen it was built on; then the fixture tears down its own
        // state.
        delegate.reset();
        screen.reset();
        ShellFixture::TearDown();
    }
    void launch(const QJsonObject &options = {})
    {
        screen = std::make_unique<kit::Screen>();
        // Shown, as at a start: what waits for the first frame runs.
        screen->show();
        delegate = std::make_unique<TLAppDelegate>(screen.get());
        // No events run here: the sample server may answer at once.
        delegate->didFinishLaunchingWithOptions(options);
    }
    bool covered() const
    {
        // The cover means the launch controller is still root, home has not been shown, and the
        // window is at alert level.
        return delegate->window()->rootViewController() == delegate->launchVC() && !delegate->isHomeShown() &&
               delegate->window()->windowLevel() == kit::WindowLevel::Alert;
    }
    bool home() const
    {
        return delegate->isHomeShown() && delegate->window()->windowLevel() == kit::WindowLevel::Normal;
    }
    bool adShown() const
    {
        // This can be true while the picture is still loading, so tests that need the image also
        // check image().
        return delegate->adResponse().adItem.has_value() && delegate->adImageView() &&
               delegate->adImageView()->isVisible();
    }
    // Home at once: the launch ad request finds no ad.
    void launchToHome()
    {
        // A server error on the ad view query leaves the delegate with no ad, so it shows home
        // without waiting for the limit.
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError),
                         QStringLiteral("m=ad&a=view"));
        launch();
        ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
    }
    void deliver(const char *payload)
    {
        PushClient::shared().deliverPayload(json(payload));
        kit::testing::flush();
    }
    int launchAdRequests() const
    {
        int n = 0;
        // Counts requests whose m is "ad" and whose id is "611"; adding the bool adds one per
        // match.
        for (const SampleRequest &r : server->requests())
            n += r.value(QStringLiteral("m")) == QLatin1String("ad") && r.value(QStringLiteral("id")) == QLatin1String("611");
        return n;
    }
    kit::ViewController *presentedTop() const
    {
        auto *nav = qobject_cast<kit::NavigationController *>(delegate->slide()->presentedViewController());
        return nav ? nav->topViewController() : nullptr;
    }

    std::unique_ptr<kit::Screen> screen;
    std::unique_ptr<TLAppDelegate> delegate;
};

TEST_F(AppDelegateTest, AdWithinTheLimitKeepsTheCoverUntilFiveSeconds)
{
    launch();
    EXPECT_TRUE(covered());
    ASSERT_TRUE(waitFor([this] { return adShown() && !delegate->adImageView()->image().isNull(); }));
    EXPECT_EQ(launchAdRequests(), 1);
    EXPECT_TRUE(delegate->skipButton()->isVisible());

    // 4.9 s stays below the 5-second limit, and the next 0.2 s crosses it, so the cover must be
    // gone at 5.1 s.
    advance(4.9);
    EXPECT_TRUE(covered());
    advance(0.2);
    EXPECT_TRUE(home());
}

TEST_F(AppDelegateTest, ReplyWithoutAnAdRemovesTheCoverAtOnce)
{
    // Each reply leaves nothing to show: an empty data object, an ad with an empty url, a server
    // error, and a body that is not JSON.
    const struct {
        const char *name;
        SampleFault fault;
    } cases[] = {
        {"no data", SampleFault::reply(R"({"status":"1","data":{}})")},
        {"empty url", SampleFault::reply(R"({"status":"1","data":{"aid":"611","url":"","litpic":"x"}})")},
        {"server error", SampleFault::of(SampleFault::ServerError)},
        {"not json", SampleFault::of(SampleFault::NotJson)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("/index.php"), c.fault, QStringLiteral("m=ad&a=view"));
        ConsoleLog::Capture log;
        launch();
        EXPECT_TRUE(covered());
        ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
        EXPECT_TRUE(home());
        EXPECT_TRUE(log.lines().contains(QStringLiteral("没广告")));
        EXPECT_TRUE(delegate->skipButton() == nullptr || delegate->skipButton()->isHidden());
        // The limit's later call changes nothing.
        kit::ViewController *root = delegate->window()->rootViewController();
        advance(5.1);
        EXPECT_EQ(delegate->window()->rootViewController(), root);
        EXPECT_TRUE(home());
        // Each case launches anew, so the delegate and screen are dropped and the fault cleared
        // before the next case sets its own.
        delegate.reset();
        screen.reset();
        server->clearFaults();
    }
}

TEST_F(AppDelegateTest, AdArrivingAfterTheLimitFindsTheHomeShell)
{
    // The delayed ad reply lands only after the limit has passed at 5.0 s, so its adItem must not
    // bring the ad view back over home.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("m=ad&a=view"));
    launch();
    advance(5.0);
    EXPECT_TRUE(home());
    ASSERT_TRUE(waitFor([this] { return delegate->adResponse().adItem.has_value(); }));
    EXPECT_TRUE(home());
    EXPECT_FALSE(delegate->adImageView() && delegate->adImageView()->isVisible());
}

TEST_F(AppDelegateTest, SkipButtonShowsHomeAndAdTapReportsTheClick)
{
    launch();
    ASSERT_TRUE(waitFor([this] { return adShown(); }));

    // This point lies inside the ad image. The tap logs the click event, opens the ad url at once
    // and posts a statistics report with the ad's aid, while the cover stays up.
    tap(delegate->adImageView(), QPointF(20, 200));
    EXPECT_EQ(fakes->analytics.events, QStringList{QStringLiteral("CLICK_LOGO_AD")});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), delegate->adResponse().adItem->url);
    EXPECT_TRUE(covered()) << "the tap leaves the cover up";
    ASSERT_TRUE(waitFor([this] { return countCalls(QStringLiteral("statistics"), QStringLiteral("index")) == 1; }));
    EXPECT_EQ(lastCall(QStringLiteral("statistics"), QStringLiteral("index")).value(QStringLiteral("aid")),
              QStringLiteral("611"));

    tap(delegate->skipButton());
    EXPECT_TRUE(home());
    // Skipping already showed home, so the limit's later call must leave it in place.
    advance(5.1);
    EXPECT_TRUE(home());
}

TEST_F(AppDelegateTest, PushLaunchSkipsTheAdAndOpensTheArticleOnceActive)
{
    // The app is inactive at launch, so the pushed article waits; making the app active is what
    // opens it.
    TLApplicationState::instance().setOverride(false);
    launch(PushLaunch::launchOptions(json(R"({"aps":{"alert":"新文章"},"aid":"1001"})")));
    EXPECT_TRUE(home());
    EXPECT_EQ(delegate->window()->windowLevel(), kit::WindowLevel::Normal);
    EXPECT_EQ(presentedTop(), nullptr);

    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    auto *article = qobject_cast<TLContentViewController *>(presentedTop());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, QStringLiteral("1001"));
    // pushDic is cleared once the push is acted on, so it cannot be opened a second time.
    EXPECT_TRUE(delegate->pushDic().isEmpty());

    ASSERT_TRUE(kit::testing::waitIdle());
    // This push launch makes no launch ad request, and the launch options reach the push fake
    // unchanged.
    EXPECT_EQ(launchAdRequests(), 0);
    EXPECT_EQ(fakes->push.launchOptions, PushLaunch::launchOptions(json(R"({"aps":{"alert":"新文章"},"aid":"1001"})")));
}

TEST_F(AppDelegateTest, LaunchConfiguresTheServicesAndTheBarLook)
{
    fakes->comments.signedIn = true;
    launchToHome();
    const ServiceFakes &f = *fakes;
    // Every service is given the same shared app key from settings.
    const QString key = QString::fromUtf8(settings::kSharedAppKey);
    EXPECT_EQ(f.push.appKey, key);
    EXPECT_EQ(f.feedback.appKey, key);
    EXPECT_EQ(f.share.appKey, key);
    EXPECT_EQ(f.analytics.appKey, key);
    EXPECT_EQ(f.analytics.policy, AnalyticsClient::ReportPolicy::SendAtLaunch);
    EXPECT_TRUE(f.analytics.channelId.isEmpty());
    EXPECT_EQ(f.share.qqAppId, QString::fromUtf8(settings::kQQAppId));
    EXPECT_EQ(f.share.qqStoreUrl, QString::fromUtf8(settings::kAppStoreUrl));
    EXPECT_EQ(f.share.hidden, (QList<SharePlatform>{SharePlatform::QQ, SharePlatform::Qzone}));
    EXPECT_TRUE(f.feedback.screenPresented);
    EXPECT_FALSE(f.push.logEnabled);
    ASSERT_EQ(f.push.settings.categories.size(), 1);
    EXPECT_EQ(f.push.settings.types, 7);
    const PushCategory &category = f.push.settings.categories[0];
    EXPECT_EQ(category.identifier, QStringLiteral("category1"));
    ASSERT_EQ(category.actions.size(), 2);
    EXPECT_EQ(category.actions[0].title, QStringLiteral("Accept"));
    EXPECT_TRUE(category.actions[0].opensApp);
    EXPECT_EQ(category.actions[1].title, QStringLiteral("Reject"));
    EXPECT_TRUE(category.actions[1].destructive && category.actions[1].needsUnlock && !category.actions[1].opensApp);
    EXPECT_EQ(f.comments.registration.appId, QString::fromUtf8(settings::kCommentAppId));
    EXPECT_FALSE(f.comments.settings.anonymousComments);
    EXPECT_EQ(f.comments.settings.navigationBackground, QColor(0x16, 0x48, 0x79));
    EXPECT_FALSE(f.comments.signedIn) << "a user left from an earlier run is signed out";

    const kit::NavigationBarAppearance &look = kit::NavigationBarAppearance::shared();
    EXPECT_EQ(look.backgroundImage.toImage().pixelColor(0, 0), QColor(0x16, 0x48, 0x79));
    const QImage shadow = look.shadowImage.toImage();
    EXPECT_EQ(shadow.pixelColor(0, 0), QColor(0x01, 0x03, 0x03));
    // The shadow image is more than one pixel tall: the top row is coloured and the bottom row is
    // transparent.
    EXPECT_EQ(shadow.pixelColor(0, shadow.height() - 1).alpha(), 0) << "only the top device pixel is drawn";
    EXPECT_TRUE(qobject_cast<TLHomeViewController *>(delegate->homeVC()));
    EXPECT_TRUE(delegate->slide()->contentShadow().enabled);
    EXPECT_DOUBLE_EQ(delegate->slide()->contentShadow().opacity, 0.6);
}

TEST_F(AppDelegateTest, LaunchAdLeavesTheBottomBandOnEveryDevice)
{
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        launch();
        const double w = p.width;
        // The band left below the ad is 100/768 of the width on a pad and 7/32 of it elsewhere: a
        // 320-point phone keeps 70 points, and a 768-point pad keeps 100.
        const double band = p.isPad() ? 100.0 / 768 * w : 7.0 / 32 * w;
        const QRectF frame = delegate->adImageView()->frame();
        EXPECT_NEAR(frame.height(), p.height - band, 1e-6);
        EXPECT_DOUBLE_EQ(frame.width(), w);
        // The skip button scales with the width on a 477-point grid: at 320 points wide its x is
        // 358/477*320, about 240.2.
        EXPECT_NEAR(delegate->skipButton()->frame().x(), 358.0 / 477 * w, 1e-6);
        EXPECT_NEAR(delegate->skipButton()->frame().y(), 24.0 / 477 * w, 1e-6);
        EXPECT_NEAR(delegate->skipButton()->frame().width(), 86.0 / 477 * w, 1e-6);
        EXPECT_NEAR(delegate->skipButton()->frame().height(), 45.0 / 477 * w, 1e-6);
        ASSERT_TRUE(waitFor([this] { return adShown() && !delegate->adImageView()->image().isNull(); }));
        kit::testing::screenshot(screen.get(), QStringLiteral("LaunchCover"), QStringLiteral("ad"));
        // Each profile gets its own delegate and screen, and waitIdle checks that nothing is left
        // running before the next one.
        delegate.reset();
        screen.reset();
        EXPECT_TRUE(kit::testing::waitIdle());
    }
}

TEST_F(AppDelegateTest, AdClickReportSendsItsQueryAndOpensTheAddressAtOnce)
{
    // adClickParams only builds the query; the idfa carries an "iosad" prefix before the device
    // string.
    const QVariantMap params = TLAppDelegate::adClickParams(QStringLiteral("887"));
    EXPECT_EQ(params.value(QStringLiteral("m")), QStringLiteral("statistics"));
    EXPECT_EQ(params.value(QStringLiteral("a")), QStringLiteral("index"));
    EXPECT_EQ(params.value(QStringLiteral("idfa")), QStringLiteral("iosad") + AppInfo::idfaString());
    EXPECT_EQ(params.value(QStringLiteral("package")), AppInfo::bundleId());

    ConsoleLog::Capture log;
    const QString url = QStringLiteral("http://%1/ad/887.html").arg(server->hostAndPort());
    TLAppDelegate::jumpToADWithURLString(url, QStringLiteral("887"));
    ASSERT_EQ(opened.size(), 1) << "opened without waiting for the report";
    EXPECT_EQ(opened[0], QUrl(url));
    // The report's answer is logged with "returnValue:", which tells the test the request has
    // finished before it reads the request back.
    ASSERT_TRUE(waitFor([&] { return log.text().contains(QStringLiteral("returnValue:")); }));
    const SampleRequest report = lastCall(QStringLiteral("statistics"), QStringLiteral("index"));
    EXPECT_EQ(report.path, QStringLiteral("/index.php"));
    EXPECT_EQ(report.value(QStringLiteral("aid")), QStringLiteral("887"));
    EXPECT_EQ(report.value(QStringLiteral("idfa")), QStringLiteral("iosad") + AppInfo::idfaString());
    EXPECT_EQ(report.value(QStringLiteral("package")), QString::fromUtf8(settings::kBundleId));

    // From here every /index.php request fails, so the second report ends on the error path that
    // logs "errorCode:".
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError));
    TLAppDelegate::jumpToADWithURLString(url, QStringLiteral("887"));
    EXPECT_EQ(opened.size(), 2) << "a failing report still opens the address";
    ASSERT_TRUE(waitFor([&] { return log.text().contains(QStringLiteral("errorCode:")); }));
}

// --- Push routing ---------------------------------------------------------

TEST_F(AppDelegateTest, PayloadWithAddressAndArticleOpensTheAddressOnly)
{
    launchToHome();
    TLApplicationState::instance().setOverride(false);
    // The app is inactive, so the payload is only handed to the push client without its automatic
    // alert and then stored; with both a url and an aid, the url is what opens on activation.
    deliver(R"({"aps":{"alert":"x"},"url":"http://example.com/page","aid":"1001"})");
    EXPECT_EQ(fakes->push.handled.size(), 1);
    EXPECT_EQ(fakes->push.handledWithAutoAlert, QList<bool>{false});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(delegate->notification(), nullptr) << "no banner while not active";

    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://example.com/page"))});
    EXPECT_EQ(presentedTop(), nullptr);

    // Acted on once only.
    TLApplicationState::instance().setOverride(false);
    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(AppDelegateTest, PayloadValuesAreTakenAsText)
{
    // A number becomes its decimal text, while null, an array or a missing key each give an empty
    // string.
    const struct {
        const char *payload;
        const char *url;
        const char *aid;
    } cases[] = {
        {R"({"aid":1001})", "", "1001"},
        {R"({"aid":"1002","url":""})", "", "1002"},
        {R"({"url":["x"],"aid":null})", "", ""},
        {R"({})", "", ""},
    };
    for (const auto &c : cases) {
        const QJsonObject payload = json(c.payload);
        EXPECT_EQ(TLPushInbox::payloadText(payload, QStringLiteral("url")), QString::fromUtf8(c.url)) << c.payload;
        EXPECT_EQ(TLPushInbox::payloadText(payload, QStringLiteral("aid")), QString::fromUtf8(c.aid)) << c.payload;
    }
}

TEST_F(AppDelegateTest, ActiveReceiptShowsABannerWhoseTimeoutForgetsThePayload)
{
    // The home screen under the banner: its carousel caption is one line and
    // ends a long title with "…".
    kit::testing::CutAllowed caption(NXCycleScrollView::staticMetaObject);
    launchToHome();
    deliver(R"({"aps":{"alert":"新版本上线"},"aid":"1001"})");
    kit::DropDownBanner *banner = delegate->notification();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->title(), QStringLiteral("通知"));
    EXPECT_EQ(banner->subtitle(), QStringLiteral("新版本上线"));
    kit::testing::screenshot(screen.get(), QStringLiteral("PushBanner"), QStringLiteral("shown"));

    // Becoming active again while the banner is up does not act on it.
    TLApplicationState::instance().setOverride(false);
    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    EXPECT_EQ(presentedTop(), nullptr);

    // Advancing past the banner's timeout removes it and forgets the payload, so a later
    // activation opens nothing.
    advance(5.1);
    kit::testing::flush();
    EXPECT_EQ(delegate->notification(), nullptr);
    EXPECT_TRUE(delegate->pushDic().isEmpty());
    TLApplicationState::instance().setOverride(false);
    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    EXPECT_EQ(presentedTop(), nullptr);
    EXPECT_TRUE(opened.isEmpty());
}

// The push banner on every profile, with a short and a long message: every
// text of it fits its place and the banner.
class PushBannerOnEachProfile : public kit::testing::OnEachProfile, public AppDelegateTest {};

TEST_P(PushBannerOnEachProfile, ShowsItsTextsWhole)
{
    // The home screen under the banner: its carousel caption is one line and
    // ends a long title with "…".
    kit::testing::CutAllowed caption(NXCycleScrollView::staticMetaObject);
    launchToHome();
    const struct {
        const char *step;
        const char *payload;
    } messages[] = {
        {"shown", R"({"aps":{"alert":"新版本上线"},"aid":"1001"})"},
        {"long", R"({"aps":{"alert":"峡谷指南新版本上线：新英雄资料、出装推荐与铭文搭配已全部更新，快来看看吧"},"aid":"1002"})"},
    };
    for (const auto &m : messages) {
        SCOPED_TRACE(m.step);
        deliver(m.payload);
        kit::DropDownBanner *banner = delegate->notification();
        ASSERT_NE(banner, nullptr);
        advance(1);
        kit::testing::screenshot(screen.get(), QStringLiteral("PushBanner"), QString::fromLatin1(m.step));
        const QRectF bounds = banner->rect();
        for (kit::OverlayText *text : kit::testing::findAll<kit::OverlayText>(banner)) {
            SCOPED_TRACE(text->text().toStdString());
            // Each text's needed height at its own width must fit its frame, with half a point of
            // slack for rounding, and its frame must lie inside the banner.
            EXPECT_LE(text->textHeightFor(text->width()), text->height() + 0.5);
            EXPECT_TRUE(bounds.contains(text->frame()));
        }
    }
}

// One instance runs per screen profile, each named by profileName.
INSTANTIATE_TEST_SUITE_P(Profiles, PushBannerOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);

TEST_F(AppDelegateTest, BannerButtonsOpenOrForget)
{
    launchToHome();
    ConsoleLog::Capture log;
    deliver(R"({"aps":{"alert":"a"},"aid":"1003"})");
    ASSERT_NE(delegate->notification(), nullptr);
    // The top button opens the article and logs its tap; the modal is dismissed afterwards so the
    // second banner starts from home.
    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("去看看")));
    kit::testing::flush();
    auto *article = qobject_cast<TLContentViewController *>(presentedTop());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, QStringLiteral("1003"));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Top button tapped")));
    delegate->slide()->dismiss(false);
    kit::testing::flush();

    deliver(R"({"aps":{"alert":"b"},"url":"http://example.com/b"})");
    ASSERT_NE(delegate->notification(), nullptr);
    // The bottom button drops the payload and opens nothing.
    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("取消")));
    kit::testing::flush();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Bottom button tapped")));
    EXPECT_TRUE(delegate->pushDic().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppDelegateTest, AnOlderBannerGoingAwayKeepsTheNewerPayload)
{
    launchToHome();
    deliver(R"({"aps":{"alert":"first"},"url":"http://example.com/1"})");
    QPointer<kit::DropDownBanner> first = delegate->notification();
    deliver(R"({"aps":{"alert":"second"},"url":"http://example.com/2"})");
    kit::testing::flush();
    // The second delivery replaces the first banner. The first one going away must not clear the
    // newer payload, so the top button still opens the second url.
    EXPECT_TRUE(first.isNull() || !first->isShowing());
    ASSERT_NE(delegate->notification(), nullptr);
    EXPECT_EQ(delegate->notification()->subtitle(), QStringLiteral("second"));
    EXPECT_EQ(TLPushInbox::payloadText(delegate->pushDic(), QStringLiteral("url")), QStringLiteral("http://example.com/2"));

    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("去看看")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://example.com/2"))});
}

TEST_F(AppDelegateTest, EqualPayloadsAreTwoBannersEachWithAWorkingButton)
{
    launchToHome();
    const char *payload = R"({"aps":{"alert":"same"},"url":"http://example.com/same"})";
    deliver(payload);
    QPointer<kit::DropDownBanner> first = delegate->notification();
    deliver(payload);
    kit::testing::flush();
    ASSERT_NE(delegate->notification(), nullptr);
    // An equal payload still makes a new banner, and that banner's button acts on the stored
    // payload.
    EXPECT_NE(delegate->notification(), first.data());
    EXPECT_FALSE(delegate->pushDic().isEmpty());
    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("去看看")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("http://example.com/same"))});
}

TEST_F(AppDelegateTest, AlertTextOfEveryForm)
{
    // An object alert joins title and body with a newline or gives whichever is present, and
    // numbers become text. A missing alert, or an aps that is not an object, gives an empty
    // string.
    const struct {
        const char *payload;
        const char *text;
    } cases[] = {
        {R"({"aps":{"alert":"新文章"}})", "新文章"},
        {R"({"aps":{"alert":{"title":"版本更新","body":"新英雄上线"}}})", "版本更新\n新英雄上线"},
        {R"({"aps":{"alert":{"body":"只有正文"}}})", "只有正文"},
        {R"({"aps":{"alert":{"title":7}}})", "7"},
        {R"({"aps":{"alert":12}})", "12"},
        {R"({"aps":{}})", ""},
        {R"({"aps":"alert"})", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(TLPushInbox::alertText(json(c.payload)), QString::fromUtf8(c.text));
    }
}

// A push acted on while a modal screen is up is shown over it.
TEST_F(AppDelegateTest, ArticleFromAPushOpensOverAModalScreen)
{
    launchToHome();
    auto *modal = new kit::NavigationController(new kit::ViewController);
    delegate->slide()->present(modal, false);
    kit::testing::flush();
    deliver(R"({"aps":{"alert":"a"},"aid":"1004"})");
    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("去看看")));
    kit::testing::flush();
    // The article's navigation controller is presented by the modal, the top of the presentation
    // chain, not by the side menu.
    auto *over = qobject_cast<kit::NavigationController *>(modal->presentedViewController());
    ASSERT_NE(over, nullptr);
    auto *article = qobject_cast<TLContentViewController *>(over->topViewController());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, QStringLiteral("1004"));

    // A second one goes over the first.
    deliver(R"({"aps":{"alert":"b"},"aid":"1005"})");
    tap(kit::testing::findByText(delegate->notification(), QStringLiteral("去看看")));
    kit::testing::flush();
    auto *second = qobject_cast<kit::NavigationController *>(over->presentedViewController());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(qobject_cast<TLContentViewController *>(second->topViewController())->m_aid, QStringLiteral("1005"));
}

TEST_F(AppDelegateTest, PayloadDuringTheCoverIsActedOnWhenHomeShows)
{
    launch();
    ASSERT_TRUE(covered());
    // While the cover is up, no banner shows and nothing opens; the payload is kept and acted on
    // once the limit brings home up.
    deliver(R"({"aps":{"alert":"x"},"aid":"1002"})");
    EXPECT_EQ(delegate->notification(), nullptr);
    EXPECT_EQ(presentedTop(), nullptr);
    advance(5.1);
    EXPECT_TRUE(home());
    auto *article = qobject_cast<TLContentViewController *>(presentedTop());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, QStringLiteral("1002"));
}

TEST_F(AppDelegateTest, PayloadWithoutTargetIsForgotten)
{
    launchToHome();
    TLApplicationState::instance().setOverride(false);
    // Both targets are empty, so there is nothing to open and the payload is dropped rather than
    // kept.
    deliver(R"({"aps":{"alert":"x"},"url":"","aid":""})");
    TLApplicationState::instance().setOverride(true);
    kit::testing::flush();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(presentedTop(), nullptr);
    EXPECT_TRUE(delegate->pushDic().isEmpty());
}

TEST_F(AppDelegateTest, TheCarouselRequestAndTheTokenWaitForTheFirstFrame)
{
    // Holds the window's paints back, as a slow first frame would.
    struct NoPaint : QObject {
        // Returning true swallows every paint event of the screen, so no first frame is drawn
        // while the filter is installed.
        bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
    } noPaint;
    screen = std::make_unique<kit::Screen>();
    delegate = std::make_unique<TLAppDelegate>(screen.get());
    // Built without launch(): the screen is not shown here, and the push launch options carry no
    // aid.
    delegate->didFinishLaunchingWithOptions(PushLaunch::launchOptions(json(R"({"aps":{}})"), std::nullopt));
    screen->installEventFilter(&noPaint);
    auto carouselRequests = [this] {
        int n = 0;
        for (const SampleRequest &r : server->requests())
            n += r.value(QStringLiteral("typeid")) == QLatin1String("31323");
        return n;
    };
    // The platform hands its token over before the window has painted.
    PushClient::shared().deliverDeviceToken(QByteArray(32, '\x02'));
    kit::testing::flush();
    EXPECT_EQ(carouselRequests(), 0);
    // Neither the carousel request nor the token registration has run, since nothing has painted
    // yet.
    EXPECT_TRUE(fakes->push.token.isEmpty());

    screen->removeEventFilter(&noPaint);
    // Removing the filter and asking for an update lets the first frame paint, which releases
    // both.
    screen->update();
    ASSERT_TRUE(waitFor([&] { return carouselRequests() == 1; }));
    ASSERT_TRUE(waitFor([this] { return !fakes->push.token.isEmpty(); }));
    EXPECT_EQ(fakes->push.token, QByteArray(32, '\x02'));
    // The push alias is the feedback device id.
    EXPECT_EQ(fakes->push.alias, fakes->feedback.device);
}

TEST_F(AppDelegateTest, DeviceTokenIsLoggedAndBoundToTheFeedbackDevice)
{
    launchToHome();
    ConsoleLog::Capture log;
    // 40 bytes in all: 0xab, then 39 bytes of 0x01. The logged hex covers 32 bytes, "ab" followed
    // by "01" 31 times.
    QByteArray token(40, '\x01');
    token[0] = '\xab';
    PushClient::shared().deliverDeviceToken(token);
    kit::testing::flush();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("device-token-ab") + QStringLiteral("01").repeated(31)));
    EXPECT_EQ(fakes->push.token, token);
    EXPECT_EQ(fakes->push.alias, fakes->feedback.device);
    EXPECT_EQ(fakes->push.aliasType, fakes->feedback.type);

    fakes->share.openUrlAnswer = true;
    // Opening a URL is handed to the share client, and its answer is returned.
    EXPECT_TRUE(delegate->handleOpenURL(QUrl(QStringLiteral("tencent100://x"))));
    EXPECT_EQ(fakes->share.openedUrls.size(), 1);
}

}  // namespace
