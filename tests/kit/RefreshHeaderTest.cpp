/*
 * Tests RefreshHeader on an empty, always-bouncing collection view (Board) and on a table view. It
 * covers starting by program and by pulling, the state and label text, and the content offset and
 * inset while refreshing. It also checks how endRefreshing brings the list back to rest. Board
 * counts how often the action runs. Most tests settle with flush(); the last turns off instant
 * animation and drives the clock with advance().
 */
#include "kit/Animation.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/RefreshHeader.h"
#include "kit/TableView.h"
#include "kit/testing/Harness.h"
#include "ScrollTestSupport.h"

#include <gtest/gtest.h>

using namespace kit;
using kit::testing::advance;
using kit::testing::flush;

namespace {

class NoItems : public QObject, public CollectionViewDataSource {
public:
    // No items, so only the header and the bounce are in play.
    int numberOfItems(CollectionView *, int) override { return 0; }
    CollectionViewCell *cellForItem(CollectionView *, const IndexPath &) override { return nullptr; }
};

// An empty list, as the board shows before its first reply.
struct Board {
    Board()
    {
        window.resize(320, 568);
        list = new CollectionView(QRectF(0, 0, 320, 568), new FlowLayout, &window);
        // Without this, an empty list would not scroll and could not be pulled.
        list->setAlwaysBounceVertical(true);
        list->setDataSource(&source);
        header = RefreshHeader::attach(list, [this] { ++actions; });
        window.show();
        flush();
    }
    QWidget window;
    NoItems source;
    CollectionView *list;
    RefreshHeader *header;
    int actions = 0;
};

}  // namespace

TEST(RefreshHeader, BeginByTheProgramRunsTheActionAndShowsTheHeaderUntilEnd)
{
    Board b;
    EXPECT_EQ(b.header->text(), "下拉刷新");
    b.header->beginRefreshing();
    flush();
    EXPECT_EQ(b.actions, 1);
    EXPECT_TRUE(b.header->isRefreshing());
    EXPECT_EQ(b.header->text(), "正在刷新...");
    // An offset of -kHeight scrolls the content down by one header height, so the header shows at
    // the top of the list.
    EXPECT_EQ(b.list->contentOffset().y(), -RefreshHeader::kHeight);
    EXPECT_EQ(frameOf(b.header), QRectF(0, 0, 320, RefreshHeader::kHeight));

    // The action count stays at 1 because the header is already refreshing.
    b.header->beginRefreshing();  // already running: no second request
    EXPECT_EQ(b.actions, 1);

    b.header->endRefreshing();
    flush();
    EXPECT_FALSE(b.header->isRefreshing());
    EXPECT_EQ(b.header->text(), "下拉刷新");
    EXPECT_EQ(b.list->contentOffset().y(), 0);
    EXPECT_EQ(b.list->contentInset().top, 0);
    EXPECT_LE(frameOf(b.header).bottom(), 0);  // out of sight above the list
    // A second end while idle leaves the inset at zero rather than shrinking it again.
    b.header->endRefreshing();
    EXPECT_EQ(b.list->contentInset().top, 0);
}

TEST(RefreshHeader, PullPastTheThresholdRefreshesAShortPullDoesNot)
{
    Board b;
    // Half speed past the edge: 100 points of finger pull the content 50.
    scrolltest::swipe(&b.window, {160, 100}, {160, 200}, 8, 1.0);
    EXPECT_EQ(b.actions, 0);
    EXPECT_EQ(b.list->contentOffset().y(), 0);

    scrolltest::Finger finger(&b.window, {160, 100});
    // The finger goes from y 100 to 300 in 20-point steps and stays down, so the header must show
    // Pulling before any release.
    for (int y = 120; y <= 300; y += 20)
        finger.moveTo({160, double(y)});
    EXPECT_EQ(b.header->state(), RefreshHeader::State::Pulling);
    EXPECT_EQ(b.header->text(), "松开刷新");
    EXPECT_EQ(b.actions, 0);
    finger.lift();
    EXPECT_EQ(b.actions, 1);
    EXPECT_TRUE(b.header->isRefreshing());
    EXPECT_EQ(b.list->contentOffset().y(), -RefreshHeader::kHeight);  // settles on the header

    b.header->endRefreshing();
    flush();
    EXPECT_EQ(b.list->contentOffset().y(), 0);
}

TEST(RefreshHeader, PullingBackBeforeLettingGoCancels)
{
    Board b;
    scrolltest::Finger finger(&b.window, {160, 100});
    for (int y = 120; y <= 300; y += 20)
        finger.moveTo({160, double(y)});
    ASSERT_EQ(b.header->state(), RefreshHeader::State::Pulling);
    // Still pressed, the finger moves back up to y 160, which returns the state to Idle, so
    // lifting starts nothing.
    for (int y = 280; y >= 160; y -= 20)
        finger.moveTo({160, double(y)});
    EXPECT_EQ(b.header->state(), RefreshHeader::State::Idle);
    finger.lift();
    EXPECT_EQ(b.actions, 0);
}

TEST(RefreshHeader, ActionThatEndsAtOnceLeavesTheListAtRest)
{
    QWidget window;
    window.resize(320, 480);
    auto *table = new TableView(QRectF(0, 0, 320, 480), TableView::Style::Plain, &window);
    RefreshHeader *header = nullptr;
    int actions = 0;
    // header is captured by reference. It is assigned by attach before beginRefreshing can run the
    // action.
    header = RefreshHeader::attach(table, [&] {
        ++actions;
        header->endRefreshing();
    });
    header->beginRefreshing();
    flush();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_EQ(table->contentInset().top, 0);
    EXPECT_EQ(table->contentOffset().y(), 0);
}

TEST(RefreshHeader, SpinsOnTheClockWhileRefreshing)
{
    // Real animation, so the offset only settles after advance(1).
    Animation::setInstant(false);
    Board b;
    b.header->beginRefreshing();
    advance(1);
    EXPECT_EQ(b.list->contentOffset().y(), -RefreshHeader::kHeight);
    const QImage a = b.header->grab().toImage();
    advance(0.1);
    // Two grabs 0.1 s apart must differ, which shows the spinner moves on the clock while
    // refreshing.
    EXPECT_NE(b.header->grab().toImage(), a);
    b.header->endRefreshing();
    advance(1);
    EXPECT_EQ(b.list->contentOffset().y(), 0);
}
