/*
 * Exercises TLPagerViewController: how it labels pages, which way it slides, its tab strip and
 * content layout, moving between pages by tab, swipe or index, its search bar, and stepping an
 * overflowing strip. Page is a view controller that also implements TLPagerPage and records every
 * text the pager hands it. PagerTest pushes the pager onto a navigation controller in a new window
 * on a new screen, so layout and events run as they do in the app.
 */
#include "article/TLNormalTableViewViewController.h"
#include "screen/TLPagerPage.h"
#include "article/TLPagerViewController.h"
#include "kit/BarButtonItem.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Screen.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using kit::testing::flush;
using kit::testing::tap;

namespace {

// A test page whose label, and whether it takes search text, are fixed at construction. received
// lists, in order, each text the pager passed through searchBarText.
class Page : public kit::ViewController, public TLPagerPage {
public:
    Page(const QString &name, bool takesText = false) : m_name(name), m_takes(takesText) {}
    QString titleName() const override { return m_name; }
    bool takesSearchBarText() const override { return m_takes; }
    void searchBarText(const QString &text) override { received << text; }
    QStringList received;

private:
    QString m_name;
    bool m_takes;
};

class PagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
    }
    void TearDown() override { screen.reset(); }
    void show(const QList<kit::ViewController *> &pages)
    {
        pager = new TLPagerViewController;
        for (kit::ViewController *page : pages)
            pager->appendPage(page);
        // The pager is pushed over a plain root controller, so a navigation bar exists. After
        // flush, its layout and first page are in place.
        nav = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        nav->push(pager, false);
        flush();
    }
    // Returns the page the inner page view controller shows now, or null when it shows none.
    kit::ViewController *shown() const { return pager->pageViewController()->viewControllers().value(0); }
    QString rightItem() const
    {
        kit::BarButtonItem *item = pager->navigationItem()->rightBarButtonItem();
        // Returns the text of the right bar item's view, or an empty string when no item is set,
        // so tests can compare the title it currently shows.
        return item ? kit::testing::textOf(item->view()) : QString();
    }
    void tapTab(int index)
    {
        kit::SegmentedTabStrip *strip = pager->pageControl();
        // Segment rectangles are in the strip's content coordinates. Subtracting the scroll offset
        // gives the point to tap in the strip's visible area.
        const QRectF segment = strip->segmentRect(index).translated(-strip->contentOffset(), 0);
        tap(strip, segment.center());
        flush();
    }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;
    TLPagerViewController *pager = nullptr;
};

TEST(PagerLabels, NameThenTitleThenNoTitle)
{
    // The labelling rule checked below: a non-empty titleName wins over the title. With an empty
    // name the title is used, even an empty one. With no title, or for a plain controller that is
    // not a TLPagerPage, the label is "NoTitle".
    auto titled = [](const QString &name, std::optional<QString> title) {
        auto *page = new Page(name);
        if (title)
            page->setTitle(*title);
        return page;
    };
    TLPagerViewController pager;
    pager.appendPage(titled(QStringLiteral("战士"), QStringLiteral("ignored")));
    pager.appendPage(titled(QString(), QStringLiteral("")));
    pager.appendPage(titled(QString(), QStringLiteral("页面")));
    pager.appendPage(titled(QString(), std::nullopt));
    pager.appendPage(new kit::ViewController);
    EXPECT_EQ(pager.titleLabels(), QStringList({QStringLiteral("战士"), QString(""), QStringLiteral("页面"),
                                                QStringLiteral("NoTitle"), QStringLiteral("NoTitle")}));
}

TEST(PagerDirection, RightOfTheShownPageSlidesForward)
{
    using D = kit::PageViewController::Direction;
    // A target index above the shown one slides forward. An equal or lower index slides in
    // reverse, as the (1, 1) case shows.
    EXPECT_EQ(TLPagerViewController::directionFor(2, 0), D::Forward);
    EXPECT_EQ(TLPagerViewController::directionFor(0, 2), D::Reverse);
    EXPECT_EQ(TLPagerViewController::directionFor(1, 1), D::Reverse);
}

TEST_F(PagerTest, BuildsTheStripAndShowsTheFirstPage)
{
    auto *a = new Page(QStringLiteral("斗鱼"));
    show({a, new Page(QStringLiteral("虎牙")), new Page(QStringLiteral("龙珠"))});
    kit::SegmentedTabStrip *strip = pager->pageControl();
    EXPECT_EQ(strip->titles(), QStringList({"斗鱼", "虎牙", "龙珠"}));
    // On the default 375 x 667 screen the strip is 44 tall at the top. The content sits below it
    // and takes the rest after the 64 above: 667 - 64 - 44 = 559.
    EXPECT_EQ(strip->frame(), QRectF(0, 0, 375, 44));
    EXPECT_EQ(strip->backgroundColor(), QColor(0x35, 0x49, 0x6D));
    EXPECT_EQ(strip->titleColor(), QColor(Qt::white));
    EXPECT_EQ(strip->selectedTitleColor(), QColor(0x2C, 0xFE, 0xFB));
    EXPECT_EQ(pager->contentContainer()->frame(), QRectF(0, 44, 375, 667 - 64 - 44));
    EXPECT_EQ(shown(), a);
    EXPECT_EQ(pager->searchBar()->placeholder(), QStringLiteral("请输入搜索内容"));
    EXPECT_EQ(pager->navigationItem()->titleView(), pager->searchBar());
    EXPECT_EQ(rightItem(), QStringLiteral("搜索"));
}

TEST_F(PagerTest, TabsAndSwipesMoveBetweenPagesWithoutWrapping)
{
    auto *a = new Page(QStringLiteral("A"));
    auto *b = new Page(QStringLiteral("B"));
    auto *c = new Page(QStringLiteral("C"));
    show({a, b, c});
    // pageBefore and pageAfter return null at either end and for a page the pager does not hold,
    // which is what keeps swipes from wrapping.
    EXPECT_EQ(pager->pageBefore(nullptr, a), nullptr);
    EXPECT_EQ(pager->pageAfter(nullptr, c), nullptr);
    EXPECT_EQ(pager->pageAfter(nullptr, a), b);
    Page stranger(QStringLiteral("X"));
    EXPECT_EQ(pager->pageBefore(nullptr, &stranger), nullptr);
    EXPECT_EQ(pager->pageAfter(nullptr, &stranger), nullptr);

    QWidget *content = pager->pageViewController()->view();
    // Swiping right on the first page shows nothing more.
    kit::testing::drag(content, QPointF(50, 200), QPointF(330, 200));
    flush();
    EXPECT_EQ(shown(), a);
    EXPECT_EQ(pager->pageControl()->selectedIndex(), 0);

    kit::testing::drag(content, QPointF(330, 200), QPointF(20, 200));
    flush();
    EXPECT_EQ(shown(), b);
    EXPECT_EQ(pager->pageControl()->selectedIndex(), 1);

    tapTab(2);
    EXPECT_EQ(shown(), c);
    EXPECT_EQ(pager->selectedController(), c);
    kit::testing::drag(content, QPointF(330, 200), QPointF(20, 200));
    flush();
    EXPECT_EQ(shown(), c) << "no wrap from the last page";
    EXPECT_EQ(pager->pageControl()->selectedIndex(), 2);

    tapTab(2);  // the selected tab: nothing changes
    EXPECT_EQ(shown(), c);
    tapTab(0);
    EXPECT_EQ(shown(), a);

    // An index past the last page is ignored and the shown page stays as it was. A valid index
    // moves both the page and the strip's selection.
    pager->setSelectedPageIndex(5, false);
    EXPECT_EQ(shown(), a);
    pager->setSelectedPageIndex(1, false);
    EXPECT_EQ(shown(), b);
    EXPECT_EQ(pager->pageControl()->selectedIndex(), 1);
}

TEST_F(PagerTest, PageThatTakesTextKeepsTheSearchInTheBar)
{
    // Both pages take search text, so focusing the bar keeps the pager on top, clears the
    // placeholder and turns the right item into 取消.
    auto *heroes = new Page(QStringLiteral("战士"), true);
    show({heroes, new Page(QStringLiteral("法师"), true)});
    kit::SearchBar *bar = pager->searchBar();
    tap(bar);
    EXPECT_EQ(nav->topViewController(), pager);
    EXPECT_TRUE(bar->placeholder().isEmpty());
    EXPECT_EQ(rightItem(), QStringLiteral("取消"));

    // Searching with an empty bar hands the empty text over and closes the keyboard.
    kit::testing::pressKey(bar->lineEdit(), Qt::Key_Return);
    flush();
    EXPECT_EQ(heroes->received, QStringList{QString()});
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_EQ(rightItem(), QStringLiteral("取消"));

    tap(bar);
    kit::testing::typeText(bar->lineEdit(), QStringLiteral("李白"));
    // After typing, the right item is triggered and the 取消 control is tapped. Editing ends, 搜索 and
    // the placeholder come back, and the typed text stays for a later 搜索 tap to hand to the shown
    // page.
    pager->navigationItem()->rightBarButtonItem()->trigger();
    tap(kit::testing::findByText(nav->view(), QStringLiteral("取消")));
    flush();
    EXPECT_EQ(rightItem(), QStringLiteral("搜索"));
    EXPECT_EQ(bar->placeholder(), QStringLiteral("请输入搜索内容"));
    EXPECT_EQ(bar->text(), QStringLiteral("李白")) << "取消 keeps what was typed";
    EXPECT_FALSE(bar->isFirstResponder());

    tap(kit::testing::findByText(nav->view(), QStringLiteral("搜索")));
    EXPECT_EQ(heroes->received.last(), QStringLiteral("李白"));
}

TEST_F(PagerTest, PageWithoutSearchOpensTheArticleSearchAndComesBackResting)
{
    // These pages do not take text, so a tap on the bar pushes the article search list instead,
    // and no text reaches the page.
    auto *live = new Page(QStringLiteral("斗鱼"));
    auto *second = new Page(QStringLiteral("虎牙"));
    show({live, second});
    tapTab(1);
    kit::SearchBar *bar = pager->searchBar();
    bar->setText(QStringLiteral("typed"));
    tap(bar);
    auto *search = qobject_cast<TLNormalTableViewViewController *>(nav->topViewController());
    ASSERT_NE(search, nullptr) << "pushed without animation";
    EXPECT_EQ(search->pageTitle(), QStringLiteral("搜索"));
    // The pushed list carries the 搜索 title and the request type id the pager gives it.
    EXPECT_EQ(search->requestTypeID(), QStringLiteral("31323"));
    EXPECT_TRUE(second->received.isEmpty());

    nav->pop(false);
    flush();
    // Coming back builds a new, empty search bar, while the pager keeps the page that was selected
    // before the push.
    EXPECT_NE(pager->searchBar(), bar) << "a new bar at every appearance";
    EXPECT_TRUE(pager->searchBar()->text().isEmpty());
    EXPECT_EQ(rightItem(), QStringLiteral("搜索"));
    EXPECT_EQ(shown(), second);

    tap(kit::testing::findByText(nav->view(), QStringLiteral("搜索")));
    EXPECT_NE(qobject_cast<TLNormalTableViewViewController *>(nav->topViewController()), nullptr);
}

TEST_F(PagerTest, StripStepsStayWithinItsContent)
{
    QList<kit::ViewController *> pages;
    // Nine long labels make the strip's content wider than its frame, so its steps have room to
    // move.
    for (int i = 0; i < 9; ++i)
        pages << new Page(QStringLiteral("很长的标签名字%1").arg(i));
    show(pages);
    kit::SegmentedTabStrip *strip = pager->pageControl();
    ASSERT_GT(strip->contentWidth(), strip->frame().width());
    // A left step at offset 0 stays at 0. Each right step adds 72 until the offset stops at
    // content width minus frame width. One left step from there goes back 72.
    pager->leftButtonClicked();
    flush();
    EXPECT_DOUBLE_EQ(strip->contentOffset(), 0);
    pager->rightButtonClicked();
    flush();
    EXPECT_DOUBLE_EQ(strip->contentOffset(), 72);
    for (int i = 0; i < 40; ++i)
        pager->rightButtonClicked();
    flush();
    EXPECT_DOUBLE_EQ(strip->contentOffset(), strip->contentWidth() - strip->frame().width());
    pager->leftButtonClicked();
    flush();
    EXPECT_DOUBLE_EQ(strip->contentOffset(), strip->contentWidth() - strip->frame().width() - 72);
}

TEST_F(PagerTest, FittingStripDoesNotMove)
{
    // Two short labels fit inside the strip, so a right step leaves the offset at 0.
    show({new Page(QStringLiteral("A")), new Page(QStringLiteral("B"))});
    pager->rightButtonClicked();
    flush();
    EXPECT_DOUBLE_EQ(pager->pageControl()->contentOffset(), 0);
}

TEST_F(PagerTest, HiddenStripGivesItsRoomToThePages)
{
    show({new Page(QStringLiteral("A"))});
    // Hiding the strip without animation moves the content top from 44 to 0. Showing it again with
    // animation brings the top back to 44 once events are flushed.
    pager->setPageControlHidden(true, false);
    EXPECT_TRUE(pager->pageControl()->isHidden());
    EXPECT_DOUBLE_EQ(pager->contentContainer()->frame().top(), 0);
    pager->setPageControlHidden(false, true);
    flush();
    EXPECT_FALSE(pager->pageControl()->isHidden());
    EXPECT_DOUBLE_EQ(pager->contentContainer()->frame().top(), 44);
}

}  // namespace
