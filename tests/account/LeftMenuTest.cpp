// The left menu in the side-menu shell: the automatic sign-in at start, the
// header's sign-in and sign-out, and the rows.
#include "support/AccountTestSupport.h"

#include "account/TLAccountStore.h"
#include "account/TLSignInViewController.h"
#include "account/TLUserView.h"
#include "app/TLAboutUsViewController.h"
#include "app/TLLeftTableViewCell.h"
#include "app/TLLeftViewController.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLGlobal.h"
#include "common/UserPreference.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "core/UserDefaults.h"
#include "feedback/TLSuggestionViewController.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationBar.h"
#include "kit/SideMenuContainer.h"
#include "kit/TableView.h"
#include "screen/TLBasicViewController.h"
#include "support/EnvironmentScope.h"

#include <QPointer>

using namespace account_test;
using kit::testing::DeviceScope;
using kit::testing::tap;

namespace {

class LeftMenuTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // TLAppStoreURL is a global that the rate tests overwrite; TearDown puts it back.
        savedStoreUrl = TLAppStoreURL;
    }
    void TearDown() override
    {
        TLAppStoreURL = savedStoreUrl;
        AccountTest::TearDown();
    }

    // As the app builds its shell at launch: the menu first, then the container.
    void launch()
    {
        menu = new TLLeftViewController;
        content = new Host;
        // The container wraps `content` in a navigation controller and holds the menu beside it.
        container = new kit::SideMenuContainer(new kit::NavigationController(content), menu);
        container->setBackgroundImage(kit::Resources::image("mode-bg.jpg"));
        show(container);
    }
    void openMenu()
    {
        // Opening the menu is kept apart from launch, so tests can check what happens at start
        // before the menu is seen.
        container->showLeftMenu(false);
        kit::testing::flush();
    }
    void saveAccount(const QString &name, const QString &secret, bool autoSignIn)
    {
        // Remember is always on, so only autoSignIn varies. The id passed here is the one the
        // automatic sign-in tests expect.
        TLAccountStore::storeAfterSignIn(name, secret, "10086", {true, autoSignIn});
        TLAccountStore::storeSwitches({true, autoSignIn});
        // Removes UID after storing, so AutomaticSignInAtStart can show that signing in at start
        // writes no UID back.
        kit::UserDefaults::standard().remove("UID");
    }
    void tapRow(int row)
    {
        kit::TableViewCell *cell = menu->tableList->cellForRow(kit::IndexPath::forRow(row, 0));
        // This ASSERT returns only from tapRow; the calling test goes on.
        ASSERT_NE(cell, nullptr);
        tap(cell);
    }
    kit::ViewController *presentedRoot() const
    {
        auto *nav = qobject_cast<kit::NavigationController *>(container->presentedViewController());
        // Null when nothing is presented or the presented controller is not a navigation
        // controller. value(0) also gives null for an empty stack.
        return nav ? nav->viewControllers().value(0) : nullptr;
    }
    void closePresented()
    {
        container->presentedViewController()->dismiss(false);
        // Flushing lets the dismissal finish before the next row is tapped.
        kit::testing::flush();
    }

    // QPointer reads null once the object is destroyed, which the tests rely on between cases.
    QPointer<TLLeftViewController> menu;
    Host *content = nullptr;
    QPointer<kit::SideMenuContainer> container;
    QString savedStoreUrl;
};

}  // namespace

TEST_F(LeftMenuTest, BuildsHeaderAndFiveRows)
{
    launch();
    openMenu();
    // 250 by 667: the menu's width by the full screen height.
    EXPECT_EQ(menu->tableList->frame(), QRectF(0, 0, 250, 667));
    // The header height comes from the 375 screen width, not the 250 menu width: 375 / 2.6 is
    // about 144.2.
    EXPECT_EQ(menu->userView->frame().size(), QSizeF(250, 375 / 2.6));
    EXPECT_EQ(menu->tableList->tableHeaderView(), menu->userView);
    ASSERT_EQ(menu->tableList->numberOfRows(0), 5);
    const QStringList titles = {"我的收藏", "意见反馈", "关于我们", "分享给好友", "给予评价"};
    for (int row = 0; row < 5; ++row) {
        auto *cell = qobject_cast<TLLeftTableViewCell *>(menu->tableList->cellForRow(kit::IndexPath::forRow(row, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->itemDesc->text(), titles[row]);
        EXPECT_EQ(menu->tableList->rectForRow(kit::IndexPath::forRow(row, 0)).height(), 60);
        // 15 centres the 30-point icon in a 60-point row: (60 − 30) / 2.
        EXPECT_EQ(cell->imageIcon->frame(), QRectF(15, 15, 30, 30));
        // The label starts at 60, that is 15 + 30 + 15, past the icon and its margins.
        EXPECT_EQ(cell->itemDesc->frame(), QRectF(60, 0, 150, 60));
    }
    EXPECT_FALSE(menu->userView->hasSignedIn());
}

TEST_F(LeftMenuTest, NoRequestAtStartUnlessAutomaticSignInWithAPassword)
{
    struct Case {
        const char *what;
        bool savePassword;
        bool autoSignIn;
    };
    // Neither case may send a sign-in request. The request count is not cleared between cases, so
    // zero must hold cumulatively.
    const Case cases[] = {{"nothing saved", false, false}, {"automatic sign-in off", true, false}};
    for (const Case &c : cases) {
        if (c.savePassword)
            saveAccount("canyon", "123456", c.autoSignIn);
        launch();
        ASSERT_TRUE(kit::testing::waitIdle());
        EXPECT_EQ(server->countRequests("/user/loginjsonp"), 0) << c.what;
        EXPECT_FALSE(menu->userView->hasSignedIn()) << c.what;
        stage.reset();
    }
}

TEST_F(LeftMenuTest, AutomaticSignInAtStart)
{
    saveAccount("canyon", "123456", true);
    ConsoleLog::Capture console;
    QList<QObject *> posted;
    // Records each notification's object; &comments is passed as the observer.
    kit::NotificationCenter::defaultCenter().addObserver(comments.loginNotificationName(), &comments,
                                                         [&](const kit::Notification &n) { posted << n.object; });
    launch();
    ASSERT_TRUE(waitFor([&] { return menu->userView->hasSignedIn(); }));
    EXPECT_EQ(TLCurrentUid, "10086");
    EXPECT_EQ(TLCurrentUserName, "canyon");
    EXPECT_EQ(menu->userView->statusLabel()->text(), "canyon");
    EXPECT_EQ(menu->userView->actionLabel()->text(), "点击注销");
    EXPECT_EQ(menu->userView->userIconUrl(), QUrl(TLGlobal::GetUserPicPath("10086")));
    ASSERT_EQ(comments.calls.size(), 1);
    // One call carrying id, name, an empty third value and the picture path built from the id.
    EXPECT_EQ(comments.calls[0].args, (QStringList{"10086", "canyon", "", TLGlobal::GetUserPicPath("10086")}));
    ASSERT_TRUE(waitFor([&] { return !posted.isEmpty(); }));
    // Exactly one notification, and its object is the menu.
    EXPECT_EQ(posted, QList<QObject *>{menu.data()});
    EXPECT_TRUE(console.lines().contains("login success!"));
    // The saved password never reaches the console.
    EXPECT_FALSE(console.text().contains("123456"));
    // No alert and nothing stored.
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_FALSE(kit::UserDefaults::standard().contains("UID"));

    openMenu();
    EXPECT_TRUE(waitFor([&] { return !menu->userView->avatarView()->image().isNull(); }));
    ASSERT_TRUE(kit::testing::waitIdle());
    shot("LeftMenu", "signed-in");
}

TEST_F(LeftMenuTest, AutomaticSignInRejectedShowsAToastAndKeepsTheSettings)
{
    // The sample server rejects this password; the other tests sign in with 123456.
    saveAccount("canyon", "oldpass1", true);
    launch();
    // A rejection at start shows a toast, not an alert.
    ASSERT_TRUE(waitFor([&] { return toast() != nullptr; }));
    EXPECT_EQ(toast()->text(), "用户名或密码错误");
    EXPECT_EQ(toast()->look(), kit::Toast::Look::Warning);
    // Over the whole window, not the hidden menu.
    EXPECT_EQ(toast()->parentWidget(), menu->view()->window());
    EXPECT_TRUE(toast()->isVisible());
    EXPECT_TRUE(TLCurrentUid.isEmpty());
    // A rejection leaves the automatic flag and the saved password as they were.
    EXPECT_TRUE(UserPreference::isAutoLogin());
    EXPECT_EQ(UserPreference::savedPassword(), "oldpass1");
    openMenu();
    EXPECT_FALSE(menu->userView->hasSignedIn());
    EXPECT_EQ(menu->userView->statusLabel()->text(), "未登录");
}

TEST_F(LeftMenuTest, SignOutMessagesAndWhatStays)
{
    struct Case {
        bool commentServiceSignedIn;
        const char *message;
    };
    // The message depends on whether the comment service counts as signed in, and only then is its
    // signOut called.
    for (const Case &c : {Case{true, "注销成功"}, Case{false, "已登出"}}) {
        saveAccount("canyon", "123456", true);
        launch();
        ASSERT_TRUE(waitFor([&] { return menu->userView->hasSignedIn(); }));
        ASSERT_TRUE(kit::testing::waitIdle());
        comments.signedIn = c.commentServiceSignedIn;
        // Clearing here leaves only the calls made by the sign-out.
        comments.calls.clear();
        openMenu();
        tap(menu->userView->actionLabel());
        // No wait: the alert must be up as soon as the action label is tapped.
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), "登出");
        EXPECT_EQ(alert()->message(), QString::fromUtf8(c.message));
        // signOut is called at the tap, before the alert is answered.
        EXPECT_EQ(comments.callNames().contains("signOut"), c.commentServiceSignedIn);
        if (!c.commentServiceSignedIn)
            shot("LeftMenu", "signed-out-alert");
        tapAlertButton("确定");

        EXPECT_TRUE(TLCurrentUid.isEmpty());
        // The id is cleared but the current user name is kept.
        EXPECT_EQ(TLCurrentUserName, "canyon");
        EXPECT_FALSE(menu->userView->hasSignedIn());
        EXPECT_EQ(menu->userView->statusLabel()->text(), "未登录");
        // No automatic sign-in at the next start; the remembered name and password stay.
        EXPECT_FALSE(UserPreference::isAutoLogin());
        EXPECT_EQ(UserPreference::savedPassword(), "123456");
        EXPECT_EQ(UserPreference::savedUsername(), "canyon");

        // Opening the menu again keeps the signed-out header.
        container->hideMenu(false);
        openMenu();
        EXPECT_FALSE(menu->userView->hasSignedIn());
        EXPECT_EQ(menu->userView->statusLabel()->text(), "未登录");
        stage.reset();
    }
}

TEST_F(LeftMenuTest, HeaderTapSignsInThroughTheSignInScreen)
{
    launch();
    openMenu();
    shot("LeftMenu", "signed-out");
    tap(menu->userView);
    auto *signIn = qobject_cast<TLSignInViewController *>(presentedRoot());
    ASSERT_NE(signIn, nullptr);
    // The menu itself is the sign-in screen's delegate.
    EXPECT_EQ(signIn->delegate(), static_cast<TLSignInViewControllerDelegate *>(menu.data()));
    type(signIn->userName, "canyon");
    type(signIn->password, "123456");
    tap(signIn->sigInButton);
    ASSERT_TRUE(waitForAlert());
    // The header follows at once, before the alert is answered.
    EXPECT_TRUE(menu->userView->hasSignedIn());
    EXPECT_EQ(menu->userView->statusLabel()->text(), "canyon");
    tapAlertButton("确定");
    EXPECT_TRUE(waitFor([&] { return container->presentedViewController() == nullptr; }));

    // An empty id from a delegate call changes nothing.
    menu->getUserIconString("x", "other", "");
    EXPECT_EQ(menu->userView->statusLabel()->text(), "canyon");
}

TEST_F(LeftMenuTest, SignInMadeElsewhereShowsWhenTheMenuOpens)
{
    launch();
    // The globals change after launch and before the menu opens; opening it must pick them up.
    TLCurrentUid = "10087";
    TLCurrentUserName = "峡谷玩家";
    openMenu();
    EXPECT_TRUE(menu->userView->hasSignedIn());
    EXPECT_EQ(menu->userView->statusLabel()->text(), "峡谷玩家");
}

TEST_F(LeftMenuTest, RowsOpenTheirScreens)
{
    launch();
    openMenu();

    tapRow(TLLeftViewController::Favourites);
    auto *favourites = qobject_cast<TLNormalTableViewViewController *>(presentedRoot());
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->pageTitle(), "我的收藏");
    EXPECT_EQ(favourites->requestTypeID(), "collections");
    closePresented();

    tapRow(TLLeftViewController::Feedback);
    EXPECT_TRUE(qobject_cast<TLSuggestionViewController *>(presentedRoot()));
    closePresented();

    tapRow(TLLeftViewController::About);
    auto *about = qobject_cast<TLAboutUsViewController *>(presentedRoot());
    ASSERT_NE(about, nullptr);
    closePresented();

    tapRow(TLLeftViewController::Share);
    // Share presents no controller. It records one sheet on the recording share client, with the
    // container as presenter.
    ASSERT_EQ(shares.sheets.size(), 1);
    EXPECT_EQ(shares.sheets[0].presenter, container.data());
    EXPECT_EQ(shares.sheets[0].text, TLBasicViewController::shareText());
    EXPECT_FALSE(shares.sheets[0].image.isNull());
    EXPECT_EQ(shares.sheets[0].platforms,
              (QList<SharePlatform>{SharePlatform::SinaWeibo, SharePlatform::TencentWeibo, SharePlatform::Renren,
                                    SharePlatform::Email, SharePlatform::Qzone, SharePlatform::Douban,
                                    SharePlatform::QQ, SharePlatform::Sms}));
    EXPECT_EQ(container->presentedViewController(), nullptr);

    ConsoleLog::Capture console;
    TLAppStoreURL = "https://store.example/app/id1";
    tapRow(TLLeftViewController::Rate);
    // The rate row opens TLAppStoreURL. With an empty URL it opens nothing, but it logs its line
    // on every tap.
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl("https://store.example/app/id1")});
    TLAppStoreURL = "";
    tapRow(TLLeftViewController::Rate);
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(console.lines(), (QStringList{"跳转到APP Stroe", "跳转到APP Stroe"}));

    // Out-of-range rows are ignored: nothing is presented and no sheet is added.
    for (int row : {-1, 5, 99})
        menu->selectRow(row);
    EXPECT_EQ(container->presentedViewController(), nullptr);
    EXPECT_EQ(shares.sheets.size(), 1);
}

// On a desktop without a web browser the rate row says so, as the share
// sheet's web platforms do, and nothing reaches the console.
TEST_F(LeftMenuTest, RateWithoutABrowserSaysSoAndPrintsNothing)
{
    launch();
    openMenu();
    TLAppStoreURL = "https://store.example/app/id1";
    NoBrowserScope noBrowser;
    // An empty handler, together with NoBrowserScope, leaves no way to open the URL.
    kit::UrlOpener::setHandler({});
    {
        // AsConfigured captures only what the configured log categories let through. Under that
        // configuration the tap must print nothing while the toast still appears.
        ConsoleLog::Capture console(ConsoleLog::Capture::Categories::AsConfigured);
        tapRow(TLLeftViewController::Rate);
        EXPECT_EQ(console.lines(), QStringList()) << qPrintable(console.text());
        ASSERT_NE(toast(), nullptr);
        EXPECT_EQ(toast()->text(), "无法打开浏览器");
    }
    // With --verbose the row's own line shows, and why nothing opened.
    ConsoleLog::Capture verbose;
    tapRow(TLLeftViewController::Rate);
    ASSERT_GE(verbose.lines().size(), 2);
    EXPECT_EQ(verbose.lines().first(), "跳转到APP Stroe");
    EXPECT_TRUE(verbose.text().contains("https://store.example/app/id1")) << qPrintable(verbose.text());
}

TEST_F(LeftMenuTest, MenuWorksWithoutTheShell)
{
    menu = new TLLeftViewController;
    // Shown alone, the menu presents the row's navigation controller itself.
    show(menu);
    menu->selectRow(TLLeftViewController::About);
    auto *nav = qobject_cast<kit::NavigationController *>(menu->presentedViewController());
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(qobject_cast<TLAboutUsViewController *>(nav->topViewController()));
}

TEST_F(LeftMenuTest, ScreenshotsOnPhoneAndTablet)
{
    // Only the iphone5 and ipad profiles; DeviceScope switches the device for one round.
    for (const char *device : kit::testing::screenProfiles({"iphone5", "ipad"})) {
        DeviceScope scope(QString::fromUtf8(device));
        // Cleared each round, because the previous round set it.
        TLCurrentUid = "";
        launch();
        openMenu();
        shot("LeftMenu", "signed-out");
        // First call while no uid is current; the second, after the uid is set, is the one
        // followed by the avatar wait.
        menu->getUserIconString(QString(), "canyon", "10086");
        TLCurrentUid = "10086";
        menu->getUserIconString(QString(), "canyon", "10086");
        EXPECT_TRUE(waitFor([&] { return !menu->userView->avatarView()->image().isNull(); }));
        ASSERT_TRUE(kit::testing::waitIdle());
        shot("LeftMenu", "signed-in");
        stage.reset();
    }
}

namespace {

// The navigation bar's height and the colour of the screen's bottom edge.
struct Look {
    double barHeight = 0;
    QColor bottom;
};

Look lookOf(QWidget *screen, kit::NavigationController *nav)
{
    // The colour is sampled at the horizontal middle, 2 pixels above the bottom edge.
    const QImage picture = screen->grab().toImage();
    return {double(nav->navigationBar()->height()), picture.pixelColor(picture.width() / 2, picture.height() - 2)};
}

}  // namespace

// Sign-in and registration come up as they stay: the bar at its height and
// the form's white to the bottom, before anything is typed.
TEST_F(LeftMenuTest, SignInAndRegistrationShowWholeBeforeAnyTyping)
{
    // Animations run on the test clock, so the presentation and push can be stepped with advance.
    kit::Animation::setInstant(false);
    launch();
    // A field of the screen below holds the focus, as the home search bar can.
    auto *below = new kit::TextField(content->view());
    below->setFrame(QRectF(10, 10, 200, 30));
    below->lineEdit()->setFocus();
    kit::testing::flush();
    openMenu();
    tap(menu->userView);
    // The presentation slides in over 0.4 s.
    for (int i = 0; i < 10; ++i)
        kit::testing::advance(0.1);
    auto *signIn = qobject_cast<TLSignInViewController *>(presentedRoot());
    ASSERT_NE(signIn, nullptr);
    kit::NavigationController *nav = signIn->navigationController();
    const Look first = lookOf(screen(), nav);
    shot("SignIn", "presented");
    type(signIn->userName, "c");
    // Half a second lets any change brought on by typing settle before the second look.
    kit::testing::advance(0.5);
    const Look typed = lookOf(screen(), nav);
    EXPECT_EQ(first.barHeight, typed.barHeight);
    EXPECT_EQ(first.bottom, typed.bottom);
    // Black at the bottom would mean the form's white stops short of the edge.
    EXPECT_NE(first.bottom, QColor(Qt::black));

    tap(signIn->registerAccountButton);
    // A full second covers the push animation before the look is taken.
    kit::testing::advance(1.0);
    const Look reg = lookOf(screen(), nav);
    shot("Register", "pushed");
    EXPECT_EQ(reg.barHeight, typed.barHeight);
    EXPECT_NE(reg.bottom, QColor(Qt::black));
}
