#include "core/Font.h"
#include "kit/SearchBar.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::pressKey;
using kit::testing::typeText;

namespace {

// A shown window, so keyboard focus really moves between its inputs.
class TextInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.setFrame(QRectF(0, 0, 320, 480));
        root.show();
        QApplication::setActiveWindow(&root);
    }

    View root;
    QStringList events;
};

}  // namespace

TEST_F(TextInput, TextFieldSignalsInPlatformOrder)
{
    auto *field = new TextField(QRectF(10, 10, 200, 30), &root);
    auto *other = new TextField(QRectF(10, 50, 200, 30), &root);
    QObject::connect(field, &TextField::didBeginEditing, [&] { events << QStringLiteral("begin"); });
    QObject::connect(field, &TextField::didEndEditing, [&] { events << QStringLiteral("end"); });
    QObject::connect(field, &TextField::textChanged, [&](const QString &t) { events << QStringLiteral("changed:") + t; });
    QObject::connect(field, &TextField::returnPressed, [&] { events << QStringLiteral("return"); });

    field->setText(QStringLiteral("预设"));  // from code: no change event
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    field->setText(QString());
    typeText(field, QStringLiteral("ab"));
    pressKey(field, Qt::Key_Return);
    other->becomeFirstResponder();  // focus moving on ends the editing
    EXPECT_FALSE(field->isFirstResponder());
    field->becomeFirstResponder();
    field->resignFirstResponder();

    EXPECT_EQ(events, (QStringList{"begin", "changed:a", "changed:ab", "return", "end", "begin", "end"}));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
}

TEST_F(TextInput, SecureEntryToggleKeepsTheText)
{
    auto *field = new TextField(QRectF(10, 10, 200, 30), &root);
    field->setSecureTextEntry(true);
    typeText(field, QStringLiteral("pa55"));
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_NE(field->lineEdit()->displayText(), QStringLiteral("pa55"));

    field->setSecureTextEntry(false);
    EXPECT_EQ(field->text(), QStringLiteral("pa55"));
    EXPECT_EQ(field->lineEdit()->displayText(), QStringLiteral("pa55"));
    field->setSecureTextEntry(true);
    typeText(field, QStringLiteral("!"));
    EXPECT_EQ(field->text(), QStringLiteral("pa55!"));
}

TEST_F(TextInput, TextFieldPlaceholderAndFindableText)
{
    auto *field = new TextField(QRectF(10, 10, 200, 30), &root);
    field->setPlaceholder(QStringLiteral("说点什么..."));
    field->setBorderStyle(TextField::BorderStyle::RoundedRect);
    field->setText(QStringLiteral("你好"));
    EXPECT_EQ(field->placeholder(), QStringLiteral("说点什么..."));
    EXPECT_EQ(kit::testing::findByText(&root, QStringLiteral("你好")), field);
    // The rounded border keeps the text off the edge.
    EXPECT_GT(field->lineEdit()->x(), 0);
    // Font and colour reach the text itself.
    field->setFont(Font::system(13));
    field->setTextColor(Qt::red);
    EXPECT_EQ(field->lineEdit()->font().pixelSize(), 13);
    EXPECT_EQ(field->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(TextInput, TextViewReportsUserEditsOnly)
{
    auto *view = new TextView(QRectF(10, 10, 200, 100), &root);
    QStringList changes;
    QObject::connect(view, &TextView::textChanged, [&](const QString &t) { changes << t; });
    view->setText(QStringLiteral("第一行\n第二行"));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(view->text(), QStringLiteral("第一行\n第二行"));

    view->editor()->moveCursor(QTextCursor::End);
    typeText(view, QStringLiteral("!"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("第一行\n第二行!")});

    view->setEditable(false);
    typeText(view, QStringLiteral("?"));
    EXPECT_EQ(view->text(), QStringLiteral("第一行\n第二行!"));
    EXPECT_EQ(changes.size(), 1);
}

// A text of megabytes set from code (a reply shown for editing) puts only its
// start into the editor, which lays a paragraph out whole; it is given back
// whole until the user edits it.
TEST_F(TextInput, TextViewHoldsALongTextButEditsOnlyItsStart)
{
    auto *view = new TextView(QRectF(10, 10, 200, 100), &root);
    const QString text = QStringLiteral("峡谷指南 canyon 攻略，").repeated(200'000);
    view->setText(text);
    EXPECT_EQ(view->editor()->toPlainText().size(), TextView::kMaxShownCharacters);
    EXPECT_TRUE(text.startsWith(view->editor()->toPlainText()));
    EXPECT_EQ(view->text(), text);

    view->editor()->moveCursor(QTextCursor::End);
    typeText(view, QStringLiteral("!"));
    EXPECT_EQ(view->text(), text.left(TextView::kMaxShownCharacters) + QStringLiteral("!"));

    // A text that fits is shown whole, and the long one before it is gone.
    view->setText(text);
    view->setText(QStringLiteral("短"));
    EXPECT_EQ(view->editor()->toPlainText(), QStringLiteral("短"));
    EXPECT_EQ(view->text(), QStringLiteral("短"));
}

TEST_F(TextInput, SearchBarSignals)
{
    auto *bar = new SearchBar(QRectF(0, 0, 240, 40), &root);
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    QObject::connect(bar, &SearchBar::textDidBeginEditing, [&] { events << QStringLiteral("begin"); });
    QObject::connect(bar, &SearchBar::textDidEndEditing, [&] { events << QStringLiteral("end"); });
    QObject::connect(bar, &SearchBar::textDidChange, [&](const QString &t) { events << QStringLiteral("changed:") + t; });
    QObject::connect(bar, &SearchBar::searchButtonClicked, [&] { events << QStringLiteral("search:") + bar->text(); });

    bar->setText(QStringLiteral("旧"));
    bar->setText(QString());
    bar->becomeFirstResponder();
    typeText(bar, QStringLiteral("李白"));
    pressKey(bar, Qt::Key_Return);
    bar->resignFirstResponder();
    EXPECT_FALSE(bar->isFirstResponder());

    EXPECT_EQ(events, (QStringList{"begin", "changed:李", "changed:李白", "search:李白", "end"}));
    EXPECT_EQ(bar->placeholder(), QStringLiteral("请输入搜索内容"));
    // The field sits inside the bar, clear of the magnifier.
    EXPECT_TRUE(bar->fieldRect().contains(QRectF(bar->lineEdit()->geometry())));
    EXPECT_GT(bar->lineEdit()->x(), bar->fieldRect().left() + 15);
}

// Qt focuses the first input of a window that comes up; the phone never
// starts editing by itself, and the pager's search bar would open a screen.
TEST(TextInputFocus, OnlyATouchOrTheProgramStartsEditing)
{
    View root(QRectF(0, 0, 320, 480));
    auto *bar = new SearchBar(QRectF(0, 0, 240, 40), &root);
    auto *field = new TextField(QRectF(10, 50, 200, 30), &root);
    auto *text = new TextView(QRectF(10, 100, 200, 100), &root);
    int begins = 0;
    QObject::connect(bar, &SearchBar::textDidBeginEditing, [&] { ++begins; });
    QObject::connect(field, &TextField::didBeginEditing, [&] { ++begins; });
    root.show();
    QApplication::setActiveWindow(&root);
    kit::testing::flush();
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(text->isFirstResponder());
    EXPECT_EQ(begins, 0);

    kit::testing::tap(field);
    EXPECT_TRUE(field->isFirstResponder());
    kit::testing::tap(bar);
    EXPECT_TRUE(bar->isFirstResponder());
    EXPECT_EQ(begins, 2);
}

// Inputs take focus only by a touch, yet Tab and Shift+Tab move through a
// form's inputs in their order, skipping what cannot be edited, and wrap.
TEST_F(TextInput, TabAndShiftTabMoveThroughTheInputsThatCanBeEdited)
{
    auto *name = new TextField(QRectF(10, 10, 200, 30), &root);
    auto *secret = new TextField(QRectF(10, 50, 200, 30), &root);
    secret->setSecureTextEntry(true);
    auto *hidden = new TextField(QRectF(10, 90, 200, 30), &root);
    hidden->hide();
    auto *disabled = new TextField(QRectF(10, 130, 200, 30), &root);
    disabled->setEnabled(false);
    auto *readOnly = new TextView(QRectF(10, 170, 200, 40), &root);
    readOnly->setEditable(false);
    auto *offWindow = new TextField(QRectF(400, 10, 200, 30), &root);  // slid off to the right
    auto *note = new TextView(QRectF(10, 220, 200, 60), &root);
    auto *search = new SearchBar(QRectF(10, 290, 240, 40), &root);
    for (QWidget *w : QList<QWidget *>{name, secret, disabled, readOnly, offWindow, note, search})
        w->show();
    ASSERT_TRUE(name->becomeFirstResponder());

    struct Step {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget *focused;  // what has the keyboard after the key
    };
    const Step tour[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, secret->lineEdit()},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, note->editor()},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, search->lineEdit()},
        {"Tab wraps", Qt::Key_Tab, Qt::NoModifier, name->lineEdit()},
        {"Backtab wraps", Qt::Key_Backtab, Qt::ShiftModifier, search->lineEdit()},
        {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, note->editor()},
        {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, secret->lineEdit()},
        {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, name->lineEdit()},
    };
    for (const Step &step : tour) {
        SCOPED_TRACE(step.name);
        pressKey(&root, step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focused);
    }
    EXPECT_FALSE(hidden->isFirstResponder());
    EXPECT_FALSE(disabled->isFirstResponder());

    // Typing, Tab, typing fills two fields; no tab character lands anywhere.
    typeText(name, QStringLiteral("canyon"));
    pressKey(&root, Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("secret1"));
    pressKey(&root, Qt::Key_Tab);
    typeText(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("canyon"));
    EXPECT_EQ(secret->text(), QStringLiteral("secret1"));
    EXPECT_EQ(note->text(), QStringLiteral("x"));
}

// A lone field keeps the keyboard on Tab, and Return still reaches the form.
TEST_F(TextInput, TabInALoneFieldKeepsTheKeyboardAndTypesNothing)
{
    auto *field = new TextField(QRectF(10, 10, 200, 30), &root);
    field->show();
    int returns = 0;
    QObject::connect(field, &TextField::returnPressed, [&] { ++returns; });
    typeText(field, QStringLiteral("a"));
    pressKey(&root, Qt::Key_Tab);
    pressKey(&root, Qt::Key_Tab, Qt::ShiftModifier);
    typeText(QApplication::focusWidget(), QStringLiteral("b"));
    pressKey(&root, Qt::Key_Return);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_EQ(returns, 1);
}
