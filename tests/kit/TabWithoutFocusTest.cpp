// After Return has taken the keyboard away, Tab and Shift+Tab bring it back
// to the screen's first or last field, as the user would expect of a form.
#include "ControllerTestSupport.h"
#include "kit/TextField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using kit::TextField;
using kit::test::Stage;

namespace {

// Keys as the system gives them: to the screen's window, which hands them
// to whatever has the focus, or to the screen itself when nothing has.
void press(Stage &stage, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(stage.screen->windowHandle(), key, modifiers);
    kit::testing::flush();
}

TEST(TabWithoutFocus, TabStartsAtTheFirstFieldAndShiftTabAtTheLast)
{
    Stage stage;
    // A field left on a window the form's window covers is not the form's.
    auto *below = new kit::ViewController;
    auto *covered = new TextField(QRectF(10, 10, 200, 30), below->view());
    stage.show(below);
    auto *window = new kit::Window(stage.screen.get());

    auto *form = new kit::ViewController;
    QList<TextField *> fields;
    // Laid out bottom to top, so tab order, not position, decides.
    for (int i = 0; i < 3; ++i) {
        auto *field = new TextField(QRectF(10, 200 - 60 * i, 200, 30), form->view());
        // As the app's screens do with Return on a form's field.
        QObject::connect(field, &TextField::returnPressed, field, &TextField::resignFirstResponder);
        fields.append(field);
    }
    auto *hidden = new TextField(QRectF(10, 260, 200, 30), form->view());
    hidden->hide();
    window->setRootViewController(form);
    window->makeKeyAndVisible();
    QApplication::setActiveWindow(stage.screen.get());
    kit::testing::flush();
    ASSERT_TRUE(covered->isVisible());

    const struct {
        const char *step;
        Qt::KeyboardModifiers modifiers;
        TextField *from;  // where Return is pressed
        TextField *gets;
    } cases[] = {
        {"Tab", Qt::NoModifier, fields[1], fields[0]},
        {"Shift+Tab", Qt::ShiftModifier, fields[0], fields[2]},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_TRUE(c.from->becomeFirstResponder());
        press(stage, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), nullptr) << "Return took the keyboard away";
        press(stage, Qt::Key_Tab, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.gets->lineEdit());
    }
    // From there Tab moves on within the form, never to the covered window.
    press(stage, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]->lineEdit());
    EXPECT_FALSE(covered->isFirstResponder());
    EXPECT_FALSE(hidden->isFirstResponder());
}

}  // namespace
