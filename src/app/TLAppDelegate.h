#pragma once

#include "kit/Window.h"
#include "kit/SideMenuContainer.h"
#include "kit/DropDownBanner.h"
#include "kit/ImageView.h"
#include "kit/Button.h"
#include "kit/Screen.h"
#include "app/TLPushInbox.h"
#include "home/TLHomeViewController.h"
#include "net/TLADResponse.h"
#include "services/ShareClient.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class PushRelay;
class TLHomeViewController;

namespace kit {
class Button;
class DropDownBanner;
class ImageView;
class Screen;
class SideMenuContainer;
class ViewController;
class Window;
}  // namespace kit

// Starts the app: the bar look, the window with the side-menu shell, the
// launch cover with the launch ad, the outside services. While the app runs
// it routes push payloads and the addresses the app is opened with.
//
// The launch cover goes by the skip button, by its 5-second limit, by an ad
// request without an ad, or at once when a push launched the app; once the
// home shell shows it stays.
class TLAppDelegate : public QObject, public ShareDelegate {
    Q_OBJECT
public:
    static constexpr double kLaunchAdSeconds = 5.0;
    static constexpr double kBannerSeconds = 5.0;

    explicit TLAppDelegate(kit::Screen *screen = nullptr, QObject *parent = nullptr);
    ~TLAppDelegate() override;
    // The delegate of the running app, or null.
    static TLAppDelegate *shared();

    // Application events.
    bool didFinishLaunchingWithOptions(const QJsonObject &launchOptions);
    void applicationDidBecomeActive();
    void didReceiveRemoteNotification(const QJsonObject &payload);
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &token);
    // An address the app is opened with: the share client's answer.
    bool handleOpenURL(const QUrl &url);
    // Addresses that later starts of the app hand over through the relay are
    // opened here, and bring the app forward.
    void listenForAddresses(PushRelay *relay);

    // Launch steps.
    void shouldEnterHome();
    void shouldRemoveAD();
    void removeLogoAD();
    void launchADClicked();

    // Reports the ad click and opens the ad's address outside the app (see TLAdClick).
    static void jumpToADWithURLString(const QString &url, const QString &aid);
    // The ad-click report's query.
    static QVariantMap adClickParams(const QString &aid);
    // Acts on the current payload: its address, else its article.
    void jumpToPushService();

    kit::Window *window() const { return m_window; }
    TLHomeViewController *homeVC() const { return m_homeVC; }
    kit::SideMenuContainer *slide() const { return m_slide; }
    kit::ViewController *launchVC() const { return m_launchVC; }
    QJsonObject pushDic() const { return m_inbox.payload(); }
    const TLADResponse &adResponse() const { return m_adResponse; }
    kit::DropDownBanner *notification() const { return m_notification; }
    kit::ImageView *adImageView() const { return m_adView; }
    kit::Button *skipButton() const { return m_skipButton; }
    // The side-menu shell is the window's root.
    bool isHomeShown() const;

    // Every navigation bar of the app (see TLNavigationBarLook).
    static void setNavigationBarLook();

    // The share client's completion callback: logs the platform of a share
    // that went out. No sheet is given this delegate.
    void didFinishShare(const ShareResponse &response) override;
    // Records the logo-ad click and opens the store address it has, which
    // is none. Nothing calls it.
    void jumpToAppstore();
    // `image` drawn over a screen-wide, 64-point-high transparent image at
    // the screen's scale. Nothing calls it.
    static QPixmap getNaviBarImageWithImage(const QPixmap &image);

private:
    void configServicesWithDic(const QJsonObject &launchOptions);
    void configCommentService();
    void configLaunchAD();
    void presentBanner(const QJsonObject &payload);
    void actOnHeldPayload();

    QPointer<kit::Screen> m_screen;
    QPointer<kit::Window> m_window;
    QPointer<TLHomeViewController> m_homeVC;
    QPointer<kit::SideMenuContainer> m_slide;
    QPointer<kit::ViewController> m_launchVC;
    // pushDic and the push its banner shows.
    TLPushInbox m_inbox;
    TLADResponse m_adResponse;
    QPointer<kit::DropDownBanner> m_notification;
    QPointer<kit::ImageView> m_adView;
    QPointer<kit::Button> m_skipButton;
    bool m_giftRequestFinished = false;
    bool m_ADShowFinished = false;
};
