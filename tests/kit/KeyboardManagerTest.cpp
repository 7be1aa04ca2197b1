/*
 * Tests the keyboard manager singleton. When focus moves into or out of a text input, it posts
 * will and did show and hide notifications that carry the keyboard frame and duration. When
 * enabled, it lifts the window content so that the focused field sits a fixed margin above the
 * keyboard. The fixture builds a window shaped like the device screen, holding a low field the
 * keyboard would cover, a top field and a button. It records each notification in order in notes.
 * The singleton keeps its switches from one test to the next, so each fixture sets them, and some
 * tests set them back.
 */
#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "kit/Animation.h"
#include "kit/KeyboardManager.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using kit::KeyboardManager;
using kit::Notification;
using kit::NotificationCenter;
using kit::testing::flush;

namespace {

// A screen-sized window with its content in one view: a text field near the
// bottom (the keyboard would cover it), one at the top and a button.
class KeyboardFixture {
public:
    // The on-screen flag is stored on the singleton before the window exists. Its first focus
    // change is then judged under the mode this test asked for.
    explicit KeyboardFixture(bool onScreen = true)
    {
        KeyboardManager::instance().setOnScreenKeyboard(onScreen);
        const double w = kit::Device::screenWidth();
        const double h = kit::Device::screenHeight();
        window = std::make_unique<QWidget>();
        window->setFixedSize(int(w), int(h));
        content = new kit::View(QRectF(0, 0, w, h), window.get());
        lowField = new QLineEdit(content);
        // The bottom of this field is at h - 30 (637 on a 667-point screen), well below the
        // keyboard top of 451, so focusing it requires a lift.
        kit::setFrameOf(lowField, QRectF(10, h - 60, w - 20, 30));
        topField = new QLineEdit(content);
        // The bottom of this field is at 110, above the keyboard, so focusing it needs no lift.
        kit::setFrameOf(topField, QRectF(10, 80, w - 20, 30));
        button = new QPushButton(QStringLiteral("ok"), content);
        kit::setFrameOf(button, QRectF(10, 130, 80, 30));
        window->show();
        window->activateWindow();
        flush();
        // Showing the window focuses its first field; start with none.
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        flush();
        // Observers are added only after the initial focus has been cleared. Any notifications
        // from that setup are therefore not recorded, and notes begins empty.
        for (const char *name : {KeyboardManager::WillShow, KeyboardManager::DidShow, KeyboardManager::WillHide,
                                 KeyboardManager::DidHide}) {
            NotificationCenter::defaultCenter().addObserver(QString::fromLatin1(name), &guard,
                                                            [this](const Notification &n) { notes.append(n); });
        }
    }

    // The window goes first: closing it moves focus, which still posts to us.
    ~KeyboardFixture() { window.reset(); }

    // Joins the recorded names with commas, so the order of the sequence can be compared as one
    // string.
    std::string names() const
    {
        QStringList out;
        for (const Notification &n : notes)
            out << n.name;
        return out.join(QLatin1Char(',')).toStdString();
    }
    // The i-th notification's end frame, which tells where the keyboard will be.
    QRectF frameEnd(int i) const { return notes.at(i).userInfo.value(KeyboardManager::FrameEndKey).toRectF(); }
    // Where the field shows in the window, lift included.
    double bottomInWindow(QWidget *w) const { return w->mapTo(window.get(), QPoint(0, w->height())).y(); }

    // The key for the four subscriptions. Members are destroyed in reverse order, so it outlives
    // window.
    QObject guard;
    std::unique_ptr<QWidget> window;
    // These widgets are parented under window and are destroyed with it.
    kit::View *content;
    QLineEdit *lowField;
    QLineEdit *topField;
    QPushButton *button;
    QList<Notification> notes;
};

}  // namespace

TEST(KeyboardManager, FocusInAndOutPostsTheFourNotificationsWithTheKeyboardFrame)
{
    // Creates the singleton before the fixture moves any focus.
    KeyboardManager::instance();
    KeyboardFixture f;
    f.lowField->setFocus();
    // The will-notification is posted during setFocus, and the did-notification only once the
    // event loop runs.
    EXPECT_EQ(f.names(), "KeyboardWillShow");  // synchronous with the focus change
    flush();
    ASSERT_EQ(f.names(), "KeyboardWillShow,KeyboardDidShow");
    // On the default 375x667 screen, a 216-point keyboard starts at 667 - 216 = 451.
    EXPECT_EQ(f.frameEnd(0), QRectF(0, 667 - 216, 375, 216));
    EXPECT_DOUBLE_EQ(f.notes[0].userInfo.value(KeyboardManager::DurationKey).toDouble(), KeyboardManager::kDuration);
    EXPECT_TRUE(KeyboardManager::instance().isVisible());

    f.notes.clear();
    f.button->setFocus();
    flush();
    ASSERT_EQ(f.names(), "KeyboardWillHide,KeyboardDidHide");
    // The button is not a text input, so the keyboard hides. Its end frame keeps its height but
    // starts at the screen bottom.
    EXPECT_EQ(f.frameEnd(0), QRectF(0, 667, 375, 216));  // below the screen
    EXPECT_FALSE(KeyboardManager::instance().isVisible());
}

TEST(KeyboardManager, KeyboardHeightFollowsTheProfile)
{
    const struct {
        const char *device;
        double height;
    } cases[] = {{"iphone4", 216}, {"iphone5", 216}, {"iphone6", 216}, {"iphone6plus", 226}, {"ipad", 264},
                 {"ipadpro", 352}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        // Switches the device profile for this loop iteration only, so d.width and d.height follow
        // the case.
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        KeyboardFixture f;
        f.lowField->setFocus();
        flush();
        ASSERT_FALSE(f.notes.isEmpty());
        const auto &d = kit::Device::current();
        EXPECT_EQ(f.frameEnd(0), QRectF(0, d.height - c.height, d.width, c.height));
        // Destroying the window takes the focus away, so the keyboard hides and the next case
        // starts from hidden.
        f.window.reset();  // focus leaves with the window
        flush();
        EXPECT_FALSE(KeyboardManager::instance().isVisible());
    }
}

TEST(KeyboardManager, WhatCountsAsTextInput)
{
    // Only editable text widgets, or views marked with the editable property, count. Read-only
    // editors, buttons, plain views and null do not.
    QLineEdit line;
    QLineEdit readOnlyLine;
    readOnlyLine.setReadOnly(true);
    QTextEdit text;
    QTextEdit readOnlyText;
    readOnlyText.setReadOnly(true);
    QPlainTextEdit plain;
    QPushButton button;
    kit::View custom;
    custom.setProperty(KeyboardManager::EditableProperty, true);
    kit::View plainView;

    EXPECT_TRUE(KeyboardManager::isTextInput(&line));
    EXPECT_TRUE(KeyboardManager::isTextInput(&text));
    EXPECT_TRUE(KeyboardManager::isTextInput(&plain));
    EXPECT_TRUE(KeyboardManager::isTextInput(&custom));
    EXPECT_FALSE(KeyboardManager::isTextInput(&readOnlyLine));
    EXPECT_FALSE(KeyboardManager::isTextInput(&readOnlyText));
    EXPECT_FALSE(KeyboardManager::isTextInput(&button));
    EXPECT_FALSE(KeyboardManager::isTextInput(&plainView));
    EXPECT_FALSE(KeyboardManager::isTextInput(nullptr));
}

TEST(KeyboardManager, KeepsTheEditedFieldAboveTheKeyboardAndPutsContentBack)
{
    KeyboardManager::instance().setEnabled(true);
    KeyboardFixture f;
    // The top of the keyboard on the default screen, 451.
    const double keyboardTop = 667 - 216;

    f.topField->setFocus();
    flush();
    // The bottom of the top field (110) is already above the keyboard, so the content frame stays
    // at the origin.
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));  // already clear of the keyboard

    f.lowField->setFocus();
    flush();
    // The content moves up until the field's bottom plus the margin meets the keyboard top, so the
    // lift is 637 + kFieldMargin - 451.
    EXPECT_DOUBLE_EQ(f.bottomInWindow(f.lowField) + KeyboardManager::kFieldMargin, keyboardTop);

    f.topField->setFocus();  // back to a field that needs no lift
    flush();
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));

    f.lowField->setFocus();
    flush();
    // Moving to the button hides the keyboard, which must undo the lift as well.
    f.button->setFocus();
    flush();
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));
}

TEST(KeyboardManager, SwitchedOffItOnlyPostsAndSwitchingOffPutsContentBack)
{
    KeyboardManager &manager = KeyboardManager::instance();
    KeyboardFixture f;
    // Switched off, the manager still posts the notifications but leaves the content where it is.
    manager.setEnabled(false);
    f.lowField->setFocus();
    flush();
    EXPECT_EQ(f.names(), "KeyboardWillShow,KeyboardDidShow");
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));
    f.button->setFocus();
    flush();

    manager.setEnabled(true);
    f.lowField->setFocus();
    flush();
    ASSERT_LT(kit::frameOf(f.content).y(), 0);
    // Switching off while lifted resets the frame at once, with no event loop pass.
    manager.setEnabled(false);  // a screen with its own input bar appears
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));
    // Switched back on for the tests that follow, because the singleton keeps this state.
    manager.setEnabled(true);
}

TEST(KeyboardManager, ToolbarFlagIsStored)
{
    KeyboardManager &manager = KeyboardManager::instance();
    manager.setToolbarEnabled(false);
    EXPECT_FALSE(manager.isToolbarEnabled());
    manager.setToolbarEnabled(true);
    EXPECT_TRUE(manager.isToolbarEnabled());
}

// With real animations the content moves over the keyboard's duration on the
// kit clock, and the did-notification comes when it has arrived.
TEST(KeyboardManager, AnimatedLiftEndsWithTheDidNotification)
{
    kit::Animation::setInstant(false);
    KeyboardFixture f;
    f.lowField->setFocus();
    // At 0.1 seconds the lift is under way: only the will-notification has been posted, and the
    // content is partly raised.
    kit::testing::advance(0.1);
    EXPECT_EQ(f.names(), "KeyboardWillShow");
    const double midway = kit::frameOf(f.content).y();
    EXPECT_LT(midway, 0);
    // At 0.3 seconds the duration has passed. The did-notification arrives with the content fully
    // lifted.
    kit::testing::advance(0.2);
    EXPECT_EQ(f.names(), "KeyboardWillShow,KeyboardDidShow");
    EXPECT_LT(kit::frameOf(f.content).y(), midway);
    EXPECT_DOUBLE_EQ(f.bottomInWindow(f.lowField) + KeyboardManager::kFieldMargin, 667 - 216);

    f.button->setFocus();
    kit::testing::advance(0.3);
    EXPECT_EQ(f.names(), "KeyboardWillShow,KeyboardDidShow,KeyboardWillHide,KeyboardDidHide");
    EXPECT_EQ(kit::frameOf(f.content), QRectF(0, 0, 375, 667));
}

TEST(KeyboardManager, HardwareKeyboardByDefaultReportsNoHeightAndMovesNothing)
{
    KeyboardManager &manager = KeyboardManager::instance();
    EXPECT_FALSE(manager.hasOnScreenKeyboard());
    for (const char *device : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        KeyboardFixture f(false);
        const auto &d = kit::Device::current();
        const QRectF frame(0, 0, d.width, d.height);
        f.lowField->setFocus();
        flush();
        ASSERT_EQ(f.names(), "KeyboardWillShow,KeyboardDidShow");
        // A hardware keyboard reports a frame of zero height at the screen bottom, so no field
        // needs lifting.
        EXPECT_EQ(f.frameEnd(0), QRectF(0, d.height, d.width, 0));
        EXPECT_EQ(kit::frameOf(f.content), frame);
        EXPECT_TRUE(manager.isVisible());
        EXPECT_EQ(manager.coveredHeight(), 0);

        // Switched on mid-edit, the on-screen keyboard lifts the field at once;
        // back to the hardware one, everything returns.
        manager.setOnScreenKeyboard(true);
        EXPECT_LT(kit::frameOf(f.content).y(), 0);
        manager.setOnScreenKeyboard(false);
        EXPECT_EQ(kit::frameOf(f.content), frame);

        f.notes.clear();
        f.button->setFocus();
        flush();
        ASSERT_EQ(f.names(), "KeyboardWillHide,KeyboardDidHide");
        // The hide notification carries the same zero-height frame as the show notification.
        EXPECT_EQ(f.frameEnd(0), QRectF(0, d.height, d.width, 0));
    }
}
