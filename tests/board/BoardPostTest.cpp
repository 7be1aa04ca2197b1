// The post form against the sample server: its checks, the choices it
// sends, replies and failures, and the signed-in user it needs.
#include "support/BoardTestSupport.h"

#include "account/TLSignInViewController.h"
#include "board/TLPostMessage.h"
#include "board/TLPostPadMessage.h"
#include "core/Device.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace board_test {
namespace {

// Fixture for the post form. form is a guarded pointer, because a successful post pops the form
// and destroys it.
class BoardPostTest : public BoardTest {
protected:
    // The form pushed over a plain first screen, as the board list does.
    TLPostMessage *openForm()
    {
        show(new kit::ViewController);
        // The device profile chooses the class: the tablet gets the pad subclass, and only the
        // phone form gets a title.
        TLPostMessage *f = kit::Device::isPad() ? new TLPostPadMessage : new TLPostMessage;
        if (!kit::Device::isPad())
            f->setTitle(QStringLiteral("留言板"));
        nav->push(f, false);
        kit::testing::flush();
        form = f;
        return f;
    }
    // The number and nick fields are cleared before typing, and the number is always typed, even
    // when empty. The nick and brief are typed only when given, and the brief is never cleared, so
    // repeated calls append to it.
    void fill(const QString &number, const QString &nick = {}, const QString &brief = {})
    {
        form->playerNumber->setText(QString());
        kit::testing::typeText(form->playerNumber->lineEdit(), number);
        form->playerName->setText(QString());
        if (!nick.isEmpty())
            kit::testing::typeText(form->playerName->lineEdit(), nick);
        if (!brief.isEmpty())
            kit::testing::typeText(form->briefTextView->editor(), brief);
        kit::testing::flush();
    }
    QPointer<TLPostMessage> form;
};

TEST_F(BoardPostTest, ChecksStopThePostWithTheirMessagesInOrder)
{
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    struct Step {
        // The tap is made on the QQ choice before this step's post, and that choice stays selected
        // for all later steps.
        const char *tap;  // button tapped before posting, or null
        const char *number;
        const char *message;
    };
    // The checks run in order: a missing type wins even when a number is given; with a type
    // chosen, an empty number comes next; then a missing gender.
    const Step steps[] = {
        {nullptr, "", "请填写QQ/微信号"},
        {nullptr, "123", "请填写QQ/微信号"},
        {"isQQ", "", "请输入QQ/微信号"},
        {nullptr, "123", "请选择性别"},
    };
    for (const Step &s : steps) {
        if (s.tap)
            kit::testing::tap(form->isQQ);
        fill(QString::fromLatin1(s.number));
        kit::testing::tap(form->postButton);
        EXPECT_EQ(toastText(), QString::fromUtf8(s.message)) << s.number;
    }
    // None of the stopped posts reached the server.
    ASSERT_TRUE(idle());
    EXPECT_EQ(boardWrites(QStringLiteral("create")), 0);
}

TEST_F(BoardPostTest, ChoicesAreExclusiveAndStayChosen)
{
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    kit::testing::tap(form->isQQ);
    // Tapping the chosen option again keeps it chosen; it does not toggle off.
    kit::testing::tap(form->isQQ);
    EXPECT_TRUE(form->isQQ->isSelected());
    EXPECT_FALSE(form->isWeixin->isSelected());
    // Choosing the other option deselects the first, and choosing back again works.
    kit::testing::tap(form->isWeixin);
    kit::testing::tap(form->isQQ);
    EXPECT_TRUE(form->isQQ->isSelected());
    EXPECT_FALSE(form->isWeixin->isSelected());
    kit::testing::tap(form->isFemale);
    kit::testing::tap(form->isMale);
    EXPECT_TRUE(form->isMale->isSelected());
    EXPECT_FALSE(form->isFemale->isSelected());
}

TEST_F(BoardPostTest, PlaceholdersGoWhileEditingAndComeBackWhenEmpty)
{
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    EXPECT_EQ(form->playerNumber->placeholder(), QStringLiteral("请输入联系号码"));
    EXPECT_EQ(form->playerName->placeholder(), QStringLiteral("请输入昵称"));
    EXPECT_EQ(form->briefPlaceholder->text(), QStringLiteral("请输入个人介绍(最多输入20个字)"));
    // Focus clears a field's placeholder, and moving focus away brings it back when the field is
    // still empty.
    form->playerNumber->becomeFirstResponder();
    kit::testing::flush();
    EXPECT_EQ(form->playerNumber->placeholder(), QString());
    form->playerName->becomeFirstResponder();
    kit::testing::flush();
    EXPECT_EQ(form->playerNumber->placeholder(), QStringLiteral("请输入联系号码"));
    EXPECT_EQ(form->playerName->placeholder(), QString());
    // The brief's placeholder is a separate label. Typed text empties it, and clearing the editor
    // restores it.
    kit::testing::typeText(form->briefTextView->editor(), QStringLiteral("你好"));
    EXPECT_EQ(form->briefPlaceholder->text(), QString());
    form->briefTextView->editor()->clear();
    kit::testing::flush();
    EXPECT_EQ(form->briefPlaceholder->text(), QStringLiteral("请输入个人介绍(最多输入20个字)"));
}

TEST_F(BoardPostTest, APostSendsTheFormAndReturnsWithTheServersMessage)
{
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    // The root screen plus the form.
    ASSERT_EQ(nav->viewControllers().size(), 2);
    // WeChat and female go out as type "1" and sex "1", and the untouched nick goes out as an
    // empty string.
    kit::testing::tap(form->isWeixin);
    kit::testing::tap(form->isFemale);
    fill(QStringLiteral("wx_new"), QString(), QStringLiteral("周末上分"));
    // A slow answer keeps the request running while the second tap comes.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("a=create"));
    kit::testing::tap(form->postButton);
    // While posting, the button is disabled.
    EXPECT_TRUE(form->isPosting());
    EXPECT_FALSE(form->postButton->isEnabled());
    kit::testing::tap(form->postButton);  // a second tap while it runs sends nothing
    ASSERT_TRUE(waitForToast(QStringLiteral("发布成功")));
    kit::testing::flush();
    // Success pops the form back to the root screen.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(boardWrites(QStringLiteral("create")), 1);
    const SampleRequest r = lastWrite(QStringLiteral("create"));
    EXPECT_EQ(r.value(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("sex")), QStringLiteral("1"));
    EXPECT_EQ(r.value(QStringLiteral("number")), QStringLiteral("wx_new"));
    EXPECT_EQ(r.value(QStringLiteral("nick")), QString(""));
    EXPECT_EQ(r.value(QStringLiteral("introduce")), QStringLiteral("周末上分"));
    EXPECT_EQ(r.value(QStringLiteral("uid")), QStringLiteral("10086"));
    EXPECT_EQ(r.value(QStringLiteral("did")), QStringLiteral("31323"));
    // The new entry is appended last in the server's store.
    EXPECT_EQ(server->store().players.last().value(QStringLiteral("number")).toString(), QStringLiteral("wx_new"));
}

// The action each form's post button calls posts the form: the phone's
// successBtnClick, the tablet's postButtonClick.
TEST_F(BoardPostTest, EachFormsPostActionSendsTheForm)
{
    // Each device profile is paired with the action its post button uses, so each action is called
    // directly instead of through a tap.
    const struct {
        const char *device;
        void (*post)(TLPostMessage *);
    } forms[] = {
        {"iphone6", [](TLPostMessage *f) { f->successBtnClick(); }},
        {"ipad", [](TLPostMessage *f) { static_cast<TLPostPadMessage *>(f)->postButtonClick(); }},
    };
    TLCurrentUid = QStringLiteral("10086");
    int sent = 0;
    for (const auto &f : forms) {
        SCOPED_TRACE(f.device);
        kit::testing::DeviceScope device(QString::fromLatin1(f.device));
        openForm();
        // The device profile alone decides whether openForm builds the pad class.
        ASSERT_EQ(kit::Device::isPad(), qobject_cast<TLPostPadMessage *>(form) != nullptr);
        kit::testing::tap(form->isQQ);
        kit::testing::tap(form->isMale);
        fill(QStringLiteral("12345"));
        f.post(form);
        EXPECT_TRUE(form->isPosting());
        ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
        ASSERT_TRUE(idle());
        // sent counts create writes across both profiles, so each round must add exactly one.
        EXPECT_EQ(boardWrites(QStringLiteral("create")), ++sent);
        EXPECT_EQ(lastWrite(QStringLiteral("create")).value(QStringLiteral("number")), QStringLiteral("12345"));
    }
}

TEST_F(BoardPostTest, FailuresKeepTheFormAndSayWhy)
{
    struct Case {
        SampleFault fault;
        const char *message;
    };
    // A reply with "msg" shows that text, and a reply with only "errcode" shows its value. A
    // server error, a JSON array and a dropped connection all show the same fixed text.
    const Case cases[] = {
        {SampleFault::reply(R"({"errcode":"7","msg":"号码已存在"})"), "号码已存在"},
        {SampleFault::reply(R"({"errcode":7})"), "7"},
        {SampleFault::of(SampleFault::ServerError), "网络异常"},
        {SampleFault::of(SampleFault::JsonArray), "网络异常"},
        {SampleFault::of(SampleFault::DropConnection), "网络异常"},
    };
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isMale);
    fill(QStringLiteral("12345"), QStringLiteral("阿珂"));
    for (const Case &c : cases) {
        server->setFault(QStringLiteral("/index.php"), c.fault, QStringLiteral("a=create"));
        kit::testing::tap(form->postButton);
        ASSERT_TRUE(waitForToast(QString::fromUtf8(c.message))) << c.message;
        kit::testing::flush();
        // After a failure the form stays pushed, with its fields and choices kept and its button
        // usable again.
        EXPECT_EQ(nav->viewControllers().size(), 2) << c.message;
        EXPECT_TRUE(form->postButton->isEnabled());
        // The button is back to its idle color after the failure.
        EXPECT_EQ(form->postButton->backgroundColor(), QColor(0x16, 0x48, 0x79));
        EXPECT_EQ(form->playerNumber->text(), QStringLiteral("12345"));
        EXPECT_EQ(form->playerName->text(), QStringLiteral("阿珂"));
        EXPECT_TRUE(form->isQQ->isSelected());
        server->clearFaults();
        toast()->dismiss();
        kit::testing::advance(1);
    }
}

TEST_F(BoardPostTest, TheBusyButtonIsGreyOnAPhoneOnly)
{
    TLCurrentUid = QStringLiteral("10086");
    // The delay is set before the form opens, so the post is still running when the colors are
    // read.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(200), QStringLiteral("a=create"));
    openForm();
    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isMale);
    fill(QStringLiteral("12345"));
    kit::testing::tap(form->postButton);
    // On a phone the busy button turns grey.
    EXPECT_EQ(form->postButton->backgroundColor(), QColor(170, 170, 170));
    // A successful post may already have destroyed the form, which the guarded pointer reads as
    // null.
    ASSERT_TRUE(waitFor([&] { return form.isNull() || !form->isPosting(); }));

    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    openForm();
    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isMale);
    fill(QStringLiteral("12345"));
    kit::testing::tap(form->postButton);
    // On a tablet the busy button is disabled but keeps its idle color.
    EXPECT_FALSE(form->postButton->isEnabled());
    EXPECT_EQ(form->postButton->backgroundColor(), QColor(0x16, 0x48, 0x79));
    ASSERT_TRUE(waitFor([&] { return form.isNull() || !form->isPosting(); }));
}

TEST_F(BoardPostTest, WithNobodySignedInTheSignInComesUpAndNothingIsPosted)
{
    openForm();
    // Opening the form with nobody signed in at once presents a navigation controller with the
    // sign-in screen on top.
    auto *signIn = qobject_cast<kit::NavigationController *>(form->presentedViewController());
    ASSERT_NE(signIn, nullptr);
    EXPECT_NE(qobject_cast<TLSignInViewController *>(signIn->topViewController()), nullptr);
    // Closed without signing in.
    signIn->dismiss(false);
    kit::testing::flush();
    ASSERT_EQ(form->presentedViewController(), nullptr);

    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isMale);
    fill(QStringLiteral("12345"));
    kit::testing::tap(form->postButton);
    // Posting while signed out shows a toast, presents sign-in again and keeps what was typed.
    EXPECT_EQ(toastText(), QStringLiteral("请先登录"));
    EXPECT_NE(form->presentedViewController(), nullptr);
    ASSERT_TRUE(idle());
    EXPECT_EQ(boardWrites(QStringLiteral("create")), 0);
    EXPECT_EQ(form->playerNumber->text(), QStringLiteral("12345"));
}

// The post-form screenshots, once per device profile.
class BoardPostScreenshot : public BoardPostTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BoardPostScreenshot, Form)
{
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    TLCurrentUid = QStringLiteral("10086");
    openForm();
    shot(QStringLiteral("BoardPost"), QStringLiteral("empty"));
    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isFemale);
    fill(QStringLiteral("12345678"), QStringLiteral("小乔"), QStringLiteral("每晚八点在线"));
    // A touch on the empty background puts the keyboard away.
    kit::testing::tap(form->postButton->parentWidget(), QPointF(20, form->postButton->frame().bottom() + 40));
    EXPECT_FALSE(form->briefTextView->isFirstResponder());
    shot(QStringLiteral("BoardPost"), QStringLiteral("filled"));
    // Each row's first choice starts where the fields start; the boxes are
    // as tall as the caption text and stand apart from it.
    const double fieldLeft = form->playerNumber->frame().left();
    for (kit::Button *first : {form->isQQ, form->isMale})
        EXPECT_NEAR(first->frame().left() + first->imageRect().left(), fieldLeft, 1);
    for (kit::Button *choice : {form->isQQ, form->isWeixin, form->isMale, form->isFemale}) {
        const QRectF box = choice->imageRect();
        EXPECT_GE(box.height(), choice->font().pixelSize());
        // The box is taken as square (its height as width), and the title must start at least 6
        // points past its right edge.
        EXPECT_GE(choice->titleRect().left() - (box.left() + box.height()), 6);
    }
    // An empty list means no text in the form was cut.
    EXPECT_EQ(kit::testing::cutText(form->view()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Devices, BoardPostScreenshot, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})));

}  // namespace
}  // namespace board_test
