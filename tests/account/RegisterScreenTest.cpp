// Registration, password reset, the agreement and the About page on screen,
// against the sample server.
#include "support/AccountTestSupport.h"

#include "AppSettings.h"
#include "account/TLAgreementController.h"
#include "account/TLForgetPassword.h"
#include "account/TLFormLook.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInViewController.h"
#include "app/TLAboutUsViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLGlobal.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/TextView.h"

#include <QPointer>
#include <functional>

using namespace account_test;
using kit::testing::DeviceScope;
using kit::testing::tap;
using Style = kit::NotificationBar::Style;

namespace {

// The screen a pushed form came from.
class Opener : public Host {};

// Fixture that pushes one form screen over a plain Opener host inside a navigation controller, so
// a test can see what is left on top when the form finishes. reg and handedBack hold the
// registration screen and whatever its success block passes back.
class FormTest : public AccountTest {
protected:
    // Presents a fresh Opener in a navigation controller and pushes Screen onto it without
    // animation. It then flushes pending work so the screen's views exist before the caller
    // touches them. Each call overwrites opener and nav with the new pair.
    template <class Screen>
    Screen *pushOverOpener()
    {
        opener = new Opener;
        nav = presentInNavigation(opener);
        auto *screen = new Screen;
        nav->push(screen, false);
        kit::testing::flush();
        return screen;
    }
    // The success block appends the name first and then the secret, so a successful registration
    // shows up in handedBack as exactly two entries in that order.
    TLRegisterAccount *openRegistration()
    {
        reg = pushOverOpener<TLRegisterAccount>();
        reg->setSuccessBlock([this](const QString &name, const QString &secret) { handedBack << name << secret; });
        return reg;
    }
    // Types into the three fields in their on-screen order: e-mail, password, nickname.
    void fillRegistration(const QString &email, const QString &secret, const QString &nickname)
    {
        type(reg->emailField, email);
        type(reg->password, secret);
        type(reg->nickName, nickname);
    }
    // Asserts that a bar is showing before reading it. The expected text is streamed into the
    // failure message, so a looped case with no bar at all can still be told apart.
    void expectBar(const QString &text, Style style)
    {
        ASSERT_NE(bar(), nullptr) << text.toStdString();
        EXPECT_EQ(bar()->text(), text);
        EXPECT_EQ(bar()->style(), style);
    }
    // Ready means both enabled and painted in the ready colour. A button that is busy, or off
    // because the agreement is unticked, fails at least one of these checks, so waiting for
    // isReady waits for the request to end.
    static bool isReady(kit::Button *button)
    {
        return button->isEnabled() && button->backgroundColor() == TLFormLook::readyColor();
    }

    // These QPointers turn null once their screen is destroyed. reg.isNull() is how the tests see
    // that a successful registration has popped and freed its screen.
    QPointer<kit::NavigationController> nav;
    Opener *opener = nullptr;
    QPointer<TLRegisterAccount> reg;
    QStringList handedBack;
};

}  // namespace

TEST_F(FormTest, RegistrationLooksAndChecksBeforeSending)
{
    openRegistration();
    EXPECT_EQ(reg->title(), "注册新用户");
    EXPECT_TRUE(reg->isAgreementAccepted());
    EXPECT_TRUE(reg->theStar->isHidden());
    EXPECT_TRUE(isReady(reg->registerButton));
    EXPECT_TRUE(reg->password->isSecureTextEntry());
    EXPECT_EQ(reg->emailField->placeholder(), "输入邮箱地址");
    EXPECT_EQ(reg->nickName->placeholder(), "填写昵称(注册后不可修改)");
    EXPECT_EQ(reg->inputArea->borderColor(), QColor(0xDF, 0xDF, 0xDF));
    EXPECT_EQ(reg->inputArea->cornerRadius(), 5);
    shot("Register", "empty");

    // An empty e-mail together with a bad password shows the e-mail's message only.
    type(reg->password, "x");
    // An empty e-mail and a one-letter password together produce only the e-mail prompt, as an
    // Error: the e-mail is checked first.
    tap(reg->registerButton);
    expectBar("请输入邮箱", Style::Error);
    shot("Register", "check-failed");
    // A non-empty but malformed address gets past the emptiness check and is refused by the format
    // check, shown with the Warning style rather than Error.
    fillRegistration("canyon@example", "123456", "新玩家");
    tap(reg->registerButton);
    expectBar("邮箱格式不正确", Style::Warning);
    // Neither refusal reaches the server: the registration route has seen no request at all.
    EXPECT_EQ(server->countRequests("/api2/reg/"), 0);
}

TEST_F(FormTest, PlaceholdersAndShowPassword)
{
    openRegistration();
    // Focusing a field clears its placeholder. Moving focus away with Return restores it, as the
    // e-mail field shows once the password field has focus.
    reg->emailField->becomeFirstResponder();
    kit::testing::flush();
    EXPECT_EQ(reg->emailField->placeholder(), "");
    // Return moves on to the next field; the last one only hides the keyboard.
    kit::testing::pressKey(reg->emailField, Qt::Key_Return);
    EXPECT_TRUE(reg->password->isFirstResponder());
    EXPECT_EQ(reg->emailField->placeholder(), "输入邮箱地址");
    kit::testing::pressKey(reg->password, Qt::Key_Return);
    EXPECT_TRUE(reg->nickName->isFirstResponder());
    kit::testing::pressKey(reg->nickName, Qt::Key_Return);
    EXPECT_FALSE(reg->nickName->isFirstResponder());
    // Return on the nickname field only drops focus; it never submits the form.
    EXPECT_EQ(server->countRequests("/api2/reg/"), 0);

    // Each tap on displayPassword flips secure entry, so two taps bring it back to hidden.
    tap(reg->displayPassword);
    EXPECT_FALSE(reg->password->isSecureTextEntry());
    tap(reg->displayPassword);
    EXPECT_TRUE(reg->password->isSecureTextEntry());
}

TEST_F(FormTest, AgreementStateFollowsTheBoxAndTheAgreementScreen)
{
    openRegistration();
    // The box starts ticked, so one tap unticks it. The star appears, and the button is disabled
    // and painted in the busy colour, the same look it has while a request runs.
    tap(reg->readAgreement);
    EXPECT_FALSE(reg->isAgreementAccepted());
    EXPECT_FALSE(reg->theStar->isHidden());
    EXPECT_FALSE(reg->registerButton->isEnabled());
    EXPECT_EQ(reg->registerButton->backgroundColor(), TLFormLook::busyColor());
    shot("Register", "agreement-off");

    // The agreement screen's button height matches its buttonHeight field. Tapping agree pops back
    // to the registration screen and ticks the agreement again, which hides the star and makes the
    // button ready.
    tap(reg->agreementButton);
    auto *agreement = qobject_cast<TLAgreementController *>(nav->topViewController());
    ASSERT_NE(agreement, nullptr);
    EXPECT_EQ(agreement->title(), "用户协议");
    EXPECT_EQ(agreement->buttonHeight, 44);
    EXPECT_EQ(agreement->agreeButton->frame().height(), 44);
    EXPECT_TRUE(agreement->textView->text().contains("用户协议"));
    shot("Agreement", "shown");
    tap(agreement->agreeButton);
    kit::testing::flush();
    EXPECT_EQ(nav->topViewController(), reg.data());
    EXPECT_TRUE(reg->isAgreementAccepted());
    EXPECT_TRUE(reg->theStar->isHidden());
    EXPECT_TRUE(isReady(reg->registerButton));
}

TEST_F(FormTest, RegistrationSucceedsAndHandsBackTheAccount)
{
    openRegistration();
    fillRegistration("new@example.com", "newpass1", "新玩家");
    // A 200 ms delay on the route keeps the request open long enough to check the busy state
    // straight after the tap.
    server->setFault("/api2/reg/", SampleFault::delay(200));
    tap(reg->registerButton);
    // Busy until the reply.
    EXPECT_FALSE(reg->registerButton->isEnabled());
    EXPECT_EQ(reg->registerButton->backgroundColor(), TLFormLook::busyColor());
    // On success the screen pops itself and is destroyed, which nulls reg. By then the success
    // block has handed back the nickname and password, and the success bar shows on the opener
    // below.
    ASSERT_TRUE(waitFor([&] { return reg.isNull(); }));
    EXPECT_EQ(handedBack, (QStringList{"新玩家", "newpass1"}));
    EXPECT_EQ(nav->topViewController(), opener);
    expectBar("注册成功，请点击返回登陆", Style::Success);

    // The request is a POST form carrying json=1 and the three fields exactly as typed. trelvinkey
    // and time are only checked for being present and non-empty, not for their content.
    const SampleRequest sent = server->lastRequest("/api2/reg/");
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.form.value("json"), "1");
    EXPECT_EQ(sent.form.value("username"), "新玩家");
    EXPECT_EQ(sent.form.value("email"), "new@example.com");
    EXPECT_EQ(sent.form.value("password"), "newpass1");
    EXPECT_FALSE(sent.form.value("trelvinkey").isEmpty());
    EXPECT_FALSE(sent.form.value("time").isEmpty());
}

TEST_F(FormTest, RegistrationRefusalsAndFailuresKeepTheScreen)
{
    // Each row gives an address, an optional fault on the registration route and the expected
    // Error text. The first row relies on the sample server's own answer for an address already
    // taken. Both a server error and a dropped connection map to the same network message.
    struct Case {
        const char *email;
        std::optional<SampleFault> fault;
        const char *message;
    };
    const Case cases[] = {
        {"canyon@example.com", std::nullopt, "邮箱已被注册"},
        {"x@example.com", SampleFault::reply(R"({"status":-3})"), "出错了，错误代码-3"},
        {"x@example.com", SampleFault::reply(R"({"msg":"维护中"})"), "维护中"},
        {"x@example.com", SampleFault::of(SampleFault::ServerError), "网络出错了!"},
        {"x@example.com", SampleFault::of(SampleFault::DropConnection), "网络出错了!"},
    };
    openRegistration();
    for (const Case &c : cases) {
        // Faults are cleared every round, so a fault set by one row cannot leak into a later row
        // that expects the server's normal answer.
        server->clearFaults();
        if (c.fault)
            server->setFault("/api2/reg/", *c.fault);
        fillRegistration(QString::fromUtf8(c.email), "123456", "另一个玩家");
        tap(reg->registerButton);
        // The button is off while a request runs, so waiting for isReady waits for the answer.
        // After every refusal the screen stays on top, the typed e-mail stays in its field, and
        // the success block never runs.
        ASSERT_TRUE(waitFor([&] { return isReady(reg->registerButton); })) << c.message;
        expectBar(QString::fromUtf8(c.message), Style::Error);
        EXPECT_EQ(nav->topViewController(), reg.data());
        EXPECT_EQ(reg->emailField->text(), QString::fromUtf8(c.email));
    }
    shot("Register", "refused");
    EXPECT_TRUE(handedBack.isEmpty());
}

TEST_F(FormTest, NonObjectReplyShowsNothingAndFreesTheButton)
{
    openRegistration();
    // A reply that is a JSON array rather than an object shows no bar at all. The button is still
    // freed, and nothing is handed back.
    server->setFault("/api2/reg/", SampleFault::of(SampleFault::JsonArray));
    fillRegistration("x@example.com", "123456", "玩家");
    tap(reg->registerButton);
    ASSERT_TRUE(waitFor([&] { return isReady(reg->registerButton); }));
    EXPECT_EQ(bar(), nullptr);
    EXPECT_TRUE(handedBack.isEmpty());
}

// The agreement unticked while a registration runs: when the request ends the
// button stays off, and no tap registers without the agreement.
TEST_F(FormTest, UntickingWhileARequestRunsKeepsTheButtonOffUntilTickedAgain)
{
    openRegistration();
    server->setFault("/api2/reg/", SampleFault::delay(200));
    fillRegistration("canyon@example.com", "123456", "玩家二");
    // The 200 ms delay keeps the request running while the agreement is unticked through
    // readAgreementClicked directly.
    tap(reg->registerButton);
    reg->readAgreementClicked();
    EXPECT_FALSE(isReady(reg->registerButton));
    // The address here is the taken one, so the reply shows a bar. Even after the answer, the
    // button stays off because the agreement is still unticked.
    ASSERT_TRUE(waitFor([&] { return bar() != nullptr; }));
    EXPECT_FALSE(isReady(reg->registerButton));
    const auto sent = server->requests().size();
    // Calling the click handler directly, as if the disabled button had been tapped, sends no new
    // request.
    reg->registerButtonClicked();
    kit::testing::flush();
    EXPECT_EQ(server->requests().size(), sent);
    // Ticking the agreement again is all it takes to make the button ready.
    reg->readAgreementClicked();
    EXPECT_TRUE(isReady(reg->registerButton));
}

TEST_F(FormTest, ResetAskedForAndAnswered)
{
    auto *reset = pushOverOpener<TLForgetPassword>();
    EXPECT_EQ(reset->title(), "找回密码");
    // The right bar item may be absent or of the Empty kind; either one counts as having no right
    // button.
    EXPECT_TRUE(reset->navigationItem()->rightBarButtonItem() == nullptr ||
                reset->navigationItem()->rightBarButtonItem()->kind() == kit::BarButtonItem::Kind::Empty);
    EXPECT_EQ(reset->emailField->placeholder(), "填写注册时的邮箱");
    shot("Reset", "empty");

    // An empty address gives an Error and a malformed one a Warning. Neither sends anything to the
    // reset route.
    tap(reset->findbackButton);
    expectBar("请输入您的绑定邮箱", Style::Error);
    type(reset->emailField, "canyon@example");
    tap(reset->findbackButton);
    expectBar("请输入正确格式的邮箱", Style::Warning);
    EXPECT_EQ(server->countRequests("/member.php"), 0);

    // Busy while the request runs.
    server->setFault("/member.php", SampleFault::delay(200));
    type(reset->emailField, "canyon@example.com");
    tap(reset->findbackButton);
    EXPECT_FALSE(reset->findbackButton->isEnabled());
    EXPECT_EQ(reset->findbackButton->backgroundColor(), TLFormLook::busyColor());
    ASSERT_TRUE(waitFor([&] { return isReady(reset->findbackButton); }));

    // Only the address the sample server knows gives Success. An unknown address, a reply with
    // status 0 and a server error all give Error, each with its own text.
    struct Case {
        const char *email;
        std::optional<SampleFault> fault;
        const char *message;
        Style style;
    };
    const Case cases[] = {
        {"canyon@example.com", std::nullopt, "我们已将更改密码邮件发送至您的邮箱,请查收!", Style::Success},
        {"nobody@example.com", std::nullopt, "更改密码失败,该邮箱不存在!", Style::Error},
        {"x@example.com", SampleFault::reply(R"({"status":0,"msg":"x"})"), "更改密码失败,请联系管理员!", Style::Error},
        {"x@example.com", SampleFault::of(SampleFault::ServerError), "网络出错了!", Style::Error},
    };
    for (const Case &c : cases) {
        server->clearFaults();
        if (c.fault)
            server->setFault("/member.php", *c.fault);
        type(reset->emailField, QString::fromUtf8(c.email));
        // Return submits as the button does.
        const int before = server->countRequests("/member.php");
        kit::testing::pressKey(reset->emailField, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return isReady(reset->findbackButton); })) << c.message;
        expectBar(QString::fromUtf8(c.message), c.style);
        EXPECT_EQ(server->countRequests("/member.php"), before + 1);
        if (c.style == Style::Success)
            shot("Reset", "sent");
    }
    // The last request is a GET whose query carries the mode, the submit flag and the address from
    // the final row. The reset screen never pops itself, even after a success.
    const SampleRequest sent = server->lastRequest("/member.php");
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.value("mod"), "lostpasswd");
    EXPECT_EQ(sent.value("lostpwsubmitkorvashapi"), "yes");
    EXPECT_EQ(sent.value("email"), "x@example.com");
    EXPECT_EQ(nav->topViewController(), reset);
}

TEST_F(FormTest, AboutPage)
{
    auto *about = pushOverOpener<TLAboutUsViewController>();
    EXPECT_EQ(about->title(), "关于我们");
    // The labels are fixed prefixes joined to TLGlobal::getVersion and the two settings constants,
    // so changing those values changes these labels.
    EXPECT_EQ(about->appNameLabel->text(), "峡谷指南V" + TLGlobal::getVersion());
    EXPECT_EQ(about->weixinLabel->text(), "微信公众号:" + QString::fromUtf8(settings::kPublicAccount));
    EXPECT_EQ(about->qqGroupLabel->text(), "玩家QQ群:" + QString::fromUtf8(settings::kPlayerGroup));
    EXPECT_EQ(about->view()->backgroundColor(), QColor(240, 240, 240));
    EXPECT_TRUE(about->view()->contentsImage().isNull());
}

TEST_F(FormTest, ScreenshotsOnPhoneAndTablet)
{
    // DeviceScope applies the named device profile for one round of the loop. stage.reset() runs
    // between the screens, so each screenshot is taken of one screen opened on its own.
    for (const char *device : kit::testing::screenProfiles({"iphone5", "ipad"})) {
        DeviceScope scope(QString::fromUtf8(device));
        openRegistration();
        fillRegistration("new@example.com", "newpass1", "新玩家");
        // Ends editing before the shot, so no field is being edited when the screenshot is taken.
        reg->endEditing();
        kit::testing::flush();
        shot("Register", "filled");
        tap(reg->agreementButton);
        shot("Agreement", "shown");
        stage.reset();

        auto *reset = pushOverOpener<TLForgetPassword>();
        type(reset->emailField, "canyon@example.com");
        tap(reset->findbackButton);
        // The shot waits until the reply has put its bar on screen.
        ASSERT_TRUE(waitFor([&] { return bar() != nullptr; }));
        shot("Reset", "sent");
        stage.reset();

        pushOverOpener<TLAboutUsViewController>();
        shot("About", "shown");
        stage.reset();
    }
}

// The notification bar lies over the form and lets touches through: a field
// is at the same place in the window before, while and after the bar shows,
// and a tap aimed at it while the bar covers it lands on it.
TEST_F(FormTest, TheNotificationBarMovesNothing)
{
    // Each row opens a screen and returns the field to watch, then makes that screen show its bar.
    struct Case {
        const char *name;
        // Opens the screen and gives the field to watch.
        std::function<kit::TextField *()> open;
        // Makes the screen show its bar.
        std::function<void()> showBar;
    };
    // Declared outside the table because the open lambda of the second row assigns it and that
    // row's showBar lambda reads it; both capture it by reference.
    QPointer<TLForgetPassword> reset;
    const Case cases[] = {
        {"注册新用户", [this] { return openRegistration()->emailField; }, [this] { tap(reg->registerButton); }},
        {"找回密码",
         [&, this] {
             reset = pushOverOpener<TLForgetPassword>();
             return reset->emailField;
         },
         [&] { tap(reset->findbackButton); }},
        // A registration that succeeds shows its bar on the screen below it.
        {"登录 after 注册",
         [this] {
             // The success block copies the name and secret into the sign-in fields. After the
             // registration screen pops, its bar shows over the sign-in screen, and the sign-in
             // user name is the field watched.
             auto *signIn = new TLSignInViewController;
             nav = presentInNavigation(signIn);
             reg = new TLRegisterAccount;
             reg->setSuccessBlock([signIn](const QString &name, const QString &secret) {
                 signIn->userName->setText(name);
                 signIn->password->setText(secret);
             });
             nav->push(reg, false);
             kit::testing::flush();
             fillRegistration("moved@example.com", "newpass1", "不动");
             return signIn->userName;
         },
         [this] {
             tap(reg->registerButton);
             ASSERT_TRUE(waitFor([this] { return reg.isNull(); }));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kit::TextField *field = c.open();
        QWidget *window = field->window();
        // Maps the field's origin into window coordinates. If a bar pushed the content down,
        // topLeft would change, and the comparisons below would fail.
        const auto where = [&] { return QRectF(field->mapTo(window, QPoint(0, 0)), field->size()); };
        const QPointF before = where().topLeft();
        c.showBar();
        kit::testing::flush();
        // Half a second lets the bar's slide-in animation finish, so the position is checked with
        // the bar fully shown.
        kit::testing::advance(0.5);  // slid fully out
        ASSERT_NE(bar(), nullptr);
        EXPECT_EQ(where().topLeft(), before) << "while the bar shows";
        // A tap at the field's middle, under the bar or not, starts editing it.
        field->resignFirstResponder();
        tap(window, where().center());
        EXPECT_TRUE(field->isFirstResponder());
        // After three more seconds the bar has gone, and the field must still be at its first
        // position.
        kit::testing::advance(3);
        EXPECT_EQ(bar(), nullptr);
        EXPECT_EQ(where().topLeft(), before) << "after the bar has gone";
        stage.reset();
    }
}
