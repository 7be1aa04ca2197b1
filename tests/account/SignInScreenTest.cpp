// The sign-in screen against the sample server's account routes.
#include "support/AccountTestSupport.h"

#include "account/TLAccountStore.h"
#include "account/TLForgetPassword.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLGlobal.h"
#include "common/UserPreference.h"
#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "kit/Button.h"
#include "kit/ImageView.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

using namespace account_test;
using kit::testing::DeviceScope;
using kit::testing::tap;

namespace {

// Records each getUserIconString call as icon URL, user name and user id, in that order, so a call
// compares equal to a three-entry list. The same object is passed as both arguments of
// setDelegate.
class DelegateLog : public QObject, public TLSignInViewControllerDelegate {
public:
    void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) override
    {
        calls.append({iconUrl, userName, userID});
    }
    QList<QStringList> calls;
};

class SignInTest : public AccountTest {
protected:
    // A sign-in screen presented in its navigation controller, as the menu does.
    TLSignInViewController *open()
    {
        // Each call builds a new screen wired to the same delegate log, so delegate.calls keeps
        // adding up across screens within one test.
        signIn = new TLSignInViewController;
        signIn->setDelegate(&delegate, &delegate);
        nav = presentInNavigation(signIn);
        return signIn;
    }
    void fill(const QString &name, const QString &secret)
    {
        type(signIn->userName, name);
        type(signIn->password, secret);
    }
    void tapSignIn()
    {
        // Taps sigInButton, the name exactly as the screen spells it.
        tap(signIn->sigInButton);
    }

    // Turns null once the screen is destroyed. signIn.isNull() shows that OK on the alert, or
    // back(), has closed and freed it.
    QPointer<TLSignInViewController> signIn;
    QPointer<kit::NavigationController> nav;
    DelegateLog delegate;
};

// A path no file can be written at: its folder is a plain file.
QString blockedPath(const QString &name)
{
    // The static temporary folder lasts for the whole test program. Opening "blocker" write-only
    // creates it as an empty plain file, so any path inside it has a file where its folder should
    // be, and writing there fails.
    static QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    QFile f(blocker);
    f.open(QIODevice::WriteOnly);
    return blocker + "/" + name;
}

}  // namespace

TEST_F(SignInTest, SuccessSignsInStoresAndTellsTheDelegate)
{
    open();
    EXPECT_EQ(signIn->title(), "登录");
    shot("SignIn", "empty");
    // Remember is ticked before signing in, so the password is one of the values stored.
    signIn->rememberPassword();
    fill("canyon", "123456");
    int notifications = 0;
    // Counts login notifications and checks that each one is sent by this sign-in screen.
    kit::NotificationCenter::defaultCenter().addObserver(comments.loginNotificationName(), signIn,
                                                         [&](const kit::Notification &n) {
                                                             EXPECT_EQ(n.object, signIn.data());
                                                             ++notifications;
                                                         });
    tapSignIn();
    ASSERT_TRUE(waitForAlert());

    // The avatar path comes from the uid, and the same path is expected both in the delegate call
    // and in the singleSignOn arguments.
    const QString avatar = TLGlobal::GetUserPicPath("10086");
    EXPECT_EQ(TLCurrentUid, "10086");
    EXPECT_EQ(TLCurrentUserName, "canyon");
    EXPECT_EQ(signIn->UID(), "10086");
    EXPECT_EQ(alert()->title(), "");
    EXPECT_EQ(alert()->message(), "登陆成功!");
    EXPECT_EQ(alert()->buttonTitles(), QStringList{"确定"});
    // Stored at once, without waiting for the button.
    EXPECT_EQ(UserPreference::savedUsername(), "canyon");
    EXPECT_EQ(UserPreference::savedPassword(), "123456");
    EXPECT_EQ(kit::UserDefaults::standard().string("UID"), "10086");
    ASSERT_EQ(delegate.calls.size(), 1);
    EXPECT_EQ(delegate.calls[0], (QStringList{avatar, "canyon", "10086"}));
    // A single singleSignOn call, with uid, name, an empty third value and the avatar path.
    ASSERT_EQ(comments.calls.size(), 1);
    EXPECT_EQ(comments.calls[0].name, "singleSignOn");
    EXPECT_EQ(comments.calls[0].args, (QStringList{"10086", "canyon", "", avatar}));
    EXPECT_TRUE(waitFor([&] { return notifications == 1; }));

    // The avatar comes from the server while the alert is up.
    EXPECT_TRUE(waitFor([&] { return !signIn->userHeadImage->image().isNull(); }));
    shot("SignIn", "signed-in");

    // OK closes the screen and frees it, leaving nothing presented on the host.
    tapAlertButton("确定");
    EXPECT_TRUE(waitFor([&] { return signIn.isNull(); }));
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

// Signed in, but the password could not be kept: said, not hidden behind the
// plain success alert (the next start would just not sign in by itself).
TEST_F(SignInTest, SuccessThatCannotBeStoredSaysSo)
{
    open();
    signIn->rememberPassword();
    fill("canyon", "123456");
    // The file store is pointed at a blocked path only after the fields are filled, so the sign-in
    // itself succeeds (the uid is set) but storing the password fails. The alert then shows
    // success as its title and the storage failure as its message.
    kit::SecureStore::configure(kit::SecureStore::Backend::File, blockedPath("secrets.json"));
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(TLCurrentUid, "10086");
    EXPECT_EQ(alert()->title(), "登陆成功!");
    EXPECT_EQ(alert()->message(), "账号信息未能保存，下次需重新登录");
    EXPECT_TRUE(UserPreference::savedPassword().isEmpty());
}

TEST_F(SignInTest, RejectionShowsTheServersMessageAndChangesNothing)
{
    open();
    fill("canyon", "wrong1");
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    // A refusal shows the server's text under the 提示 title. The saved username stays null rather
    // than just empty, and neither the delegate nor comments is called.
    EXPECT_EQ(alert()->title(), "提示");
    EXPECT_EQ(alert()->message(), "用户名或密码错误");
    shot("SignIn", "rejected");
    EXPECT_TRUE(TLCurrentUid.isEmpty());
    EXPECT_TRUE(UserPreference::savedUsername().isNull());
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_TRUE(comments.calls.isEmpty());
    tapAlertButton("确定");
    EXPECT_FALSE(signIn.isNull());  // the screen stays with the fields as typed
    EXPECT_EQ(signIn->userName->text(), "canyon");
    EXPECT_EQ(signIn->password->text(), "wrong1");
}

TEST_F(SignInTest, PlaceholdersAndTheKeyboard)
{
    open();
    EXPECT_EQ(signIn->userName->placeholder(), "请输入邮箱/昵称");
    EXPECT_EQ(signIn->password->placeholder(), "请输入密码");
    EXPECT_TRUE(signIn->password->isSecureTextEntry());
    signIn->userName->becomeFirstResponder();
    kit::testing::flush();
    EXPECT_EQ(signIn->userName->placeholder(), "");
    // A touch on the background ends editing; the empty field gets its placeholder back.
    tap(signIn->view(), QPointF(signIn->view()->width() / 2, signIn->view()->height() - 20));
    EXPECT_FALSE(signIn->userName->isFirstResponder());
    EXPECT_EQ(signIn->userName->placeholder(), "请输入邮箱/昵称");
}

TEST_F(SignInTest, EmptyFieldsAreSentToo)
{
    open();
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    // Nothing is checked on the device: exactly one request goes out with an empty passUserid, and
    // the server's refusal text is shown.
    EXPECT_EQ(server->countRequests("/user/loginjsonp"), 1);
    EXPECT_EQ(server->lastRequest("/user/loginjsonp").value("passUserid"), "");
    EXPECT_EQ(alert()->message(), "用户名或密码错误");
}

TEST_F(SignInTest, FailuresShowTheirText)
{
    struct Case {
        SampleFault fault;
        const char *message;  // null: any non-empty transport description
    };
    // Replies with status "1" whose info is an empty object or a bare string both give the generic
    // failure. A JSON array gives the network text. Transport faults show whatever description the
    // transport gives, checked only for being non-empty.
    const Case cases[] = {
        {SampleFault::reply(R"({"status":"1","msg":"ok","info":{}})"), "登陆失败，请稍后再试"},
        {SampleFault::reply(R"({"status":"1","info":"10086"})"), "登陆失败，请稍后再试"},
        {SampleFault::of(SampleFault::JsonArray), "网络异常"},
        {SampleFault::of(SampleFault::ServerError), nullptr},
        {SampleFault::of(SampleFault::DropConnection), nullptr},
    };
    open();
    fill("canyon", "123456");
    // One screen serves every case, with the fields filled once. OK is tapped after each alert, so
    // the next wait sees a new alert, and the uid stays empty every time.
    for (const Case &c : cases) {
        server->clearFaults();
        server->setFault("/user/loginjsonp", c.fault);
        tapSignIn();
        ASSERT_TRUE(waitForAlert()) << c.fault.kind;
        EXPECT_EQ(alert()->title(), "提示");
        if (c.message)
            EXPECT_EQ(alert()->message(), QString::fromUtf8(c.message)) << c.fault.kind;
        else
            EXPECT_FALSE(alert()->message().isEmpty()) << c.fault.kind;
        tapAlertButton("确定");
        EXPECT_TRUE(TLCurrentUid.isEmpty()) << c.fault.kind;
    }
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_TRUE(UserPreference::savedUsername().isNull());
}

TEST_F(SignInTest, NoSecondRequestWhileOneRuns)
{
    server->setFault("/user/loginjsonp", SampleFault::delay(300));
    open();
    fill("canyon", "123456");
    tapSignIn();
    tapSignIn();
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    // Waiting for idle after the first alert gives any extra request or reply time to show up.
    // There must still be one request, one alert and one delegate call.
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(server->countRequests("/user/loginjsonp"), 1);
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(delegate.calls.size(), 1);
    // Once answered, the button works again.
    tapAlertButton("确定");
}

TEST_F(SignInTest, AnswerAfterTheScreenWentIsDropped)
{
    server->setFault("/user/loginjsonp", SampleFault::delay(200));
    open();
    fill("canyon", "123456");
    tapSignIn();
    // The screen is closed while the 200 ms delay holds the answer back. Once everything is idle,
    // the late reply has set no uid, raised no alert and called no delegate.
    signIn->back();  // closed before the answer
    EXPECT_TRUE(waitFor([&] { return signIn.isNull(); }));
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_TRUE(TLCurrentUid.isEmpty());
    EXPECT_TRUE(alerts().isEmpty());
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(SignInTest, BoxesPrefillAndAreStoredWhenTheScreenLeaves)
{
    open();
    EXPECT_FALSE(signIn->rememberPasswordBox->isSelected());
    // Ticking automatic sign-in also ticks remember, while unticking it leaves remember as it was.
    // Unticking remember takes automatic sign-in off with it. Traced from both off: auto gives
    // both on; auto again gives remember only; auto gives both on; remember gives both off; auto
    // gives both on again.
    tap(signIn->autoSignInBox);
    EXPECT_TRUE(signIn->autoSignInBox->isSelected());
    EXPECT_TRUE(signIn->rememberPasswordBox->isSelected());  // taken along
    tap(signIn->autoSignInBox);
    EXPECT_TRUE(signIn->rememberPasswordBox->isSelected());
    tap(signIn->autoSignInBox);
    tap(signIn->rememberPasswordBox);
    EXPECT_FALSE(signIn->autoSignInBox->isSelected());
    tap(signIn->autoSignInBox);
    fill("canyon", "123456");
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    tapAlertButton("确定");
    ASSERT_TRUE(waitFor([&] { return signIn.isNull(); }));
    // After a successful sign-in closes the screen, both boxes are stored as ticked.
    EXPECT_TRUE(UserPreference::isRemembered());
    EXPECT_TRUE(UserPreference::isAutoLogin());

    // Opened again: the saved name, password and boxes.
    open();
    EXPECT_EQ(signIn->userName->text(), "canyon");
    EXPECT_EQ(signIn->password->text(), "123456");
    EXPECT_TRUE(signIn->rememberPasswordBox->isSelected());
    EXPECT_TRUE(signIn->autoSignInBox->isSelected());
    shot("SignIn", "prefilled");

    // Unticking remember and closing with the back item stores both boxes off,
    // and the password is no longer kept.
    tap(signIn->rememberPasswordBox);
    signIn->back();
    ASSERT_TRUE(waitFor([&] { return signIn.isNull(); }));
    EXPECT_FALSE(UserPreference::isRemembered());
    EXPECT_FALSE(UserPreference::isAutoLogin());
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
    open();
    EXPECT_EQ(signIn->userName->text(), "canyon");
    EXPECT_EQ(signIn->password->text(), "");
}

// A run that ends while the success alert is up (the screen never leaves)
// still starts next time with the boxes as they were at the sign-in: they are
// on disk as soon as the sign-in succeeds.
TEST_F(SignInTest, BoxesAreStoredAtASuccessfulSignInBeforeTheScreenLeaves)
{
    struct Case {
        const char *name;
        // saved seeds the stored boxes as an earlier run left them. toggle is the screen method
        // applied before signing in, and expected is what must be on disk while the success alert
        // is still up.
        TLSignInSwitches saved;  // from an earlier run
        void (TLSignInViewController::*toggle)();
        TLSignInSwitches expected;
    };
    const Case cases[] = {
        {"automatic sign-in ticked", {false, false}, &TLSignInViewController::autoSignIn, {true, true}},
        {"remember ticked", {false, false}, &TLSignInViewController::rememberPassword, {true, false}},
        {"remember unticked", {true, true}, &TLSignInViewController::rememberPassword, {false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLAccountStore::storeSwitches(c.saved);
        open();
        // The screen must start from the seeded boxes, or the toggle would not lead to the
        // expected state.
        ASSERT_EQ(signIn->switches(), c.saved);
        (signIn.data()->*c.toggle)();
        fill("canyon", "123456");
        tapSignIn();
        ASSERT_TRUE(waitForAlert());
        ASSERT_FALSE(signIn.isNull());
        // A separate UserDefaults read from the standard path sees what is on disk. Each default
        // is the opposite of the expected value, so a missing key fails the check.
        const kit::UserDefaults onDisk(kit::UserDefaults::standard().path());
        EXPECT_EQ(onDisk.boolean("isRemembered", !c.expected.remember), c.expected.remember);
        EXPECT_EQ(onDisk.boolean("isAutoLogin", !c.expected.autoSignIn), c.expected.autoSignIn);
        EXPECT_EQ(UserPreference::savedPassword().isNull(), !c.expected.keepsPassword());
        // OK closes the screen before the next case seeds its own boxes.
        tapAlertButton("确定");
        ASSERT_TRUE(waitFor([&] { return signIn.isNull(); }));
    }
}

TEST_F(SignInTest, SignInWithRememberOffKeepsNoPassword)
{
    open();
    fill("canyon", "123456");
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    // With remember off, the name is still saved but the password stays null.
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
    EXPECT_EQ(UserPreference::savedUsername(), "canyon");
}

TEST_F(SignInTest, RegistrationAndResetArePushedAndTheFilledFieldsStay)
{
    open();
    tap(signIn->lostPasswordButton);
    EXPECT_TRUE(qobject_cast<TLForgetPassword *>(nav->topViewController()));
    nav->pop(false);
    kit::testing::flush();

    // When the registration screen covers the sign-in screen, the boxes are stored, and both are
    // unticked here.
    tap(signIn->registerAccountButton);
    auto *reg = qobject_cast<TLRegisterAccount *>(nav->topViewController());
    ASSERT_NE(reg, nullptr);
    // Covered by the registration screen: the boxes are stored.
    EXPECT_FALSE(UserPreference::isRemembered());
    type(reg->emailField, "new@example.com");
    type(reg->password, "newpass1");
    type(reg->nickName, "新玩家");
    tap(reg->registerButton);
    // A successful registration pops back to the sign-in screen. The success block has filled in
    // the nickname and password, and the success bar shows there.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == signIn; }));
    EXPECT_EQ(signIn->userName->text(), "新玩家");
    EXPECT_EQ(signIn->password->text(), "newpass1");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->text(), "注册成功，请点击返回登陆");
    shot("SignIn", "after-registration");

    // The new account signs in.
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->message(), "登陆成功!");
    EXPECT_EQ(TLCurrentUserName, "新玩家");
    EXPECT_FALSE(TLCurrentUid.isEmpty());
}

TEST_F(SignInTest, HeaderPictureShowsTheSignedInUser)
{
    // With a uid already set, the header shows a picture at once rather than the signed-out image.
    // It changes from the default placeholder once the avatar arrives.
    TLCurrentUid = "10086";
    open();
    // The placeholder at once (unless the picture is known already), the avatar when it comes.
    EXPECT_FALSE(signIn->userHeadImage->image().isNull());
    const QImage placeholder = kit::Resources::image("default").toImage();
    const QImage signedOut = kit::Resources::image("user").toImage();
    EXPECT_NE(signIn->userHeadImage->image().toImage(), signedOut);
    EXPECT_TRUE(waitFor([&] { return signIn->userHeadImage->image().toImage() != placeholder; }));
}

TEST_F(SignInTest, NoSecretReachesTheConsole)
{
    // Captures the console across a successful automatic sign-in and a second attempt that fails
    // with a server error. Neither the password, the trelvinkey value of the last request nor the
    // passPwd field name may appear in the captured text.
    ConsoleLog::Capture console;
    open();
    signIn->autoSignIn();
    fill("canyon", "123456");
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    tapAlertButton("确定");
    server->setFault("/user/loginjsonp", SampleFault::of(SampleFault::ServerError));
    open();
    tapSignIn();
    ASSERT_TRUE(waitForAlert());
    const SampleRequest sent = server->lastRequest("/user/loginjsonp");
    const QString text = console.text();
    EXPECT_FALSE(text.contains("123456"));
    EXPECT_FALSE(text.contains(sent.value("trelvinkey")));
    EXPECT_FALSE(text.contains("passPwd"));
}

TEST_F(SignInTest, ScreenshotsOnPhoneAndTablet)
{
    for (const char *device : kit::testing::screenProfiles({"iphone5", "ipad"})) {
        DeviceScope scope(QString::fromUtf8(device));
        open();
        fill("canyon", "123456");
        signIn->autoSignIn();
        signIn->endEditing();
        kit::testing::flush();
        const double w = signIn->view()->width();
        // The button height is the view width minus 16, divided by 15 on a pad or 7.5 on a phone.
        // On a 320-wide phone view this gives 304 / 7.5 ≈ 40.5. The font size is 22 on a pad and
        // 17 on a phone.
        EXPECT_DOUBLE_EQ(signIn->sigInButton->frame().height(), (w - 16) / (kit::Device::isPad() ? 15 : 7.5));
        EXPECT_EQ(signIn->sigInButton->font().pixelSize(), kit::Device::isPad() ? 22 : 17);
        shot("SignIn", "filled");
        stage.reset();
    }
}
