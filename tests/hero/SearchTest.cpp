// The local hero and equipment search: first search, searching again from
// its own bar, the no-result state and where a tap leads.
#include "HeroTestSupport.h"
#include "screen/CustomBarButtonItem.h"
#include "equipment/TLEquipDetailViewController.h"
#include "equipment/TLEquipListCell.h"
#include "hero/TLHeroListCell.h"
#include "hero/TLSearchViewController.h"
#include "kit/BarButtonItem.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"

#include <QLineEdit>

using kit::IndexPath;
using kit::testing::tap;

namespace {

// The text and type are set before the push. The tests read the results right after this returns,
// with no explicit search call. The list page underneath gives the search a page to sit on, so a
// later pop has somewhere to go back to.
TLSearchViewController *openSearch(ScreenStage &stage, const QString &text, qint64 type)
{
    stage.show(heroPage(QStringLiteral("1"), QStringLiteral("战士")));
    auto *search = new TLSearchViewController;
    search->setSearchStr(text);
    search->setSearchType(type);
    stage.nav->push(search, false);
    kit::testing::flush();
    return search;
}

// Empty when there is no right item. A custom view's text is preferred over the item's own title,
// because a custom view may show text that differs from the title.
QString rightItemTitle(TLSearchViewController *search)
{
    kit::BarButtonItem *item = search->navigationItem()->rightBarButtonItem();
    if (!item)
        return QString();
    return item->view() ? kit::testing::textOf(item->view()) : item->title();
}

// Keeps the result order, so comparing the list also checks the order of the results.
QStringList heroNames(const TLSearchViewController *search)
{
    QStringList names;
    for (const TLHero &h : search->heroResults())
        names.append(h.name);
    return names;
}

TEST(LocalSearch, NamesThatStartOrEndWithTheTextOnly)
{
    ScreenStage stage;
    TLSearchViewController *search = openSearch(stage, QStringLiteral("孙"), TLSearchViewController::Heroes);
    // QStringList equality compares element by element, so this fixes both which heroes match "孙"
    // and their order.
    EXPECT_EQ(heroNames(search), QStringList({"孙尚香", "孙膑", "孙悟空", "孙策"}));
    EXPECT_TRUE(search->collectionView()->isVisible());
    EXPECT_FALSE(search->noResultImage()->isVisible());
    EXPECT_EQ(search->searchBar()->text(), QStringLiteral("孙"));
    EXPECT_EQ(search->navigationItem()->titleView(), search->searchBar());
    EXPECT_EQ(rightItemTitle(search), QStringLiteral("取消"));

    // "尚" stands only in the middle of a name.
    search->searchBar()->setText(QStringLiteral("尚"));
    // Calling the delegate method directly stands in for pressing the bar's search button after
    // the text has changed.
    search->searchBarSearchButtonClicked();
    EXPECT_EQ(search->resultCount(), 0);
    EXPECT_FALSE(search->collectionView()->isVisible());
    EXPECT_TRUE(search->noResultImage()->isVisible());
    // The message quotes the searched text back, here "尚".
    EXPECT_EQ(search->noResultLabel()->text(), QStringLiteral("对不起，没有“尚”的搜索结果，请尝试搜索其他内容"));
}

TEST(LocalSearch, NoMatchShowsThePictureAndMessage)
{
    ScreenStage stage;
    TLSearchViewController *search = openSearch(stage, QStringLiteral("无此装备"), TLSearchViewController::Equipment);
    EXPECT_EQ(search->resultCount(), 0);
    EXPECT_TRUE(search->noResultImage()->isVisible());
    // The placeholder picture must really be loaded, not just an empty visible view.
    EXPECT_FALSE(search->noResultImage()->image().isNull());
    EXPECT_TRUE(search->noResultLabel()->isVisible());
    EXPECT_EQ(search->noResultLabel()->text(), QStringLiteral("对不起，没有“无此装备”的搜索结果，请尝试搜索其他内容"));
    EXPECT_FALSE(search->collectionView()->isVisible());
}

TEST(LocalSearch, CancelClearsTheBarButKeepsTheLastResults)
{
    ScreenStage stage;
    TLSearchViewController *search = openSearch(stage, QStringLiteral("无此英雄"), TLSearchViewController::Heroes);
    const QString message = search->noResultLabel()->text();
    // Cancel empties the bar and restores the placeholder, but it leaves the earlier no-result
    // message on screen.
    search->deleteClicked();
    EXPECT_EQ(search->searchBar()->text(), QString());
    EXPECT_EQ(search->searchBar()->placeholder(), QStringLiteral("请输入搜索内容"));
    EXPECT_EQ(rightItemTitle(search), QStringLiteral("搜索"));
    EXPECT_EQ(search->noResultLabel()->text(), message);
    EXPECT_TRUE(search->noResultLabel()->isVisible());

    // Editing again empties the placeholder and brings back "取消".
    search->searchBarTextDidBeginEditing();
    // Beginning to edit clears the placeholder again.
    EXPECT_EQ(search->searchBar()->placeholder(), QString());
    EXPECT_EQ(rightItemTitle(search), QStringLiteral("取消"));

    // The keyboard's search key runs a new search.
    kit::testing::typeText(search->searchBar()->lineEdit(), QStringLiteral("赵云"));
    // Return in the bar's line edit runs the search, as the search button does.
    kit::testing::pressKey(search->searchBar()->lineEdit(), Qt::Key_Return);
    EXPECT_GT(search->resultCount(), 0);
    EXPECT_TRUE(search->collectionView()->isVisible());
    EXPECT_FALSE(search->noResultLabel()->isVisible());
}

TEST(LocalSearch, HeroBadgeComesFromTheFirstTypeId)
{
    // Only the first id in the comma list decides the badge: "4,1" and "1,4" give different names.
    EXPECT_EQ(TLSearchViewController::badgeTypeName("4,1"), QStringLiteral("刺客"));
    EXPECT_EQ(TLSearchViewController::badgeTypeName("1,4"), QStringLiteral("战士"));
    EXPECT_EQ(TLSearchViewController::badgeTypeName("7,3"), QStringLiteral("辅助"));
    EXPECT_EQ(TLSearchViewController::badgeTypeName("5"), QStringLiteral("射手"));
    // Ids 7 and 9 both map to the same name as expected here.
    EXPECT_EQ(TLSearchViewController::badgeTypeName("9"), QStringLiteral("辅助"));

    ScreenStage stage;
    TLSearchViewController *search = openSearch(stage, QStringLiteral("孙悟空"), TLSearchViewController::Heroes);
    ASSERT_EQ(search->resultCount(), 1);
    auto *cell = qobject_cast<TLHeroListCell *>(search->collectionView()->cellForItem(IndexPath::forItem(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->heroName->text(), QStringLiteral("孙悟空"));
    // The badge picture comes from the sample server in real time, so this waits up to 3000 ms.
    ASSERT_TRUE(waitForPicture([cell] { return !cell->heroType->image().isNull(); }));
    // Used only in the failure message, to show which address was expected.
    const QString assassinBadge = TLPictureAddress::forPath("uploads/wzry/herotype/4.png");
    // Counting requests at the server shows that the picture for the first type id was fetched.
    EXPECT_GE(stage.server->countRequests("/uploads/wzry/herotype/4.png"), 1) << assassinBadge.toStdString();
}

TEST(LocalSearch, TapsOpenTheHeroOrTheItem)
{
    {
        // Each block builds its own stage, so the server, screen and settings are reset between
        // the hero case and the equipment case.
        ScreenStage stage;
        TLSearchViewController *search = openSearch(stage, QStringLiteral("赵云"), TLSearchViewController::Heroes);
        ASSERT_EQ(search->resultCount(), 1);
        tap(search->collectionView()->cellForItem(IndexPath::forItem(0, 0)));
        auto *detail = stage.topAs<TLHeroDetailViewController>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->hero().Id, 107);
        // The hero detail carries five pages.
        EXPECT_EQ(detail->pages().size(), 5);
        stage.nav->pop(false);
        kit::testing::flush();
        // Popping the detail shows that the search stayed on the stack under it.
        EXPECT_EQ(stage.top(), search);
    }
    {
        ScreenStage stage;
        TLSearchViewController *search = openSearch(stage, QStringLiteral("铁剑"), TLSearchViewController::Equipment);
        ASSERT_EQ(search->resultCount(), 1);
        auto *cell = qobject_cast<TLEquipListCell *>(search->collectionView()->cellForItem(IndexPath::forItem(0, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->nameLabel->text(), QStringLiteral("铁剑"));
        tap(cell);
        auto *detail = stage.topAs<TLEquipDetailViewController>();
        ASSERT_NE(detail, nullptr);
        // Tapping the single equipment result opens the detail for that item.
        EXPECT_EQ(detail->equipment().Id, 1111);
    }
}

}  // namespace
