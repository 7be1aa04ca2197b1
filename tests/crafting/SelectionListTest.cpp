// The vertical selection list: geometry, selection, marks, scrolling.
#include "article/NXVerticalSelectionList.h"
#include "article/NXVerticalSelectionListScrollView.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::testing::flush;
using kit::testing::tap;

namespace {

// A test double that serves as both data source and delegate. count can be changed before a
// reload, titles are 类 followed by the index, and reported records each announced selection in
// order.
class Items : public NXVerticalSelectionListDataSource, public NXVerticalSelectionListDelegate {
public:
    explicit Items(int count) : count(count) {}
    int numberOfItemsInSelectionList(NXVerticalSelectionList *) override { return count; }
    QString selectionListTitleForItem(NXVerticalSelectionList *, int index) override
    {
        return QStringLiteral("类%1").arg(index);
    }
    void selectionListDidSelectButton(NXVerticalSelectionList *, int index) override { reported.append(index); }

    int count;
    QList<int> reported;
};

// A list of `height` points on a shown host, built by its first layout.
struct ListFixture {
    // The host and the list share one frame. The flushes before and after layoutIfNeeded let
    // pending work from showing and from the first layout run, so the buttons exist when the
    // fixture returns.
    ListFixture(int count, double height = 300, int style = NXVerticalSelectionList::FillStyle) : items(count)
    {
        host = std::make_unique<kit::View>(QRectF(0, 0, 100, height));
        list = new NXVerticalSelectionList(host.get());
        list->setSelectionIndicatorStyle(style);
        list->setDataSource(&items);
        list->setDelegate(&items);
        list->setFrame(QRectF(0, 0, 100, height));
        host->show();
        flush();
        list->layoutIfNeeded();
        flush();
    }
    // buttons() holds one button per item, in index order.
    kit::Button *button(int i) const { return list->buttons().at(i); }

    Items items;
    std::unique_ptr<kit::View> host;
    NXVerticalSelectionList *list = nullptr;
};

TEST(SelectionList, ButtonsStackWithTheirMarginsOnPhoneAndTablet)
{
    struct Case {
        const char *device;
        double itemHeight;
        double contentHeight;
    };
    // Content height is a 10-point top and bottom margin, the item heights, and 5-point gaps
    // between items. On ipad that is 10 + 945 + 100 + 10 = 1060. On iphone5, 36-point items give
    // 10 + 756 + 100 + 10 = 876.
    for (const Case &c : {Case{"iphone5", 36, 876}, Case{"ipad", 45, 10 + 21 * 45 + 20 * 5 + 10}}) {
        SCOPED_TRACE(c.device);
        kit::testing::DeviceScope device(c.device);
        ListFixture f(21);
        ASSERT_EQ(f.list->buttons().size(), 21);
        EXPECT_EQ(f.list->itemHeight(), c.itemHeight);
        EXPECT_EQ(f.list->scrollView()->contentSize().height(), c.contentHeight);
        // Buttons are inset 5 points on each side, so a 100-wide list gives 90-wide buttons at x
        // 5, with the first at y 10.
        EXPECT_EQ(kit::frameOf(f.button(0)), QRectF(5, 10, 90, c.itemHeight));
        EXPECT_EQ(kit::frameOf(f.button(1)).top(), 10 + c.itemHeight + 5);
        EXPECT_EQ(kit::frameOf(f.button(20)).bottom() + 10, c.contentHeight);
        EXPECT_EQ(f.button(3)->currentTitle(), "类3");
        EXPECT_EQ(f.button(3)->font().pixelSize(), 13);
    }
}

TEST(SelectionList, FirstLayoutSelectsTheFirstItemAndReportsItOnce)
{
    ListFixture f(21);
    // Item 0 is reported exactly once by the first layout, and its button takes the indicator
    // colour for both fill and border.
    EXPECT_EQ(f.items.reported, QList<int>{0});
    EXPECT_TRUE(f.button(0)->isSelected());
    EXPECT_EQ(f.button(0)->backgroundColor(), f.list->selectionIndicatorColor());
    EXPECT_EQ(f.button(0)->borderColor(), f.list->selectionIndicatorColor());
    EXPECT_EQ(f.button(1)->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(f.button(1)->borderColor(), NXVerticalSelectionList::defaultBorderColor());
    // Later layouts do not rebuild or report again.
    f.list->setFrame(QRectF(0, 0, 100, 250));
    f.list->layoutIfNeeded();
    flush();
    EXPECT_EQ(f.items.reported, QList<int>{0});
}

TEST(SelectionList, TapMovesTheMarkAndReportsOnlyNewSelections)
{
    ListFixture f(6);
    tap(f.button(2));
    EXPECT_EQ(f.list->selectedButtonIndex(), 2);
    EXPECT_TRUE(f.button(2)->isSelected());
    EXPECT_FALSE(f.button(0)->isSelected());
    EXPECT_EQ(f.button(2)->backgroundColor(), f.list->selectionIndicatorColor());
    EXPECT_EQ(f.button(0)->backgroundColor(), f.list->itemDefaultBackgroundColor());
    EXPECT_EQ(f.button(0)->borderColor(), NXVerticalSelectionList::defaultBorderColor());

    // Tapping the selected button again, or setting the same index from code, reports nothing new.
    tap(f.button(2));
    f.list->setSelectedButtonIndex(2);
    EXPECT_EQ(f.items.reported, (QList<int>{0, 2}));

    f.list->setSelectedButtonIndex(4);
    EXPECT_EQ(f.items.reported, (QList<int>{0, 2, 4}));
    EXPECT_TRUE(f.button(4)->isSelected());
    EXPECT_FALSE(f.button(2)->isSelected());

    // Out of range from code changes nothing.
    f.list->setSelectedButtonIndex(6);
    f.list->setSelectedButtonIndex(-1);
    EXPECT_EQ(f.list->selectedButtonIndex(), 4);
    EXPECT_EQ(f.items.reported, (QList<int>{0, 2, 4}));
}

TEST(SelectionList, SelectedTitleTakesTheColourRecordedForThatState)
{
    Items items(3);
    kit::View host(QRectF(0, 0, 100, 200));
    // This constructor takes the frame directly. Only the selected state's title colour is set, so
    // the unselected buttons stay black.
    auto *list = new NXVerticalSelectionList(QRectF(0, 0, 100, 200), &host);
    list->setTitleColor(Qt::white, kit::Button::Selected);
    list->setDataSource(&items);
    host.show();
    flush();
    list->layoutIfNeeded();
    ASSERT_EQ(list->buttons().size(), 3);
    EXPECT_EQ(list->buttons().at(0)->currentTitleColor(), QColor(Qt::white));
    EXPECT_EQ(list->buttons().at(1)->currentTitleColor(), QColor(Qt::black));
}

TEST(SelectionList, MarkByStyle)
{
    const QColor mark(0xFF, 0xCE, 0x63);
    struct Case {
        int style;
        QColor newBackground, newBorder, oldBackground, oldBorder;
    };
    const QColor grey = NXVerticalSelectionList::defaultBorderColor();
    // FillStyle puts the mark on the new button's fill and border and returns the old one to white
    // and grey. BorderStyle marks only the new border and gives the old one a white border. An
    // unknown style such as 7 changes neither colour, and every style keeps a 1-point border.
    const Case cases[] = {
        {NXVerticalSelectionList::FillStyle, mark, mark, Qt::white, grey},
        {NXVerticalSelectionList::BorderStyle, Qt::transparent, mark, Qt::transparent, Qt::white},
        {7, Qt::transparent, grey, Qt::transparent, grey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Items items(4);
        kit::View host(QRectF(0, 0, 100, 300));
        auto *list = new NXVerticalSelectionList(QRectF(0, 0, 100, 300), &host);
        list->setSelectionIndicatorStyle(c.style);
        list->setSelectionIndicatorColor(mark);
        list->setDataSource(&items);
        host.show();
        flush();
        list->layoutIfNeeded();
        list->setSelectedButtonIndex(1);
        flush();
        const auto *fresh = list->buttons().at(1);
        const auto *old = list->buttons().at(0);
        EXPECT_EQ(fresh->backgroundColor(), c.newBackground);
        EXPECT_EQ(fresh->borderColor(), c.newBorder);
        EXPECT_EQ(old->backgroundColor(), c.oldBackground);
        EXPECT_EQ(old->borderColor(), c.oldBorder);
        EXPECT_EQ(fresh->borderWidth(), 1);
    }
}

TEST(SelectionList, EmptyDataSourceBuildsAndReportsNothing)
{
    // With zero items, nothing is built or reported, and the content height is 0 rather than the
    // sum of the margins.
    ListFixture f(0);
    EXPECT_TRUE(f.list->buttons().isEmpty());
    EXPECT_TRUE(f.items.reported.isEmpty());
    EXPECT_EQ(f.list->scrollView()->contentSize().height(), 0);
}

TEST(SelectionList, ReloadKeepsTheIndexWithinTheNewItems)
{
    ListFixture f(21);
    // Shrinking from 21 to 5 items clamps the selected 15 to the last index, 4, and reports it as
    // a new selection.
    f.list->setSelectedButtonIndex(15);
    f.items.count = 5;
    f.list->reloadData();
    EXPECT_EQ(f.list->buttons().size(), 5);
    EXPECT_EQ(f.list->selectedButtonIndex(), 4);
    EXPECT_EQ(f.items.reported.last(), 4);
    EXPECT_TRUE(f.button(4)->isSelected());
}

TEST(SelectionList, SelectionScrollsTheButtonIntoViewWithRoomAroundIt)
{
    // A 200-point list shows only a few of the 21 buttons, so far selections have to scroll.
    ListFixture f(21, 200);
    f.list->setSelectedButtonIndex(20);
    flush();
    const QRectF last = kit::frameOf(f.button(20));
    // Going down, the offset puts the button's bottom plus 5 at the list's bottom edge. Going back
    // up, it puts the button's top minus 5 at the top edge.
    EXPECT_EQ(f.list->scrollView()->contentOffset().y(), last.bottom() + 5 - 200);
    f.list->setSelectedButtonIndex(10);
    flush();
    const QRectF middle = kit::frameOf(f.button(10));
    EXPECT_EQ(f.list->scrollView()->contentOffset().y(), middle.top() - 5);
    // A button already in view does not move the list.
    f.list->setSelectedButtonIndex(11);
    flush();
    EXPECT_EQ(f.list->scrollView()->contentOffset().y(), middle.top() - 5);
}

TEST(SelectionList, DragStartingOnAButtonScrollsWithoutSelecting)
{
    ListFixture f(21, 200);
    // The drag starts on button 3 and moves up 150 points. It must scroll the list and leave the
    // selection and the reports unchanged.
    kit::testing::drag(f.button(3), QPointF(40, 30), QPointF(40, -120));
    flush();
    EXPECT_GT(f.list->scrollView()->contentOffset().y(), 0);
    EXPECT_EQ(f.list->selectedButtonIndex(), 0);
    EXPECT_EQ(f.items.reported, QList<int>{0});
}

TEST(SelectionList, SpringOvershootsAndSettles)
{
    // Progress must be 0 at time 0 and 1 at time 1. The loop samples 99 points in between to find
    // the peak.
    EXPECT_EQ(NXVerticalSelectionList::springProgress(0), 0);
    EXPECT_EQ(NXVerticalSelectionList::springProgress(1), 1);
    double peak = 0;
    for (int i = 1; i < 100; ++i)
        peak = qMax(peak, NXVerticalSelectionList::springProgress(i / 100.0));
    // Damping 0.5 overshoots by about 16 %.
    EXPECT_GT(peak, 1.1);
    EXPECT_LT(peak, 1.25);
    EXPECT_NEAR(NXVerticalSelectionList::springProgress(0.95), 1, 0.01);
}

TEST(SelectionList, MarkMovesOverFourTenthsOfASecond)
{
    ListFixture f(4);
    // Real animation is on only for this test and is set back to instant at its end, so other
    // tests keep marks that move at once.
    kit::Animation::setInstant(false);
    f.list->setSelectedButtonIndex(2);
    const QColor mark = f.list->selectionIndicatorColor();
    // The report and the selected state do not wait for the mark.
    EXPECT_EQ(f.items.reported, (QList<int>{0, 2}));
    EXPECT_TRUE(f.button(2)->isSelected());
    EXPECT_NE(f.button(2)->backgroundColor(), mark);
    // After 0.1 s of the move, the button's colour is neither the mark nor white but somewhere
    // between them.
    kit::testing::advance(0.1);
    EXPECT_NE(f.button(2)->backgroundColor(), mark);
    EXPECT_NE(f.button(2)->backgroundColor(), QColor(Qt::white));
    // A new selection first puts the running mark where it was going.
    f.list->setSelectedButtonIndex(3);
    EXPECT_EQ(f.button(2)->backgroundColor(), mark);
    // 0.45 s covers the whole 0.4 s move, so button 3 holds the mark and the earlier buttons are
    // white again.
    kit::testing::advance(0.45);
    kit::Animation::setInstant(true);
    EXPECT_EQ(f.button(3)->backgroundColor(), mark);
    EXPECT_EQ(f.button(2)->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(f.button(0)->backgroundColor(), QColor(Qt::white));
}

}  // namespace
