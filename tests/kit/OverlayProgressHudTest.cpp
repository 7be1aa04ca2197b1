/*
 * Tests the progress HUD on a screen-sized window: its spinner advances with virtual time while
 * loading and stops in a finished mode, finished HUDs go after their delay, a dismissal cancels a
 * pending delay, a later delay replaces an earlier one, and one HUD is kept per host, centred in
 * it. QPointer handles show when a HUD has been deleted.
 */
#include "core/Device.h"
#include "kit/ProgressHud.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::findByText;

namespace {

class ProgressHudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        window->show();
    }
    std::unique_ptr<View> window;
};

TEST_F(ProgressHudTest, SpinnerTurnsWithTimeAndStopsOnceFinished)
{
    QPointer<ProgressHud> hud = ProgressHud::show(window.get(), QStringLiteral("发送中"));
    // Step read before and after 0.25 s of virtual time; while loading they must differ.
    const int start = hud->spinnerStep();
    advance(0.25);
    EXPECT_NE(hud->spinnerStep(), start);

    // Success mode stops the spinner, so its step stays put over the next 0.25 s.
    hud->setMode(ProgressHud::Mode::Success);
    hud->setText(QStringLiteral("发送成功！"));
    const int stopped = hud->spinnerStep();
    advance(0.25);
    EXPECT_EQ(hud->spinnerStep(), stopped);
    EXPECT_NE(findByText(window.get(), QStringLiteral("发送成功！")), nullptr);
}

TEST_F(ProgressHudTest, FinishedLooksGoAfterTheirDelay)
{
    struct Case {
        // showSuccess and showError share this signature, so each case can call either.
        ProgressHud *(*show)(QWidget *, const QString &, double);
        ProgressHud::Mode mode;
        QString text;
    };
    const Case cases[] = {
        {&ProgressHud::showSuccess, ProgressHud::Mode::Success, QStringLiteral("发送成功！")},
        {&ProgressHud::showError, ProgressHud::Mode::Error, QStringLiteral("出错了，请稍候再试...")},
    };
    for (const Case &c : cases) {
        QPointer<ProgressHud> hud = c.show(window.get(), c.text, ProgressHud::kDefaultDelay);
        EXPECT_EQ(hud->mode(), c.mode);
        // Still shown 0.1 s before the delay, gone and deleted at the delay.
        advance(ProgressHud::kDefaultDelay - 0.1);
        EXPECT_NE(findByText(window.get(), c.text), nullptr);
        advance(0.1);
        EXPECT_EQ(findByText(window.get(), c.text), nullptr);
        EXPECT_TRUE(hud.isNull());
    }
}

TEST_F(ProgressHudTest, DismissedEarlyTheDelayNeverFires)
{
    QPointer<ProgressHud> hud = ProgressHud::show(window.get(), QStringLiteral("加载中"));
    hud->dismissAfter(3);
    hud->dismiss();
    advance(0.01);
    EXPECT_TRUE(hud.isNull());
    // Advancing past the 3 s delay must not reach the deleted HUD.
    advance(5);  // the delay and the spinner went with the HUD
}

TEST_F(ProgressHudTest, ALaterDelayReplacesTheEarlierOne)
{
    QPointer<ProgressHud> hud = ProgressHud::show(window.get());
    hud->dismissAfter(1);
    // The 3 s delay replaces the 1 s one: still there at 2 s, gone at 3.
    hud->dismissAfter(3);
    advance(2);
    EXPECT_FALSE(hud.isNull());
    advance(1);
    EXPECT_TRUE(hud.isNull());
}

TEST_F(ProgressHudTest, OneHudPerHostAndCentred)
{
    QPointer<ProgressHud> first = ProgressHud::show(window.get(), QStringLiteral("加载中"));
    QPointer<ProgressHud> second = ProgressHud::showError(window.get(), QStringLiteral("出错了，请稍候再试..."));
    // Lets the removal of the first HUD run; showing a second one on the same host deletes it.
    kit::testing::flush();
    EXPECT_TRUE(first.isNull());
    EXPECT_NEAR(second->geometry().center().x(), window->width() / 2.0, 1.0);
    EXPECT_NEAR(second->geometry().center().y(), window->height() / 2.0, 1.0);
}

}  // namespace
