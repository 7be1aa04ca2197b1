/*
 * Exercises the NXCycleScrollView carousel. A fixture places it in a window that is made key, and
 * feeds it from Items, which serves as both its data source and its delegate. The tests then read
 * back what each container shows, the scroll offset in page widths, the caption and the dot
 * indicator. show() sets source, delegate and interval before the frame, then lays out and
 * flushes, so each test starts from a laid-out carousel. Time moves only through advance(), and
 * flush() lets pending work settle before the checks run.
 */
#include "core/Clock.h"
#include "core/Font.h"
#include "core/Timer.h"
#include "home/NXCycleScrollView.h"
#include "home/NXDotPageControl.h"
#include "kit/Label.h"
#include "kit/Screen.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::testing::advance;
using kit::testing::flush;

namespace {

// Items are labels "item N"; titles "title N".
class Items : public QObject, public NXCycleScrollViewDataSource, public NXCycleScrollViewDelegate {
public:
    // Number of pages reported; tests change it before show() or reloadData() to resize the
    // carousel.
    qint64 count = 4;
    // Counts every view handed out, so a test can check how many views a refill requests.
    int viewsMade = 0;
    // Indices received by didTapAtIndex, in the order they arrive.
    QList<qint64> taps;

    qint64 numberOfPagesIncyCleScrollView() override { return count; }
    QWidget *viewForPageAtIndex(NXCycleScrollView *, qint64 index) override
    {
        ++viewsMade;
        // The "item N" text is what shownIn() parses back, so it must keep this exact prefix.
        return new kit::Label(QStringLiteral("item %1").arg(index), QRectF());
    }
    QString titleForPageAtIndex(NXCycleScrollView *, qint64 index) override
    {
        return QStringLiteral("title %1").arg(index);
    }
    void didTapAtIndex(NXCycleScrollView *, qint64 index) override { taps << index; }
};

class CarouselTest : public ::testing::Test {
protected:
    // page() divides the content x offset by kW, so an offset of 300 reads as page 1.
    static constexpr double kW = 300;
    static constexpr double kH = 150;

    void SetUp() override
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        carousel = new NXCycleScrollView;
        root->view()->addSubview(carousel);
    }
    void TearDown() override
    {
        // The carousel is deleted before the screen that holds its window is reset.
        delete carousel;
        screen.reset();
    }
    void show(qint64 count, double interval = 0)
    {
        items.count = count;
        carousel->setDataSource(&items);
        carousel->setDelegate(&items);
        // An interval of 0, the default, makes timeInterVal() report 5 seconds, as the timer test
        // checks.
        carousel->setAutoScrollTimeInterval(interval);
        carousel->setFrame(QRectF(10, 10, kW, kH));
        carousel->layoutIfNeeded();
        flush();
    }
    // The item container j shows, or -1 for a blank one.
    qint64 shownIn(int j) const
    {
        // Only Label children count; a container with none reads as blank, which is what a count
        // of 0 gives.
        const auto labels = carousel->container(j)->findChildren<kit::Label *>();
        if (labels.isEmpty())
            return -1;
        // For "item 12", mid(5) drops "item " and leaves "12", so this returns 12; only the first
        // label is read.
        return labels.first()->text().mid(5).toLongLong();
    }
    QList<qint64> containers() const
    {
        QList<qint64> all;
        for (int j = 0; j < NXCycleScrollView::kContainers; ++j)
            all << shownIn(j);
        return all;
    }
    // Offset in page widths: 450 px over kW 300 gives 1.5.
    double page() const { return carousel->scrollView()->contentOffset().x() / kW; }
    QString caption() const { return carousel->desc()->text(); }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::ViewController *root = nullptr;
    NXCycleScrollView *carousel = nullptr;
    Items items;
};

TEST(CarouselIndex, WrapsIntoTheCountForEveryIndex)
{
    const struct {
        qint64 i, n, expected;
    } cases[] = {{-1, 4, 3}, {-5, 4, 3}, {9, 4, 1}, {4, 4, 0}, {0, 1, 0}, {7, 0, 0}, {-3, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(NXCycleScrollView::getpageWithIndex(c.i, c.n), c.expected) << c.i << " mod " << c.n;
}

TEST_F(CarouselTest, FourItemsRestOnContainerOne)
{
    show(4);
    // Container zero holds the item before the first and container four the one after the last, so
    // the carousel can slide either way from container one.
    EXPECT_EQ(containers(), (QList<qint64>{3, 0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(page(), 1);
    EXPECT_EQ(carousel->currentIndex(), 0);
    EXPECT_EQ(caption(), QStringLiteral("title 0"));
    EXPECT_EQ(carousel->indicator()->numberOfPages(), 4);
    EXPECT_EQ(carousel->indicator()->currentPage(), 0);
    // Style 0: the bar is the bottom fifth, over the pictures.
    EXPECT_EQ(carousel->frontBar()->frame(), QRectF(0, kH * 4 / 5, kW, kH / 5));
    EXPECT_EQ(carousel->scrollView()->frame(), QRectF(0, 0, kW, kH));
    EXPECT_EQ(carousel->frontBar()->backgroundColor(), QColor(0, 0, 0, 178));
}

TEST_F(CarouselTest, OneItemFillsEveryContainerAndStillSlides)
{
    show(1);
    // With one item, every wrapped index is 0, so every container shows it.
    EXPECT_EQ(containers(), (QList<qint64>{0, 0, 0, 0, 0}));
    EXPECT_EQ(carousel->indicator()->numberOfPages(), 1);
    // show() passed interval 0, so the default 5 seconds applies.
    advance(5.0);
    flush();
    EXPECT_DOUBLE_EQ(page(), 2);
    EXPECT_EQ(caption(), QStringLiteral("title 0"));
}

TEST_F(CarouselTest, NoItemsGiveBlankContainersAndNoDots)
{
    show(0);
    EXPECT_EQ(containers(), (QList<qint64>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(carousel->indicator()->numberOfPages(), 0);
    EXPECT_EQ(caption(), QStringLiteral("title 0")) << "item 0's title is asked even without items";
}

TEST_F(CarouselTest, TimerAdvancesByTheIntervalAndRecentresAfterContainerThree)
{
    const struct {
        double interval, seconds;
    } cases[] = {{0, 5}, {-1, 5}, {3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.interval);
        // A fresh carousel per case restarts its timer from zero; the source is cleared before the
        // old one is deleted.
        carousel->setDataSource(nullptr);
        delete carousel;
        carousel = new NXCycleScrollView;
        root->view()->addSubview(carousel);
        show(4, c.interval);
        EXPECT_DOUBLE_EQ(carousel->timeInterVal(), c.seconds);
        // At 0.1 s short of the interval nothing has moved; the remaining 0.1 s fires exactly one
        // step.
        advance(c.seconds - 0.1);
        EXPECT_DOUBLE_EQ(page(), 1);
        advance(0.1);
        flush();
        EXPECT_DOUBLE_EQ(page(), 2);
        EXPECT_EQ(caption(), QStringLiteral("title 1"));
        advance(c.seconds);
        flush();
        EXPECT_DOUBLE_EQ(page(), 3);
        // From container 3 onto 4, which jumps back to 1 showing the same item.
        advance(c.seconds);
        flush();
        EXPECT_DOUBLE_EQ(page(), 1);
        // After recentring, item 3 sits in container one, so page 1 keeps showing it.
        EXPECT_EQ(carousel->containerOneIndex(), 3);
        EXPECT_EQ(shownIn(1), 3);
        EXPECT_EQ(caption(), QStringLiteral("title 3"));
        EXPECT_EQ(carousel->indicator()->currentPage(), 3);
    }
}

TEST_F(CarouselTest, SwipeRightFromContainerOneEndsOnContainerThree)
{
    show(4);
    // The finger moves 0.8 × 300 = 240 px to the right, starting at page 1.
    kit::testing::drag(carousel->scrollView(), QPointF(20, 50), QPointF(20 + 0.8 * kW, 50));
    flush();
    EXPECT_DOUBLE_EQ(page(), 3);
    EXPECT_EQ(carousel->containerOneIndex(), 1);
    EXPECT_EQ(shownIn(3), 3);
    EXPECT_EQ(carousel->currentIndex(), 3);
    EXPECT_EQ(caption(), QStringLiteral("title 3"));

    // The timer waits one interval after the finger lifts.
    kit::Timer *timer = carousel->animationTimer();
    ASSERT_NE(timer, nullptr);
    // fireDate is in milliseconds: the 5 s interval becomes 5000 ms after the current clock.
    EXPECT_EQ(timer->fireDate(), kit::Clock::nowMs() + 5000);
    advance(4.9);
    EXPECT_DOUBLE_EQ(page(), 3);
}

TEST_F(CarouselTest, DragStartingOverContainerFourJumpsKeepingTheFraction)
{
    show(4);
    // Offset 3.75 page widths; willBeginDragging moves it back three pages to 0.75 while the shown
    // item stays the same.
    carousel->scrollView()->setContentOffset(QPointF(3.75 * kW, 0));
    const qint64 shown = carousel->currentIndex();
    carousel->willBeginDragging(carousel->scrollView());
    EXPECT_DOUBLE_EQ(page(), 0.75);
    EXPECT_EQ(carousel->containerOneIndex(), 3);
    EXPECT_EQ(carousel->currentIndex(), shown);
    // Dragging also parks the timer at kDistantFuture until the drag ends.
    EXPECT_EQ(carousel->animationTimer()->fireDate(), kit::Timer::kDistantFuture);
}

TEST_F(CarouselTest, TapReportsTheItemOfTheTappedContainer)
{
    show(4);
    // Three ticks bring page 1 back with item 3 in container one; the fourth tick lands on page 2,
    // which then holds item 0.
    for (int i = 0; i < 3; ++i) {
        advance(5.0);
        flush();
    }
    ASSERT_EQ(carousel->containerOneIndex(), 3);
    advance(5.0);
    flush();
    ASSERT_DOUBLE_EQ(page(), 2);
    kit::testing::tap(carousel->scrollView(), QPointF(kW / 2, kH / 2));
    // A tap in the middle of the view reports the item of the current container, 0.
    EXPECT_EQ(items.taps, QList<qint64>{0});

    // With no delegate set, a tap records nothing.
    carousel->setDelegate(nullptr);
    kit::testing::tap(carousel->scrollView(), QPointF(kW / 2, kH / 2));
    EXPECT_EQ(items.taps.size(), 1);
}

TEST_F(CarouselTest, ReloadKeepsTheShownItemOrShowsTheNewLast)
{
    show(4);
    advance(5.0);
    flush();
    advance(5.0);
    flush();
    ASSERT_DOUBLE_EQ(page(), 3);
    ASSERT_EQ(carousel->currentIndex(), 2);

    // Growing to six items keeps item 2 on page 3.
    items.count = 6;
    carousel->reloadData();
    EXPECT_DOUBLE_EQ(page(), 3);
    EXPECT_EQ(shownIn(3), 2);
    EXPECT_EQ(carousel->indicator()->numberOfPages(), 6);

    // Shrinking to two items drops item 2, so the shown item becomes 1, the new last item.
    items.count = 2;
    carousel->reloadData();
    EXPECT_EQ(shownIn(3), 1);
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_EQ(caption(), QStringLiteral("title 1"));
}

TEST_F(CarouselTest, ARefillAsksOneViewPerContainer)
{
    show(7);
    // The counter is reset so that only the reload's requests are counted.
    items.viewsMade = 0;
    carousel->reloadData();
    EXPECT_EQ(items.viewsMade, NXCycleScrollView::kContainers);
    // Each container holds exactly one label after the refill, so no old views are left behind.
    for (int j = 0; j < NXCycleScrollView::kContainers; ++j)
        EXPECT_EQ(carousel->container(j)->findChildren<kit::Label *>().size(), 1);
}

TEST_F(CarouselTest, LayoutPassKeepsTheShownItemInContainerOne)
{
    show(4);
    advance(5.0);
    flush();
    advance(5.0);
    flush();
    ASSERT_EQ(carousel->currentIndex(), 2);
    // Widening by 20 moves container one to offset kW + 20 = 320, while item 2 stays shown.
    carousel->setFrame(QRectF(10, 10, kW + 20, kH));
    carousel->layoutIfNeeded();
    flush();
    EXPECT_DOUBLE_EQ(carousel->scrollView()->contentOffset().x(), kW + 20);
    EXPECT_EQ(carousel->currentIndex(), 2);
    EXPECT_EQ(shownIn(1), 2);
}

TEST_F(CarouselTest, ZeroWidthCarouselNeitherDividesByZeroNorMoves)
{
    items.count = 3;
    carousel->setDataSource(&items);
    // A zero-size frame with three items; layoutSubviews is called directly, and the index must
    // stay 0 even after a timer interval has passed.
    carousel->setFrame(QRectF(0, 0, 0, 0));
    carousel->layoutSubviews();
    carousel->reloadData();
    EXPECT_EQ(carousel->currentIndex(), 0);
    advance(5.0);
    flush();
    EXPECT_EQ(carousel->currentIndex(), 0);
}

TEST_F(CarouselTest, PauseAndResumeMoveTheTimersFiringDate)
{
    carousel->pauseTimer();  // no timer yet: nothing happens
    show(4);
    carousel->pauseTimer();
    EXPECT_EQ(carousel->animationTimer()->fireDate(), kit::Timer::kDistantFuture);
    // While paused, 20 s pass with no move.
    advance(20);
    EXPECT_DOUBLE_EQ(page(), 1);
    carousel->resumeTimerAfterTimeInterval(2.0);
    // Resuming after 2 s sets the fire date 2000 ms after now.
    EXPECT_EQ(carousel->animationTimer()->fireDate(), kit::Clock::nowMs() + 2000);
    advance(2.0);
    flush();
    EXPECT_DOUBLE_EQ(page(), 2);
    carousel->resumeTimer();
    // resumeTimer fires without a further wait, so advance(0) is enough for the next step.
    advance(0);
    flush();
    EXPECT_DOUBLE_EQ(page(), 3);
}

TEST(CarouselLook, DotsAndCaptionFollowTheScreen)
{
    const struct {
        const char *device;
        double dot, caption;
    } cases[] = {{"iphone4", 10, 14},  {"iphone5", 10, 14}, {"iphone6", 12, 17},
                 {"iphone6plus", 13, 19}, {"ipad", 10, 27},  {"ipadpro", 10, 37}};
    for (const auto &c : cases) {
        // Each case sets the device for its scope, and the dot diameter and caption font are read
        // from freshly built controls.
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        NXDotPageControl dots;
        EXPECT_DOUBLE_EQ(dots.dotDiameter(), c.dot) << c.device;
        NXCycleScrollView carousel;
        EXPECT_EQ(carousel.desc()->font(), kit::Font::system(c.caption)) << c.device;
    }
}

TEST_F(CarouselTest, ColourSettersApplyAtOnce)
{
    show(2);
    carousel->setFrontBarColor(QColor(16, 14, 26, 128));
    carousel->setTitleTextColor(Qt::yellow);
    carousel->setIndicatorHighlightColor(QColor(255, 204, 112));
    carousel->setIndicatorNormalDotColor(Qt::white);
    EXPECT_EQ(carousel->frontBar()->backgroundColor(), QColor(16, 14, 26, 128));
    EXPECT_EQ(carousel->desc()->textColor(), QColor(Qt::yellow));
    EXPECT_EQ(carousel->indicator()->currentPageIndicatorTintColor(), QColor(255, 204, 112));
    EXPECT_EQ(carousel->indicator()->pageIndicatorTintColor(), QColor(Qt::white));
    // Style 1 shrinks the scroll view to the top four fifths, 120 of 150 px, and places the bar
    // below it with its colour kept.
    carousel->setStyle(1);
    carousel->layoutIfNeeded();
    EXPECT_EQ(carousel->scrollView()->frame(), QRectF(0, 0, kW, kH * 4 / 5));
    EXPECT_EQ(carousel->frontBar()->frame().top(), kH * 4 / 5);
    EXPECT_EQ(carousel->frontBar()->backgroundColor(), QColor(16, 14, 26, 128));
}

}  // namespace
