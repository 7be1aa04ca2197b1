// The account forms from a desktop keyboard: Tab and Shift+Tab through each
// form's fields in order, Return doing what the form's button does, and the
// alerts answered by Return and Escape. Keys go to the focused widget, as a
// keyboard's do, so focus handling is part of every case.
#include "support/AccountTestSupport.h"

#include "account/TLForgetPassword.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInViewController.h"
#include "kit/Button.h"

#include <QApplication>
#include <QPointer>
#include <functional>

using namespace account_test;

namespace {

class Opener : public Host {};

class KeysTest : public AccountTest {
protected:
    // The form's screen pushed over a plain screen, in a presented navigation
    // controller, as the sign-in screen pushes registration and reset.
    template <class Screen>
    Screen *push()
    {
        nav = presentInNavigation(new Opener);
        auto *screen = new Screen;
        nav->push(screen, false);
        kit::testing::flush();
        QApplication::setActiveWindow(this->screen());
        return screen;
    }
    TLSignInViewController *openSignIn()
    {
        auto *signIn = new TLSignInViewController;
        nav = presentInNavigation(signIn);
        QApplication::setActiveWindow(screen());
        return signIn;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        kit::testing::pressKey(screen(), key, modifiers);
    }
    static QWidget *focused() { return QApplication::focusWidget(); }

    QPointer<kit::NavigationController> nav;
};

struct Form {
    const char *name;
    // Opens the form and gives its fields in their order on the screen.
    std::function<QList<kit::TextField *>()> open;
};

}  // namespace

// Typing, Tab, typing fills one field after another in their order on the
// screen; Tab from the last field wraps to the first, Shift+Tab goes back.
TEST_F(KeysTest, TabAndShiftTabMoveThroughEachFormsFieldsInOrder)
{
    const Form forms[] = {
        {"登录",
         [this] {
             TLSignInViewController *s = openSignIn();
             return QList<kit::TextField *>{s->userName, s->password};
         }},
        {"注册新用户",
         [this] {
             auto *s = push<TLRegisterAccount>();
             return QList<kit::TextField *>{s->emailField, s->password, s->nickName};
         }},
        {"找回密码",
         [this] {
             auto *s = push<TLForgetPassword>();
             return QList<kit::TextField *>{s->emailField};
         }},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(form.name);
        const QList<kit::TextField *> fields = form.open();
        ASSERT_TRUE(fields.first()->becomeFirstResponder());
        for (int i = 0; i < fields.size(); ++i) {
            kit::testing::typeText(focused(), QStringLiteral("word%1").arg(i));
            press(Qt::Key_Tab);
        }
        EXPECT_EQ(focused(), fields.first()->lineEdit()) << "Tab from the last field wraps to the first";
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i]->text(), QStringLiteral("word%1").arg(i)) << "field " << i;
        for (int i = int(fields.size()) - 1; i >= 0; --i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_TRUE(fields[i]->isFirstResponder()) << "Shift+Tab to field " << i;
        }
        stage.reset();
    }
}

// Return in a field does what the form's button does; in the registration
// form it moves on through the fields and leaves sending to the button.
TEST_F(KeysTest, ReturnDoesWhatTheFormsButtonDoes)
{
    struct Case {
        const char *name;
        // Opens the form, fills it and focuses the field Return is pressed in.
        std::function<void()> open;
        const char *path;  // the request the form's button sends
        int requests;
        std::function<bool()> after;
    };
    const auto signInFrom = [this](bool inPassword) {
        return [this, inPassword] {
            TLSignInViewController *s = openSignIn();
            type(s->userName, QStringLiteral("canyon"));
            type(s->password, QStringLiteral("wrong1"));
            (inPassword ? s->password : s->userName)->becomeFirstResponder();
        };
    };
    const auto rejected = [this] { return waitForAlert() && alert()->message() == QStringLiteral("用户名或密码错误"); };
    QPointer<TLRegisterAccount> reg;
    const auto registrationFields = [&reg] {
        return QList<kit::TextField *>{reg->emailField, reg->password, reg->nickName};
    };
    const auto registrationIn = [&, this](int field) {
        return [&, this, field] {
            reg = push<TLRegisterAccount>();
            type(reg->emailField, QStringLiteral("new@example.com"));
            type(reg->password, QStringLiteral("newpass1"));
            type(reg->nickName, QStringLiteral("newplayer"));
            registrationFields()[field]->becomeFirstResponder();
        };
    };
    // Only `field` (none for -1) has the keyboard.
    const auto keyboardIn = [&](int field) {
        return [&, field] {
            const QList<kit::TextField *> fields = registrationFields();
            for (int i = 0; i < fields.size(); ++i) {
                if (fields[i]->isFirstResponder() != (i == field))
                    return false;
            }
            return true;
        };
    };
    const Case cases[] = {
        {"登录, in 用户名", signInFrom(false), "/user/loginjsonp", 1, rejected},
        {"登录, in 密码", signInFrom(true), "/user/loginjsonp", 1, rejected},
        {"找回密码",
         [this] {
             auto *s = push<TLForgetPassword>();
             type(s->emailField, QStringLiteral("canyon@example.com"));
             s->emailField->becomeFirstResponder();
         },
         "/member.php", 1, [this] { return waitFor([this] { return bar() != nullptr; }); }},
        {"注册新用户, in 邮箱", registrationIn(0), "/api2/reg/", 0, keyboardIn(1)},
        {"注册新用户, in 密码", registrationIn(1), "/api2/reg/", 0, keyboardIn(2)},
        {"注册新用户, in 昵称", registrationIn(2), "/api2/reg/", 0, keyboardIn(-1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = server->countRequests(QString::fromLatin1(c.path));
        c.open();
        ASSERT_NE(focused(), nullptr);
        press(Qt::Key_Return);
        EXPECT_TRUE(c.after());
        ASSERT_TRUE(kit::testing::waitIdle());
        EXPECT_EQ(server->countRequests(QString::fromLatin1(c.path)) - before, c.requests);
        stage.reset();
    }
}

// The sign-in screen's alerts are answered from the keyboard: Escape takes
// the rejection away and leaves the form as typed, Return on the success
// alert closes the screen as its "确定" does.
TEST_F(KeysTest, SignInAlertsAnsweredByEscapeAndReturn)
{
    QPointer<TLSignInViewController> signIn = openSignIn();
    type(signIn->userName, QStringLiteral("canyon"));
    type(signIn->password, QStringLiteral("wrong1"));
    signIn->password->becomeFirstResponder();
    press(Qt::Key_Return);
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->title(), QStringLiteral("提示"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] { return alert() == nullptr; }));
    EXPECT_FALSE(signIn.isNull());
    EXPECT_EQ(signIn->userName->text(), QStringLiteral("canyon"));

    type(signIn->password, QStringLiteral("123456"));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(alert()->message(), QStringLiteral("登陆成功!"));
    press(Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return signIn.isNull(); }));
    EXPECT_EQ(host->presentedViewController(), nullptr);
}
