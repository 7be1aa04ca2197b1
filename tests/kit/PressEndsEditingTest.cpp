/*
 * Checks that PressEndsEditing ends text editing only for a touch on the screen's own view. The
 * Form controller places a field and a button on its view and installs PressEndsEditing in
 * viewDidLoad. Each case gives the field first responder, taps somewhere, and checks whether the
 * field kept it.
 */
#include "kit/Button.h"
#include "kit/PressEndsEditing.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "kit/ViewController.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// A form: a field and a button on the screen's own view.
class Form : public ViewController {
public:
    TextField *field = nullptr;
    Button *button = nullptr;

protected:
    void viewDidLoad() override
    {
        field = new TextField(QRectF(10, 10, 200, 30), view());
        button = new Button(view());
        button->setFrame(QRectF(10, 60, 100, 30));
        button->setTitle(QStringLiteral("登录"));
        field->show();
        button->show();
        // Installed after the field and button exist on the view.
        PressEndsEditing::install(this);
    }
};

}  // namespace

TEST(PressEndsEditing, OnlyATouchOnTheScreensOwnViewEndsTheEditing)
{
    struct Case {
        const char *name;
        // Where the touch goes down, in the view's coordinates, on `form`.
        std::function<void(Form &)> touch;
        bool editingEnds;
    };
    const Case cases[] = {
        {"on the background", [](Form &f) { kit::testing::tap(f.view(), QPointF(250, 300)); }, true},
        {"on the field", [](Form &f) { kit::testing::tap(f.field); }, false},
        {"on a button", [](Form &f) { kit::testing::tap(f.button); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form per case. Calling form.view() loads the view and runs viewDidLoad, so field
        // and button are only set after it.
        Form form;
        View *root = form.view();
        root->setFrame(QRectF(0, 0, 320, 480));
        root->show();
        // The root is made the active window before the field is asked to become first responder.
        QApplication::setActiveWindow(root);
        ASSERT_TRUE(form.field->becomeFirstResponder());
        c.touch(form);
        EXPECT_EQ(form.field->isFirstResponder(), !c.editingEnds);
    }
}
