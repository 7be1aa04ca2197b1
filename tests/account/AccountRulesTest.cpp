// The decisions behind the account screens, without a screen: the check
// boxes, what is kept between runs, the form checks and what replies mean.
#include "account/TLAccountStore.h"
#include "account/TLForgetPassword.h"
#include "account/TLRegisterAccount.h"
#include "account/TLRegisterRules.h"
#include "account/TLResetRules.h"
#include "account/TLSignInLayout.h"
#include "account/TLSignInSwitches.h"
#include "common/UserPreference.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using Style = kit::NotificationBar::Style;

namespace {

// Parses a reply the way the rules see it: an object or an array comes back as JSON. Any other
// text, such as "not json", comes back as a string value of the raw text. That lets the tables
// below cover non-object replies.
QJsonValue json(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QString::fromUtf8(text));
}

}  // namespace

TEST(SignInSwitches, AutomaticSignInNeverOnWithoutRemember)
{
    struct Case {
        TLSignInSwitches from;
        bool tapRemember;
        TLSignInSwitches to;
    };
    // Each pair reads {remember, autoSignIn}. For example, {true, true} with the automatic box
    // tapped becomes {true, false}. The rows cover a tap on each box, both from states where the
    // tap changes the other box and from states where it leaves it alone.
    const Case cases[] = {
        {{false, false}, false, {true, true}},   // automatic on takes remember along
        {{true, false}, false, {true, true}},
        {{true, true}, false, {true, false}},    // automatic off leaves remember on
        {{true, true}, true, {false, false}},    // remember off takes automatic along
        {{true, false}, true, {false, false}},
        {{false, false}, true, {true, false}},   // remember on leaves automatic off
    };
    for (const Case &c : cases) {
        TLSignInSwitches s = c.from;
        if (c.tapRemember)
            s.toggleRemember();
        else
            s.toggleAutoSignIn();
        // The stream prints the starting pair and which box was tapped, so a failing row can be
        // told apart.
        EXPECT_EQ(s.remember, c.to.remember) << c.from.remember << c.from.autoSignIn << c.tapRemember;
        EXPECT_EQ(s.autoSignIn, c.to.autoSignIn) << c.from.remember << c.from.autoSignIn << c.tapRemember;
        // Checked after every toggle, whatever the row: automatic sign-in without remember is the
        // one state the switches must never reach.
        EXPECT_FALSE(s.autoSignIn && !s.remember);
    }
}

TEST(AccountStore, PasswordIsKeptOnlyWhileASwitchIsOn)
{
    // Remember on, automatic off: one switch is enough to keep the password.
    TLAccountStore::storeAfterSignIn("canyon", "123456", "10086", {true, false});
    EXPECT_EQ(UserPreference::savedPassword(), "123456");
    EXPECT_EQ(UserPreference::savedUsername(), "canyon");
    EXPECT_EQ(TLAccountStore::savedUid(), "10086");

    // Neither box: the name and id stay, the password goes.
    TLAccountStore::storeAfterSignIn("canyon", "123456", "10086", {false, false});
    // isNull, not isEmpty: the password must be removed, not stored as an empty string.
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
    // Reads the secure store directly, so a copy under "password" would also fail the test.
    EXPECT_FALSE(kit::SecureStore::instance().read("password").has_value());
    EXPECT_EQ(UserPreference::savedUsername(), "canyon");

    // Unticking both boxes later removes a password kept before.
    TLAccountStore::storeAfterSignIn("canyon", "123456", "10086", {true, true});
    // storeSwitches alone, with no new sign-in, is enough to drop the kept password.
    TLAccountStore::storeSwitches({false, false});
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
    EXPECT_FALSE(UserPreference::isRemembered());
    EXPECT_FALSE(UserPreference::isAutoLogin());
}

TEST(AccountStore, PrefillShowsThePasswordOnlyWhenRemembered)
{
    TLAccountStore::storeAfterSignIn("峡谷玩家", "abc123", "10087", {true, true});
    TLAccountStore::storeSwitches({true, true});
    TLAccountStore::Prefill p = TLAccountStore::prefill();
    EXPECT_EQ(p.userName, "峡谷玩家");
    EXPECT_EQ(p.password, "abc123");
    EXPECT_EQ(p.switches, (TLSignInSwitches{true, true}));

    // A password left by an older install, with remember off in the defaults.
    UserPreference::setRememPass(false);
    p = TLAccountStore::prefill();
    // The remember flag in the defaults decides, not whether a password is present.
    EXPECT_TRUE(p.password.isNull());
    // The name is still prefilled when the password is withheld.
    EXPECT_EQ(p.userName, "峡谷玩家");
}

TEST(AccountStore, AutomaticSignInNeedsTheSwitchAndAPassword)
{
    // Assumes each test starts with nothing stored.
    EXPECT_FALSE(TLAccountStore::automaticSignIn().has_value());  // nothing saved

    TLAccountStore::storeAfterSignIn("canyon", "123456", "10086", {true, false});
    TLAccountStore::storeSwitches({true, false});
    EXPECT_FALSE(TLAccountStore::automaticSignIn().has_value());  // switch off

    TLAccountStore::storeSwitches({true, true});
    const auto saved = TLAccountStore::automaticSignIn();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->userName, "canyon");
    EXPECT_EQ(saved->password, "123456");

    // Switch on but an empty password: no request.
    UserPreference::setSavedPassword(QString(""));
    EXPECT_FALSE(TLAccountStore::automaticSignIn().has_value());
}

TEST(AccountStore, SignOutEndsAutomaticSignInAndKeepsWhatIsRemembered)
{
    TLAccountStore::storeAfterSignIn("canyon", "123456", "10086", {true, true});
    TLAccountStore::storeSwitches({true, true});
    // With remember on, sign-out clears only the automatic flag; name, password and remember stay.
    TLAccountStore::signedOut();
    EXPECT_FALSE(UserPreference::isAutoLogin());
    EXPECT_TRUE(UserPreference::isRemembered());
    EXPECT_EQ(UserPreference::savedPassword(), "123456");
    EXPECT_EQ(UserPreference::savedUsername(), "canyon");
    EXPECT_FALSE(TLAccountStore::automaticSignIn().has_value());

    // A legacy password with nothing remembered goes at sign-out.
    UserPreference::setRememPass(false);
    // The same call now removes the password, because remember is off.
    TLAccountStore::signedOut();
    EXPECT_TRUE(UserPreference::savedPassword().isNull());
}

TEST(SignInLayout, FollowsTheWidthAndTheDevice)
{
    // The second argument is false here and true for the pad below.
    const TLSignInLayout phone = TLSignInLayout::forWidth(375, false);
    // 144.5 centres the 86-wide image in 375: (375 − 86) / 2.
    EXPECT_EQ(phone.userHeadImage, QRectF(144.5, 8, 86, 86));
    // 359 equals 375 less 8 on each side.
    EXPECT_EQ(phone.inputBG, QRectF(8, 112, 359, 93));
    // 9.3 equals a tenth of the 93-point input height.
    EXPECT_DOUBLE_EQ(phone.inputCornerRadius, 9.3);
    // Expected height is 359 / 7.5, about 47.87. The pad case below divides 752, which is 768 less
    // 16, by 15 instead.
    EXPECT_DOUBLE_EQ(phone.sigInButton.height(), 359 / 7.5);
    EXPECT_DOUBLE_EQ(phone.signInFontSize, 17);
    // Both fields start at the same place, past the wider tag.
    EXPECT_DOUBLE_EQ(phone.userName.left(), phone.password.left());
    EXPECT_GT(phone.userName.left(), phone.userNameTagLabel.right());
    // At least 8 between each field and the separator line, on both sides of it.
    EXPECT_LE(phone.userName.bottom() + 8, phone.line.top());
    EXPECT_GE(phone.password.top(), phone.line.bottom() + 8);
    // The automatic box's label ends 8 in from the right edge.
    EXPECT_DOUBLE_EQ(phone.autoSignInTagTabel.right(), 375 - 8);
    EXPECT_DOUBLE_EQ(phone.registerAccount.left(), 24);
    EXPECT_DOUBLE_EQ(phone.lostPassword.right(), 375 - 24);
    // The two links sit 24 in from each edge and 24 below the sign-in button.
    EXPECT_DOUBLE_EQ(phone.registerAccount.top(), phone.sigInButton.bottom() + 24);

    const TLSignInLayout pad = TLSignInLayout::forWidth(768, true);
    EXPECT_DOUBLE_EQ(pad.sigInButton.height(), 752 / 15.0);
    EXPECT_DOUBLE_EQ(pad.signInFontSize, 22);
}

TEST(RegisterValidators, WholeTextMatches)
{
    struct Case {
        bool (*check)(const QString &);
        const char *text;
        bool valid;
    };
    // Addresses of static functions, so all three fit the bool(*)(const QString &) slot in Case.
    const auto email = &TLRegisterAccount::validateEmail;
    const auto password = &TLRegisterAccount::validatePassword;
    const auto nickname = &TLRegisterAccount::validateNickname;
    // The table's bounds: an address ending takes 2 to 4 letters, and a password takes 6 to 20
    // ASCII letters and digits. A nickname takes 1 to 16 characters, letters, digits or
    // ideographs. Full-width forms, spaces, punctuation and trailing newlines fail all three
    // checks.
    const Case cases[] = {
        {email, "canyon@example.com", true},
        {email, "a.b_c%d+e-f@mail-1.example.cn", true},
        {email, "x@y.io", true},             // two-letter ending
        {email, "x@y.info", true},           // four letters
        {email, "x@y.games", false},         // five letters
        {email, "x@y.c", false},
        {email, "x@y", false},
        {email, "@y.com", false},
        {email, "x y@y.com", false},
        {email, "x@y.com ", false},          // the whole text must match
        {email, "x@y.com\n", false},
        {email, "用户@y.com", false},
        {password, "abc12", false},          // five
        {password, "abc123", true},          // six
        {password, "abcdefghij0123456789", true},   // twenty
        {password, "abcdefghij01234567890", false}, // twenty-one
        {password, "abc 123", false},
        {password, "abc123!", false},
        {password, "abc123\n", false},
        {password, "", false},
        {password, "ａｂｃ１２３", false},   // full-width
        {nickname, "峡谷玩家", true},
        {nickname, "Player1", true},
        {nickname, "一二三四五六七八九十一二三四五六", true},     // sixteen ideographs
        {nickname, "一二三四五六七八九十一二三四五六七", false},  // seventeen
        {nickname, "a", true},
        {nickname, "", false},
        {nickname, "峡谷 玩家", false},
        {nickname, "玩家１", false},         // full-width digit
        {nickname, "玩家_1", false},
        {nickname, "龥", true},              // last ideograph of the range
        {nickname, "〇", false},
    };
    // The literals are UTF-8 bytes, so fromUtf8 is needed for the ideograph rows. The failing text
    // is printed with the result.
    for (const Case &c : cases)
        EXPECT_EQ(c.check(QString::fromUtf8(c.text)), c.valid) << c.text;
    // The reset screen checks addresses the same way.
    EXPECT_TRUE(TLForgetPassword::validateEmail("x@y.io"));
    EXPECT_FALSE(TLForgetPassword::validateEmail("x@y.games"));
}

TEST(RegisterRules, FirstFailingCheckWins)
{
    struct Case {
        const char *email, *password, *nickname;
        const char *message;
        Style style;
    };
    // Checks run e-mail, then password, then nickname. For each field, emptiness is an Error and
    // bad format a Warning, and the first failing check is the one reported.
    const Case cases[] = {
        {"", "x", "", "请输入邮箱", Style::Error},  // empty e-mail beats a bad password
        {"bad", "", "", "邮箱格式不正确", Style::Warning},
        {"a@b.cn", "", "", "请输入密码", Style::Error},
        {"a@b.cn", "12345", "", "密码应由6~20位字母与数字组成", Style::Warning},
        {"a@b.cn", "123456", "", "请输入昵称", Style::Error},
        {"a@b.cn", "123456", "a b", "用户名长度应小于16位且不含空格等特殊字符", Style::Warning},
    };
    for (const Case &c : cases) {
        const auto problem = TLRegisterRules::inputProblem(QString::fromUtf8(c.email), QString::fromUtf8(c.password),
                                                           QString::fromUtf8(c.nickname));
        ASSERT_TRUE(problem.has_value()) << c.message;
        // Compares the whole bar message, text and style together.
        EXPECT_EQ(*problem, (TLBarMessage{QString::fromUtf8(c.message), c.style}));
    }
    // All three fields valid gives no problem at all.
    EXPECT_FALSE(TLRegisterRules::inputProblem("a@b.cn", "123456", "峡谷").has_value());
}

TEST(RegisterRules, SixFormFields)
{
    // The time argument is a plain integer passed in, and the form carries it as its decimal
    // string.
    const QVariantMap f = TLRegisterRules::fields("a@b.cn", "123456", "峡谷", "sig", 1780315200);
    // Exactly six entries, so no field may be added without updating this test.
    EXPECT_EQ(f.size(), 6);
    // Every value is a string, including "json".
    EXPECT_EQ(f.value("json"), "1");
    EXPECT_EQ(f.value("username"), "峡谷");  // the nickname is the account name
    EXPECT_EQ(f.value("email"), "a@b.cn");
    EXPECT_EQ(f.value("password"), "123456");
    EXPECT_EQ(f.value("trelvinkey"), "sig");
    EXPECT_EQ(f.value("time"), "1780315200");
}

TEST(RegisterRules, ReplyOutcome)
{
    struct Case {
        const char *reply;
        bool success;
        const char *message;  // null: nothing shown
        Style style;
    };
    // Status may be a number or a numeric string. Zero or above is success, whatever its size. A
    // negative status fails with the reply's msg, or else with the code in the text, as with -3. A
    // missing or non-numeric status fails with msg or the network message. A reply that is not an
    // object fails with nothing shown.
    const Case cases[] = {
        {R"({"status":1})", true, "注册成功，请点击返回登陆", Style::Success},
        {R"({"status":0})", true, "注册成功，请点击返回登陆", Style::Success},
        {R"({"status":"2"})", true, "注册成功，请点击返回登陆", Style::Success},
        {R"({"status":-1,"msg":"邮箱已被注册"})", false, "邮箱已被注册", Style::Error},
        {R"({"status":-3})", false, "出错了，错误代码-3", Style::Error},
        {R"({"status":"-3"})", false, "出错了，错误代码-3", Style::Error},
        // No usable status is no account.
        {R"({})", false, "网络出错了!", Style::Error},
        {R"({"status":"ok"})", false, "网络出错了!", Style::Error},
        {R"({"msg":"服务器维护中"})", false, "服务器维护中", Style::Error},
        {R"([])", false, nullptr, Style::Error},
        {"not json", false, nullptr, Style::Error},
    };
    for (const Case &c : cases) {
        const auto outcome = TLRegisterRules::replyOutcome(json(c.reply));
        EXPECT_EQ(outcome.success, c.success) << c.reply;
        // A null message in the table means the outcome must carry no message at all.
        if (!c.message) {
            EXPECT_FALSE(outcome.message.has_value()) << c.reply;
            continue;
        }
        ASSERT_TRUE(outcome.message.has_value()) << c.reply;
        EXPECT_EQ(*outcome.message, (TLBarMessage{QString::fromUtf8(c.message), c.style})) << c.reply;
    }
}

TEST(ResetRules, ChecksFieldsAndReplies)
{
    // Same pattern as registration: empty is an Error and a malformed address a Warning.
    EXPECT_EQ(TLResetRules::inputProblem(""), (TLBarMessage{"请输入您的绑定邮箱", Style::Error}));
    EXPECT_EQ(TLResetRules::inputProblem("a@b"), (TLBarMessage{"请输入正确格式的邮箱", Style::Warning}));
    EXPECT_FALSE(TLResetRules::inputProblem("a@b.cn").has_value());

    const QVariantMap f = TLResetRules::fields("a@b.cn");
    // Two fixed entries plus the address.
    EXPECT_EQ(f, (QVariantMap{{"mod", "lostpasswd"}, {"lostpwsubmitkorvashapi", "yes"}, {"email", "a@b.cn"}}));

    struct Case {
        const char *reply;
        const char *message;
        Style style;
    };
    // Status 1, as a number or a string, succeeds whatever msg says. Status 0 with msg -1, string
    // or number, means the address is unknown. Any other failure, including an empty object, asks
    // the user to contact the administrator. A non-object reply gives no message.
    const Case cases[] = {
        {R"({"status":"1"})", "我们已将更改密码邮件发送至您的邮箱,请查收!", Style::Success},
        {R"({"status":1,"msg":"-1"})", "我们已将更改密码邮件发送至您的邮箱,请查收!", Style::Success},
        {R"({"status":0,"msg":"-1"})", "更改密码失败,该邮箱不存在!", Style::Error},
        {R"({"status":0,"msg":-1})", "更改密码失败,该邮箱不存在!", Style::Error},
        {R"({"status":0,"msg":"x"})", "更改密码失败,请联系管理员!", Style::Error},
        {R"({})", "更改密码失败,请联系管理员!", Style::Error},
        {R"([1])", nullptr, Style::Error},
    };
    for (const Case &c : cases) {
        const auto message = TLResetRules::replyMessage(json(c.reply));
        if (!c.message) {
            EXPECT_FALSE(message.has_value()) << c.reply;
            continue;
        }
        ASSERT_TRUE(message.has_value()) << c.reply;
        EXPECT_EQ(*message, (TLBarMessage{QString::fromUtf8(c.message), c.style})) << c.reply;
    }
}
