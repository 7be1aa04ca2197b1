// The item list: its first request, per-category paging and switching,
// the arrows, stale answers and taps.
#include "CraftingStage.h"
#include "screen/TLFailureNote.h"
#include "article/NXVerticalSelectionList.h"
#include "article/SynthesisContentController.h"
#include "article/SynthesisTableController.h"
#include "article/SynthesisTableViewCell.h"
#include "common/ConsoleLog.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TableView.h"

using kit::IndexPath;
using kit::testing::flush;

namespace {

// These are the categories at selector indexes 0 and 1, as the switching tests show.
const QString kWeapons = QStringLiteral("武器");
const QString kTools = QStringLiteral("工具");

// Wraps one list controller shown on the stage; every wait below polls through stage.waitFor until
// its condition holds.
struct ItemList {
    explicit ItemList(CraftingStage &stage) : stage(stage)
    {
        page = new SynthesisTableController;
        stage.show(page);
    }
    // Counts the rows of section 0 only, which is the only section the list uses.
    int rows() const { return page->tableView->numberOfRows(0); }
    bool waitRows(int n) { return stage.waitFor([this, n] { return rows() == n; }); }
    bool idle(const QString &category)
    {
        // Loading is tracked per category, so this waits only on the named category.
        return stage.waitFor([this, category] { return !page->isLoading(category); });
    }
    void scrollToEnd()
    {
        // Scrolling to the largest offset brings the last row into view, which is what makes the
        // list ask for its next page.
        page->tableView->setContentOffset(page->tableView->maxContentOffset());
        flush();
    }
    // Counts every request for the category across all of its pages.
    int asked(const QString &category) const { return stage.countWith("class", category); }

    CraftingStage &stage;
    SynthesisTableController *page = nullptr;
};

TEST(ItemList, FirstLayoutAsksForTheFirstPageOfWeapons)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    EXPECT_EQ(list.page->currentSelectedCatogory(), kWeapons);
    // 21 categories in total, so index 20 is the last one (the arrow test relies on this).
    EXPECT_EQ(list.page->verticalSelector->buttons().size(), 21);
    const QList<SampleRequest> asked = stage.requestsWith("a", "equip");
    ASSERT_EQ(asked.size(), 1);
    const SampleRequest &r = asked.first();
    EXPECT_EQ(r.path, "/index.php");
    EXPECT_EQ(r.value("g"), "terraria");
    EXPECT_EQ(r.value("m"), "api");
    EXPECT_EQ(r.value("class"), kWeapons);
    // The first request asks for page 0; once it has loaded, the stored page is 1 and more pages
    // are expected.
    EXPECT_EQ(r.value("page"), "0");
    EXPECT_EQ(r.value("pageSize"), "10");
    EXPECT_EQ(list.page->currentPageOf(kWeapons), 1);
    EXPECT_TRUE(list.page->hasNextOf(kWeapons));
}

// A category whose first page fails says so; another category that loads
// shows its rows without the words.
TEST(ItemList, AFailedFirstPageOfACategorySaysSo)
{
    CraftingStage stage;
    // Only the weapons request fails, so switching to tools afterwards gets a normal reply.
    stage.server->setFault("/index.php", SampleFault::of(SampleFault::ServerError), "class=" + kWeapons);
    ItemList list(stage);
    ASSERT_TRUE(stage.waitFor([&] { return TLFailureNote::shownOver(list.page->tableView) != nullptr; }));
    EXPECT_EQ(TLFailureNote::shownOver(list.page->tableView)->text(), QStringLiteral("网络异常"));
    EXPECT_EQ(list.rows(), 0);

    list.page->setCurrentSelectedCatogory(kTools);
    ASSERT_TRUE(list.waitRows(10));
    EXPECT_EQ(TLFailureNote::shownOver(list.page->tableView), nullptr);
}

TEST(ItemList, CategoryPagesToItsEndThenAsksNoMore)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    // Page 1 adds the remaining 2 weapons for 12 rows and clears the next flag, while the stored
    // page stays at 1.
    list.scrollToEnd();
    ASSERT_TRUE(list.waitRows(12));
    EXPECT_EQ(stage.requestsWith("class", kWeapons).last().value("page"), "1");
    EXPECT_FALSE(list.page->hasNextOf(kWeapons));
    EXPECT_EQ(list.page->currentPageOf(kWeapons), 1);
    // With no next page, scrolling to the end again sends nothing: still 2 requests and 12 rows.
    list.scrollToEnd();
    ASSERT_TRUE(stage.idle());
    EXPECT_EQ(list.asked(kWeapons), 2);
    EXPECT_EQ(list.rows(), 12);
}

TEST(ItemList, AnyNonZeroNextMovesTheCategoryOn)
{
    // A first page of one row shows its last row at once, which asks for
    // the next page when there is one: page 1 (2 more weapons), not page 0 again.
    struct Case {
        const char *next;
        QStringList pagesAsked;
        int rows;
    };
    // With next "2" the list still asks for page 1 and gets 1 + 2 = 3 rows; with next "0" it stops
    // after page 0 with 1 row.
    const Case cases[] = {{"1", {"0", "1"}, 3}, {"2", {"0", "1"}, 3}, {"0", {"0"}, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.next);
        CraftingStage stage;
        // Only the page=0 reply is replaced by the one-row body; page 1 comes from the sample
        // server.
        stage.server->setFault(
            "/index.php",
            SampleFault::reply(
                QStringLiteral(R"({"data":[{"id":"1","name":"铜短剑","quality":"白","icon":""}],"next":%1})")
                    .arg(c.next)
                    .toUtf8()),
            "a=equip&page=0");
        ItemList list(stage);
        ASSERT_TRUE(list.waitRows(c.rows));
        ASSERT_TRUE(stage.idle());
        QStringList pages;
        for (const SampleRequest &r : stage.requestsWith("class", kWeapons))
            pages.append(r.value("page"));
        EXPECT_EQ(pages, c.pagesAsked);
        EXPECT_EQ(list.rows(), c.rows);
        EXPECT_FALSE(list.page->hasNextOf(kWeapons));
    }
}

TEST(ItemList, ReplyWithoutDataArrayKeepsThePage)
{
    CraftingStage stage;
    // A data field that is a string rather than an array adds no rows and leaves the stored page
    // at 0.
    stage.server->setFault("/index.php", SampleFault::reply(R"({"data":"none","next":1})"), "a=equip");
    ItemList list(stage);
    ASSERT_TRUE(stage.waitFor([&] { return list.asked(kWeapons) == 1; }));
    ASSERT_TRUE(list.idle(kWeapons));
    EXPECT_EQ(list.rows(), 0);
    EXPECT_EQ(list.page->currentPageOf(kWeapons), 0);
}

TEST(ItemList, SwitchingBackShowsLoadedRowsWithoutAskingAgain)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    // Selecting through the selector changes the current category right away, before any reply
    // arrives.
    list.page->verticalSelector->setSelectedButtonIndex(1);
    EXPECT_EQ(list.page->currentSelectedCatogory(), kTools);
    ASSERT_TRUE(list.waitRows(10));
    flush();
    // The first cell has to show the first tools item, which proves the table now draws the new
    // category's rows.
    auto *cell = qobject_cast<SynthesisTableViewCell *>(list.page->tableView->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->itemNameLabel->text(), list.page->itemsOf(kTools).first().value("name").toString());
    // Returning to weapons shows its 10 cached rows at once, and each category has been requested
    // only once.
    list.page->verticalSelector->setSelectedButtonIndex(0);
    EXPECT_EQ(list.rows(), 10);
    ASSERT_TRUE(stage.idle());
    EXPECT_EQ(list.asked(kWeapons), 1);
    EXPECT_EQ(list.asked(kTools), 1);
}

TEST(ItemList, NewCategoryEmptiesTheTableAtOnce)
{
    CraftingStage stage;
    // The tools reply is delayed, so the table can be seen empty before it arrives.
    stage.server->setFault("/index.php", SampleFault::delay(300), "class=" + kTools);
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    list.page->changeSelectedCategoryByTag(SynthesisTableController::kNextCategoryTag);
    EXPECT_EQ(list.page->currentSelectedCatogory(), kTools);
    EXPECT_EQ(list.rows(), 0);
    ASSERT_TRUE(list.waitRows(10));
}

TEST(ItemList, EachCategoryKeepsItsOwnNextPageFlag)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    // 灯 has one short page: its "next" of 0 must not stop 武器 from paging.
    list.page->verticalSelector->setSelectedButtonIndex(4);
    // The category at index 4, 灯, has a single page of 6 rows, and its next flag of false must not
    // affect weapons.
    ASSERT_TRUE(list.waitRows(6));
    EXPECT_FALSE(list.page->hasNextOf("灯"));
    list.page->verticalSelector->setSelectedButtonIndex(0);
    EXPECT_TRUE(list.page->hasNextOf(kWeapons));
    list.scrollToEnd();
    ASSERT_TRUE(list.waitRows(12));
}

TEST(ItemList, ArrowsMoveOneCategoryAndStopAtTheEnds)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    NXVerticalSelectionList *selector = list.page->verticalSelector;
    ASSERT_NE(list.page->previousButton, nullptr);
    EXPECT_EQ(list.page->previousButton->tag(), 54874);
    EXPECT_EQ(list.page->nextButton->tag(), 54876);

    // Previous at the first category stays at index 0.
    kit::testing::tap(list.page->previousButton);
    EXPECT_EQ(selector->selectedButtonIndex(), 0);
    EXPECT_EQ(list.page->currentSelectedCatogory(), kWeapons);

    kit::testing::tap(list.page->nextButton);
    EXPECT_EQ(selector->selectedButtonIndex(), 1);
    EXPECT_EQ(list.page->currentSelectedCatogory(), kTools);
    kit::testing::tap(list.page->previousButton);
    EXPECT_EQ(list.page->currentSelectedCatogory(), kWeapons);

    // Index 20 is the last category; pressing next there stays put, and 钓鱼 still loads its 5 rows.
    selector->setSelectedButtonIndex(20);
    EXPECT_EQ(list.page->currentSelectedCatogory(), "钓鱼");
    kit::testing::tap(list.page->nextButton);
    EXPECT_EQ(selector->selectedButtonIndex(), 20);
    EXPECT_EQ(list.page->currentSelectedCatogory(), "钓鱼");
    ASSERT_TRUE(list.waitRows(5));
}

TEST(ItemList, TappingACategoryInTheListShowsIt)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    // Tapping the third button selects 建筑 and asks for its page 0.
    kit::testing::tap(list.page->verticalSelector->buttons().at(2));
    EXPECT_EQ(list.page->currentSelectedCatogory(), "建筑");
    ASSERT_TRUE(list.waitRows(5));
    EXPECT_EQ(stage.requestsWith("class", "建筑").first().value("page"), "0");
}

TEST(ItemList, AnswerOfAReloadedCategoryReplacesTheOlderOne)
{
    CraftingStage stage;
    // With tools delayed, selecting tools, then weapons, then tools again sends a second tools
    // request; afterwards tools must hold 10 items, not 20, with its page at 1.
    stage.server->setFault("/index.php", SampleFault::delay(300), "class=" + kTools);
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    NXVerticalSelectionList *selector = list.page->verticalSelector;
    selector->setSelectedButtonIndex(1);
    selector->setSelectedButtonIndex(0);
    selector->setSelectedButtonIndex(1);
    ASSERT_TRUE(stage.waitFor([&] { return list.asked(kTools) == 2 && !list.page->isLoading(kTools); }));
    ASSERT_TRUE(stage.idle());
    EXPECT_EQ(list.page->itemsOf(kTools).size(), 10);
    EXPECT_EQ(list.rows(), 10);
    EXPECT_EQ(list.page->currentPageOf(kTools), 1);
}

TEST(ItemList, AnswerForAnotherCategoryFillsOnlyThatCategory)
{
    CraftingStage stage;
    stage.server->setFault("/index.php", SampleFault::delay(300), "class=" + kTools);
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    // The delayed tools reply lands while 灯 is shown: it fills only the tools items, the table
    // shows the 6 rows of 灯, and going back to tools shows 10 rows without a new request.
    list.page->verticalSelector->setSelectedButtonIndex(1);
    list.page->verticalSelector->setSelectedButtonIndex(4);
    ASSERT_TRUE(stage.waitFor([&] { return list.page->itemsOf(kTools).size() == 10; }));
    EXPECT_EQ(list.page->currentSelectedCatogory(), "灯");
    ASSERT_TRUE(list.waitRows(6));
    list.page->verticalSelector->setSelectedButtonIndex(1);
    EXPECT_EQ(list.rows(), 10);
    EXPECT_EQ(list.asked(kTools), 1);
}

TEST(ItemList, FailedCategoryIsAskedAgainWhenSelectedAgain)
{
    CraftingStage stage;
    // The 建筑 request fails once; after clearing the fault, leaving and selecting it again asks a
    // second time and gets its 5 rows.
    stage.server->setFault("/index.php", SampleFault::of(SampleFault::ServerError), "class=建筑");
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    list.page->verticalSelector->setSelectedButtonIndex(2);
    ASSERT_TRUE(stage.waitFor([&] { return list.asked("建筑") == 1 && !list.page->isLoading("建筑"); }));
    EXPECT_EQ(list.rows(), 0);
    stage.server->clearFaults();
    list.page->verticalSelector->setSelectedButtonIndex(0);
    list.page->verticalSelector->setSelectedButtonIndex(2);
    ASSERT_TRUE(list.waitRows(5));
    EXPECT_EQ(list.asked("建筑"), 2);
}

TEST(ItemList, RowsAreTallerOnTabletAndShowTheItem)
{
    for (const char *device : {"iphone5", "ipad"}) {
        SCOPED_TRACE(device);
        CraftingStage stage(device);
        ItemList list(stage);
        ASSERT_TRUE(stage.waitFor([&] { return list.rows() >= 10; }));
        flush();
        // Rows are 70 high on a tablet and 56 on a phone.
        EXPECT_EQ(list.page->tableView->rectForRow(IndexPath::forRow(0, 0)).height(),
                  kit::Device::isPad() ? 70 : 56);
        auto *cell = qobject_cast<SynthesisTableViewCell *>(list.page->tableView->cellForRow(IndexPath::forRow(0, 0)));
        ASSERT_NE(cell, nullptr);
        const QJsonObject item = list.page->itemsOf(kWeapons).first();
        EXPECT_EQ(cell->itemName(), item.value("name").toString());
        EXPECT_EQ(cell->itemQualityLabel->text(), item.value("quality").toString());
        EXPECT_EQ(cell->itemIconUrl(), item.value("icon").toString());
        // Cells show no selection highlight when tapped.
        EXPECT_EQ(cell->selectionStyle(), kit::TableViewCell::SelectionStyle::None);
        EXPECT_TRUE(stage.waitFor([cell] { return !cell->itemImageView->image().isNull(); }));
    }
}

TEST(ItemList, TapOpensTheItemDetail)
{
    CraftingStage stage;
    ItemList list(stage);
    ASSERT_TRUE(list.waitRows(10));
    flush();
    const QString id = list.page->itemsOf(kWeapons).at(2).value("id").toString();
    // Captures console output during the tap; the tapped item's id must appear among the captured
    // lines.
    ConsoleLog::Capture console;
    kit::testing::tap(list.page->tableView->cellForRow(IndexPath::forRow(2, 0)));
    // The pushed detail carries the third row's id and the title 正文.
    auto *detail = stage.topAs<SynthesisContentController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->itemID(), id);
    EXPECT_EQ(detail->title(), "正文");
    EXPECT_TRUE(console.lines().contains(id));
}

}  // namespace
