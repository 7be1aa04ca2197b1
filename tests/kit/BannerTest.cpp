/*
 * Tests a drop-down banner widget that is created on an inner view but shown across the whole
 * window, with a title, message, image and two buttons. Each test builds a window, creates the
 * banner through makeBanner, and counts the banner's top-button, bottom-button and dismissed
 * callbacks. Time moves only through advance, and touches come through tap on widgets found by
 * their text. A QPointer on the banner shows that it is deleted once it goes. Tests that turn real
 * animation on depend on TearDown to make animations instant again for the next test.
 */
#include "core/Device.h"
#include "kit/Animation.h"
#include "kit/DropDownBanner.h"
#include "kit/testing/Harness.h"

#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::findByText;
using kit::testing::tap;

namespace {

QPixmap icon()
{
    QPixmap p(60, 60);
    p.fill(QColor(0x2C, 0xFE, 0xFB));
    return p;
}

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        // This child view starts 64 points down. The first test expects the banner's parent to be
        // the window and its top to be 0, which shows the banner leaves the view it was created
        // on.
        screen = new View(QRectF(0, 64, window->width(), window->height() - 64), window.get());
        window->show();
    }
    void TearDown() override { Animation::setInstant(true); }

    // The banner gets a Qt parent at construction, so the test never deletes it. Each callback
    // only bumps a fixture counter, and later tests compare those counters.
    DropDownBanner *makeBanner()
    {
        auto *banner = new DropDownBanner(screen, QStringLiteral("通知"), QStringLiteral("新版本攻略已更新"), icon(),
                                          QStringLiteral("去看看"), QStringLiteral("取消"));
        banner->setOnTopButton([this] { ++topTaps; });
        banner->setOnBottomButton([this] { ++bottomTaps; });
        banner->setOnDismissed([this] { ++dismissed; });
        return banner;
    }
    // The message text is searched for under the whole window, so this turns false both before
    // present and after the banner is deleted.
    bool showing() { return findByText(window.get(), QStringLiteral("新版本攻略已更新")) != nullptr; }

    std::unique_ptr<View> window;
    View *screen = nullptr;
    int topTaps = 0;
    int bottomTaps = 0;
    int dismissed = 0;
};

TEST_F(BannerTest, SitsAtTheTopOfTheWindowWithItsTexts)
{
    QPointer<DropDownBanner> banner = makeBanner();
    EXPECT_FALSE(showing());  // nothing until presented
    banner->present(false, DropDownBanner::kPushSeconds);
    EXPECT_EQ(banner->parentWidget(), window.get());
    // The top is 0 even though the creation view starts at 64.
    EXPECT_EQ(banner->geometry().top(), 0);
    EXPECT_EQ(banner->width(), window->width());
    EXPECT_EQ(banner->title(), QStringLiteral("通知"));
    for (const char *text : {"通知", "新版本攻略已更新", "去看看", "取消"})
        EXPECT_NE(findByText(window.get(), QString::fromUtf8(text)), nullptr) << text;
}

TEST_F(BannerTest, DismissesItselfAfterFiveSecondsOnce)
{
    QPointer<DropDownBanner> banner = makeBanner();
    banner->present(false, DropDownBanner::kPushSeconds);
    // The test name and these steps tie kPushSeconds to five seconds: at 4.9 the banner still
    // shows, and at 5.0 it has gone.
    advance(4.9);
    EXPECT_TRUE(showing());
    EXPECT_EQ(dismissed, 0);
    advance(0.1);
    EXPECT_FALSE(showing());
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(banner.isNull());
    // Ten more seconds show that the timer cannot fire a second dismissal for a banner that has
    // already gone.
    advance(10);
    EXPECT_EQ(dismissed, 1);
}

// However it goes, "dismissed" fires once, only the right action runs, and
// the five-second timer never fires afterwards.
TEST_F(BannerTest, EveryWayOfGoingFiresDismissedOnce)
{
    struct Case {
        const char *name;
        std::function<void(DropDownBanner *)> act;
        int top;
        int bottom;
    };
    const QList<Case> cases = {
        {"top button", [&](DropDownBanner *) { tap(findByText(window.get(), QStringLiteral("去看看"))); }, 1, 0},
        {"bottom button", [&](DropDownBanner *) { tap(findByText(window.get(), QStringLiteral("取消"))); }, 0, 1},
        {"body", [&](DropDownBanner *) { tap(findByText(window.get(), QStringLiteral("新版本攻略已更新"))); }, 0, 0},
        {"image", [&](DropDownBanner *b) { tap(b, QPointF(20, 45)); }, 0, 0},
        {"dismiss animated", [](DropDownBanner *b) { b->dismiss(true); }, 0, 0},
        {"dismiss at once", [](DropDownBanner *b) { b->dismiss(false); }, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by every case, so the counters must be reset each time round.
        topTaps = bottomTaps = dismissed = 0;
        QPointer<DropDownBanner> banner = makeBanner();
        banner->present(true, DropDownBanner::kPushSeconds);
        // One second lets the animated drop finish before the action runs.
        advance(1);
        c.act(banner);
        advance(0.01);
        EXPECT_EQ(topTaps, c.top);
        EXPECT_EQ(bottomTaps, c.bottom);
        EXPECT_EQ(dismissed, 1);
        EXPECT_TRUE(banner.isNull());
        EXPECT_FALSE(showing());
        advance(10);
        EXPECT_EQ(dismissed, 1);
    }
}

TEST_F(BannerTest, DropsInWhenAnimatedAndStandsAtOnceWhenNot)
{
    Animation::setInstant(false);
    QPointer<DropDownBanner> still = makeBanner();
    still->present(false);
    EXPECT_EQ(still->geometry().top(), 0);
    still->dismiss(false);

    QPointer<DropDownBanner> dropping = makeBanner();
    dropping->present(true);
    // QRect::bottom is top + height - 1, so -1 means the banner's top is minus its height, fully
    // above the window.
    EXPECT_EQ(dropping->geometry().bottom(), -1);  // just above the window
    advance(0.1);
    EXPECT_LT(dropping->geometry().top(), 0);
    EXPECT_GT(dropping->geometry().bottom(), 0);
    // At 0.6 seconds in total the drop has landed at 0.
    advance(0.5);
    EXPECT_EQ(dropping->geometry().top(), 0);
}

TEST_F(BannerTest, ButtonsDuringTheFallAreIgnored)
{
    Animation::setInstant(false);
    QPointer<DropDownBanner> banner = makeBanner();
    banner->present(false, DropDownBanner::kPushSeconds);
    QWidget *top = findByText(window.get(), QStringLiteral("去看看"));
    QWidget *bottom = findByText(window.get(), QStringLiteral("取消"));
    // The first tap counts and starts the banner leaving. Taps on either button while it rises
    // away add nothing, and dismissed still fires once.
    tap(top);
    EXPECT_EQ(topTaps, 1);
    advance(0.05);  // rising, still partly on screen
    ASSERT_FALSE(banner.isNull());
    tap(bottom);
    tap(top);
    advance(1);
    EXPECT_EQ(topTaps, 1);
    EXPECT_EQ(bottomTaps, 0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(banner.isNull());
}

TEST_F(BannerTest, WithoutATimeItStaysUntilTapped)
{
    QPointer<DropDownBanner> banner = makeBanner();
    banner->present(false);
    advance(60);
    EXPECT_TRUE(showing());
    EXPECT_EQ(dismissed, 0);
}

TEST_F(BannerTest, AButtonActionMayDismissTheBannerItself)
{
    QPointer<DropDownBanner> banner = makeBanner();
    // A callback that dismisses its own banner must not lead to a second dismissal when the tap is
    // handled afterwards.
    banner->setOnTopButton([&] { banner->dismiss(false); });
    banner->present(false, DropDownBanner::kPushSeconds);
    tap(findByText(window.get(), QStringLiteral("去看看")));
    advance(0.01);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(banner.isNull());
}

}  // namespace
