// Hero list pages, the hero detail's header and tab pager.
#include "HeroTestSupport.h"
#include "common/ConsoleLog.h"
#include "hero/TLHeaderView.h"
#include "hero/TLHeroListCell.h"
#include "hero/TLSearchViewController.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/SegmentedTabStrip.h"

using kit::IndexPath;
using kit::testing::findByText;
using kit::testing::tap;

namespace {

// Keeps each hero's Id in list order, so two lists compare by both membership and order.
QList<qint32> idsOf(const QList<TLHero> &heroes)
{
    QList<qint32> ids;
    for (const TLHero &h : heroes)
        ids.append(h.Id);
    return ids;
}

// For every type page: its heroes and their order match the database query for that type, it holds
// one type entry, and its first cell shows the first hero's name and a badge picture.
TEST(HeroList, EachTypePageListsItsHeroesWithItsOwnBadge)
{
    struct Case {
        QString type, name;
    };
    // Type ids run 1 to 5 and then 7.
    const Case cases[] = {{"1", "战士"}, {"2", "法师"}, {"3", "坦克"}, {"4", "刺客"}, {"5", "射手"}, {"7", "辅助"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ScreenStage stage;
        auto *page = heroPage(c.type, c.name);
        stage.show(page);
        EXPECT_EQ(page->titleName(), c.name);
        EXPECT_EQ(idsOf(page->dataArray()), idsOf(TLHeroOperation::SelectWZRYTableViewWithHerotype(c.type)));
        ASSERT_GT(page->collectionView()->numberOfItems(0), 0);
        ASSERT_EQ(page->typeArray().size(), 1);
        auto *cell = qobject_cast<TLHeroListCell *>(page->collectionView()->cellForItem(IndexPath::forItem(0, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->heroName->text(), page->dataArray().first().name);
        // The badge picture arrives later than the cell, so the test waits for it instead of
        // reading it at once.
        EXPECT_TRUE(waitForPicture([cell] { return !cell->heroType->image().isNull(); }));
    }
}

// Hero 107 has two types, so it is listed on both pages, while each page's type entry carries
// different badge data.
TEST(HeroList, HeroOfTwoTypesIsOnBothPages)
{
    ScreenStage stage;
    auto *warriors = heroPage("1", "战士");
    stage.show(warriors);
    auto *assassins = heroPage("4", "刺客");
    // view() builds the assassins page without showing it. Since it was never put on the stage,
    // the test deletes it itself.
    assassins->view();
    EXPECT_TRUE(idsOf(warriors->dataArray()).contains(107));
    EXPECT_TRUE(idsOf(assassins->dataArray()).contains(107));
    EXPECT_NE(warriors->typeArray().first().type_ossdata, assassins->typeArray().first().type_ossdata);
    delete assassins;
}

TEST(HeroList, TapOpensTheDetailWithFiveTabs)
{
    ScreenStage stage;
    auto *page = heroPage("1", "战士");
    stage.show(page);
    // indexOf gives -1 when 107 is missing, which the next assert catches.
    const int zhaoyun = int(idsOf(page->dataArray()).indexOf(107));
    ASSERT_GE(zhaoyun, 0);
    // Scrolls so the cell's top sits 8 below the view's top, clamped at 0, so that the cell exists
    // and can be tapped.
    page->collectionView()->setContentOffset(
        {0, qMax(0.0, page->collectionView()->collectionViewLayout()->attributesForItem(IndexPath::forItem(zhaoyun, 0))
                          .frame.top() - 8)});
    kit::testing::flush();
    tap(page->collectionView()->cellForItem(IndexPath::forItem(zhaoyun, 0)));
    // The tap is expected to push the detail, which then sits on top of the stage.
    auto *detail = stage.topAs<TLHeroDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->hero().Id, 107);
    EXPECT_EQ(detail->titleLabels(), TLHeroDetailViewController::tabTitles());
    EXPECT_EQ(detail->pageControl()->titles(),
              QStringList({"介绍", "技能", "装备", "技巧", "攻略"}));
    ASSERT_EQ(detail->pages().size(), 5);
    // Every tab is an introduce controller for the same hero, and its heroAttributeType equals its
    // index, 0 to 4.
    for (int i = 0; i < 5; ++i) {
        auto *tab = qobject_cast<TLHeroIntroduceViewController *>(detail->pages()[i]);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->heroAttributeType(), i);
        EXPECT_EQ(tab->hero().Id, 107);
    }
    // The first tab starts both selected and shown.
    EXPECT_EQ(detail->selectedController(), detail->pages().first());
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), detail->pages().first());
    EXPECT_EQ(detail->title(), QString());
}

TEST(HeroList, TabsSwitchByStripAndNeverWrap)
{
    ScreenStage stage;
    openTab(stage, heroById(107), 0);
    auto *detail = stage.topAs<TLHeroDetailViewController>();
    ASSERT_NE(detail, nullptr);
    const QList<kit::ViewController *> pages = detail->pages();
    // The first page has nothing before it and the last nothing after, so paging never wraps
    // round.
    EXPECT_EQ(detail->pageBefore(detail->pageViewController(), pages.first()), nullptr);
    EXPECT_EQ(detail->pageAfter(detail->pageViewController(), pages.last()), nullptr);
    EXPECT_EQ(detail->pageAfter(detail->pageViewController(), pages[1]), pages[2]);

    kit::SegmentedTabStrip *strip = detail->pageControl();
    // Tapping a segment's centre selects that page, and advance lets the page transition finish
    // before the check.
    tap(strip, strip->segmentRect(3).center());
    kit::testing::advance(1);
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), pages[3]);
    tap(strip, strip->segmentRect(1).center());
    kit::testing::advance(1);
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), pages[1]);
    EXPECT_EQ(detail->selectedController(), pages[1]);

    // A swipe to the left turns to the next tab and moves the strip with it.
    kit::View *pageView = detail->pageViewController()->view();
    const double w = pageView->frame().width();
    // A drag from 90% to 5% of the page width is a swipe to the left.
    kit::testing::drag(pageView, {w * 0.9, 100}, {w * 0.05, 100});
    kit::testing::advance(1);
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), pages[2]);
    EXPECT_EQ(strip->selectedIndex(), 2);

    // Past the last tab a swipe leaves the page where it is.
    detail->setSelectedPageIndex(4, false);
    // The jump to the last tab is settled before swiping past it.
    kit::testing::flush();
    kit::testing::drag(pageView, {w * 0.9, 100}, {w * 0.05, 100});
    kit::testing::advance(1);
    EXPECT_EQ(detail->pageViewController()->viewControllers().value(0), pages[4]);
    EXPECT_EQ(strip->selectedIndex(), 4);
}

TEST(HeroList, PagerSearchTextOpensTheHeroSearchUnlessEmpty)
{
    ScreenStage stage;
    auto *page = heroPage("1", "战士");
    stage.show(page);
    // Console output is captured from here on, so the log lines of both calls can be compared.
    ConsoleLog::Capture console;
    // An empty text is logged but leaves the page on top.
    page->searchBarText(QString());
    kit::testing::flush();
    EXPECT_EQ(stage.top(), page);
    page->searchBarText(QStringLiteral("赵"));
    kit::testing::flush();
    // Both calls log a line, but only 赵 opens the search.
    EXPECT_EQ(console.lines(), QStringList({"searchText:", "searchText:赵"}));
    auto *search = stage.topAs<TLSearchViewController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->searchStr(), QStringLiteral("赵"));
    EXPECT_EQ(search->searchType(), TLSearchViewController::Heroes);
}

// typeNames keeps the given id order and joins names with "/". An id it has no name for, like 9,
// is dropped, and an empty string gives an empty result.
TEST(HeroHeader, TypeNamesJoinInIdOrder)
{
    EXPECT_EQ(TLHeaderView::typeNames("1,4"), QStringLiteral("战士/刺客"));
    EXPECT_EQ(TLHeaderView::typeNames("4,1"), QStringLiteral("刺客/战士"));
    EXPECT_EQ(TLHeaderView::typeNames("7"), QStringLiteral("辅助"));
    EXPECT_EQ(TLHeaderView::typeNames("2,9"), QStringLiteral("法师"));
    EXPECT_EQ(TLHeaderView::typeNames(""), QString());
}

TEST(HeroHeader, PriceTextOrGoldWithDiamondsOrVouchers)
{
    struct Case {
        const char *what;
        QString priceText, diamond, gold, countout;
        QStringList shown, hidden;
    };
    // Price text, when set, shows alone. Otherwise gold shows with the vouchers when diamonds are
    // "0", and with the diamonds when not. The hidden list holds the number that must not show.
    const Case cases[] = {
        {"free text only", "完成新手引导赠送", "0", "", "0", {"完成新手引导赠送"}, {"0"}},
        {"vouchers when diamonds are 0", "", "0", "13888", "388", {"13888", "388"}, {"0"}},
        {"diamonds otherwise", "", "1888", "18888", "588", {"18888", "1888"}, {"588"}},
        {"no price known", "", "", "", "", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TLHero hero = heroById(107);
        hero.price_text = c.priceText;
        hero.price_diamond = c.diamond;
        hero.price_gold = c.gold;
        hero.price_countout = c.countout;
        TLHeaderView header(QRectF(0, 0, 150, 90), hero);
        for (const QString &text : c.shown)
            EXPECT_NE(findByText(&header, text), nullptr) << text.toStdString();
        for (const QString &text : c.hidden)
            EXPECT_EQ(findByText(&header, text), nullptr) << text.toStdString();
        int pictures = 0;
        for (kit::ImageView *image : kit::testing::findAll<kit::ImageView>(&header))
            pictures += !image->image().isNull();
        // Two coin pictures are expected only with no price text and a known gold. For example,
        // the vouchers case has empty text and gold 13888, so 2 pictures.
        const bool coins = c.priceText.isEmpty() && !c.gold.isEmpty();
        EXPECT_EQ(pictures, coins ? 2 : 0) << "no coins beside empty numbers";
        // Hero 107's type names show whatever the price fields hold.
        EXPECT_NE(findByText(&header, QStringLiteral("战士/刺客")), nullptr);
    }
}

TEST(HeroHeader, FontSizesFollowThePhoneSize)
{
    struct Case {
        const char *device;
        int nickname, name;
    };
    for (const Case &c : {Case{"iphone6plus", 18, 19}, Case{"iphone6", 16, 18}, Case{"iphone5", 14, 17},
                          Case{"ipad", 22, 24}}) {
        // The device is set through a scope object per iteration, so each header is built under
        // its own device.
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        const TLHero hero = heroById(107);
        TLHeaderView header(QRectF(0, 0, 150, 90), hero);
        // qobject_cast yields null if the widget found is not a Label, and the assert catches
        // that.
        auto *nickname = qobject_cast<kit::Label *>(findByText(&header, hero.nickname));
        auto *name = qobject_cast<kit::Label *>(findByText(&header, hero.name));
        ASSERT_TRUE(nickname && name) << c.device;
        EXPECT_EQ(nickname->font().pixelSize(), c.nickname) << c.device;
        EXPECT_EQ(name->font().pixelSize(), c.name) << c.device;
    }
}

}  // namespace

namespace {

// A short last row keeps to the columns of the full rows, from the left.
TEST(HeroList, AShortLastRowKeepsTheColumnsFromTheLeft)
{
    // On each device and type page, the x of every item in the first row gives the column
    // positions. The last row must start at the first column and use the columns in order.
    for (const char *device : {"iphone4", "iphone6", "ipadpro"}) {
        SCOPED_TRACE(device);
        ScreenStage stage(QString::fromLatin1(device));
        for (const char *type : {"1", "2", "3", "4", "5", "7"}) {
            SCOPED_TRACE(type);
            auto *page = heroPage(QString::fromLatin1(type), QStringLiteral("英雄"));
            stage.show(page);
            kit::CollectionView *grid = page->collectionView();
            const int n = grid->numberOfItems(0);
            QList<double> columns;
            kit::CollectionViewLayout *layout = grid->collectionViewLayout();
            const double firstY = layout->attributesForItem(IndexPath::forItem(0, 0)).frame.y();
            // The columns are the items sharing item 0's y. The loop stops at the first item on a
            // new row.
            for (int i = 0; i < n && layout->attributesForItem(IndexPath::forItem(i, 0)).frame.y() == firstY; ++i)
                columns << layout->attributesForItem(IndexPath::forItem(i, 0)).frame.x();
            ASSERT_FALSE(columns.isEmpty());
            // This is the first index of the last row. With n = 14 and 4 columns, 13 - 13 % 4 =
            // 12, so items 12 and 13 must sit in columns 0 and 1. With n = 12 it gives 8, checking
            // a full row.
            const int last = n - 1 - (n - 1) % int(columns.size());
            for (int i = last; i < n; ++i)
                EXPECT_DOUBLE_EQ(layout->attributesForItem(IndexPath::forItem(i, 0)).frame.x(), columns[i - last]);
        }
    }
}

}  // namespace
