/*
 * Drives the app's launch and its push handling. An ordinary start shows the launch cover with an
 * ad; a push start goes straight to the side-menu home shell. Services are configured, and work
 * the first frame does not show waits until it has painted. The cover goes through removeLogoAD
 * when the ad is skipped, times out or never arrives. removeLogoAD also acts on any push payload
 * held meanwhile. Later payloads are held in an inbox, shown as a banner or opened once the app is
 * active, either as a link or as an article over the topmost screen.
 */
#include "app/TLAppDelegate.h"

#include "common/Palette.h"
#include "screen/StoredFileNotice.h"
#include "screen/TLNavigationBarLook.h"

#include "AppSettings.h"
#include "account/TLSignInViewController.h"
#include "app/LaunchScreenViewController.h"
#include "app/LaunchSupport.h"
#include "app/TLLaunchAdView.h"
#include "app/ScreenFactories.h"
#include "app/TLApplicationState.h"
#include "app/TLLeftViewController.h"
#include "article/TLContentViewController.h"
#include "common/AppInfo.h"
#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/Resources.h"
#include "core/RunLoop.h"
#include "core/UrlOpener.h"
#include "feedback/TLSuggestionViewController.h"
#include "home/TLHomeViewController.h"
#include "kit/AfterLaunch.h"
#include "kit/Button.h"
#include "kit/DropDownBanner.h"
#include "kit/ImageView.h"
#include "kit/KeyboardManager.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/SideMenuContainer.h"
#include "kit/Window.h"
#include "net/TLAdClick.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"
#include "services/AnalyticsClient.h"
#include "services/CommentService.h"
#include "services/FeedbackService.h"
#include "services/PushClient.h"
#include "services/PushLaunch.h"
#include "services/PushLog.h"
#include "services/PushRelay.h"
#include "services/ShareClient.h"
#include "services/WebImage.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QImage>
#include <QPainter>

namespace {

// Set by the constructor; because it is a QPointer, shared() returns null once the delegate is
// destroyed.
QPointer<TLAppDelegate> g_shared;

// The push banner in the app's colours: deep blue, the cyan button with a
// blue title, and a cyan edge against the navigation bar's blue.
kit::DropDownBannerColors bannerColors()
{
    kit::DropDownBannerColors colors;
    colors.background = QColor(0x0F, 0x33, 0x57);
    colors.topButton = Palette::cyan();
    colors.topButtonTitle = Palette::appBlue();
    colors.edge = Palette::cyan();
    // An alpha of 90 out of 255 leaves the cyan edge mostly see-through against the bar.
    colors.edge.setAlpha(90);
    return colors;
}

QString sharedAppKey()
{
    return QString::fromUtf8(settings::kSharedAppKey);
}

QString compact(const QJsonObject &object)
{
    // Compact JSON keeps a logged payload on one line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

TLAppDelegate::TLAppDelegate(kit::Screen *screen, QObject *parent)
    : QObject(parent), m_screen(screen ? screen : kit::Screen::main())
{
    g_shared = this;
    connect(&TLApplicationState::instance(), &TLApplicationState::didBecomeActive, this,
            &TLAppDelegate::applicationDidBecomeActive);
}

TLAppDelegate::~TLAppDelegate()
{
    // The banner's dismiss callback captures this, so it is cleared to keep a later dismissal from
    // reaching a destroyed delegate.
    if (m_notification)
        m_notification->setOnDismissed({});
    delete m_window;
}

TLAppDelegate *TLAppDelegate::shared()
{
    return g_shared;
}

bool TLAppDelegate::isHomeShown() const
{
    // Home counts as shown only while the side-menu container is the window's root; under the
    // cover, or before launch has built both, this is false.
    return m_window && m_slide && m_window->rootViewController() == m_slide;
}

void TLAppDelegate::setNavigationBarLook()
{
    TLNavigationBarLook::apply();
}

bool TLAppDelegate::didFinishLaunchingWithOptions(const QJsonObject &launchOptions)
{
    setNavigationBarLook();
    ScreenFactories::registerAll();
    const QJsonObject launchPayload = launchOptions.value(PushClient::kRemoteNotificationKey).toObject();
    // A launch payload is held so it can be acted on once the home shell becomes root.
    if (!launchPayload.isEmpty())
        m_inbox.hold(launchPayload);
    kit::KeyboardManager::instance().setToolbarEnabled(false);
    // This marks the gift request as done at once, and whichever of this and shouldRemoveAD runs
    // second removes the cover. Any removeLogoAD call from here returns early, because the window
    // and container do not exist yet.
    shouldEnterHome();
    // Until the first frame is up, work it does not need waits (see below).
    if (m_screen)
        kit::AfterLaunch::hold(this);

    m_window = new kit::Window(m_screen);
    m_window->setBackgroundColor(Qt::white);

    m_homeVC = new TLHomeViewController;
    auto *nav = new kit::NavigationController(m_homeVC);
    m_slide = new kit::SideMenuContainer(nav, nullptr, this);
    // The menu is hidden at start: it is built after the first frame (or
    // sooner, if opened), and signs the saved user in then.
    m_slide->setLeftMenuLoader([] { return new TLLeftViewController; });
    m_slide->setBackgroundImageLoader([] { return kit::Resources::image(QStringLiteral("mode-bg.jpg")); });
    m_slide->view()->setClipsToBounds(true);
    m_slide->setLightStatusBarOverMenu(true);
    kit::SideMenuContainer::Shadow shadow;
    shadow.enabled = true;
    shadow.color = Qt::black;
    shadow.offset = QPointF(0, 0);
    shadow.opacity = 0.6;
    shadow.radius = 12;
    m_slide->setContentShadow(shadow);

    // A push launch goes to the home shell at once: its cover would never be
    // seen, so it is not built.
    if (launchPayload.isEmpty()) {
        m_launchVC = new LaunchScreenViewController;
        m_window->setRootViewController(m_launchVC);
    }
    // On a push start no root is set yet; the removeLogoAD call further down makes the container
    // root.
    m_window->makeKeyAndVisible();

    // The platform side of the push client talks to this delegate.
    PushClient::shared().onReceive(this, [this](const QJsonObject &payload) { didReceiveRemoteNotification(payload); });
    // Binding the token opens the feedback store, which the first frame does
    // not need.
    PushClient::shared().onDeviceToken(this, [this](const QByteArray &token) {
        // The binding goes through AfterLaunch, so a token that arrives before the first paint
        // waits for the release in the deferred work below.
        kit::AfterLaunch::run(this, [this, token] { didRegisterForRemoteNotificationsWithDeviceToken(token); });
    });
    configServicesWithDic(launchOptions);
    configCommentService();
    // What the first frame does not show waits for it: the comment user
    // left from an earlier run (reading it opens the comment store) goes
    // before the side menu signs the saved user in; then whatever else
    // waited runs.
    LaunchSupport::afterFirstFrame(m_screen, [self = QPointer<TLAppDelegate>(this)] {
        // The delegate may be destroyed before the first paint; the QPointer capture turns the
        // work into a no-op then.
        if (!self)
            return;
        CommentService &comments = CommentService::shared();
        if (comments.isSignedIn())
            comments.signOut();
        if (self->m_slide)
            self->m_slide->loadLeftMenu();
        // Released last, so held work such as the device-token binding runs after the comment
        // sign-out and the menu load.
        kit::AfterLaunch::release();
    });

    // A push start skips the ad and makes the home shell root now; otherwise the ad request and
    // its timeout decide when the cover goes.
    if (!launchPayload.isEmpty())
        removeLogoAD();
    else
        configLaunchAD();

    // Opened with an address: it follows the launch, as it would on a phone.
    const QUrl launchUrl = PushLaunch::launchUrl(launchOptions);
    if (!launchUrl.isEmpty())
        handleOpenURL(launchUrl);
    return true;
}

void TLAppDelegate::configServicesWithDic(const QJsonObject &launchOptions)
{
    PushClient &push = PushClient::shared();
    FeedbackService &feedback = FeedbackService::shared();
    ShareClient &share = ShareClient::shared();
    AnalyticsClient &analytics = AnalyticsClient::shared();
    // The same shared key is given to push, feedback, share and analytics.
    push.start(sharedAppKey(), launchOptions);
    feedback.setAppKey(sharedAppKey());
    share.setAppKey(sharedAppKey());
    analytics.start(sharedAppKey(), AnalyticsClient::ReportPolicy::SendAtLaunch, QString(""));
    analytics.setAppVersion(TLGlobal::getVersion());

    share.setQQHandler(QString::fromUtf8(settings::kQQAppId), QString::fromUtf8(settings::kQQAppKey),
                       QString::fromUtf8(settings::kAppStoreUrl));
    share.hideUninstalledPlatforms({SharePlatform::QQ, SharePlatform::Qzone});

    feedback.setFeedbackScreenFactory([]() -> QObject * {
        return new kit::NavigationController(new TLSuggestionViewController);
    }, true);

    PushSettings pushSettings;
    pushSettings.types = 7;
    PushCategory category{QStringLiteral("category1"),
                          {PushAction{QStringLiteral("action1_identifier"), QStringLiteral("Accept"), true, false, false},
                           PushAction{QStringLiteral("action2_identifier"), QStringLiteral("Reject"), false, true, true}}};
    pushSettings.categories << category;
    push.registerSettings(pushSettings);

    push.setLogEnabled(false);
    // Feedback gets the launch push payload, or an empty object on an ordinary start, since a
    // missing key yields an empty object.
    feedback.setLaunchPayload(launchOptions.value(PushClient::kRemoteNotificationKey).toObject());
}

void TLAppDelegate::configCommentService()
{
    CommentService &comments = CommentService::shared();
    comments.registerApp({QString::fromUtf8(settings::kCommentAppId), QString::fromUtf8(settings::kCommentAppKey),
                          QString::fromUtf8(settings::kCommentRedirect), QString::fromUtf8(settings::kCommentToken)});
    CommentService::Settings look;
    look.ownLogin = true;
    look.navigationBackground = Palette::appBlue();
    look.navigationTint = Palette::white();
    comments.applySettings(look);
    // The comment service gets the app's own sign-in screen, wrapped in a navigation controller,
    // whenever it needs a login.
    comments.setLoginScreenFactory([]() -> QObject * {
        return new kit::NavigationController(new TLSignInViewController);
    });
}

void TLAppDelegate::configLaunchAD()
{
    // The window stays at alert level while the cover and ad are up; removeLogoAD sets it back to
    // normal.
    m_window->setWindowLevel(kit::WindowLevel::Alert);
    // Whatever the ad request does, the cover goes after kLaunchAdSeconds; any later call finds
    // home shown and does nothing.
    kit::RunLoop::after(kLaunchAdSeconds, [this] { removeLogoAD(); }, this);

    // Uses m_launchVC, which is created only on the non-push path, the only path that calls this
    // method.
    const TLLaunchAdView ad = TLLaunchAdView::build(m_launchVC->view());
    m_adView = ad.picture;
    m_skipButton = ad.skipButton;
    connect(m_skipButton, &kit::Button::tapped, this, [this] { removeLogoAD(); });
    connect(m_adView, &kit::ImageView::tapped, this, [this] { launchADClicked(); });

    // A reply without a usable ad and a failure end alike: the cover goes.
    auto noAd = [this] {
        if (m_skipButton)
            m_skipButton->hide();
        ConsoleLog::write(lcAds(), QStringLiteral("没广告"));
        // The cover goes only if shouldEnterHome has already run, and the launch runs it before
        // this request is sent.
        shouldRemoveAD();
    };
    TLNetworkTool::shareTool().requestADDataWithID(
        QString::fromUtf8(settings::kLaunchAdId),
        [this, noAd](const TLADResponse &response) {
            // A reply with no item, or an item without a link, counts as no ad.
            if (!response.adItem || response.adItem->url.isEmpty()) {
                noAd();
                return;
            }
            // Kept so that a tap on the picture can open the ad's link.
            m_adResponse = response;
            if (m_adView) {
                // The picture stays up until the timeout or the skip button; tapping it opens the
                // link but leaves the cover in place.
                setImageWithURL(m_adView, response.adItem->litpic);
                m_adView->show();
                m_adView->raise();
            }
        },
        [noAd](const TLNetError &) { noAd(); }, this);
}

void TLAppDelegate::shouldEnterHome()
{
    m_giftRequestFinished = true;
    if (m_ADShowFinished)
        removeLogoAD();
}

void TLAppDelegate::shouldRemoveAD()
{
    m_ADShowFinished = true;
    if (m_giftRequestFinished)
        removeLogoAD();
}

void TLAppDelegate::removeLogoAD()
{
    // The early return when home is already root means that of the timeout, skip and no-ad paths,
    // only the first to call takes effect.
    if (!m_window || !m_slide || isHomeShown())
        return;
    m_window->setRootViewController(m_slide);
    m_window->setWindowLevel(kit::WindowLevel::Normal);
    installStoredFileNotice(m_window);
    // A payload that came while the cover was up is acted on now.
    actOnHeldPayload();
}

void TLAppDelegate::launchADClicked()
{
    AnalyticsClient::shared().event(QStringLiteral("CLICK_LOGO_AD"));
    // An empty URL is passed when no usable ad reply arrived.
    jumpToADWithURLString(m_adResponse.adItem ? m_adResponse.adItem->url : QString(),
                          QString::fromUtf8(settings::kLaunchAdId));
}

QVariantMap TLAppDelegate::adClickParams(const QString &aid)
{
    return TLAdClick::params(aid);
}

void TLAppDelegate::jumpToADWithURLString(const QString &url, const QString &aid)
{
    TLAdClick::open(url, aid);
}

void TLAppDelegate::didReceiveRemoteNotification(const QJsonObject &payload)
{
    PushClient &push = PushClient::shared();
    push.setAutoAlert(false);
    push.handlePayload(payload);
    // The payload is held before the checks below, so one that arrives under the cover is acted on
    // by removeLogoAD, and one that arrives while inactive by applicationDidBecomeActive.
    m_inbox.hold(payload);
    ConsoleLog::write(lcPush(), compact(payload));
    // While the cover is up the payload waits for the home shell.
    if (!isHomeShown())
        return;
    // While the app is inactive no banner shows, and the held payload is opened directly once it
    // becomes active.
    if (TLApplicationState::instance().isActive())
        presentBanner(payload);
}

void TLAppDelegate::presentBanner(const QJsonObject &payload)
{
    if (m_notification) {
        // The earlier banner goes; its payload was replaced already.
        m_notification->dismiss(false);
    }
    const QString alert = TLPushInbox::alertText(payload);
    auto *banner = new kit::DropDownBanner(m_window, QStringLiteral("通知"), alert,
                                           kit::Resources::image(QStringLiteral("notifIcon.png")),
                                           QStringLiteral("去看看"), QStringLiteral("取消"), bannerColors());
    m_notification = banner;
    // The serial ties this banner to the payload just held; if a newer payload replaces it, the
    // top button no longer jumps.
    const quint64 serial = m_inbox.number();
    m_inbox.bannerShown(serial);
    QPointer<kit::DropDownBanner> guard(banner);
    banner->setOnTopButton([this, serial] {
        ConsoleLog::write(lcPush(), QStringLiteral("Top button tapped"));
        if (m_inbox.holds(serial))
            jumpToPushService();
    });
    banner->setOnBottomButton([] { ConsoleLog::write(lcPush(), QStringLiteral("Bottom button tapped")); });
    banner->setOnDismissed([this, serial, guard] {
        // Only the banner's own payload goes with it.
        m_inbox.forget(serial);
        // m_notification is cleared only if this banner is still the current one, or it is already
        // null, so dismissing an older banner, as presentBanner does, leaves the new one
        // registered.
        if (m_notification == guard || !m_notification) {
            m_notification = nullptr;
            m_inbox.bannerGone();
        }
    });
    banner->present(false, kBannerSeconds);
}

void TLAppDelegate::applicationDidBecomeActive()
{
    actOnHeldPayload();
}

void TLAppDelegate::actOnHeldPayload()
{
    // Acts only with a held payload, home shown and the app active; the launch, the cover's
    // removal and becoming active each call here.
    if (m_inbox.isEmpty() || !isHomeShown() || !TLApplicationState::instance().isActive())
        return;
    // A payload whose banner is up waits for the user's tap.
    if (m_notification && m_inbox.waitsForItsBanner())
        return;
    jumpToPushService();
}

void TLAppDelegate::jumpToPushService()
{
    if (!isHomeShown())
        return;
    // The payload is taken out of the inbox before anything opens, so it is handled only once.
    const QJsonObject payload = m_inbox.take();
    const QString url = TLPushInbox::payloadText(payload, QStringLiteral("url"));
    const QString aid = TLPushInbox::payloadText(payload, QStringLiteral("aid"));
    // A url field wins over an aid; a payload with neither is used up and nothing opens.
    if (!url.isEmpty()) {
        kit::UrlOpener::open(QUrl(url));
    } else if (!aid.isEmpty()) {
        auto *content = new TLContentViewController;
        content->m_aid = aid;
        auto *nav = new kit::NavigationController(content);
        // Over whatever modal screen is up (an earlier article, favourites,
        // sign-in...): the push is shown, never dropped.
        kit::ViewController *top = m_slide;
        while (kit::ViewController *presented = top->presentedViewController())
            top = presented;
        top->present(nav, true);
        // If presenting did not attach the new navigation controller to a presenter, it is deleted
        // here, since nothing else holds it.
        if (!nav->presentingViewController())
            delete nav;
    }
}

void TLAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &token)
{
    // Only the token's first 32 bytes are logged, as 64 hex characters.
    ConsoleLog::write(lcPush(), QStringLiteral("device-token-") + QString::fromLatin1(token.left(32).toHex()));
    PushClient &push = PushClient::shared();
    push.registerDeviceToken(token);
    FeedbackService &feedback = FeedbackService::shared();
    // The push alias comes from the feedback service's device id and message type.
    push.setAlias(feedback.deviceId(), feedback.messageType());
}

bool TLAppDelegate::handleOpenURL(const QUrl &url)
{
    return ShareClient::shared().handleOpenUrl(url);
}

void TLAppDelegate::listenForAddresses(PushRelay *relay)
{
    connect(relay, &PushRelay::addressReceived, this, [this](const QUrl &url) {
        // An address from a later start first brings the window forward, then goes to the share
        // client.
        LaunchSupport::bringToFront(m_screen);
        handleOpenURL(url);
    });
}

void TLAppDelegate::didFinishShare(const ShareResponse &response)
{
    // Only a successful share with at least one platform is logged, and only the first platform is
    // named.
    if (response.responseCode == ShareClient::kShared && !response.platformNames.isEmpty())
        ConsoleLog::write(lcShare(), QStringLiteral("share to sns name is ") + response.platformNames.first());
}

void TLAppDelegate::jumpToAppstore()
{
    AnalyticsClient::shared().event(QStringLiteral("CLICK_LOGO_AD"));
    // There is no store address for this ad, so nothing opens.
    kit::UrlOpener::open(QUrl());
}

QPixmap TLAppDelegate::getNaviBarImageWithImage(const QPixmap &image)
{
    const double scale = kit::Device::scale();
    const QSizeF points(kit::Device::screenWidth(), 64);
    // The canvas is the screen width by 64 points, in device pixels: a 375-wide screen at scale 2
    // gives 750 × 128, and the whole image is stretched to fill it.
    QPixmap canvas(qRound(points.width() * scale), qRound(points.height() * scale));
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), points), image, QRectF(image.rect()));
    painter.end();
    return canvas;
}
