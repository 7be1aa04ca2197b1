/*
 * Tests for the modal alert. It covers the whole window rather than the view it was shown over,
 * and it swallows taps and keys meant for anything under it. Return and Escape answer it, and its
 * buttons stay on screen without overlapping. Each test uses a window with a screen view below a
 * 64-point top strip, holding a tappable text whose tap count shows any touch that leaks through.
 * The callbacks get the tapped button's index, and the alert is deleted after an answer, which the
 * tests watch through QPointer.
 */
#include "core/Device.h"
#include "kit/Alert.h"
#include "kit/OverlayText.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::findByText;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// A window with a screen view in it and a button on that screen, so a tap
// that gets through the alert shows up as a count.
class AlertTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        // The screen starts 64 below the window top, leaving a strip where a tap at (5, 5) lands
        // outside the screen view.
        screen = new View(QRectF(0, 64, Device::screenWidth(), Device::screenHeight() - 64), window.get());
        underneath = new OverlayText(QStringLiteral("下面"), QFont(), Qt::black, screen);
        // Filling the whole screen means any tap that reaches the screen is counted.
        underneath->setFrame(screen->bounds());
        QObject::connect(underneath, &OverlayText::tapped, [this] { ++underneathTaps; });
        window->show();
    }

    std::unique_ptr<View> window;
    View *screen = nullptr;
    OverlayText *underneath = nullptr;
    // Stays 0 for as long as the alert swallows every touch.
    int underneathTaps = 0;
};

TEST_F(AlertTest, TappedButtonReportsItsIndexOnceAndTheAlertGoes)
{
    QList<int> taps;
    QPointer<Alert> alert = Alert::show(screen, QStringLiteral("登出"), QStringLiteral("注销成功"),
                                        {QStringLiteral("取消"), QStringLiteral("确定")},
                                        [&](int index) { taps.append(index); });
    EXPECT_EQ(alert->parentWidget(), window.get());  // over the whole window, not only the screen
    EXPECT_EQ(alert->geometry(), window->rect());
    ASSERT_NE(findByText(window.get(), QStringLiteral("登出")), nullptr);
    ASSERT_NE(findByText(window.get(), QStringLiteral("注销成功")), nullptr);

    QWidget *ok = findByText(window.get(), QStringLiteral("确定"));
    ASSERT_NE(ok, nullptr);
    // The point is taken before the tap, because the button goes with the alert.
    const QPoint okInWindow = ok->mapTo(window.get(), ok->rect().center());
    tap(ok);
    // Index 1 is the second title, "确定".
    EXPECT_EQ(taps, QList<int>{1});
    EXPECT_TRUE(alert.isNull());
    EXPECT_EQ(findByText(window.get(), QStringLiteral("注销成功")), nullptr);

    // The next tap at the same place reaches the screen, not a stale alert.
    tap(window.get(), okInWindow);
    EXPECT_EQ(taps, QList<int>{1});
    EXPECT_EQ(underneathTaps, 1);
}

TEST_F(AlertTest, BackdropAndBoxSwallowEveryTouch)
{
    int calls = 0;
    QPointer<Alert> alert = Alert::show(screen, QString(), QStringLiteral("登陆成功!"), {QStringLiteral("确定")},
                                        [&](int) { ++calls; });
    // The bottom-left corner lies on the backdrop and over the screen's tappable text.
    tap(window.get(), QPointF(5, Device::screenHeight() - 5));  // backdrop, over the screen's button
    tap(findByText(window.get(), QStringLiteral("登陆成功!")));  // the message inside the box
    tap(window.get(), QPointF(5, 5));                            // the navigation bar area
    EXPECT_EQ(underneathTaps, 0);
    EXPECT_EQ(calls, 0);
    // No button was tapped, so the alert is still up.
    EXPECT_FALSE(alert.isNull());
    EXPECT_TRUE(alert->isVisible());
}

TEST_F(AlertTest, KeysDoNotReachAFieldUnderTheAlert)
{
    auto *field = new QLineEdit(screen);
    field->setGeometry(10, 10, 200, 30);
    field->show();
    // The window must be active for focusWidget to be the field, so the typed keys reach it.
    QApplication::setActiveWindow(window.get());
    field->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    ASSERT_EQ(field->text(), QStringLiteral("ab"));

    Alert::show(screen, QStringLiteral("提示"), QStringLiteral("网络出错了!"));
    // Once the alert shows, the focus widget is the alert, so these keys go to it instead of the
    // field.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("cd"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    // Nor can Tab lead the focus back to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ef"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));

    // Once the alert goes, typing carries on where it was.
    tap(findByText(window.get(), QStringLiteral("确定")));
    // The alert hands the focus back to the field it took it from.
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Return answers the default button and Escape the cancel one, as a desktop
// dialog does; a one-button alert answers both. Other keys leave it up.
TEST_F(AlertTest, ReturnAndEscapeAnswerTheDefaultAndCancelButtons)
{
    const QStringList one{QStringLiteral("确定")};
    const QStringList two{QStringLiteral("取消"), QStringLiteral("确定")};
    const QStringList three{QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("取消")};
    struct Case {
        const char *name;
        QStringList buttons;
        int defaultIndex;  // -2: as the alert chooses
        int cancelIndex;
        int key;
        Qt::KeyboardModifiers modifiers;
        int answered;  // -1: the alert stays
    };
    // For example, "two, Return" with the alert's own default answers 1 ("确定") and "two, Escape"
    // answers 0. With a cancel index of -1, Escape answers nothing.
    const Case cases[] = {
        {"one, Return", one, -2, -2, Qt::Key_Return, Qt::NoModifier, 0},
        {"one, keypad Enter", one, -2, -2, Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"one, Escape", one, -2, -2, Qt::Key_Escape, Qt::NoModifier, 0},
        {"two, Return", two, -2, -2, Qt::Key_Return, Qt::NoModifier, 1},
        {"two, Escape", two, -2, -2, Qt::Key_Escape, Qt::NoModifier, 0},
        {"cancel last, Escape", three, 0, 2, Qt::Key_Escape, Qt::NoModifier, 2},
        {"cancel last, Return", three, 0, 2, Qt::Key_Return, Qt::NoModifier, 0},
        {"no cancel, Escape", two, -2, -1, Qt::Key_Escape, Qt::NoModifier, -1},
        {"Space", one, -2, -2, Qt::Key_Space, Qt::NoModifier, -1},
        {"a letter", one, -2, -2, Qt::Key_A, Qt::NoModifier, -1},
        {"Ctrl+Return", one, -2, -2, Qt::Key_Return, Qt::ControlModifier, -1},
    };
    QApplication::setActiveWindow(window.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> answers;
        QPointer<Alert> alert = Alert::show(screen, QStringLiteral("提示"), QStringLiteral("网络出错了!"), c.buttons,
                                            [&](int index) { answers.append(index); });
        if (c.defaultIndex != -2)
            alert->setDefaultButtonIndex(c.defaultIndex);
        if (c.cancelIndex != -2)
            alert->setCancelButtonIndex(c.cancelIndex);
        // The key is sent to the window, so it only reaches the alert if the alert holds the
        // focus.
        ASSERT_EQ(QApplication::focusWidget(), alert.data());
        kit::testing::pressKey(window.get(), c.key, c.modifiers);
        if (c.answered < 0) {
            EXPECT_TRUE(answers.isEmpty());
            ASSERT_FALSE(alert.isNull());
            // An alert that stayed up is deleted here, so the next case starts with nothing over
            // the window.
            delete alert.data();
        } else {
            EXPECT_EQ(answers, QList<int>{c.answered});
            EXPECT_TRUE(alert.isNull());
        }
        // The count is never reset, so this checks that no case so far has leaked a touch.
        EXPECT_EQ(underneathTaps, 0);
    }
}

TEST_F(AlertTest, ACallbackMayShowTheNextAlert)
{
    QPointer<Alert> second;
    Alert::show(screen, QStringLiteral("提示"), QStringLiteral("第一"), {QStringLiteral("确定")}, [&](int) {
        // The second alert is shown from inside the first one's callback; after the tap only the
        // second one remains.
        second = Alert::show(screen, QStringLiteral("提示"), QStringLiteral("第二"), {QStringLiteral("确定")});
    });

    tap(findByText(window.get(), QStringLiteral("确定")));
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(findByText(window.get(), QStringLiteral("第一")), nullptr);
    EXPECT_NE(findByText(window.get(), QStringLiteral("第二")), nullptr);
}

TEST_F(AlertTest, EmptyTitleShowsOnlyTheMessage)
{
    auto *alert = Alert::show(screen, QString(), QStringLiteral("登陆成功!"));
    EXPECT_EQ(alert->title(), QString());
    // With no titles given, a single "确定" button is used.
    EXPECT_EQ(alert->buttonTitles(), QStringList{QStringLiteral("确定")});
    // No empty title line above the message.
    const auto texts = alert->findChildren<OverlayText *>();
    int visibleTexts = 0;
    // isVisibleTo skips the hidden title text, which still exists as a child of the alert.
    for (OverlayText *t : texts)
        visibleTexts += t->isVisibleTo(alert) ? 1 : 0;
    EXPECT_EQ(visibleTexts, 2);  // message and button
}

// Every button sits inside the box, none overlaps another, and each reports
// its own index, for the row and the stacked arrangements.
TEST_F(AlertTest, ButtonsAreLaidOutWithoutOverlapAndReportTheirOwnIndex)
{
    const QList<QStringList> cases = {
        {QStringLiteral("确定")},
        {QStringLiteral("取消"), QStringLiteral("确定")},
        {QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("取消")},
    };
    for (const QStringList &buttons : cases) {
        SCOPED_TRACE(buttons.join(QLatin1Char(',')).toStdString());
        for (int i = 0; i < buttons.size(); ++i) {
            // Reset to -1 for each alert, so a callback that never fires fails the check.
            int reported = -1;
            // A new alert for each index; the tap closes it, so the next round finds only the new
            // alert's buttons.
            Alert::show(screen, QStringLiteral("选择"), QStringLiteral("请选择一项"), buttons,
                        [&](int index) { reported = index; });
            QList<QRect> rects;
            for (const QString &title : buttons) {
                QWidget *b = findByText(window.get(), title);
                ASSERT_NE(b, nullptr);
                const QRect r(b->mapTo(window.get(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(window->rect().contains(r));
                // Each button is at least 44 tall.
                EXPECT_GE(r.height(), 44);
                for (const QRect &other : rects)
                    EXPECT_FALSE(r.intersects(other));
                rects.append(r);
            }
            tap(findByText(window.get(), buttons[i]));
            EXPECT_EQ(reported, i);
        }
    }
}

TEST_F(AlertTest, VeryLongMessageKeepsTheButtonOnScreen)
{
    QString message;
    for (int i = 0; i < 200; ++i)
        message += QStringLiteral("网络出错了!");
    int calls = 0;
    Alert::show(screen, QStringLiteral("提示"), message, {QStringLiteral("确定")}, [&](int) { ++calls; });
    QWidget *ok = findByText(window.get(), QStringLiteral("确定"));
    ASSERT_NE(ok, nullptr);
    // The button must still lie fully inside the window despite the long text, and tapping it
    // answers once.
    EXPECT_TRUE(window->rect().contains(QRect(ok->mapTo(window.get(), QPoint(0, 0)), ok->size())));
    tap(ok);
    EXPECT_EQ(calls, 1);
}

}  // namespace
