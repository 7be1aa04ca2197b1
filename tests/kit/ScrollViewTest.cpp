/*
 * Exercises ScrollView through its delegate callbacks, its tapped and scrolled signals and its
 * content offset: paging, animated and plain offset changes, taps versus drags, bouncing, wheel
 * input, nesting, a destroyed delegate and scrollRectToVisible. Most tests build the three-page
 * Pager, drive it with the harness's drag and tap or with scrolltest::swipe, then compare the
 * Recorder's collapsed callback order and the final offset. Input goes to the view directly, to
 * the widget under a window point, or, in the last test, through the QWindow the way real mouse
 * events arrive. Tests that call Animation::setInstant(false) step the animations with advance;
 * the others check the end state right after the drag or a flush.
 */
#include "kit/Animation.h"
#include "kit/ScrollView.h"
#include "kit/testing/Harness.h"
#include "ScrollTestSupport.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::drag;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// Records the callbacks as words; runs of didScroll collapse into one
// "scroll" so orders read plainly.
class Recorder : public QObject, public ScrollViewDelegate {
public:
    // Logs into the caller's list when one is given, so the entries outlive the Recorder;
    // otherwise into its own m_own.
    explicit Recorder(QStringList *log = nullptr) : m_log(log ? log : &m_own) {}
    QStringList &log() { return *m_log; }
    // Collapses only consecutive "scroll" entries: scroll, scroll, didEndDragging(true), scroll
    // gives scroll, didEndDragging(true), scroll. Other repeats stay.
    QStringList order() const
    {
        QStringList out;
        for (const QString &e : *m_log) {
            if (!(e == "scroll" && !out.isEmpty() && out.last() == "scroll"))
                out << e;
        }
        return out;
    }
    // Counts every raw "scroll", including those order() merges, so frame-by-frame deceleration
    // can be measured.
    int scrolls() const { return int(m_log->count("scroll")); }

    void didScroll(ScrollView *) override { *m_log << "scroll"; }
    void willBeginDragging(ScrollView *) override { *m_log << "willBeginDragging"; }
    void didEndDragging(ScrollView *, bool decelerate) override
    {
        *m_log << (decelerate ? "didEndDragging(true)" : "didEndDragging(false)");
    }
    void willBeginDecelerating(ScrollView *) override { *m_log << "willBeginDecelerating"; }
    void didEndDecelerating(ScrollView *) override { *m_log << "didEndDecelerating"; }
    void didEndScrollingAnimation(ScrollView *) override { *m_log << "didEndScrollingAnimation"; }

private:
    QStringList m_own;
    QStringList *m_log;
};

// The full sequence for a flick that turns or snaps a page: scrolling while dragging, then more
// scrolling while decelerating.
const QStringList kDragThenDecelerate{"willBeginDragging", "scroll", "didEndDragging(true)",
                                      "willBeginDecelerating", "scroll", "didEndDecelerating"};

// A window with a 320 x 150 pager of three pages, like a carousel.
struct Pager {
    // The content is three viewports wide, so the page offsets are 0, 320 and 640; bouncing is
    // off, so a drag past either end is clamped rather than pulled.
    Pager()
    {
        window.resize(320, 480);
        pager = new ScrollView(QRectF(0, 0, 320, 150), &window);
        pager->setContentSize(QSizeF(960, 150));
        pager->setPagingEnabled(true);
        pager->setBounces(false);
        pager->setDelegate(&recorder);
        window.show();
    }
    QWidget window;
    ScrollView *pager;
    Recorder recorder;
};

}  // namespace

TEST(ScrollPaging, FlickSnapsToTheNextPageWithCallbacksInOrder)
{
    Pager p;
    // A 100-point leftward drag in 0.1 s moves the content forward one page, to x = 320.
    drag(p.pager, {250, 75}, {150, 75}, 4, 0.1);
    EXPECT_EQ(p.recorder.order(), kDragThenDecelerate);
    EXPECT_EQ(p.pager->contentOffset(), QPointF(320, 0));
}

TEST(ScrollPaging, DecelerationRunsOnTheClockWhenNotInstant)
{
    // Animations now run on the clock, so after the drag the pager is still decelerating and only
    // advance moves it.
    Animation::setInstant(false);
    Pager p;
    drag(p.pager, {250, 75}, {150, 75}, 4, 0.1);
    ASSERT_TRUE(p.pager->isDecelerating());
    EXPECT_EQ(p.recorder.order().last(), "willBeginDecelerating");
    // Taken before the snap, so only the deceleration frames are counted below.
    const int beforeSnap = p.recorder.scrolls();
    advance(0.15);
    EXPECT_GT(p.pager->contentOffset().x(), 100);
    EXPECT_LT(p.pager->contentOffset().x(), 320);
    advance(0.5);
    EXPECT_EQ(p.pager->contentOffset(), QPointF(320, 0));
    EXPECT_GT(p.recorder.scrolls() - beforeSnap, 3);  // frame by frame
    EXPECT_EQ(p.recorder.order(), kDragThenDecelerate);
    EXPECT_FALSE(p.pager->isDecelerating());
}

TEST(ScrollPaging, WhereADragEndsDependsOnDistanceAndSpeed)
{
    struct Case {
        const char *name;
        double startPage;
        double fromX, toX, seconds;
        double page;
        bool decelerates;
    };
    // Distance and time decide: 60 points over 2 s stays, 50 points in 0.1 s turns, and 200 points
    // over 2 s passes half of the 320-point page and turns. Dragging toward a missing page with
    // bouncing off ends with didEndDragging(false) and no didEndDecelerating.
    const Case cases[] = {
        {"short slow drag snaps back", 0, 250, 190, 2.0, 0, true},
        {"short fast flick turns the page", 0, 250, 200, 0.1, 1, true},
        {"slow drag past half turns the page", 0, 300, 100, 2.0, 1, true},
        {"flick backwards from the middle page", 1, 100, 200, 0.1, 0, true},
        {"no page before the first, no bounce", 0, 100, 250, 0.1, 0, false},
        {"no page after the last", 2, 250, 100, 0.1, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pager p;
        // Page index times the 320-point page width, e.g. page 2 starts at 640.
        p.pager->setContentOffset({c.startPage * 320, 0});
        // Drops the scroll caused by setting the start offset, so only the drag's callbacks are
        // checked.
        p.recorder.log().clear();
        drag(p.pager, {c.fromX, 75}, {c.toX, 75}, 8, c.seconds);
        EXPECT_EQ(p.pager->contentOffset(), QPointF(c.page * 320, 0));
        EXPECT_TRUE(p.recorder.log().contains(c.decelerates ? "didEndDragging(true)" : "didEndDragging(false)"));
        EXPECT_EQ(p.recorder.log().contains("didEndDecelerating"), c.decelerates);
    }
}

TEST(ScrollOffset, AnimatedChangeEndsInScrollingAnimationPlainChangeOnlyScrolls)
{
    Pager p;
    // A plain change reports a single scroll and no end callback.
    p.pager->setContentOffset({320, 0}, false);
    flush();
    EXPECT_EQ(p.recorder.order(), QStringList{"scroll"});

    p.recorder.log().clear();
    // With instant animations, flush runs the animation to its end, giving one scroll and then the
    // end report.
    p.pager->setContentOffset({640, 0}, true);
    flush();
    EXPECT_EQ(p.recorder.order(), (QStringList{"scroll", "didEndScrollingAnimation"}));
    EXPECT_EQ(p.pager->contentOffset(), QPointF(640, 0));

    // Nowhere to go: nothing to report.
    p.recorder.log().clear();
    // Already at 640, so the animated call is expected to report nothing.
    p.pager->setContentOffset({640, 0}, true);
    flush();
    EXPECT_TRUE(p.recorder.log().isEmpty());
}

TEST(ScrollOffset, AnimationInterruptedByAPlainChangeNeverReportsItsEnd)
{
    Animation::setInstant(false);
    Pager p;
    p.pager->setContentOffset({640, 0}, true);
    advance(0.1);
    // A plain set during the animation replaces it; a full second later no end has been reported
    // and the offset stays at 0.
    p.pager->setContentOffset({0, 0});
    advance(1);
    EXPECT_FALSE(p.recorder.log().contains("didEndScrollingAnimation"));
    EXPECT_EQ(p.pager->contentOffset(), QPointF(0, 0));
}

TEST(ScrollTouches, TapReachesAButtonInsideAndReportsNoDrag)
{
    Pager p;
    // Page 1 shows content x 320 to 640, so the button at content x 340 sits 20 points in from the
    // viewport's left edge.
    p.pager->setContentOffset({320, 0});
    auto *button = new QPushButton("go");
    button->setGeometry(340, 20, 100, 40);
    p.pager->addSubview(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    p.recorder.log().clear();
    tap(button);
    EXPECT_EQ(clicks, 1);
    // A tap that hits a subview produces no drag or scroll callbacks.
    EXPECT_TRUE(p.recorder.log().isEmpty());
}

TEST(ScrollTouches, DragStartingOnAButtonScrollsAndDoesNotClick)
{
    Pager p;
    auto *button = new QPushButton("go");
    // The button covers the whole first page, so the press lands on it and the pager must take the
    // drag over from it.
    button->setGeometry(0, 0, 320, 150);
    p.pager->addSubview(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // Swiped through the window so the press targets the button and the moves stay at fixed screen
    // points while the content slides under them.
    scrolltest::swipe(&p.window, {250, 75}, {150, 75}, 4, 0.1);
    EXPECT_EQ(clicks, 0);
    // The drag must also clear the button's pressed state, not just suppress its click.
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(p.pager->contentOffset(), QPointF(320, 0));
    // And the button still works afterwards.
    p.pager->setContentOffset({0, 0});
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollTouches, TapLocationIsInContentCoordinates)
{
    Pager p;
    p.pager->setContentOffset({640, 0});
    QList<QPointF> taps;
    QObject::connect(p.pager, &ScrollView::tapped, [&](const QPointF &pt) { taps << pt; });
    tap(p.pager, {10, 20});
    ASSERT_EQ(taps.size(), 1);
    // Viewport point (10, 20) plus the offset (640, 0) gives content point (650, 20).
    EXPECT_EQ(taps[0], QPointF(650, 20));
    // A drag is no tap.
    drag(p.pager, {250, 75}, {150, 75});
    EXPECT_EQ(taps.size(), 1);
}

TEST(ScrollTouches, MoveWithinTheSlopIsStillATap)
{
    Pager p;
    int taps = 0;
    QObject::connect(p.pager, &ScrollView::tapped, [&] { ++taps; });
    // A 3 by 1 point move stays inside the tap slop, so it counts as a tap and does not scroll.
    drag(p.pager, {100, 75}, {103, 76}, 2, 0.05);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(p.pager->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(p.recorder.log().isEmpty());
}

TEST(ScrollBounce, OffClampsAtTheEdgesOnBounceBack)
{
    // Content 1000 tall in a 400 viewport; a slow 200-point downward drag at the top pulls past 0
    // only when bouncing, and the lowest offset seen through the scrolled signal shows which.
    for (bool bounces : {false, true}) {
        SCOPED_TRACE(bounces ? "bounces" : "clamps");
        QWidget window;
        window.resize(320, 480);
        auto *list = new ScrollView(QRectF(0, 0, 320, 400), &window);
        list->setContentSize({320, 1000});
        list->setBounces(bounces);
        // Starts at 0, so a clamped drag leaves it exactly 0.
        double lowest = 0;
        QObject::connect(list, &ScrollView::scrolled, [&] { lowest = qMin(lowest, list->contentOffset().y()); });
        drag(list, {100, 100}, {100, 300}, 8, 1.0);
        if (bounces)
            EXPECT_LT(lowest, -50);
        else
            EXPECT_EQ(lowest, 0);
        EXPECT_EQ(list->contentOffset(), QPointF(0, 0));  // settled at the top either way
    }
}

TEST(ScrollBounce, FlickDeceleratesWithinTheContent)
{
    QWidget window;
    window.resize(320, 480);
    auto *list = new ScrollView(QRectF(0, 0, 320, 400), &window);
    list->setContentSize({320, 1000});
    Recorder recorder;
    list->setDelegate(&recorder);
    // A 100-point upward flick in 0.1 s; the offset may run on past 100 but never past 600, the
    // 1000 content height minus the 400 viewport.
    drag(list, {100, 300}, {100, 200}, 4, 0.1);
    EXPECT_EQ(recorder.order(), kDragThenDecelerate);
    EXPECT_GT(list->contentOffset().y(), 100);  // carried on past the finger
    EXPECT_LE(list->contentOffset().y(), 600);
    // A flick at the end stops at the end.
    drag(list, {100, 390}, {100, 10}, 4, 0.1);
    // Two 380-point flicks run past the end, so the offset must stop at exactly 600.
    drag(list, {100, 390}, {100, 10}, 4, 0.1);
    EXPECT_EQ(list->contentOffset().y(), 600);
}

TEST(ScrollSwitches, DisabledScrollingStillTaps)
{
    Pager p;
    // With scrolling off the drag moves nothing and reports no callbacks, but taps still emit
    // tapped.
    p.pager->setScrollEnabled(false);
    int taps = 0;
    QObject::connect(p.pager, &ScrollView::tapped, [&] { ++taps; });
    drag(p.pager, {250, 75}, {50, 75}, 4, 0.1);
    EXPECT_EQ(p.pager->contentOffset(), QPointF(0, 0));
    EXPECT_TRUE(p.recorder.log().isEmpty());
    tap(p.pager);
    EXPECT_EQ(taps, 1);
}

TEST(ScrollWheel, WheelScrollsWithinTheContentAndPagesAPagerByOne)
{
    QWidget window;
    window.resize(320, 480);
    auto *list = new ScrollView(QRectF(0, 0, 320, 400), &window);
    list->setContentSize({320, 500});
    // Sends one wheel event with only a vertical angle delta of dy at viewport point (50, 50),
    // then flushes.
    auto wheel = [](QWidget *w, int dy) {
        QWheelEvent e(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
        flush();
    };
    // One -120 notch scrolls the list 40 points down.
    wheel(list, -120);
    EXPECT_EQ(list->contentOffset().y(), 40);
    // Five more notches would reach 240; the 500-tall content in a 400 viewport caps the offset at
    // 100.
    for (int i = 0; i < 5; ++i)
        wheel(list, -120);
    EXPECT_EQ(list->contentOffset().y(), 100);  // the end

    Pager p;
    wheel(p.pager, -120);  // a sideways-only pager turns with the plain wheel
    EXPECT_EQ(p.pager->contentOffset(), QPointF(320, 0));
    // Reported as a drag that snaps.
    EXPECT_EQ(p.recorder.order(), (QStringList{"willBeginDragging", "didEndDragging(true)", "willBeginDecelerating",
                                              "scroll", "didEndDecelerating"}));
}

// The pager sits at the top of a full-window list whose content is 2000 tall; bouncing on the list
// is off.
TEST(ScrollNesting, VerticalDragOnASidewaysPagerMovesTheOuterList)
{
    QWidget window;
    window.resize(320, 480);
    auto *list = new ScrollView(QRectF(0, 0, 320, 480), &window);
    list->setContentSize({320, 2000});
    list->setBounces(false);
    auto *pager = new ScrollView(QRectF(0, 0, 320, 150));
    pager->setContentSize({960, 150});
    pager->setPagingEnabled(true);
    list->addSubview(pager);
    window.show();

    // A slow vertical swipe that starts on the pager must move only the outer list, by the 100
    // points the finger travelled.
    scrolltest::swipe(&window, {160, 140}, {160, 40}, 8, 4.0);
    EXPECT_EQ(pager->contentOffset(), QPointF(0, 0));
    EXPECT_NEAR(list->contentOffset().y(), 100, 1);

    // With the list scrolled up 100, the pager now spans window y -100 to 50, so y = 20 still
    // lands on it; this sideways flick turns the pager one page and leaves the list alone.
    scrolltest::swipe(&window, {250, 20}, {100, 20}, 4, 0.1);
    EXPECT_EQ(pager->contentOffset(), QPointF(320, 0));
    EXPECT_NEAR(list->contentOffset().y(), 100, 1);
}

TEST(ScrollDelegate, DestroyedDelegateIsNotCalled)
{
    QStringList log;
    Pager p;
    // The Recorder is a QObject, so the pager can see it destroyed; the shared log stays readable
    // after it is gone.
    auto *gone = new Recorder(&log);
    p.pager->setDelegate(gone);
    // From here the pager must neither call the deleted delegate nor keep a pointer to it.
    delete gone;
    drag(p.pager, {250, 75}, {150, 75}, 4, 0.1);
    p.pager->setContentOffset({0, 0}, true);
    flush();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(p.pager->delegate(), nullptr);
}

TEST(ScrollVisible, ScrollRectToVisibleMovesTheLeastAndStaysInTheContent)
{
    QWidget window;
    auto *list = new ScrollView(QRectF(0, 0, 100, 200), &window);
    list->setContentSize({100, 1000});
    // Viewport 200 tall, content 1000, so the offset runs 0 to 800. Rect y 300 to 350 lies below
    // the visible 0 to 200, so the offset moves just enough to bring 350 to the bottom: 350 - 200
    // = 150.
    list->scrollRectToVisible(QRectF(0, 300, 100, 50), false);
    EXPECT_EQ(list->contentOffset().y(), 150);  // bottom edge meets
    // Rect 100 to 150 is above the visible 150 to 350, so its top becomes the offset, 100.
    list->scrollRectToVisible(QRectF(0, 100, 100, 50), false);
    EXPECT_EQ(list->contentOffset().y(), 100);  // top edge meets
    // Showing 990 to 1040 would need 840, which is clamped to the 800 maximum.
    list->scrollRectToVisible(QRectF(0, 990, 100, 50), false);
    EXPECT_EQ(list->contentOffset().y(), 800);  // not past the end
}

TEST(ScrollTouches, WindowSystemEventsDragFromAButtonAndStillClickIt)
{
    // Through the window, as a real mouse arrives: Qt sends the moves to the
    // pressed button itself, and the list must still take the drag.
    Pager p;
    auto *button = new QPushButton("go");
    button->setGeometry(20, 20, 280, 110);
    p.pager->addSubview(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QWindow *window = p.window.windowHandle();
    ASSERT_NE(window, nullptr);
    // QTest can deliver events through the QWindow only once it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Points are window coordinates; the pager sits at the window origin, so x 250 falls on the
    // button, which spans x 20 to 300.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(250, 75));
    // Five moves to 230, 210, 190, 170 and 150, each 25 ms later on the virtual clock, so the drag
    // has a speed to flick with.
    for (int x = 230; x >= 150; x -= 20) {
        kit::Clock::advance(25);
        QTest::mouseMove(window, QPoint(x, 75));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 75));
    flush();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(p.pager->contentOffset(), QPointF(320, 0));
    EXPECT_EQ(p.recorder.order(), kDragThenDecelerate);

    // Back on page 0, a plain click at x 100 must reach the button, showing the drag left it
    // usable.
    p.pager->setContentOffset({0, 0});
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
    flush();
    EXPECT_EQ(clicks, 1);
}
