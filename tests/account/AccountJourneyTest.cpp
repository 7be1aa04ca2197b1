// A new user's way through the accounts, from the left menu, against the
// sample server: register, sign in, be signed in again at the next start,
// sign out and ask for a password reset.
#include "support/AccountTestSupport.h"

#include "account/TLForgetPassword.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInViewController.h"
#include "account/TLUserView.h"
#include "app/TLLeftViewController.h"
#include "common/ConsoleLog.h"
#include "common/UserPreference.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/SideMenuContainer.h"

#include <QPointer>

using namespace account_test;
using kit::testing::tap;

namespace {

class JourneyTest : public AccountTest {
protected:
    void launch()
    {
        TLCurrentUid = QStringLiteral("");
        TLCurrentUserName = QStringLiteral("");
        menu = new TLLeftViewController;
        container = new kit::SideMenuContainer(new kit::NavigationController(new Host), menu);
        // The menu is drawn on the container's picture, as at launch; white on white otherwise.
        container->setBackgroundImage(kit::Resources::image(QStringLiteral("mode-bg.jpg")));
        show(container);
        container->showLeftMenu(false);
        kit::testing::flush();
    }
    kit::NavigationController *presentedNav() const
    {
        return qobject_cast<kit::NavigationController *>(container->presentedViewController());
    }

    QPointer<TLLeftViewController> menu;
    QPointer<kit::SideMenuContainer> container;
};

// The whole way, on every profile the screens are pictured on.
class JourneyOnEachProfile : public kit::testing::OnEachProfile, public JourneyTest {};

}  // namespace

TEST_P(JourneyOnEachProfile, RegisterSignInComeBackSignOutAndReset)
{
    ConsoleLog::Capture console;
    launch();
    tap(menu->userView);
    kit::NavigationController *nav = presentedNav();
    ASSERT_NE(nav, nullptr);
    auto *signIn = qobject_cast<TLSignInViewController *>(nav->topViewController());
    ASSERT_NE(signIn, nullptr);

    // Register.
    tap(signIn->registerAccountButton);
    auto *reg = qobject_cast<TLRegisterAccount *>(nav->topViewController());
    ASSERT_NE(reg, nullptr);
    type(reg->emailField, "journey@example.com");
    type(reg->password, "journey1");
    type(reg->nickName, "旅行者");
    tap(reg->registerButton);
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == signIn; }));

    // Sign in with automatic sign-in on.
    tap(signIn->autoSignInBox);
    tap(signIn->sigInButton);
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->message(), "登陆成功!");
    tapAlertButton("确定");
    ASSERT_TRUE(waitFor([&] { return container->presentedViewController() == nullptr; }));
    EXPECT_TRUE(menu->userView->hasSignedIn());
    EXPECT_EQ(menu->userView->statusLabel()->text(), "旅行者");
    const QString uid = TLCurrentUid;
    EXPECT_FALSE(uid.isEmpty());

    // The next start signs the user in again by itself.
    stage.reset();
    launch();
    ASSERT_TRUE(waitFor([&] { return menu->userView->hasSignedIn(); }));
    EXPECT_EQ(TLCurrentUid, uid);
    EXPECT_EQ(menu->userView->statusLabel()->text(), "旅行者");
    shot("Journey", "signed-in-at-start");
    EXPECT_EQ(kit::testing::cutText(menu->view()), QStringList());

    // Sign out: the start after that asks nobody.
    tap(menu->userView->actionLabel());
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "登出");
    tapAlertButton("确定");
    EXPECT_FALSE(menu->userView->hasSignedIn());
    stage.reset();
    server->clearRequests();
    launch();
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(server->countRequests("/user/loginjsonp"), 0);
    EXPECT_FALSE(menu->userView->hasSignedIn());

    // Forgot the password: the sign-in screen leads to the reset.
    tap(menu->userView);
    nav = presentedNav();
    ASSERT_NE(nav, nullptr);
    signIn = qobject_cast<TLSignInViewController *>(nav->topViewController());
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->userName->text(), "旅行者");  // remembered
    tap(signIn->lostPasswordButton);
    auto *reset = qobject_cast<TLForgetPassword *>(nav->topViewController());
    ASSERT_NE(reset, nullptr);
    type(reset->emailField, "journey@example.com");
    tap(reset->findbackButton);
    ASSERT_TRUE(waitFor([&] { return bar() != nullptr; }));
    EXPECT_EQ(bar()->text(), "我们已将更改密码邮件发送至您的邮箱,请查收!");
    shot("Journey", "reset-sent");
    EXPECT_EQ(kit::testing::cutText(screen()), QStringList());

    // No password or signature reached the console on the way.
    const QString text = console.text();
    EXPECT_FALSE(text.contains("journey1"));
    for (const SampleRequest &r : server->requests()) {
        const QString signature = r.value("trelvinkey").isEmpty() ? r.form.value("trelvinkey") : r.value("trelvinkey");
        if (!signature.isEmpty()) {
            EXPECT_FALSE(text.contains(signature));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, JourneyOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);
