/*
 * Tests PageViewController against a three-page source that also serves as its delegate. SetUp
 * shows page p0 on a stage and clears the log. Each test then swipes or sets pages and checks four
 * things: which page is shown, which views are loaded, the order of Recorder appearance calls in
 * the shared log, and the delegate's finish reports. Each Recorder writes "name.event" lines into
 * `log`. Because SetUp clears the log after the first page appears, a test sees only the calls it
 * caused. swipe() drags across the middle of the page view and flushes before any check.
 */
#include "ControllerTestSupport.h"

#include "kit/PageViewController.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace kit;
using kit::test::Recorder;
using kit::test::Stage;
using kit::testing::drag;
using kit::testing::flush;

namespace {

// Pages from a fixed list, no wrap at either end.
class Pages : public QObject, public PageViewDataSource, public PageViewDelegate {
public:
    // The controllers here are Recorders parented to pvc, not owned by this list; the list order
    // is the page order.
    QList<ViewController *> pages;
    struct Finish {
        QList<ViewController *> previous;
        bool completed;
    };
    // Each didFinishAnimating call is appended in order, keeping the pages shown before the turn
    // and whether the turn completed.
    QList<Finish> finishes;

    ViewController *pageBefore(PageViewController *, ViewController *page) override
    {
        // indexOf gives -1 for an unknown page, so both an unknown page and the first page (i ==
        // 0) get nullptr, which means no wrap backwards.
        const int i = pages.indexOf(page);
        return i > 0 ? pages.at(i - 1) : nullptr;
    }
    ViewController *pageAfter(PageViewController *, ViewController *page) override
    {
        const int i = pages.indexOf(page);
        // With three pages, index 2 gives i + 1 == 3 == size, so the last page has no page after
        // it.
        return i >= 0 && i + 1 < pages.size() ? pages.at(i + 1) : nullptr;
    }
    void didFinishAnimating(PageViewController *, bool, const QList<ViewController *> &previous,
                            bool completed) override
    {
        finishes.append({previous, completed});
    }
};

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pvc = new PageViewController;
        for (const char *n : {"p0", "p1", "p2"})
            pages.pages.append(new Recorder(QString::fromLatin1(n), &log, pvc));
        pvc->setDataSource(&pages);
        pvc->setDelegate(&pages);
        // The first page is set without animation before the stage shows the controller, so only
        // p0's view loads in SetUp.
        pvc->setViewControllers({page(0)}, PageViewController::Direction::Forward, false);
        stage.show(pvc);
        log.clear();
    }
    Recorder *page(int i) { return static_cast<Recorder *>(pages.pages.at(i)); }
    Recorder *shown() { return static_cast<Recorder *>(pvc->viewControllers().value(0)); }
    // A horizontal swipe across the middle of the page view.
    void swipe(double dx, double seconds = 0.25)
    {
        const double y = pvc->view()->height() / 2;
        // A leftward swipe starts 20 points from the right edge and a rightward one 20 from the
        // left. For example, on a 320-wide view, dx -250 drags from x 300 to x 50.
        const double x = dx < 0 ? pvc->view()->width() - 20 : 20;
        // The drag is split into 8 moves spread over `seconds`, so the same distance can be made a
        // slow drag or a quick flick.
        drag(pvc->view(), QPointF(x, y), QPointF(x + dx, y), 8, seconds);
        flush();
    }

    QStringList log;
    Pages pages;
    Stage stage;
    PageViewController *pvc = nullptr;
};

}  // namespace

TEST_F(PageViewTest, PagesLoadWhenFirstShown)
{
    EXPECT_TRUE(page(0)->isViewLoaded());
    EXPECT_FALSE(page(1)->isViewLoaded());
    EXPECT_FALSE(page(2)->isViewLoaded());
    EXPECT_EQ(page(0)->view()->frame(), pvc->view()->bounds());
    pvc->setViewControllers({page(2)}, PageViewController::Direction::Forward, true);
    flush();
    EXPECT_FALSE(page(1)->isViewLoaded());
    EXPECT_EQ(shown(), page(2));
    EXPECT_EQ(log, (QStringList{"p2.didLoad", "p0.willDisappear", "p2.willAppear", "p0.didDisappear",
                                "p2.didAppear"}));
    EXPECT_FALSE(page(0)->view()->isVisible());
    // Pages set by the program are not reported to the delegate.
    EXPECT_TRUE(pages.finishes.isEmpty());
    // Each page finds the containers above through its parent.
    EXPECT_EQ(page(2)->parentViewController(), pvc);
}

TEST_F(PageViewTest, SwipesMoveToNeighboursWithoutWrapping)
{
    struct Step {
        const char *name;
        double dx;
        double seconds;
        int expected;     // page shown afterwards
        int finishes;     // delegate calls so far
        bool completed;   // of the last call
    };
    // The steps run in order on the state each previous step leaves. A swipe past either end makes
    // no delegate call, so the count stays put. A 40-point drag over 2 s is reported as not
    // completed, while a 60-point flick in 0.1 s turns the page.
    const QList<Step> steps = {
        {"towards the page before the first", 250, 0.25, 0, 0, false},
        {"long swipe forward", -250, 0.25, 1, 1, true},
        {"forward again", -250, 0.25, 2, 2, true},
        {"past the last page", -250, 0.25, 2, 2, true},
        {"short slow swipe back is abandoned", 40, 2.0, 2, 3, false},
        {"short quick flick back turns the page", 60, 0.1, 1, 4, true},
        {"back to the first", 250, 0.25, 0, 5, true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        swipe(s.dx, s.seconds);
        EXPECT_EQ(shown(), page(s.expected));
        // An ASSERT, so a wrong count stops the loop before last() is read on a list that may be
        // empty.
        ASSERT_EQ(pages.finishes.size(), s.finishes);
        if (s.finishes > 0) {
            EXPECT_EQ(pages.finishes.last().completed, s.completed);
        }
        EXPECT_EQ(shown()->view()->frame(), pvc->view()->bounds());
        EXPECT_TRUE(shown()->view()->isVisible());
    }
}

TEST_F(PageViewTest, CompletedAndAbandonedSwipesSendTheirCalls)
{
    swipe(-250);
    EXPECT_EQ(log, (QStringList{"p1.didLoad", "p0.willDisappear", "p1.willAppear", "p0.didDisappear",
                                "p1.didAppear"}));
    ASSERT_EQ(pages.finishes.size(), 1);
    EXPECT_EQ(pages.finishes[0].previous, QList<ViewController *>{page(0)});
    EXPECT_FALSE(page(0)->view()->isVisible());

    log.clear();
    // A short, slow forward drag starts bringing p2 in and then reverses it. The log shows p2
    // appearing and then disappearing, while p1 appears again.
    swipe(-30, 2.0);
    EXPECT_EQ(shown(), page(1));
    EXPECT_EQ(log, (QStringList{"p2.didLoad", "p1.willDisappear", "p2.willAppear", "p2.willDisappear",
                                "p1.willAppear", "p1.didAppear", "p2.didDisappear"}));
    ASSERT_EQ(pages.finishes.size(), 2);
    EXPECT_FALSE(pages.finishes[1].completed);
    EXPECT_EQ(pages.finishes[1].previous, QList<ViewController *>{page(1)});
    EXPECT_FALSE(page(2)->view()->isVisible());
}

TEST_F(PageViewTest, ASwipeDoesNotClickTheButtonItStartsOn)
{
    int clicks = 0;
    auto *button = new QPushButton(QStringLiteral("按钮"), page(0)->view());
    button->setGeometry(0, 0, int(pvc->view()->width()), int(pvc->view()->height()));
    button->show();
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    kit::testing::tap(button);
    EXPECT_EQ(clicks, 1);
    const double y = pvc->view()->height() / 2;
    // The drag starts on a button that covers the whole page. Its tap counted once, but the drag
    // must turn the page without a second click.
    drag(button, QPointF(300, y), QPointF(50, y));
    flush();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(), page(1));
}

TEST_F(PageViewTest, GoneDataSourceAndDelegateAreNotCalled)
{
    // The source is deleted right after it is installed. The controller is expected to drop both
    // references and not turn the page.
    auto *source = new Pages;
    source->pages = pages.pages;
    pvc->setDataSource(source);
    pvc->setDelegate(source);
    delete source;
    swipe(-250);
    EXPECT_EQ(shown(), page(0));
    EXPECT_EQ(pvc->dataSource(), nullptr);
    EXPECT_EQ(pvc->delegate(), nullptr);
}
