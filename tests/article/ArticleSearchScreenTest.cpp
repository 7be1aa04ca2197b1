/*
 * Drives the article list screen in its search and favourites setups against the sample server
 * from ArticleScreenTest. It checks which list requests the screen sends, what it shows and where
 * it navigates. The helpers build the two setups, which differ only in page title and request type
 * ID, and they read the server's recorded requests, keeping those whose "a" field is "lists". Each
 * test calls show, waits with waitFor until the screen or server reaches the wanted state, and
 * settles layout before it reads cells or takes shots. Favourites tests store records through
 * TLGlobal::setLocalCollection before show, and the rows are there once show returns.
 */
#include "ArticleScreenSupport.h"

#include "article/TLContentViewController.h"
#include "article/TLHoldFoundCell.h"
#include "article/TLNormalTableViewCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "kit/BarButtonItem.h"
#include "kit/NavigationItem.h"
#include "kit/TextField.h"
#include "kit/testing/Harness.h"
#include "screen/TLFailureNote.h"

#include <QLineEdit>

using kit::testing::DeviceScope;
using kit::testing::findByText;
using kit::testing::runUntil;

namespace {

// Search setup. Its request type ID, "31323", is the typeid the hot-word test expects on list
// requests, so changing one means changing the other.
TLNormalTableViewViewController *searchScreen()
{
    auto *screen = new TLNormalTableViewViewController;
    screen->setPageTitle(QStringLiteral("搜索"));
    screen->setRequestTypeID(QStringLiteral("31323"));
    return screen;
}

// Favourites setup. Its type ID is "collections", and the favourites tests expect rows built from
// stored records with no list request sent.
TLNormalTableViewViewController *favouritesScreen()
{
    auto *screen = new TLNormalTableViewViewController;
    screen->setPageTitle(QStringLiteral("我的收藏"));
    screen->setRequestTypeID(QStringLiteral("collections"));
    return screen;
}

// Counts recorded requests whose "a" field is "lists" and ignores requests with any other "a"
// value. Tests use the count to prove that no search went out (0) or that an exact number did.
int listRequests(SampleServer *server)
{
    int n = 0;
    for (const SampleRequest &r : server->requests())
        if (r.value("a") == QLatin1String("lists"))
            ++n;
    return n;
}

// Scans every recorded request and keeps the last list request it finds. When none matches it
// returns a default-constructed SampleRequest.
SampleRequest lastListRequest(SampleServer *server)
{
    SampleRequest last;
    for (const SampleRequest &r : server->requests())
        if (r.value("a") == QLatin1String("lists"))
            last = r;
    return last;
}

// Returns the text of the navigation bar's right item, or an empty QString when there is none, so
// a missing item fails the comparison instead of dereferencing null.
QString rightItemTitle(kit::ViewController *vc)
{
    kit::BarButtonItem *item = vc->navigationItem()->rightBarButtonItem();
    return item ? kit::testing::textOf(item->view()) : QString();
}

}  // namespace

// Hot words load asynchronously, so the test waits for all eight before it checks the chip at item
// 1. It then taps that chip and expects a page-1 list request of size 10 carrying the word as
// keyword. The word must also appear in the bar, and the result table must replace the hot-word
// grid.
TEST_F(ArticleScreenTest, SearchShowsHotWordsInOrderAndATapSearchesTheWord)
{
    auto *screen = searchScreen();
    show(screen);
    ASSERT_TRUE(waitFor([&] { return screen->hotWords().size() == 8; }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value("did"), "1223005");
    EXPECT_EQ(listRequests(server.get()), 0) << "an empty keyword asks nothing";
    EXPECT_EQ(screen->holdWorldLabel()->text(), QStringLiteral("  大家都在搜："));
    EXPECT_TRUE(screen->searchBar()->isFirstResponder());
    EXPECT_EQ(screen->searchBar()->placeholder(), QString()) << "the bar takes the keyboard at once";
    EXPECT_EQ(rightItemTitle(screen), QStringLiteral("取消"));
    // The grid is settled before cells are read, so chip positions and texts are final for the
    // shot.
    settle();
    const QStringList words = screen->hotWords();
    // The test uses item 1 rather than 0, which checks that chips follow the order of hotWords()
    // and not only that the first one matches.
    auto *chip = qobject_cast<TLHoldFoundCell *>(screen->collectionView()->cellForItem(kit::IndexPath::forItem(1, 0)));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->titleLabel->text(), words.at(1));
    shot(QStringLiteral("ArticleSearch"), QStringLiteral("hotwords"));

    kit::testing::tap(chip);
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() > 0; }));
    const SampleRequest asked = lastListRequest(server.get());
    EXPECT_EQ(asked.value("typeid"), "31323");
    EXPECT_EQ(asked.value("pageSize"), "10");
    EXPECT_EQ(asked.value("page"), "1");
    EXPECT_EQ(asked.value("keyword"), words.at(1));
    EXPECT_EQ(screen->searchBar()->text(), words.at(1));
    // After a search the grid may be gone or only hidden; either outcome passes.
    EXPECT_TRUE(screen->collectionView() == nullptr || screen->collectionView()->isHidden());
    EXPECT_TRUE(screen->noResultView()->isHidden());
    EXPECT_FALSE(screen->tableView()->isHidden());
}

// Pressing Return in the line edit sends one list request. When that request returns no rows, the
// table hides, the no-result view shows the typed word quoted in its message, and the bar gives up
// the keyboard.
TEST_F(ArticleScreenTest, TypedSearchWithoutResultsShowsTheNoResultView)
{
    auto *screen = searchScreen();
    show(screen);
    kit::testing::typeText(screen->searchBar()->lineEdit(), QStringLiteral("无此内容"));
    EXPECT_EQ(rightItemTitle(screen), QStringLiteral("取消"));
    kit::testing::pressKey(screen->searchBar()->lineEdit(), Qt::Key_Return);
    // Waiting on the request count alone could read the views before the reply is handled, so
    // loading must also have ended.
    ASSERT_TRUE(waitFor([&] { return listRequests(server.get()) == 1 && !screen->paging().isLoading(); }));
    settle();
    EXPECT_TRUE(screen->tableView()->isHidden());
    EXPECT_FALSE(screen->noResultView()->isHidden());
    EXPECT_EQ(screen->noResultLabel()->text(),
              QStringLiteral("对不起，没有“无此内容”的搜索结果，请尝试搜索其他内容"));
    EXPECT_FALSE(screen->searchBar()->isFirstResponder());
    EXPECT_EQ(screen->searchBar()->placeholder(), QString()) << "the bar holds text, so no placeholder";
}

// A search the server fails is not "nothing found": the list area says so,
// and the next search that works shows its rows.
TEST_F(ArticleScreenTest, AFailedSearchSaysSoInsteadOfNothingFound)
{
    // Runs once on a small phone profile and once on a large tablet profile. Each pass makes list
    // requests fail, searches, and expects the failure note over the table while the no-result
    // view stays hidden.
    for (const char *device : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(device);
        DeviceScope scope(QString::fromLatin1(device));
        // The fault is limited to requests carrying a=lists, so other requests to /index.php are
        // not failed by it.
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError), "a=lists");
        auto *screen = searchScreen();
        show(screen);
        kit::testing::typeText(screen->searchBar()->lineEdit(), QStringLiteral("的"));
        kit::testing::pressKey(screen->searchBar()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return TLFailureNote::shownOver(screen->tableView()) != nullptr; }));
        EXPECT_EQ(TLFailureNote::shownOver(screen->tableView())->text(), QStringLiteral("网络异常"));
        EXPECT_TRUE(TLFailureNote::shownOver(screen->tableView())->isVisibleTo(window));
        EXPECT_TRUE(screen->noResultView()->isHidden());
        settle();
        shot(QStringLiteral("ArticleSearch"), QStringLiteral("failed"));

        // With the fault cleared, pressing Return again searches the bar's text once more. Rows
        // arriving and the note going away show the failure state was not kept.
        server->clearFaults();
        kit::testing::pressKey(screen->searchBar()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return screen->rowCount() > 0; }));
        EXPECT_EQ(TLFailureNote::shownOver(screen->tableView()), nullptr);
        // Clearing the root and flushing tears this screen down before the next device pass builds
        // another.
        window->setRootViewController(nullptr);
        kit::testing::flush();
    }
}

// Paging must keep the keyword of the search that produced the list. The reader edits the bar
// without searching and scrolls to the last of the 10 rows, yet page 2 still asks for the first
// word. Only Return starts page 1 with the new word, which the sample data answers with 3 rows.
TEST_F(ArticleScreenTest, NextSearchPageUsesTheKeywordOfItsSearch)
{
    auto *screen = searchScreen();
    show(screen);
    kit::testing::typeText(screen->searchBar()->lineEdit(), QStringLiteral("的"));
    kit::testing::pressKey(screen->searchBar()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() == 10; }));
    settle();
    // The reader edits the bar without searching, then scrolls to the end.
    screen->searchBar()->setText(QStringLiteral("李白"));
    // Scrolling row 9, the last row of the first page of 10, to the bottom is what the test relies
    // on to load page 2. The scroll is unanimated so it takes effect at once.
    screen->tableView()->scrollToRow(kit::IndexPath::forRow(9, 0), kit::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() == 20; }));
    EXPECT_EQ(lastListRequest(server.get()).value("page"), "2");
    EXPECT_EQ(lastListRequest(server.get()).value("keyword"), QStringLiteral("的"));

    // A new search starts at page 1 again.
    kit::testing::pressKey(screen->searchBar()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return lastListRequest(server.get()).value("keyword") == QStringLiteral("李白"); }));
    EXPECT_EQ(lastListRequest(server.get()).value("page"), "1");
    ASSERT_TRUE(waitFor([&] { return !screen->paging().isLoading(); }));
    EXPECT_EQ(screen->rowCount(), 3);
}

// textFieldShouldReturn is called directly with an unrelated local TextField. The screen still
// searches its own bar's text, and the call returns true both when the bar is empty and when it
// holds a word.
TEST_F(ArticleScreenTest, ReturnSearchesTheBarsTextFromPageOne)
{
    auto *screen = searchScreen();
    show(screen);
    ASSERT_TRUE(waitFor([&] { return screen->hotWords().size() == 8; }));
    // This field is never shown; only the bar's text decides what is searched.
    kit::TextField field;
    EXPECT_TRUE(screen->textFieldShouldReturn(&field));
    settle();
    EXPECT_EQ(listRequests(server.get()), 0) << "an empty bar asks nothing";
    EXPECT_FALSE(screen->collectionView()->isHidden()) << "the hot words stay";

    screen->searchBar()->setText(QStringLiteral("的"));
    EXPECT_TRUE(screen->textFieldShouldReturn(&field));
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() == 10; }));
    EXPECT_EQ(lastListRequest(server.get()).value("page"), "1");
    EXPECT_EQ(lastListRequest(server.get()).value("keyword"), QStringLiteral("的"));
    settle();
    screen->tableView()->scrollToRow(kit::IndexPath::forRow(9, 0), kit::TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() == 20; }));
    EXPECT_EQ(lastListRequest(server.get()).value("page"), "2");

    // After two pages, beginSearch starts over. The third list request asks for page 1, and the
    // rows drop back to 10. paging().page() reads 2 after page 1 loads, the same page the earlier
    // scroll asked for next.
    screen->beginSearch();
    ASSERT_TRUE(waitFor([&] { return listRequests(server.get()) == 3 && !screen->paging().isLoading(); }));
    EXPECT_EQ(lastListRequest(server.get()).value("page"), "1");
    EXPECT_EQ(screen->rowCount(), 10);
    EXPECT_EQ(screen->paging().page(), 2);
}

// A fault matched on keyword=的 delays the first search's reply by 300 ms, so it arrives after the
// second search's reply. Ending with 3 rows, the count the sample data gives for the second word,
// shows the late reply was neither shown nor appended.
TEST_F(ArticleScreenTest, AReplacedSearchDropsTheLateReplyOfTheOldOne)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("keyword=的"));
    auto *screen = searchScreen();
    show(screen);
    screen->searchBar()->setText(QStringLiteral("的"));
    screen->searchButtonClicked();
    screen->searchBar()->setText(QStringLiteral("李白"));
    screen->searchButtonClicked();
    ASSERT_TRUE(waitFor([&] { return listRequests(server.get()) == 2 && !screen->paging().isLoading(); }));
    ASSERT_TRUE(kit::testing::waitIdle());  // the old search's reply has come by now
    EXPECT_EQ(screen->rowCount(), 3);
}

// Calling setSearchText before show makes the screen search at once, with the right item titled 搜索
// instead of 取消. Once the rows arrive, searchText() reads empty.
TEST_F(ArticleScreenTest, SearchRowOpensTheArticle)
{
    auto *screen = searchScreen();
    screen->setSearchText(QStringLiteral("李白"));
    show(screen);
    EXPECT_EQ(rightItemTitle(screen), QStringLiteral("搜索"));
    ASSERT_TRUE(waitFor([&] { return screen->rowCount() == 3; }));
    EXPECT_EQ(screen->searchText(), QString(""));
    settle();
    auto *cell = qobject_cast<TLNormalTableViewCell *>(screen->tableView()->cellForRow(kit::IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    // A stored time such as "2016-06-30 17:15:00" is cut at its first blank to "2016-06-30", which
    // is 10 characters.
    EXPECT_EQ(cell->updateTime->text().size(), 10) << "the date is cut before its blank";
    kit::testing::tap(cell);
    settle();
    // Tapping a result row pushes a TLContentViewController onto the navigation stack.
    EXPECT_NE(qobject_cast<TLContentViewController *>(nav->topViewController()), nullptr);
}

TEST_F(ArticleScreenTest, SearchOnEveryLayout)
{
    // Repeats the search flow on each profile that screenProfiles returns for {"iphone5"}. It
    // checks that the hot-word grid ends within half a point of the screen width and that every
    // visible chip lies inside the grid. It then checks that the no-result label lies inside the
    // screen's view.
    for (const char *device : kit::testing::screenProfiles({"iphone5"})) {
        DeviceScope scope(device);
        auto *screen = searchScreen();
        show(screen);
        ASSERT_TRUE(waitFor([&] { return screen->hotWords().size() == 8; }));
        settle();
        shot(QStringLiteral("ArticleSearch"), QStringLiteral("hotwords"));
        const QRectF grid = screen->collectionView()->frame();
        EXPECT_LE(grid.right(), kit::Device::screenWidth() + 0.5);
        for (kit::CollectionViewCell *chip : screen->collectionView()->findChildren<kit::CollectionViewCell *>()) {
            if (chip->isVisible()) {
                EXPECT_TRUE(screen->collectionView()->rect().contains(chip->geometry())) << device;
            }
        }

        // The test calls chooseHotWord(0) after setSearchText and then only waits for some rows;
        // it does not check which word was searched.
        screen->setSearchText(QStringLiteral("李白"));
        screen->chooseHotWord(0);
        ASSERT_TRUE(waitFor([&] { return screen->rowCount() > 0; }));
        settle();
        shot(QStringLiteral("ArticleSearch"), QStringLiteral("results"));

        screen->searchBar()->setText(QStringLiteral("无此内容"));
        screen->searchTextAction();
        ASSERT_TRUE(waitFor([&] { return !screen->noResultView()->isHidden(); }));
        settle();
        shot(QStringLiteral("ArticleSearch"), QStringLiteral("noresult"));
        // The label's geometry is relative to the no-result view, so it is shifted by that view's
        // position before being tested against the screen view's rect.
        const QRectF label = screen->noResultLabel()->geometry().translated(screen->noResultView()->pos());
        EXPECT_TRUE(QRectF(screen->view()->rect()).contains(label)) << device;
    }
}

// With no stored favourites, the screen shows the empty note, hides the table, sends no list
// request and has no search bar.
TEST_F(ArticleScreenTest, FavouritesEmptyShowsTheNoteAndAsksNothing)
{
    auto *screen = favouritesScreen();
    show(screen);
    settle();
    ASSERT_NE(screen->emptyLabel(), nullptr);
    EXPECT_EQ(screen->emptyLabel()->text(), QStringLiteral("暂时没有收藏"));
    EXPECT_TRUE(screen->tableView()->isHidden());
    EXPECT_EQ(listRequests(server.get()), 0);
    // The base's search item stays and opens a new search.
    EXPECT_EQ(screen->searchBar(), nullptr);
}

// Stores three records: a full one, one with only an aid, and one whose time has no blank. Rows
// keep the storing order, and missing fields show as empty text. Opening the first row passes the
// whole stored time and aid to the article page, even though the row shows only the date.
TEST_F(ArticleScreenTest, FavouritesListStoredRecordsAndOpenThemWithTheWholeDate)
{
    TLGlobal::setLocalCollection({{"aid", "1001"}, {"time", "2016-06-30 17:15:00"}, {"title", "版本更新"},
                                  {"litpic", server->hostAndPort().prepend("http://") + "/pic/article/1001.jpg"}},
                                 false);
    TLGlobal::setLocalCollection({{"aid", "1002"}}, false);
    TLGlobal::setLocalCollection({{"aid", "1003"}, {"time", "2016-06-30"}, {"title", "孙悟空偷塔的五个时机"}}, false);
    auto *screen = favouritesScreen();
    show(screen);
    // Asserted without waiting, because rows built from stored records exist by the time show
    // returns.
    ASSERT_EQ(screen->rowCount(), 3);
    EXPECT_FALSE(screen->tableView()->isHidden());
    settle();
    auto cellAt = [&](int row) {
        return qobject_cast<TLNormalTableViewCell *>(screen->tableView()->cellForRow(kit::IndexPath::forRow(row, 0)));
    };
    ASSERT_NE(cellAt(2), nullptr);
    // Row 0's time "2016-06-30 17:15:00" displays as "2016-06-30"; row 2's time has no blank and
    // would show whole.
    EXPECT_EQ(cellAt(0)->updateTime->text(), "2016-06-30");
    EXPECT_EQ(cellAt(1)->longTitle->text(), "");
    EXPECT_EQ(cellAt(1)->updateTime->text(), "");
    EXPECT_EQ(cellAt(2)->longTitle->text(), QStringLiteral("孙悟空偷塔的五个时机"));

    kit::testing::tap(cellAt(0));
    settle();
    auto *article = qobject_cast<TLContentViewController *>(nav->topViewController());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_time, "2016-06-30 17:15:00");
    EXPECT_EQ(article->m_aid, "1001");
}

// Photographs the empty screen on every profile, then stores three full records and photographs
// the filled list. The records are stored between the two loops so the first loop sees none.
TEST_F(ArticleScreenTest, FavouritesOnEveryLayout)
{
    for (const char *device : kit::testing::screenProfiles({"iphone5"})) {
        DeviceScope scope(device);
        show(favouritesScreen());
        settle();
        shot(QStringLiteral("ArticleFavourites"), QStringLiteral("empty"));
    }
    for (const char *aid : {"1001", "1002", "1003"}) {
        TLGlobal::setLocalCollection({{"aid", aid},
                                      {"time", "2016-06-30 17:15:00"},
                                      {"title", QStringLiteral("收藏的文章 %1").arg(aid)},
                                      {"litpic", QStringLiteral("http://%1/pic/article/%2.jpg").arg(server->hostAndPort(), aid)}},
                                     false);
    }
    for (const char *device : kit::testing::screenProfiles({"iphone5"})) {
        DeviceScope scope(device);
        auto *screen = favouritesScreen();
        show(screen);
        settle();
        EXPECT_EQ(screen->rowCount(), 3);
        shot(QStringLiteral("ArticleFavourites"), QStringLiteral("filled"));
    }
}

// A tap 40 points above the bottom of the view, at its horizontal centre, must take the keyboard
// from the search bar.
TEST_F(ArticleScreenTest, TouchOutsideTheControlsEndsEditing)
{
    auto *screen = searchScreen();
    show(screen);
    ASSERT_TRUE(screen->searchBar()->isFirstResponder());
    const QRectF view = screen->view()->bounds();
    kit::testing::tap(screen->view(), QPointF(view.center().x(), view.bottom() - 40));
    EXPECT_FALSE(screen->searchBar()->isFirstResponder());
}

// Favourites presented modally inside their own NavigationController get a left back item. Tapping
// it dismisses the whole presented stack, leaving root with nothing presented.
TEST_F(ArticleScreenTest, FavouritesPresentedInTheirOwnStackLeaveByTheBackItem)
{
    auto *root = new TLNormalTableViewViewController;
    root->setPageTitle(QStringLiteral("攻略"));
    show(root);
    auto *favourites = favouritesScreen();
    auto *stack = new kit::NavigationController(favourites);
    root->present(stack, false);
    settle();
    ASSERT_EQ(root->presentedViewController(), stack);
    kit::BarButtonItem *back = favourites->navigationItem()->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    kit::testing::tap(back->view());
    settle(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}
