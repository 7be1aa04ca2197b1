// Sign-in, registration and password reset against a server that takes the
// request and never answers: past the time limit each screen says so and
// takes taps again.
#include "RequestLimitsTest.h"
#include "support/AccountTestSupport.h"

#include "account/TLForgetPassword.h"
#include "account/TLFormLook.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInViewController.h"
#include "kit/Button.h"

#include <QPointer>

using namespace account_test;
using kit::testing::tap;

namespace {

// Holds a RequestLimits member, so for the whole of each test the client's time limit is kLimit
// and the reply size limit stays at its default; the member's destructor puts both defaults back
// when the fixture goes. The server and waitFor come from AccountTest.
class WaitingAccountScreens : public AccountTest {
protected:
    // Waits until the silent server holds a request to `path`, then lets the time limit pass.
    void outwait(const QString &path, int requests = 1)
    {
        // The clock is moved only once the server has received at least `requests` requests to
        // `path`, so the time that passes is spent on a request that is already waiting.
        ASSERT_TRUE(waitFor([&] { return server->countRequests(path) >= requests; }));
        // Moves the clock by exactly the configured limit of 5 seconds.
        kit::testing::advance(kLimit);
    }
    // Presents a fresh Host in a navigation stack and pushes the screen onto it without animation;
    // the flush lets the push finish before the test types into the screen's fields.
    template <class Screen>
    Screen *push()
    {
        auto *nav = presentInNavigation(new Host);
        auto *screen = new Screen;
        nav->push(screen, false);
        kit::testing::flush();
        return screen;
    }
    static bool isReady(kit::Button *button)
    {
        // Both checks must hold: an enabled button whose colour has not gone back to the form's
        // ready colour does not count.
        return button->isEnabled() && button->backgroundColor() == TLFormLook::readyColor();
    }
    // Gives an empty string when no bar is shown, so the comparisons fail with a readable value.
    QString barText() const { return bar() ? bar()->text() : QString(); }

    static constexpr double kLimit = 5;
    RequestLimits limits{kLimit, TLHttpClient::kDefaultReplySizeLimit};
};

// The screens that say so, on every profile they are pictured on.
class WaitingAccountOnEachProfile : public kit::testing::OnEachProfile, public WaitingAccountScreens {
protected:
    // cutText lists the texts cut off on screen; the failure message prints them one per line
    // after `what`.
    void expectWhole(const char *what)
    {
        const QStringList cut = kit::testing::cutText(screen());
        EXPECT_TRUE(cut.isEmpty()) << what << ": " << cut.join(QLatin1Char('\n')).toStdString();
    }
};

}  // namespace

TEST_P(WaitingAccountOnEachProfile, SignInSaysSoAndSignsInOnTheNextTap)
{
    auto *signIn = new TLSignInViewController;
    presentInNavigation(signIn);
    type(signIn->userName, "canyon");
    type(signIn->password, "123456");
    server->setFault("/user/loginjsonp", SampleFault::of(SampleFault::Silent));
    // The fault makes the server take the request and never answer, so only the time limit can end
    // it.
    tap(signIn->sigInButton);
    outwait("/user/loginjsonp");
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->message(), "请求超时");
    // A timed-out sign-in leaves no current user.
    EXPECT_TRUE(TLCurrentUid.isEmpty());
    shot("WaitingSignIn", "timed-out");
    expectWhole("sign-in");
    tapAlertButton("确定");

    // The tap after it is no longer ignored.
    server->clearFaults();
    tap(signIn->sigInButton);
    // A count of 2 shows that the second tap sent a new request and was not dropped as a duplicate
    // of the first.
    ASSERT_TRUE(waitFor([&] { return server->countRequests("/user/loginjsonp") == 2; }));
    ASSERT_TRUE(waitFor([&] { return !TLCurrentUid.isEmpty(); }));
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->message(), "登陆成功!");
}

TEST_P(WaitingAccountOnEachProfile, RegistrationGivesItsButtonBack)
{
    auto *reg = push<TLRegisterAccount>();
    type(reg->emailField, "new@example.com");
    type(reg->password, "newpass1");
    type(reg->nickName, "新玩家");
    server->setFault("/api2/reg/", SampleFault::of(SampleFault::Silent));
    tap(reg->registerButton);
    // The button turns off as soon as it is tapped, before the time limit passes.
    EXPECT_FALSE(reg->registerButton->isEnabled());
    outwait("/api2/reg/");
    ASSERT_TRUE(waitFor([&] { return isReady(reg->registerButton); }));
    EXPECT_EQ(barText(), "网络出错了!");
    // The typed address survives the failure.
    EXPECT_EQ(reg->emailField->text(), "new@example.com");
    shot("WaitingRegister", "timed-out");
    expectWhole("registration");
}

TEST_P(WaitingAccountOnEachProfile, PasswordResetGivesItsButtonBack)
{
    auto *reset = push<TLForgetPassword>();
    type(reset->emailField, "canyon@example.com");
    server->setFault("/member.php", SampleFault::of(SampleFault::Silent));
    tap(reset->findbackButton);
    EXPECT_FALSE(reset->findbackButton->isEnabled());
    outwait("/member.php");
    ASSERT_TRUE(waitFor([&] { return isReady(reset->findbackButton); }));
    EXPECT_EQ(barText(), "网络出错了!");
    shot("WaitingReset", "timed-out");
    expectWhole("password reset");
}

// Runs each test once per screen profile and names each run with profileName.
INSTANTIATE_TEST_SUITE_P(Profiles, WaitingAccountOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);
