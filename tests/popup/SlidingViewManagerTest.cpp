/*
 * Drives SlidingViewManager on a virtual clock advanced with kit::testing::advance. It checks
 * where the strip sits as it slides up from just below the container, how long it stays, and how a
 * tap, a second slide-in, a destroyed manager or delegate, and the shared display time change
 * that. Each test gets a fresh container, strip and manager; the strip's tapped signal goes to the
 * manager, and a counting delegate records clicks. TearDown resets the manager before the top view
 * that owns the container. The last test renders the slid-in strip once per screenshot device.
 */
#include "PopupStage.h"
#include "core/Resources.h"
#include "kit/Animation.h"
#include "kit/ImageView.h"
#include "screen/SlidingViewManager.h"

#include <QPointer>

using kit::testing::advance;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// Derives from QObject as well, because setDelegate takes the object twice; GoneDelegateIsNotTold
// shows the manager's delegate() turning null once this object is destroyed.
class CountingDelegate : public QObject, public SlidingViewManagerDelegate {
public:
    void SlidingViewManagerClicked() override { ++clicks; }
    int clicks = 0;
};

// A 375 × 667 container with a tappable 200 × 50 strip at x = 10, and real
// (virtual-clock) animations so the movement can be watched.
class SlidingViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Animations run on the virtual clock rather than finishing at once, so the tests can
        // check positions part of the way through a slide.
        kit::Animation::setInstant(false);
        top = std::make_unique<kit::View>(QRectF(0, 0, 375, 667));
        container = new kit::View(QRectF(0, 0, 375, 667), top.get());
        top->show();
        // Created without a parent: the manager puts it into the container on slide-in and takes
        // it out after slide-out. The QPointer member turns null if it is ever deleted.
        inner = new kit::ImageView(QRectF(10, 0, 200, 50));
        inner->setUserInteractionEnabled(true);
        // 3 is the display time in seconds, counted from the slideViewIn call;
        // AllManagersUseTheSecondsGivenLast shows this value is shared by all managers.
        manager = std::make_unique<SlidingViewManager>(inner, container, 3);
        QObject::connect(inner, &kit::ImageView::tapped, manager.get(), &SlidingViewManager::tapped);
        manager->setDelegate(&delegate, &delegate);
    }
    void TearDown() override
    {
        manager.reset();
        top.reset();
    }
    // All three must hold: the strip still exists, it is a child of the container, and it is
    // visible. It stays true during the slide-out animation.
    bool shown() const { return inner && inner->parentWidget() == container && inner->isVisible(); }

    CountingDelegate delegate;
    std::unique_ptr<kit::View> top;
    kit::View *container = nullptr;
    QPointer<kit::ImageView> inner;
    std::unique_ptr<SlidingViewManager> manager;
};

}  // namespace

TEST_F(SlidingViewManagerTest, SlidesInStaysForTheDisplayTimeAndSlidesOut)
{
    EXPECT_FALSE(manager->visible());
    manager->slideViewIn();
    EXPECT_TRUE(manager->visible());
    EXPECT_TRUE(shown());
    // y = 667 is the container's height. The end position 617 is 667 − 50, with the strip's bottom
    // on the container's bottom edge.
    EXPECT_EQ(inner->frame(), QRectF(10, 667, 200, 50));  // just below the bottom edge

    advance(0.15);
    // 617 + 25 = 642 is the halfway point. Still below it after 0.15 of the roughly 0.31 s slide
    // means the movement started slowly.
    EXPECT_GT(inner->frame().y(), 617 + 25);  // easing in: slow at first
    EXPECT_LT(inner->frame().y(), 667);
    advance(0.16);
    EXPECT_EQ(inner->frame(), QRectF(10, 617, 200, 50));

    // 0.15 + 0.16 + 2.68 = 2.99 s after slideViewIn, so the 3 s includes the slide-in itself; 0.02
    // s later, at 3.01 s, the strip is on its way out.
    advance(2.68);  // 2.99 s in
    EXPECT_TRUE(manager->visible());
    EXPECT_EQ(inner->frame().y(), 617);
    advance(0.02);
    EXPECT_FALSE(manager->visible());
    advance(0.15);
    // Moving from 617 down to 667, a y past 642 after 0.15 s means more than half the way is
    // covered in the first half of the time.
    EXPECT_GT(inner->frame().y(), 617 + 25);  // easing out: fast at first
    EXPECT_LT(inner->frame().y(), 667);
    EXPECT_TRUE(shown());
    advance(0.16);
    flush();
    EXPECT_FALSE(shown());
    ASSERT_TRUE(inner);  // kept by the manager for the next slide-in
    // Once the slide-out ends the strip is detached from the container but not destroyed.
    EXPECT_EQ(inner->parentWidget(), nullptr);
    EXPECT_EQ(delegate.clicks, 0);
}

TEST_F(SlidingViewManagerTest, TapSlidesOutAtOnceAndTellsTheDelegateOnce)
{
    manager->slideViewIn();
    advance(0.5);
    // At 0.5 s the slide-in is done and the strip is at rest. The tap starts the slide-out at once
    // and calls the delegate exactly once.
    tap(inner);
    EXPECT_FALSE(manager->visible());
    EXPECT_EQ(delegate.clicks, 1);
    advance(0.31);
    flush();
    EXPECT_FALSE(shown());

    // The recogniser went with the tap: the next slide-in ignores taps, and
    // the first slide-in's timer finds nothing to do before its own runs out.
    manager->slideViewIn();
    // At 1.12 s in total, well before the first slide-in's 3 s run out.
    advance(0.31);
    tap(inner);
    EXPECT_EQ(delegate.clicks, 1);
    EXPECT_TRUE(manager->visible());
}

// Each slide-in keeps its own timer: a second one within the first's
// display time goes when the first time runs out.
TEST_F(SlidingViewManagerTest, SecondSlideInGoesWhenTheFirstTimeRunsOut)
{
    manager->slideViewIn();
    advance(1);
    manager->slideViewOut();
    advance(1);
    manager->slideViewIn();
    EXPECT_TRUE(manager->visible());
    // At 2.99 s the second slide-in is only 0.99 s old; at 3.01 s the first slide-in's timer takes
    // the strip out anyway.
    advance(0.99);
    EXPECT_TRUE(manager->visible());
    advance(0.02);
    EXPECT_FALSE(manager->visible());
}

TEST_F(SlidingViewManagerTest, NothingRunsAfterTheManagerIsGone)
{
    manager->slideViewIn();
    advance(1);
    // The manager goes at 1 s while the strip is fully in. After 5 more seconds the strip has
    // neither moved nor been detached.
    manager.reset();
    advance(5);
    flush();
    ASSERT_TRUE(inner);  // the container holds it now
    EXPECT_TRUE(shown());
    EXPECT_EQ(inner->frame(), QRectF(10, 617, 200, 50));
}

TEST_F(SlidingViewManagerTest, GoneDelegateIsNotTold)
{
    auto gone = std::make_unique<CountingDelegate>();
    manager->setDelegate(gone.get(), gone.get());
    // Destroying the delegate clears the manager's reference. The tap below still slides the strip
    // out without calling anything.
    gone.reset();
    EXPECT_EQ(manager->delegate(), nullptr);
    manager->slideViewIn();
    advance(0.31);
    tap(inner);
    EXPECT_FALSE(manager->visible());
}

TEST_F(SlidingViewManagerTest, AllManagersUseTheSecondsGivenLast)
{
    auto *other = new kit::View(QRectF(0, 0, 100, 20));
    // Constructing a second manager with 5 changes the static display time, including for the
    // first manager built with 3. The first one's strip stays past 4.9 s and is gone by 5.1 s.
    // 'later' is destroyed at the end of this test.
    SlidingViewManager later(other, container, 5);
    EXPECT_EQ(SlidingViewManager::displayTime(), 5);
    manager->slideViewIn();
    advance(4.9);
    EXPECT_TRUE(manager->visible());
    advance(0.2);
    EXPECT_FALSE(manager->visible());
}

TEST(SlidingViewManagerShots, SlidIn)
{
    for (const char *device : kShotDevices) {
        SCOPED_TRACE(device);
        PopupStage stage(QString::fromLatin1(device));
        const double width = kit::frameOf(stage.host()).width();
        // Full host width and 49 high. After flush, the strip's bottom edge must sit on the host's
        // bottom edge before the screenshot is taken.
        auto *strip = new kit::ImageView(QRectF(0, 0, width, 49));
        strip->setBackgroundColor(QColor(0x16, 0x48, 0x79));
        strip->setContentMode(kit::ContentMode::AspectFit);
        strip->setImage(kit::Resources::image(QStringLiteral("logo")));
        SlidingViewManager manager(strip, stage.host(), 3);
        manager.slideViewIn();
        flush();
        EXPECT_EQ(strip->frame().bottom(), kit::frameOf(stage.host()).height());
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("slidingview"), QStringLiteral("in"));
    }
}
