/*
 * Tests the notification bar over a window sized like the device screen: its place at y 64 unless
 * an offset is given, its two-second stay, one colour per style, the slide in and out, replacement
 * by a newer bar, and a host deleted before the timer runs. Time is moved with advance instead of
 * being waited for. TearDown sets instant animation back on, since the slide test turns it off and
 * a failure there would otherwise leave later tests animating.
 */
#include "core/Device.h"
#include "kit/Animation.h"
#include "kit/NotificationBar.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::findByText;

namespace {

class NotificationBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        window->setBackgroundColor(Qt::white);
        window->show();
    }
    void TearDown() override { Animation::setInstant(true); }
    // True if the text is found anywhere in the window.
    bool showing(const QString &text) { return findByText(window.get(), text) != nullptr; }
    // The colour the bar paints at a point of the window.
    QColor colorAt(const QPoint &p) { return window->grab().toImage().pixelColor(p); }

    std::unique_ptr<View> window;
};

TEST_F(NotificationBarTest, StaysTwoSecondsUnderTheNavigationBar)
{
    // A QPointer, so the test can see the bar deleted once its time is up.
    QPointer<NotificationBar> bar =
        NotificationBar::show(window.get(), QStringLiteral("请输入邮箱"), NotificationBar::Error);
    EXPECT_EQ(bar->geometry().top(), 64);
    EXPECT_EQ(bar->width(), window->width());
    // Still there at 1.9 seconds, gone at 2.0.
    advance(1.9);
    EXPECT_TRUE(showing(QStringLiteral("请输入邮箱")));
    advance(0.1);
    EXPECT_FALSE(showing(QStringLiteral("请输入邮箱")));
    EXPECT_TRUE(bar.isNull());
}

TEST_F(NotificationBarTest, EachStyleHasItsOwnColour)
{
    struct Case {
        NotificationBar::Style style;
        int value;
    };
    const Case cases[] = {{NotificationBar::Success, 0}, {NotificationBar::Warning, 1}, {NotificationBar::Error, 2}};
    QList<QRgb> seen;
    for (const Case &c : cases) {
        // Style values are fixed: Success 0, Warning 1, Error 2.
        EXPECT_EQ(int(c.style), c.value);
        // Offset 100 puts the bar at y 100, so the probe at y 103, three points from the right
        // edge, lies inside it.
        auto *bar = NotificationBar::show(window.get(), QStringLiteral("邮箱格式不正确"), c.style, 100);
        const QColor painted = colorAt(QPoint(window->width() - 3, 103));
        EXPECT_EQ(painted, NotificationBar::colorOf(c.style)) << c.value;
        // Each style's colour differs from every one before it.
        EXPECT_FALSE(seen.contains(painted.rgb()));
        seen.append(painted.rgb());
        bar->dismiss();
        // Lets the dismissed bar go before the next style is shown.
        advance(0.01);
    }
}

TEST_F(NotificationBarTest, SlidesOutFromUnderTheBarAndBackUnderVirtualTime)
{
    Animation::setInstant(false);
    const QPoint probe(window->width() - 3, 64 + 2);
    NotificationBar::show(window.get(), QStringLiteral("注册成功，请点击返回登陆"), NotificationBar::Success);
    // Right after show the point just below y 64 is still the window's white.
    EXPECT_EQ(colorAt(probe), QColor(Qt::white));  // still tucked away
    advance(0.5);
    EXPECT_EQ(colorAt(probe), NotificationBar::colorOf(NotificationBar::Success));
    advance(1.4);  // 1.9 s
    EXPECT_TRUE(showing(QStringLiteral("注册成功，请点击返回登陆")));
    advance(0.6);  // slid back and gone
    EXPECT_FALSE(showing(QStringLiteral("注册成功，请点击返回登陆")));
    EXPECT_EQ(colorAt(probe), QColor(Qt::white));
}

TEST_F(NotificationBarTest, ANewBarReplacesTheOldOneWithItsOwnTime)
{
    NotificationBar::show(window.get(), QStringLiteral("请输入密码"), NotificationBar::Error);
    advance(1.5);
    // Shown 1.5 s into the first bar's time: the old text goes at once, and the new bar counts its
    // own 2 seconds, so it is there 1.0 s later and gone after 2.0.
    NotificationBar::show(window.get(), QStringLiteral("密码应由6~20位字母与数字组成"), NotificationBar::Warning);
    EXPECT_FALSE(showing(QStringLiteral("请输入密码")));
    advance(1.0);
    EXPECT_TRUE(showing(QStringLiteral("密码应由6~20位字母与数字组成")));
    advance(1.0);
    EXPECT_FALSE(showing(QStringLiteral("密码应由6~20位字母与数字组成")));
}

TEST_F(NotificationBarTest, LongTextMakesATallerBarAndCustomOffsetIsKept)
{
    // Offset 0 puts the bar at the window's top edge.
    auto *shortBar = NotificationBar::show(window.get(), QStringLiteral("网络出错了!"), NotificationBar::Error, 0);
    const int shortHeight = shortBar->height();
    EXPECT_EQ(shortBar->geometry().top(), 0);
    auto *longBar = NotificationBar::show(
        window.get(), QStringLiteral("我们已将更改密码邮件发送至您的邮箱,请查收!我们已将更改密码邮件发送至您的邮箱,请查收!"),
        NotificationBar::Success, 108);
    EXPECT_EQ(longBar->geometry().top(), 108);
    EXPECT_GT(longBar->height(), shortHeight);
}

TEST_F(NotificationBarTest, HostGoneBeforeTheTimerNothingFires)
{
    NotificationBar::show(window.get(), QStringLiteral("网络出错了!"), NotificationBar::Error);
    // The window is deleted while the bar's timer is pending; passing means advancing past it
    // touches nothing deleted.
    window.reset();
    advance(5);
    SUCCEED();
}

}  // namespace
