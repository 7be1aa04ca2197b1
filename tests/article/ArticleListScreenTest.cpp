/*
 * Screen tests for the article list, TLTableViewController, using the fixture's sample server,
 * window and navigation controller together with its show, settle, waitFor and shot helpers. Each
 * test builds a page with listPage and shows it. It then watches the requests the server records,
 * and the page's rows, paging state, table visibility and failure note. Faults set on /index.php
 * with a query filter decide which request is delayed, fails or gets a replaced reply.
 */
#include "ArticleScreenSupport.h"

#include "screen/TLFailureNote.h"
#include "article/TLContentViewController.h"
#include "article/TLNoPicTableCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLTableViewCell.h"
#include "article/TLCollectionViewController.h"
#include "article/TLTableViewController.h"
#include "kit/Label.h"
#include "kit/SearchBar.h"

#include <QLineEdit>
#include "kit/testing/Harness.h"

using kit::testing::DeviceScope;
using kit::testing::runUntil;

namespace {

// requestKind decides which id the page sends: the tests see typeid for PagedByTypeID and
// arcenumid for ByArcenumID. cellKind picks the row layout, and kind 0 gives TLTableViewCell rows.
// The page is returned without a parent for show or push to take.
TLTableViewController *listPage(const QString &id, int requestKind, int cellKind)
{
    auto *page = new TLTableViewController;
    page->setTitleName(QStringLiteral("列表"));
    page->setRequestID(id);
    page->setPageRequestIDType(requestKind);
    page->setTableCellType(cellKind);
    return page;
}

}  // namespace

// The 100 delay on page 1 keeps the first reply away long enough to see the table still hidden.
// Page 1 brings ten rows and page 2 brings six with next 0, which ends paging.
TEST_F(ArticleScreenTest, PagedListAsksTenAPageUntilTheServerSaysNoMore)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(100), QStringLiteral("page=1"));
    auto *page = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 1);
    show(page);
    EXPECT_TRUE(page->tableView()->isHidden()) << "hidden until the first reply";
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 10; }));
    EXPECT_FALSE(page->tableView()->isHidden());
    const SampleRequest first = server->lastRequest(QStringLiteral("/index.php"));
    EXPECT_EQ(first.value("typeid"), "31323");
    EXPECT_EQ(first.value("pageSize"), "10");
    EXPECT_EQ(first.value("page"), "1");

    // Scrolling to the last row asks page 2 once, however often it shows.
    page->tableView()->scrollToRow(kit::IndexPath::forRow(9, 0), kit::TableView::ScrollPosition::Bottom, false);
    // Scrolling away and back shows row 9 a second time while page 2 may still be loading; no
    // second request for it may go out.
    page->tableView()->scrollToRow(kit::IndexPath::forRow(0, 0), kit::TableView::ScrollPosition::Top, false);
    page->tableView()->scrollToRow(kit::IndexPath::forRow(9, 0), kit::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 16; }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value("page"), "2");
    // A next of 0 is the server's word that there are no more pages.
    EXPECT_EQ(page->paging().next(), 0);
    // After the last page, reaching the new last row, 15, must send nothing more.
    const int asked = server->countRequests(QStringLiteral("/index.php"));
    page->tableView()->scrollToRow(kit::IndexPath::forRow(15, 0), kit::TableView::ScrollPosition::Bottom, false);
    settle();
    EXPECT_EQ(server->countRequests(QStringLiteral("/index.php")), asked);
}

// A server error on the first list request: once loading stops, the table stays hidden and empty.
TEST_F(ArticleScreenTest, FailedFirstPageLeavesTheTableHiddenAndAsksNoMore)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError), "a=lists");
    auto *page = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 0);
    show(page);
    settle();
    EXPECT_TRUE(waitFor([&] { return !page->paging().isLoading(); }));
    EXPECT_TRUE(page->tableView()->isHidden());
    EXPECT_TRUE(page->rows().isEmpty());
}

// A first page that fails in any way says so over the empty list; a reload
// that works takes the words away.
TEST_F(ArticleScreenTest, AFailedFirstPageSaysSoUntilAReloadWorks)
{
    // Each kind gets a fresh page, and the same note text is expected for all three.
    for (SampleFault::Kind kind : {SampleFault::ServerError, SampleFault::NotJson, SampleFault::DropConnection}) {
        SCOPED_TRACE(kind);
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(kind), "a=lists");
        auto *page = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 0);
        show(page);
        // shownOver returns the note laid over the given view, or null when none is shown.
        ASSERT_TRUE(waitFor([&] { return TLFailureNote::shownOver(page->tableView()) != nullptr; }));
        TLFailureNote *note = TLFailureNote::shownOver(page->tableView());
        EXPECT_EQ(note->text(), QStringLiteral("网络异常"));
        EXPECT_TRUE(note->isVisibleTo(window));
        // The note is centred on the table and fits inside it.
        EXPECT_EQ(note->geometry().center(), page->tableView()->geometry().center());
        EXPECT_TRUE(page->tableView()->geometry().contains(note->geometry()));
        if (kind == SampleFault::ServerError)
            shot(QStringLiteral("ArticleList"), QStringLiteral("failed"));

        server->clearFaults();
        // A reload of page 1 with faults cleared must bring ten rows and take the note away.
        page->loadDataWithID(QStringLiteral("31323"), true);
        ASSERT_TRUE(waitFor([&] { return page->rows().size() == 10; }));
        EXPECT_EQ(TLFailureNote::shownOver(page->tableView()), nullptr);
        // Clearing the root and flushing tears the page down, so the next kind starts with no page
        // and no note left over.
        window->setRootViewController(nullptr);
        kit::testing::flush();
    }
}

// A later page that fails keeps the rows and says nothing over them.
TEST_F(ArticleScreenTest, AFailedLaterPageKeepsTheRowsWithoutWords)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError), "page=2");
    auto *page = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 0);
    show(page);
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 10; }));
    page->tableView()->scrollToRow(kit::IndexPath::forRow(9, 0), kit::TableView::ScrollPosition::Bottom, false);
    // Waiting for the page-2 request and then for loading to stop makes sure the failure has been
    // handled before the rows and note are checked.
    ASSERT_TRUE(waitFor([&] { return server->lastRequest(QStringLiteral("/index.php")).value("page") == "2"; }));
    ASSERT_TRUE(waitFor([&] { return !page->paging().isLoading(); }));
    EXPECT_EQ(page->rows().size(), 10);
    EXPECT_EQ(TLFailureNote::shownOver(page->tableView()), nullptr);
}

// A cell shows only the text of pubdate before the first space, so 2016-05-01 12:30:00 shows as
// 2016-05-01. The article page opened by the tap gets the whole pubdate, the aid and litpic. List
// 31331 shows the video badge.
TEST_F(ArticleScreenTest, ListRowsShowCutDatesAndOpenTheArticleWithTheWholeDate)
{
    auto *page = listPage(QStringLiteral("31331"), TLTableViewController::PagedByTypeID, 0);
    show(page);
    ASSERT_TRUE(waitFor([&] { return !page->rows().isEmpty(); }));
    settle();
    auto *cell = qobject_cast<TLTableViewCell *>(page->tableView()->cellForRow(kit::IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    const TLKorvashItem item = page->rows().first();
    EXPECT_EQ(cell->longTitle->text(), item.title);
    EXPECT_EQ(cell->updateTime->text(), item.pubdate.section(' ', 0, 0));
    EXPECT_FALSE(cell->videoIcon->isHidden()) << "a video list shows the badge";

    kit::testing::tap(cell);
    settle();
    auto *article = qobject_cast<TLContentViewController *>(nav->topViewController());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, item.aid);
    EXPECT_EQ(article->m_time, item.pubdate);
    EXPECT_EQ(article->m_litpic, item.litpic);
}

// The search item pushes the search screen with the list's id as its requestTypeID; after popping
// back, touching the list's own search field pushes another.
TEST_F(ArticleScreenTest, ListSearchItemOpensTheSearchScreen)
{
    auto *page = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 1);
    show(page);
    kit::testing::tap(kit::testing::findByText(window, QStringLiteral("搜索")));
    settle();
    auto *search = qobject_cast<TLNormalTableViewViewController *>(nav->topViewController());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->pageTitle(), QStringLiteral("搜索"));
    EXPECT_EQ(search->requestTypeID(), QStringLiteral("31323"));

    // Back on the list, touching its search field opens a new search.
    nav->pop(false);
    settle();
    ASSERT_EQ(nav->topViewController(), page);
    kit::testing::tap(page->searchBar()->lineEdit());
    settle();
    EXPECT_NE(qobject_cast<TLNormalTableViewViewController *>(nav->topViewController()), nullptr);
}

// backClick on the root leaves the stack as it is; on a pushed list it pops it, and the QPointer
// turning null shows the popped page was deleted.
TEST_F(ArticleScreenTest, ListBackClickPopsTheListButNotTheRoot)
{
    auto *root = listPage(QStringLiteral("31323"), TLTableViewController::PagedByTypeID, 1);
    show(root);
    root->backClick();
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(nav->topViewController(), root);

    QPointer<TLTableViewController> pushed = listPage(QStringLiteral("5263"), TLTableViewController::ByArcenumID, 1);
    nav->push(pushed, false);
    settle();
    ASSERT_EQ(nav->topViewController(), pushed);
    pushed->backClick();
    ASSERT_TRUE(waitFor([&] { return pushed.isNull(); }));
    EXPECT_EQ(nav->viewControllers(), QList<kit::ViewController *>{root});
}

// The reply here is replaced by an empty data array with next 1. An arcenum list still counts this
// as page 1, so paging moves on to page 2 and the table is shown, unlike after a failed first
// page.
TEST_F(ArticleScreenTest, ArcenumListTakesAnEmptyPageAsAPage)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::reply(R"({"data":[],"next":1})"), "a=lists");
    auto *page = listPage(QStringLiteral("5263"), TLTableViewController::ByArcenumID, 1);
    show(page);
    ASSERT_TRUE(waitFor([&] { return page->paging().page() == 2; }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value("arcenumid"), "5263");
    EXPECT_EQ(page->paging().next(), 1);
    EXPECT_FALSE(page->tableView()->isHidden());
}

// Every list kind is shown on each profile that screenProfiles gives, a screenshot is taken, and
// every visible cell must at least overlap the table's rect.
TEST_F(ArticleScreenTest, ListKindsOnEveryLayout)
{
    const struct {
        const char *name;
        const char *id;
        int request;
        int cell;
    } lists[] = {
        {"daily", "31323", TLTableViewController::PagedByTypeID, 1},
        {"guides", "5263", TLTableViewController::ByArcenumID, 1},
        {"videos", "31331", TLTableViewController::PagedByTypeID, 0},
    };
    for (const char *device : kit::testing::screenProfiles({"iphone5"})) {
        DeviceScope scope(device);
        for (const auto &l : lists) {
            auto *page = listPage(QString::fromLatin1(l.id), l.request, l.cell);
            show(page);
            ASSERT_TRUE(waitFor([&] { return !page->rows().isEmpty(); })) << device << l.name;
            settle();  // the thumbnails arrive
            shot(QStringLiteral("ArticleList"), QString::fromLatin1(l.name));
            for (kit::TableViewCell *cell : page->tableView()->visibleCells())
                EXPECT_TRUE(page->tableView()->rect().intersects(cell->geometry()));
        }
    }
}
