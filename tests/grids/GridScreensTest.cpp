/*
 * Checks the four title-grid screens against the sample server: what list request each sends, how
 * it pages, how it reports failures, and what a tap opens. Small factories build each screen with
 * its title and request id. GridScreen pairs a factory with accessors for that screen's paging and
 * collection view, so one test body can loop over all four. Each test builds a fresh GridStage for
 * a device profile and sets any server faults before show(). It then waits for the paging to go
 * idle, or for a runUntil condition, before reading the stage's list requests and the screen's
 * rows.
 */
#include "GridStage.h"
#include "screen/TLFailureNote.h"
#include "article/TLChooseCollectionViewController.h"
#include "article/TLChooseViewController.h"
#include "article/TLContentViewController.h"
#include "article/TLMyViewController.h"
#include "article/TLViewController.h"
#include "common/ConsoleLog.h"
#include "kit/Button.h"
#include "article/TLNormalTableViewViewController.h"
#include "kit/Animation.h"
#include "kit/BarButtonItem.h"
#include "kit/CollectionView.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"

#include <QLineEdit>
#include <functional>

using kit::IndexPath;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// The kind selects which list request the screen sends. The tests use ByArcenum, Carousel and
// ByWeight, and expect kind 3 to send nothing at all.
TLViewController *generalGrid(int kind, const QString &id)
{
    auto *vc = new TLViewController;
    vc->setTitleName(QStringLiteral("攻略"));
    vc->setRequestID(id);
    vc->setPageRequestIDType(kind);
    return vc;
}

// The framed grid takes no kind, and its first request carries no order key.
TLChooseViewController *framedGrid(const QString &id)
{
    auto *vc = new TLChooseViewController;
    vc->setTitleName(QStringLiteral("阵容"));
    vc->setRequestID(id);
    return vc;
}

// The left id is the one requested when the screen is shown; the right id is requested only after
// the right button is tapped. The style goes to setCollectionViewType, and 0 is the default.
TLChooseCollectionViewController *switchGrid(const QString &left, const QString &right, int style = 0)
{
    auto *vc = new TLChooseCollectionViewController;
    vc->setTitleName(QStringLiteral("闯关"));
    vc->setRequestIDArray({left, right});
    vc->setCollectionViewType(style);
    return vc;
}

TLMyViewController *plateGrid(const QString &id)
{
    auto *vc = new TLMyViewController;
    vc->setTitleName(QStringLiteral("视频"));
    vc->setRequestID(id);
    return vc;
}

// One of the four screens, made fresh, with its paging and grid.
struct GridScreen {
    // Printed through SCOPED_TRACE, so a failure inside a loop over the screens names the screen.
    const char *name;
    // Builds a new, unshown controller for the given type id; the test hands it to stage.show().
    std::function<kit::ViewController *(const QString &typeId)> make;
    // Casts back to the concrete class to reach its paging. The returned reference is read only
    // while the controller is alive.
    std::function<const TLTitleGridPaging &(kit::ViewController *)> paging;
    std::function<kit::CollectionView *(kit::ViewController *)> grid;
};

// The order is relied on elsewhere: other tests pick screens by index, with 0 the weight-ordered
// general grid, 1 framed, 2 switch and 3 plate.
QList<GridScreen> typeIdScreens()
{
    return {
        {"general grid, weight order", [](const QString &id) { return generalGrid(TLViewController::ByWeight, id); },
         [](kit::ViewController *vc) -> const TLTitleGridPaging & {
             return qobject_cast<TLViewController *>(vc)->paging();
         },
         [](kit::ViewController *vc) { return qobject_cast<TLViewController *>(vc)->collectionView(); }},
        {"framed grid", [](const QString &id) { return framedGrid(id); },
         [](kit::ViewController *vc) -> const TLTitleGridPaging & {
             return qobject_cast<TLChooseViewController *>(vc)->paging();
         },
         [](kit::ViewController *vc) { return qobject_cast<TLChooseViewController *>(vc)->collectionView(); }},
        {"switch grid", [](const QString &id) { return switchGrid(id, QStringLiteral("31394")); },
         [](kit::ViewController *vc) -> const TLTitleGridPaging & {
             return qobject_cast<TLChooseCollectionViewController *>(vc)->paging();
         },
         [](kit::ViewController *vc) {
             return qobject_cast<TLChooseCollectionViewController *>(vc)->collectionView();
         }},
        {"plate grid", [](const QString &id) { return plateGrid(id); },
         [](kit::ViewController *vc) -> const TLTitleGridPaging & {
             return qobject_cast<TLMyViewController *>(vc)->paging();
         },
         [](kit::ViewController *vc) { return qobject_cast<TLMyViewController *>(vc)->collectionView(); }},
    };
}

}  // namespace

// For each kind, the first list request must hold exactly the listed values. A null QString in the
// map means the key must be absent. An empty but non-null string would instead be compared as a
// value.
TEST(GeneralGrid, EachRequestKindAsksItsOwnList)
{
    struct Case {
        int kind;
        QString id;
        QMap<QString, QString> sent;  // a null value: the key is not sent
    };
    const Case cases[] = {
        {TLViewController::ByArcenum, QStringLiteral("5263"),
         {{"arcenumid", "5263"}, {"page", "1"}, {"pageSize", QString()}, {"order", QString()}}},
        {TLViewController::Carousel, QStringLiteral("31323"),
         {{"typeid", "31323"}, {"flag", "p"}, {"page", QString()}, {"pageSize", QString()}}},
        {TLViewController::ByWeight, QStringLiteral("31323"),
         {{"typeid", "31323"}, {"order", "weight"}, {"pageSize", "10"}, {"page", "1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh stage per case keeps one case's requests out of the next case's listRequests().
        GridStage stage(QStringLiteral("iphone5"));
        auto *vc = generalGrid(c.kind, c.id);
        stage.show(vc);
        // Waiting on this screen's paging makes sure the first request has gone out and its reply
        // was taken or failed.
        ASSERT_TRUE(GridStage::idle(vc->paging()));
        const QList<SampleRequest> sent = stage.listRequests();
        ASSERT_FALSE(sent.isEmpty());
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            if (it.value().isNull())
                EXPECT_FALSE(sent.first().has(it.key()));
            else
                EXPECT_EQ(sent.first().value(it.key()), it.value());
        }
        // Every sending kind must also have put rows into dataArray from its reply.
        EXPECT_FALSE(vc->dataArray().isEmpty());
    }

    // Any other kind asks nothing.
    GridStage stage(QStringLiteral("iphone5"));
    // 3 is not one of the kinds tested above, so it must send no request and leave the paging not
    // loading.
    auto *vc = generalGrid(3, QStringLiteral("31323"));
    stage.show(vc);
    // The no-argument overload waits on the stage as a whole rather than on one paging, since no
    // request is ever out here.
    ASSERT_TRUE(GridStage::idle());
    EXPECT_TRUE(stage.listRequests().isEmpty());
    EXPECT_FALSE(vc->paging().isLoading());
}

TEST(GeneralGrid, PagesThroughTheWeightOrderedListOncePerPage)
{
    GridStage stage(QStringLiteral("iphone5"));
    // Aids run from 5000 to 5024, and addArticles gives article i weight i.
    stage.addArticles(QStringLiteral("9100"), 25, 5000);
    auto *vc = generalGrid(TLViewController::ByWeight, QStringLiteral("9100"));
    stage.show(vc);
    // Every title fits on the screen, so each page shows its last item and
    // asks the next until the server says there is no more.
    ASSERT_TRUE(kit::testing::runUntil([&] { return vc->dataArray().size() == 25 && !vc->paging().isLoading(); }));
    ASSERT_TRUE(GridStage::idle());

    QStringList pages;
    for (const SampleRequest &r : stage.listRequests()) {
        EXPECT_EQ(r.value(QStringLiteral("typeid")), QStringLiteral("9100"));
        EXPECT_EQ(r.value(QStringLiteral("pageSize")), QStringLiteral("10"));
        pages.append(r.value(QStringLiteral("page")));
    }
    // One request per page and no repeats: page 1, then 2, then 3.
    EXPECT_EQ(pages, QStringList({"1", "2", "3"}));
    // Heaviest first: the last added comes first.
    QStringList expected = aidRange(5000, 25);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(aidsOf(vc->dataArray()), expected);
    // After three taken pages the paging points at page 4, and a next of 0 stops further asks.
    EXPECT_EQ(vc->paging().page(), 4);
    EXPECT_EQ(vc->paging().next(), 0);
    EXPECT_EQ(vc->collectionView()->numberOfItems(0), 25);
}

TEST(GeneralGrid, AReloadDropsTheReplyOfTheEarlierLoad)
{
    GridStage stage(QStringLiteral("iphone5"));
    stage.addArticles(QStringLiteral("9101"), 6, 6000);
    // Only requests for typeid 9101 are delayed, so the first load is still out when the reload
    // starts.
    stage.server->setFault(QStringLiteral("/index.php"), SampleFault::delay(400), QStringLiteral("typeid=9101"));
    auto *vc = generalGrid(TLViewController::ByWeight, QStringLiteral("9101"));
    stage.show(vc);
    // The reload must happen while exactly one request is out.
    ASSERT_TRUE(stage.waitFor([&] { return stage.listRequests().size() == 1; }));
    // The reload with true must empty dataArray at once, before any reply arrives.
    vc->loadDataWithID(QStringLiteral("9101"), true);
    EXPECT_TRUE(vc->dataArray().isEmpty());
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    ASSERT_TRUE(GridStage::idle());
    // One request from the first load and one from the reload.
    EXPECT_EQ(stage.listRequests().size(), 2);
    EXPECT_EQ(vc->dataArray().size(), 6) << "both replies of page 1 were appended";
    // A single taken page leaves the paging on page 2.
    EXPECT_EQ(vc->paging().page(), 2);
}

// Every screen gets the same empty reply, {"data":[],"next":1}, and the cases differ only in
// whether that reply moves the paging.
TEST(GridPaging, EmptyRepliesCountOnlyWhereAnyArrayDoes)
{
    struct Case {
        const char *name;
        std::function<kit::ViewController *()> make;
        std::function<const TLTitleGridPaging &(kit::ViewController *)> paging;
        // The page and next values expected after the empty reply. The arcenum and carousel kinds
        // move to page 2 and take next 1, while the other screens stay on page 1 with next 0.
        int page, next;
    };
    const QString id = QStringLiteral("31323");
    // The arcenum and carousel kinds are not in typeIdScreens, so they get their own paging
    // accessor.
    auto general = [](kit::ViewController *vc) -> const TLTitleGridPaging & {
        return qobject_cast<TLViewController *>(vc)->paging();
    };
    const QList<GridScreen> screens = typeIdScreens();
    const Case cases[] = {
        {"arcenum list takes an empty page", [&] { return generalGrid(TLViewController::ByArcenum, id); }, general, 2, 1},
        {"carousel takes an empty page", [&] { return generalGrid(TLViewController::Carousel, id); }, general, 2, 1},
        {"weight list ignores it", [&] { return screens[0].make(id); }, screens[0].paging, 1, 0},
        {"framed grid ignores it", [&] { return screens[1].make(id); }, screens[1].paging, 1, 0},
        {"switch grid ignores it", [&] { return screens[2].make(id); }, screens[2].paging, 1, 0},
        {"plate grid keeps page and flag", [&] { return screens[3].make(id); }, screens[3].paging, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridStage stage(QStringLiteral("iphone5"));
        // No filter is given, so every request to /index.php gets this body.
        stage.server->setFault(QStringLiteral("/index.php"),
                               SampleFault::reply(R"({"data":[],"next":1})"));
        // The capture starts before show() so that log lines from the first load are seen.
        ConsoleLog::Capture console;
        kit::ViewController *vc = c.make();
        stage.show(vc);
        const TLTitleGridPaging &paging = c.paging(vc);
        ASSERT_TRUE(GridStage::idle(paging));
        ASSERT_TRUE(GridStage::idle());
        EXPECT_EQ(paging.page(), c.page);
        EXPECT_EQ(paging.next(), c.next);
        EXPECT_TRUE(paging.rows().isEmpty());
        // Even where next becomes 1, the empty page must not trigger a second request by itself.
        EXPECT_EQ(stage.listRequests().size(), 1);
        // An empty page must not log a row count of 0.
        EXPECT_FALSE(console.lines().contains(QStringLiteral("0")));
    }
}

TEST(GridPaging, PageSizeAndTypeIdOfEachScreen)
{
    struct Case {
        int screen;
        const char *pageSize;
    };
    // Screen indexes into typeIdScreens: 1 framed and 3 plate ask 10 per page, while 2 switch asks
    // 50.
    const Case cases[] = {{1, "10"}, {2, "50"}, {3, "10"}};
    const QList<GridScreen> screens = typeIdScreens();
    for (const Case &c : cases) {
        SCOPED_TRACE(screens[c.screen].name);
        GridStage stage(QStringLiteral("iphone5"));
        kit::ViewController *vc = screens[c.screen].make(QStringLiteral("35326"));
        stage.show(vc);
        ASSERT_TRUE(GridStage::idle(screens[c.screen].paging(vc)));
        const QList<SampleRequest> sent = stage.listRequests();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value(QStringLiteral("typeid")), QStringLiteral("35326"));
        EXPECT_EQ(sent.first().value(QStringLiteral("pageSize")), QString::fromLatin1(c.pageSize));
        EXPECT_EQ(sent.first().value(QStringLiteral("page")), QStringLiteral("1"));
        EXPECT_FALSE(sent.first().has(QStringLiteral("order")));
        // The first page for 35326 must hold exactly these six aids, in this order.
        EXPECT_EQ(aidsOf(screens[c.screen].paging(vc).rows()),
                  QStringList({"1017", "1018", "1019", "1020", "1021", "1022"}));
    }
}

// Every title grid whose first page fails says so over its empty grid.
TEST(GridPaging, AFailedFirstPageSaysSo)
{
    for (const GridScreen &screen : typeIdScreens()) {
        SCOPED_TRACE(screen.name);
        GridStage stage(QStringLiteral("iphone4"));
        // Only the list request, matched by a=lists, fails with a server error.
        stage.server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError),
                               QStringLiteral("a=lists"));
        kit::ViewController *vc = screen.make(QStringLiteral("35326"));
        stage.show(vc);
        ASSERT_TRUE(GridStage::idle(screen.paging(vc)));
        // The failure note is looked up over this screen's own collection view. Its absence fails
        // the case.
        TLFailureNote *note = TLFailureNote::shownOver(screen.grid(vc));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QStringLiteral("网络异常"));
        EXPECT_TRUE(screen.paging(vc).rows().isEmpty());
    }
}

TEST(GridPaging, ANextPageIsAskedOnceWhileItIsOut)
{
    GridStage stage(QStringLiteral("iphone5"));
    stage.addArticles(QStringLiteral("9102"), 15, 7000);
    // Page 2 is slow to come.
    stage.server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("page=2"));
    auto *vc = framedGrid(QStringLiteral("9102"));
    stage.show(vc);
    // The framed grid's first page holds 10 rows, aids 7000 to 7009.
    ASSERT_TRUE(kit::testing::runUntil([&] { return vc->dataArray().size() == 10; }));
    // Item 9 is the last row of page 1, and displaying it is what asks for the next page.
    const IndexPath last = IndexPath::forItem(9, 0);
    // Three displays while page 2 is out must still produce only one page 2 request.
    for (int i = 0; i < 3; ++i)
        vc->willDisplayCell(vc->collectionView(), nullptr, last);
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    ASSERT_TRUE(GridStage::idle());
    EXPECT_EQ(stage.listRequests().size(), 2);
    EXPECT_EQ(aidsOf(vc->dataArray()), aidRange(7000, 15));
    // Page 2 brings only 5 of the 15 rows, which leaves next at 0.
    EXPECT_EQ(vc->paging().next(), 0);
    // Nothing more to ask.
    vc->willDisplayCell(vc->collectionView(), nullptr, IndexPath::forItem(14, 0));
    ASSERT_TRUE(GridStage::idle());
    EXPECT_EQ(stage.listRequests().size(), 2);
}

TEST(PlateGrid, ConsoleTellsRowCountsAndFailures)
{
    GridStage stage(QStringLiteral("iphone5"));
    stage.addArticles(QStringLiteral("9103"), 14, 8000);
    // Page 1 arrives normally, and the page 2 connection is dropped.
    stage.server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::DropConnection),
                           QStringLiteral("page=2"));
    ConsoleLog::Capture console;
    auto *vc = plateGrid(QStringLiteral("9103"));
    stage.show(vc);
    // The failure log line marks the point at which page 2 has failed.
    ASSERT_TRUE(kit::testing::runUntil([&] { return console.lines().contains(QStringLiteral("出错了")); }));
    ASSERT_TRUE(GridStage::idle());
    // The plate grid logs the row count of each taken page, here 10.
    EXPECT_TRUE(console.lines().contains(QStringLiteral("10")));
    EXPECT_EQ(vc->dataArray().size(), 10);
    // A failed page leaves page at 2 and next at 1, so the same page can be asked again.
    EXPECT_EQ(vc->paging().page(), 2) << "a failed page is asked again";
    EXPECT_EQ(vc->paging().next(), 1);

    // With the faults cleared, the retry of page 2 can succeed.
    stage.server->clearFaults();
    // Displaying the last row, item 9, retries page 2, and its 4 rows bring the total to 14.
    vc->willDisplayCell(vc->collectionView(), nullptr, IndexPath::forItem(9, 0));
    ASSERT_TRUE(kit::testing::runUntil([&] { return vc->dataArray().size() == 14; }));
    EXPECT_TRUE(console.lines().contains(QStringLiteral("14")));
    EXPECT_EQ(stage.server->lastRequest(QStringLiteral("/index.php")).value(QStringLiteral("page")),
              QStringLiteral("2"));
}

TEST(SwitchGrid, ButtonsSwitchTheListFromItsFirstPage)
{
    GridStage stage(QStringLiteral("iphone5"));
    // The left list holds 120 rows, enough for three pages of 50. The right list holds 7.
    stage.addArticles(QStringLiteral("9200"), 120, 10000);
    stage.addArticles(QStringLiteral("9201"), 7, 20000);
    auto *vc = switchGrid(QStringLiteral("9200"), QStringLiteral("9201"));
    stage.show(vc);
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    EXPECT_TRUE(vc->leftButton()->isSelected());
    EXPECT_FALSE(vc->rightButton()->isSelected());
    EXPECT_EQ(vc->currentRequestID(), QStringLiteral("9200"));
    // The switch grid's first page holds 50 rows.
    EXPECT_EQ(vc->dataArray().size(), 50);

    // Scroll the left list on to its third page.
    for (int rows : {100, 120}) {
        vc->willDisplayCell(vc->collectionView(), nullptr, IndexPath::forItem(int(vc->dataArray().size()) - 1, 0));
        ASSERT_TRUE(kit::testing::runUntil([&] { return vc->dataArray().size() == rows; }));
    }
    EXPECT_EQ(stage.server->lastRequest(QStringLiteral("/index.php")).value(QStringLiteral("page")),
              QStringLiteral("3"));

    // The tap switches the selection and restarts the right list at page 1.
    tap(vc->rightButton());
    EXPECT_FALSE(vc->leftButton()->isSelected());
    EXPECT_TRUE(vc->rightButton()->isSelected());
    // The grid follows the rows at once: empty, or already the right list.
    EXPECT_EQ(vc->collectionView()->numberOfItems(0), vc->dataArray().size())
        << "the left titles stay under the right button";
    EXPECT_TRUE(vc->dataArray().isEmpty() || aidsOf(vc->dataArray()) == aidRange(20000, 7));
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    const SampleRequest sent = stage.server->lastRequest(QStringLiteral("/index.php"));
    EXPECT_EQ(sent.value(QStringLiteral("typeid")), QStringLiteral("9201"));
    EXPECT_EQ(sent.value(QStringLiteral("page")), QStringLiteral("1"));
    // The right list also asks for 50 rows per page.
    EXPECT_EQ(sent.value(QStringLiteral("pageSize")), QStringLiteral("50"));
    EXPECT_EQ(aidsOf(vc->dataArray()), aidRange(20000, 7));
    EXPECT_EQ(vc->collectionView()->numberOfItems(0), 7);

    // Switching back reloads the left list from page 1, so only its first 50 rows return, not the
    // 120 loaded before.
    tap(vc->leftButton());
    EXPECT_TRUE(vc->leftButton()->isSelected());
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    EXPECT_EQ(aidsOf(vc->dataArray()), aidRange(10000, 50));
}

TEST(SwitchGrid, ALateReplyOfTheOtherTypeIdIsDropped)
{
    GridStage stage(QStringLiteral("iphone5"));
    stage.addArticles(QStringLiteral("9202"), 5, 30000);
    stage.addArticles(QStringLiteral("9203"), 4, 31000);
    // Only the left list's requests are delayed, so its reply arrives after the switch.
    stage.server->setFault(QStringLiteral("/index.php"), SampleFault::delay(400), QStringLiteral("typeid=9202"));
    auto *vc = switchGrid(QStringLiteral("9202"), QStringLiteral("9203"));
    stage.show(vc);
    // The tap comes while the left request is still out.
    tap(vc->rightButton());
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    ASSERT_TRUE(GridStage::idle());
    // Both requests went out, yet only the right list's four rows may end up in dataArray.
    EXPECT_EQ(stage.listRequests().size(), 2);
    EXPECT_EQ(aidsOf(vc->dataArray()), aidRange(31000, 4));
    // Only the right list's page was taken, which leaves the paging on page 2.
    EXPECT_EQ(vc->paging().page(), 2);
}

TEST(GeneralGrid, SearchFieldAndItemOpenTheArticleSearch)
{
    GridStage stage(QStringLiteral("iphone5"));
    auto *vc = generalGrid(TLViewController::ByWeight, QStringLiteral("31323"));
    stage.show(vc);
    EXPECT_EQ(vc->navigationItem()->title(), QStringLiteral("攻略"));
    kit::SearchBar *first = vc->searchBar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(vc->navigationItem()->titleView(), first);
    // The bar narrows a field that does not fit between its items.
    EXPECT_EQ(first->frame().height(), 40);
    EXPECT_LE(first->frame().width(), 320 - 80);
    EXPECT_EQ(first->placeholder(), QStringLiteral("请输入搜索内容"));
    kit::BarButtonItem *item = vc->navigationItem()->rightBarButtonItem();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->view(), nullptr);
    EXPECT_EQ(kit::testing::textOf(item->view()), QStringLiteral("搜索"));

    // The screen on top must be the search screen, given the search title and the grid's own
    // request id.
    auto expectSearchOnTop = [&] {
        auto *search = stage.topAs<TLNormalTableViewViewController>();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->pageTitle(), QStringLiteral("搜索"));
        EXPECT_EQ(search->requestTypeID(), QStringLiteral("31323"));
    };

    // Animations run for real here: the search comes without one.
    kit::Animation::setInstant(false);
    tap(first->lineEdit());
    flush();
    expectSearchOnTop();
    EXPECT_EQ(stage.nav->viewControllers().size(), 2);
    EXPECT_EQ(kit::frameOf(stage.top()->view()).x(), 0) << "pushed with an animation";
    // Animations go back to instant so that the later steps are not timed.
    kit::Animation::setInstant(true);
    EXPECT_FALSE(first->isFirstResponder()) << "the field keeps the keyboard";

    // Popping without animation returns the grid to the top within one flush.
    stage.nav->pop(false);
    flush();
    ASSERT_EQ(stage.top(), vc);
    ASSERT_NE(vc->searchBar(), nullptr);
    // Each time the grid appears it builds a new search bar and installs it as the title view.
    EXPECT_NE(vc->searchBar(), first) << "each appearance brings a new field";
    EXPECT_EQ(vc->navigationItem()->titleView(), vc->searchBar());

    // The right bar item must lead to the same search screen as the field.
    tap(vc->navigationItem()->rightBarButtonItem()->view());
    flush();
    expectSearchOnTop();
}

TEST(GridTap, ATitleOpensItsArticle)
{
    for (const GridScreen &screen : typeIdScreens()) {
        SCOPED_TRACE(screen.name);
        // Rows for 31323 come from the sample store's own data, since no articles are added here.
        GridStage stage(QStringLiteral("iphone6"));
        kit::ViewController *vc = screen.make(QStringLiteral("31323"));
        stage.show(vc);
        const TLTitleGridPaging &paging = screen.paging(vc);
        // At least two rows are needed so that item 1 exists.
        ASSERT_TRUE(kit::testing::runUntil([&] { return paging.rows().size() >= 2; }));
        // The flush lays out cells so that cellForItem can return one.
        flush();
        kit::CollectionViewCell *cell = screen.grid(vc)->cellForItem(IndexPath::forItem(1, 0));
        ASSERT_NE(cell, nullptr);
        // The record is copied before the tap, and the opened article must carry its aid, title,
        // date and picture.
        const TLKorvashItem record = paging.rows().at(1);
        tap(cell);
        flush();
        auto *content = stage.topAs<TLContentViewController>();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->m_aid, record.aid);
        EXPECT_EQ(content->m_title, record.title);
        EXPECT_EQ(content->m_time, record.pubdate);
        EXPECT_EQ(content->m_litpic, record.litpic);
        // The time must be 19 characters, the full date and time rather than the date alone.
        EXPECT_EQ(content->m_time.size(), 19) << "the whole date and time";
        EXPECT_TRUE(content->m_litpic.startsWith(QStringLiteral("http://")));
    }
}

TEST(GridTap, OutsideTheRowsNothingOpens)
{
    GridStage stage(QStringLiteral("iphone5"));
    auto *vc = framedGrid(QStringLiteral("35326"));
    stage.show(vc);
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    // Index size lies one past the last row and -1 lies before the first. Neither may push a
    // screen.
    vc->didSelectItem(vc->collectionView(), IndexPath::forItem(int(vc->dataArray().size()), 0));
    vc->didSelectItem(vc->collectionView(), IndexPath::forItem(-1, 0));
    flush();
    // Nothing was pushed, so the grid is still on top.
    EXPECT_EQ(stage.top(), vc);
}

TEST(GridTap, TheArticleSlidesIn)
{
    GridStage stage(QStringLiteral("iphone5"));
    auto *vc = plateGrid(QStringLiteral("35326"));
    stage.show(vc);
    ASSERT_TRUE(GridStage::idle(vc->paging()));
    flush();
    kit::CollectionViewCell *cell = vc->collectionView()->cellForItem(IndexPath::forItem(0, 0));
    ASSERT_NE(cell, nullptr);
    kit::Animation::setInstant(false);
    tap(cell);
    flush();
    auto *content = stage.topAs<TLContentViewController>();
    ASSERT_NE(content, nullptr);
    // Right after the tap the article view has not yet reached x 0.
    EXPECT_GT(kit::frameOf(content->view()).x(), 0) << "pushed without an animation";
    // Moving the clock forward finishes the slide, which puts the view at x 0.
    kit::testing::advance(1);
    kit::Animation::setInstant(true);
    EXPECT_EQ(kit::frameOf(content->view()).x(), 0);
    // 1017 is the first row for 35326, the same first aid the page-size test expects.
    EXPECT_EQ(content->m_aid, QStringLiteral("1017"));
}
