// The article grid: paging by request kind, its two cell kinds, layout rules
// and taps.
#include "CraftingStage.h"
#include "screen/TLFailureNote.h"
#include "article/TLCollectionTitleCell.h"
#include "article/TLCollectionViewCell.h"
#include "article/TLCollectionViewController.h"
#include "article/TLContentViewController.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QJsonDocument>

using kit::IndexPath;
using kit::testing::flush;

namespace {

// Replaces the sample articles with `count` of type id "6644".
void seedArticles(SampleServer &server, int count)
{
    // Clears the store first so the grid sees exactly count articles, with aids in order from
    // 5000; 23 articles give aids 5000 to 5022.
    server.store().articles.clear();
    for (int i = 0; i < count; ++i) {
        const QString aid = QString::number(5000 + i);
        server.store().articles.append(QJsonObject{{"aid", aid},
                                                   {"title", QStringLiteral("合成攻略%1").arg(i)},
                                                   {"shorttitle", QStringLiteral("攻略%1").arg(i)},
                                                   {"pubdate", "2016-07-01 10:00:00"},
                                                   {"typeid", "6644"}});
    }
}

// Returns a grid that has not been shown yet. Showing it through the stage is what starts its
// first request.
TLCollectionViewController *grid(const QString &id, int kind, int cellType = TLCollectionViewController::PictureCell)
{
    auto *g = new TLCollectionViewController;
    g->setTitleName(QStringLiteral("红石合成"));
    g->setRequestID(id);
    g->setPageRequestIDType(kind);
    g->setCollectionViewCellType(cellType);
    return g;
}

// Cells tall enough that the last of a first page is out of view until
// the grid scrolls (otherwise showing it asks for the next page at once).
TLCollectionViewController *tallGrid(const QString &id, int kind)
{
    TLCollectionViewController *g = grid(id, kind);
    g->setItemSize({80, 200});
    return g;
}

void scrollToEnd(TLCollectionViewController *g)
{
    // Jumping to the largest offset brings the last cell into view, which is what asks for the
    // next page. flush lets that request go out.
    kit::CollectionView *view = g->collectionView();
    view->setContentOffset(view->maxContentOffset());
    flush();
}

TEST(ArticleGrid, PagedByTypeIdAppendsPagesOfTenUntilNextIsZero)
{
    CraftingStage stage;
    seedArticles(*stage.server, 23);
    auto *g = tallGrid("6644", TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    // After the first page of ten, the page counter already points at page 2 and hasNext is 1.
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionViewData().size() == 10; }));
    EXPECT_EQ(g->currentPage(), 2);
    EXPECT_EQ(g->hasNext(), 1);
    // 23 articles in pages of ten arrive as 10, then 20, then 23, after which hasNext drops to 0.
    for (int expected : {20, 23}) {
        scrollToEnd(g);
        ASSERT_TRUE(stage.waitFor([g, expected] { return g->collectionViewData().size() == expected; }));
    }
    EXPECT_EQ(g->hasNext(), 0);
    EXPECT_EQ(g->collectionView()->numberOfItems(0), 23);
    // A further scroll after the last page must send nothing. That leaves exactly three requests,
    // pages 1 to 3, each with pageSize 10.
    scrollToEnd(g);
    ASSERT_TRUE(stage.idle());
    const QList<SampleRequest> asked = stage.requestsWith("typeid", "6644");
    ASSERT_EQ(asked.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asked.at(i).value("page"), QString::number(i + 1));
        EXPECT_EQ(asked.at(i).value("pageSize"), "10");
    }
    // The 23rd item has aid 5022, so the pages were appended in order with no repeats or gaps.
    EXPECT_EQ(g->collectionViewData().at(22).aid, "5022");
}

TEST(ArticleGrid, EmptyAnswerByKind)
{
    // Kinds 0 and 1 count an empty page as a page; kind 2 ignores it.
    struct Case {
        int kind;
        const char *match;
        int pageAfter;
    };
    // ByArcenumId queries by arcenumid and PagedByTypeId by typeid. The fault answers only the
    // matching query, with an empty list and next set to 1.
    const Case cases[] = {{TLCollectionViewController::ByArcenumId, "arcenumid=77", 2},
                          {TLCollectionViewController::PagedByTypeId, "typeid=77", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh stage for each case, so the request count starts at zero.
        CraftingStage stage;
        stage.server->setFault("/index.php", SampleFault::reply(R"({"data":[],"next":1})"), c.match);
        auto *g = grid("77", c.kind);
        stage.show(g);
        // Waits for the single request to finish. Afterwards ByArcenumId is on page 2 with hasNext
        // 1, while PagedByTypeId stays on page 1 with hasNext 0.
        ASSERT_TRUE(stage.waitFor([&] { return stage.server->requests().size() == 1 && !g->isLoading(); }));
        EXPECT_EQ(g->currentPage(), c.pageAfter);
        EXPECT_EQ(g->hasNext(), c.pageAfter == 2 ? 1 : 0);
        EXPECT_EQ(g->collectionView()->numberOfItems(0), 0);
    }
}

// The failure words on every profile the screens are pictured on.
class ArticleGridOnEachProfile : public kit::testing::OnEachProfile, public ::testing::Test {};

// Runs once for each profile that screenProfiles returns, named by profileName.
TEST_P(ArticleGridOnEachProfile, AFailedFirstPageSaysSoUntilAReloadWorks)
{
    CraftingStage stage(QString::fromLatin1(GetParam()));
    seedArticles(*stage.server, 12);
    stage.server->setFault("/index.php", SampleFault::of(SampleFault::ServerError), "typeid=6644");
    TLCollectionViewController *g = grid("6644", TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    // A server error on the first page must put a failure note over the collection view with the
    // expected wording.
    ASSERT_TRUE(stage.waitFor([g] { return TLFailureNote::shownOver(g->collectionView()) != nullptr; }));
    EXPECT_EQ(TLFailureNote::shownOver(g->collectionView())->text(), QStringLiteral("网络异常"));
    // The shot is taken while the note is showing, and cutText on the screen must return nothing
    // for this profile.
    stage.shot(QStringLiteral("ArticleGrid"), QStringLiteral("failed"));
    EXPECT_TRUE(kit::testing::cutText(stage.screen.get()).isEmpty());

    stage.server->clearFaults();
    // After the fault is cleared, a reload with true must bring the first page, starting at aid
    // 5000, and remove the note.
    g->loadDataWithID(QStringLiteral("6644"), true);
    // At least the first page: where its last cell shows, the second follows
    // at once, and may land within the same turn of the loop.
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionViewData().size() >= 10; }));
    EXPECT_EQ(g->collectionViewData().first().aid, "5000");
    EXPECT_EQ(TLFailureNote::shownOver(g->collectionView()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ArticleGridOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);

TEST(ArticleGrid, FailedPageIsAskedAgainOnTheNextScrollToTheEnd)
{
    CraftingStage stage;
    seedArticles(*stage.server, 23);
    // Only page 2 fails, so the first page loads, and the failed second page leaves the data at 10
    // and the counter at 2.
    stage.server->setFault("/index.php", SampleFault::of(SampleFault::ServerError), "typeid=6644&page=2");
    auto *g = tallGrid("6644", TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionViewData().size() == 10; }));
    scrollToEnd(g);
    ASSERT_TRUE(stage.waitFor([&] { return stage.countWith("page", "2") == 1 && !g->isLoading(); }));
    EXPECT_EQ(g->collectionViewData().size(), 10);
    EXPECT_EQ(g->currentPage(), 2);
    stage.server->clearFaults();
    // Going back to the top before scrolling to the end again gives the grid a new arrival at its
    // last cell. That arrival must ask for page 2 a second time, and this time it succeeds.
    g->collectionView()->setContentOffset({0, 0});
    flush();
    scrollToEnd(g);
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionViewData().size() == 20; }));
    EXPECT_EQ(stage.countWith("page", "2"), 2);
}

TEST(ArticleGrid, OnePageOnItsWayAtATimeAndReloadDropsTheOlderAnswer)
{
    CraftingStage stage;
    seedArticles(*stage.server, 23);
    // Every typeid answer is held back 300 ms, so both loadDataWithID calls come while the first
    // page is still on its way.
    stage.server->setFault("/index.php", SampleFault::delay(300), "typeid=6644");
    auto *g = tallGrid("6644", TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    ASSERT_TRUE(g->isLoading());
    // The non-reload call while loading sends nothing. The reload sends a second request, and only
    // one page's data is kept, so the grid ends with 10 items and page 2 next, not 20.
    g->loadDataWithID("6644", false);
    g->loadDataWithID("6644", true);
    ASSERT_TRUE(stage.waitFor([&] { return stage.countWith("typeid", "6644") == 2 && !g->isLoading(); }));
    ASSERT_TRUE(stage.idle());
    EXPECT_EQ(stage.countWith("typeid", "6644"), 2);
    EXPECT_EQ(g->collectionViewData().size(), 10);
    EXPECT_EQ(g->currentPage(), 2);
}

TEST(ArticleGrid, LayoutRules)
{
    // The default size is a quarter of the width by that plus 29. At 375 wide that is 93.75 by
    // 122.75, and at 320 an empty size gives 80 by 109.
    EXPECT_EQ(TLCollectionViewController::defaultItemSize(375), QSizeF(93.75, 122.75));
    EXPECT_EQ(TLCollectionViewController::effectiveItemSize({}, 320), QSizeF(80, 109));
    // A non-empty given size is used as it is.
    EXPECT_EQ(TLCollectionViewController::effectiveItemSize({100, 50}, 320), QSizeF(100, 50));
    struct Case {
        double given, used;
    };
    // Zero or negative spacing falls back to 16, while a positive value is kept.
    for (const Case &c : {Case{0, 16}, Case{-4, 16}, Case{10, 10}}) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(TLCollectionViewController::effectiveLineSpacing(c.given), c.used);
    }

    // On the iphone6 profile the shown layout must use the 93.75 by 122.75 default from above,
    // together with the set spacing and 12-point insets.
    CraftingStage stage("iphone6");
    auto *g = grid("6644", TLCollectionViewController::PagedByTypeId);
    g->setMinLineSpacing(10);
    stage.show(g);
    auto *layout = static_cast<kit::FlowLayout *>(g->collectionView()->collectionViewLayout());
    EXPECT_EQ(layout->itemSize(), QSizeF(93.75, 122.75));
    EXPECT_EQ(layout->minimumLineSpacing(), 10);
    EXPECT_EQ(layout->sectionInset(), (kit::EdgeInsets{12, 12, 12, 12}));
    EXPECT_EQ(g->title(), "红石合成");
    const QRectF page = g->view()->bounds();
    // The collection view sits 8 points in from each edge of the page, with 5-point rounded
    // corners that clip its content.
    EXPECT_EQ(kit::frameOf(g->collectionView()), page.adjusted(8, 8, -8, -8));
    EXPECT_EQ(g->collectionView()->cornerRadius(), 5);
    EXPECT_TRUE(g->collectionView()->clipsToBounds());
}

// Without setTitleName, showing the grid keeps the title that was set earlier.
TEST(ArticleGrid, UnsetTitleNameLeavesTheTitle)
{
    CraftingStage stage;
    auto *g = new TLCollectionViewController;
    g->setTitle("之前");
    g->setRequestID("6644");
    g->setPageRequestIDType(TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    EXPECT_EQ(g->title(), "之前");
}

TEST(ArticleGrid, PictureCellsShowShortTitleCoverAndVideoMarkByType)
{
    // Both picture kinds use the same cell class, and only VideoPictureCell shows the video mark.
    for (int type : {TLCollectionViewController::PictureCell, TLCollectionViewController::VideoPictureCell}) {
        SCOPED_TRACE(type);
        CraftingStage stage;
        seedArticles(*stage.server, 3);
        auto *g = grid("6644", TLCollectionViewController::PagedByTypeId, type);
        stage.show(g);
        ASSERT_TRUE(stage.waitFor([g] { return g->collectionView()->numberOfItems(0) == 3; }));
        flush();
        auto *cell = qobject_cast<TLCollectionViewCell *>(g->collectionView()->cellForItem(IndexPath::forItem(1, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->shortTitleLabel->text(), "攻略1");
        EXPECT_EQ(cell->showVideoIcon(), type == TLCollectionViewController::VideoPictureCell);
        EXPECT_EQ(cell->videoIcon->isHidden(), type != TLCollectionViewController::VideoPictureCell);
        // The cover comes from the sample picture host, so it is waited for rather than checked at
        // once.
        EXPECT_TRUE(stage.waitFor([cell] { return !cell->coverImageView->image().isNull(); }));
    }
}

TEST(ArticleGrid, TitleCellsShowShortTitleInTheLookOfTheirState)
{
    CraftingStage stage("iphone6");
    seedArticles(*stage.server, 3);
    auto *g = grid("6644", TLCollectionViewController::PagedByTypeId, TLCollectionViewController::TitleCell);
    stage.show(g);
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionView()->numberOfItems(0) == 3; }));
    flush();
    auto *cell = qobject_cast<TLCollectionTitleCell *>(g->collectionView()->cellForItem(IndexPath::forItem(2, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->title(), "攻略2");
    EXPECT_EQ(cell->titleLabel->text(), "攻略2");
    // The highlighted look swaps in other background and text colours, and unhighlighting restores
    // the normal background.
    EXPECT_EQ(cell->backView->backgroundColor(), QColor::fromRgbF(0.71, 0.53, 0.34));
    EXPECT_EQ(cell->titleLabel->textColor(), QColor::fromRgbF(1.0, 0.85, 0.42));
    EXPECT_EQ(cell->titleLabel->font().pixelSize(), 15);
    cell->setHighlighted(true);
    EXPECT_EQ(cell->backView->backgroundColor(), QColor::fromRgbF(0.95, 0.8, 0.6));
    EXPECT_EQ(cell->titleLabel->textColor(), QColor::fromRgbF(0.33, 0.02, 0.07));
    cell->setHighlighted(false);
    EXPECT_EQ(cell->backView->backgroundColor(), QColor::fromRgbF(0.71, 0.53, 0.34));

    struct Case {
        QSizeF screen;
        double size;
    };
    // 375 wide gives 15 and 414 gives 17, while the 320-wide phones and the 768-wide tablet get
    // 14.
    for (const Case &c : {Case{{320, 568}, 14}, Case{{375, 667}, 15}, Case{{414, 736}, 17}, Case{{768, 1024}, 14},
                          Case{{320, 480}, 14}})
        EXPECT_EQ(TLCollectionTitleCell::titleFontSize(c.screen), c.size) << c.screen.width();
}

TEST(ArticleGrid, TapOpensTheArticleOfTheCell)
{
    CraftingStage stage;
    seedArticles(*stage.server, 5);
    auto *g = grid("6644", TLCollectionViewController::PagedByTypeId);
    stage.show(g);
    ASSERT_TRUE(stage.waitFor([g] { return g->collectionView()->numberOfItems(0) == 5; }));
    flush();
    // Tapping the fourth cell must push an article screen with that article's aid, full title and
    // date. Its picture URL is built from the sample server's host and the aid.
    kit::testing::tap(g->collectionView()->cellForItem(IndexPath::forItem(3, 0)));
    auto *article = stage.topAs<TLContentViewController>();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, "5003");
    EXPECT_EQ(article->m_title, "合成攻略3");
    EXPECT_EQ(article->m_time, "2016-07-01 10:00:00");
    EXPECT_EQ(article->m_litpic, QStringLiteral("http://%1/pic/article/5003.jpg").arg(stage.server->hostAndPort()));
}

}  // namespace
