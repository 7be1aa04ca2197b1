/*
 * Tests for TableView: cell reuse, row and section geometry, header placement in both styles,
 * selection, row insertion, separators, and a data source that is deleted. Rows serves as data
 * source and delegate and logs every willDisplayCell and didSelectRow. RowCell counts its
 * constructions and shows its row's title, so a reused cell showing the wrong row is visible as
 * wrong text. Screen puts a 375×667 table in a shown window, and load() reloads, flushes and
 * clears the display log so a test sees only what follows. The arithmetic throughout assumes the
 * delegate's default row height of 44.
 */
#include "kit/Animation.h"
#include "kit/TableView.h"
#include "kit/testing/Harness.h"
#include "ScrollTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::drag;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// A row shows its title in a label, so reuse mistakes are visible.
class RowCell : public TableViewCell {
public:
    // The label is a child of contentView; each construction bumps created, which the thousand-row
    // test resets before counting.
    explicit RowCell(const QString &id) : TableViewCell(id), label(new QLabel(contentView()))
    {
        label->setGeometry(10, 0, 200, 20);
        ++created;
    }
    // Clearing the text on reuse means a cell handed back without a new title would read as empty,
    // and the title checks would catch it.
    void prepareForReuse() override { label->clear(); }
    QLabel *label;
    // Shared by all RowCells in the test binary.
    static inline int created = 0;
};

// Data source and delegate of the tests: sections of titled rows.
class Rows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(QList<QStringList> sections) : sections(std::move(sections)) {}

    int numberOfSections(TableView *) override { return int(sections.size()); }
    int numberOfRows(TableView *, int s) override { return int(sections[s].size()); }
    // Asks the table for a free "row" cell and builds one only when it returns none. The
    // static_cast holds because only RowCells are ever made under "row".
    TableViewCell *cellForRow(TableView *table, const IndexPath &p) override
    {
        auto *cell = static_cast<RowCell *>(table->dequeueReusableCell("row"));
        if (!cell)
            cell = new RowCell("row");  // dequeue or create
        cell->label->setText(sections[p.section][p.row]);
        return cell;
    }
    // A test-supplied height function wins; otherwise the base delegate's height is used.
    double heightForRow(TableView *table, const IndexPath &p) override
    {
        return rowHeight ? rowHeight(p) : TableViewDelegate::heightForRow(table, p);
    }
    double heightForHeader(TableView *, int) override { return headerHeight; }
    double heightForFooter(TableView *, int) override { return footerHeight; }
    // With no header height, no header view is made. Otherwise a fresh "Section N" label with a
    // filled background is returned, so it covers any rows behind it.
    QWidget *viewForHeader(TableView *, int s) override
    {
        if (headerHeight <= 0)
            return nullptr;
        auto *l = new QLabel(QStringLiteral("Section %1").arg(s));
        l->setAutoFillBackground(true);
        return l;
    }
    // Kept in call order, so tests can compare the exact sequence of rows shown.
    void willDisplayCell(TableView *, TableViewCell *, const IndexPath &p) override { displayed << p; }
    void didSelectRow(TableView *, const IndexPath &p) override { selected << p; }

    QList<QStringList> sections;
    std::function<double(const IndexPath &)> rowHeight;
    double headerHeight = 0;
    double footerHeight = 0;
    QList<IndexPath> displayed;
    QList<IndexPath> selected;
};

// Makes "row 0" to "row n−1", or the same with another prefix.
QStringList titles(int n, const QString &prefix = "row ")
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << prefix + QString::number(i);
    return t;
}

// Returns an empty string when the table has no live cell for p, such as a row that is off screen
// or invalid.
QString titleAt(TableView *table, const IndexPath &p)
{
    auto *cell = static_cast<RowCell *>(table->cellForRow(p));
    return cell ? cell->label->text() : QString();
}

// Counts cells that are direct children of the content view, which bounds what reuse keeps alive.
int liveCells(TableView *table)
{
    return int(table->contentView()->findChildren<TableViewCell *>(Qt::FindDirectChildrenOnly).size());
}

struct Screen {
    explicit Screen(QList<QStringList> data, TableView::Style style = TableView::Style::Plain) : rows(std::move(data))
    {
        window.resize(375, 667);
        table = new TableView(QRectF(0, 0, 375, 667), style, &window);
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        window.show();
    }
    // Clearing displayed after the first layout leaves only what later scrolling shows in the log.
    void load()
    {
        table->reloadData();
        flush();
        rows.displayed.clear();
    }
    QWidget window;
    Rows rows;
    TableView *table;
};

}  // namespace

// A full screen shows ceil(667 / 44) = 16 rows. Scrolling in 100-point steps never keeps more than
// 40 cells alive or makes more than 20. Each row from 16 to 999 is shown exactly once, in order.
TEST(TableReuse, ScrollingAThousandRowsKeepsCellsBoundedAndShowsEveryRowInOrder)
{
    RowCell::created = 0;
    Screen s({titles(1000)});
    s.rows.displayed.clear();
    s.table->reloadData();
    EXPECT_EQ(s.rows.displayed.size(), 16);  // 667 / 44 rounded up
    s.rows.displayed.clear();
    // At offset 1, row 15 (660–704) still ends the view and row 16 starts at 704, past 668, so
    // nothing new appears either way.
    s.table->setContentOffset({0, 1});
    s.table->setContentOffset({0, 0});
    EXPECT_TRUE(s.rows.displayed.isEmpty()) << "rows still in view are not displayed again";
    for (double y = 0; y <= s.table->maxContentOffset().y(); y += 100) {
        s.table->setContentOffset({0, y});
        EXPECT_LE(liveCells(s.table), 40);
    }
    s.table->setContentOffset(s.table->maxContentOffset());
    // 1000 rows × 44 = 44000.
    EXPECT_EQ(s.table->contentSize().height(), 44000);
    EXPECT_LE(RowCell::created, 20);  // reused, not made anew
    ASSERT_EQ(s.rows.displayed.size(), 1000 - 16);
    for (int i = 16; i < 1000; ++i)
        ASSERT_EQ(s.rows.displayed[i - 16], IndexPath::forRow(i, 0)) << i;
    // Every cell on screen shows its own row, where that row is.
    for (const IndexPath &p : s.table->indexPathsForVisibleRows()) {
        // Each visible cell shows its own title, sits at its row's rect, and maps back to the same
        // index path.
        EXPECT_EQ(titleAt(s.table, p), "row " + QString::number(p.row));
        EXPECT_EQ(frameOf(s.table->cellForRow(p)), s.table->rectForRow(p));
        EXPECT_EQ(s.table->indexPathForCell(s.table->cellForRow(p)), p);
    }
}

// At 2200 the view starts at row 50. Moving back to 2112 (48 × 44) re-shows rows 48 and 49, which
// had left the screen, and nothing else.
TEST(TableReuse, RowsComingBackAreDisplayedAgain)
{
    Screen s({titles(100)});
    s.load();
    s.table->setContentOffset({0, 44 * 50});
    s.rows.displayed.clear();
    s.table->setContentOffset({0, 44 * 48});
    EXPECT_EQ(s.rows.displayed, (QList<IndexPath>{IndexPath::forRow(48, 0), IndexPath::forRow(49, 0)}));
}

// Dequeuing an unknown identifier gives nullptr. A registered factory runs when nothing is free,
// and the table stamps its identifier on the cell it returns.
TEST(TableReuse, RegisteredFactoryMakesCellsAndUnknownIdentifierGivesNothing)
{
    QWidget window;
    auto *table = new TableView(QRectF(0, 0, 320, 480), TableView::Style::Plain, &window);
    EXPECT_EQ(table->dequeueReusableCell("nobody"), nullptr);
    int made = 0;
    table->registerCell("made", [&] {
        ++made;
        return new TableViewCell;
    });
    TableViewCell *cell = table->dequeueReusableCell("made");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "made");
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(cell->isWindow());  // never a stray top-level window
}

// 500 points of drag in 8 steps over one second moves at least 450. The first visible row is
// floor(offset / 44), and the last one has been displayed.
TEST(TableReuse, DraggingThroughTheListBringsRowsIn)
{
    Screen s({titles(200)});
    s.load();
    drag(s.table, {100, 600}, {100, 100}, 8, 1.0);
    EXPECT_GE(s.table->contentOffset().y(), 450);
    const QList<IndexPath> visible = s.table->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_EQ(visible.first().row, int(s.table->contentOffset().y() / 44));
    EXPECT_TRUE(s.rows.displayed.contains(visible.last()));
}

// Tops: table header 0–100, section 0 header 100–125, rows 125, 145, 175, 215 and 265 (heights 20
// to 60), footer 325–330. Section 1 header 330–355, rows 355, 375 and 405, footer 445–450. The
// table header is stretched to the full 375 width.
TEST(TableGeometry, VariableHeightsGiveRowRectsAndContentSize)
{
    Screen s({titles(5), titles(3)});
    s.rows.rowHeight = [](const IndexPath &p) { return 20.0 + 10 * p.row; };  // 20, 30, 40, ...
    s.rows.headerHeight = 25;
    s.rows.footerHeight = 5;
    auto *header = new View(QRectF(0, 0, 10, 100));
    s.table->setTableHeaderView(header);
    s.load();
    // Table header 100, then section 0: header 25, rows 20..60 (200), footer 5.
    EXPECT_EQ(s.table->rectForRow(IndexPath::forRow(0, 0)), QRectF(0, 125, 375, 20));
    EXPECT_EQ(s.table->rectForRow(IndexPath::forRow(4, 0)), QRectF(0, 265, 375, 60));
    EXPECT_EQ(s.table->rectForHeader(1), QRectF(0, 330, 375, 25));
    EXPECT_EQ(s.table->rectForRow(IndexPath::forRow(2, 1)), QRectF(0, 405, 375, 40));
    EXPECT_EQ(s.table->contentSize().height(), 450);
    EXPECT_EQ(frameOf(header), QRectF(0, 0, 375, 100));
    // A row owns its top edge: 264.9 falls in row 3 (215–265), 265 in row 4. At 340 the point is
    // inside section 1's header, so no row is found.
    EXPECT_EQ(s.table->indexPathForRowAt({5, 264.9}), IndexPath::forRow(3, 0));
    EXPECT_EQ(s.table->indexPathForRowAt({5, 265}), IndexPath::forRow(4, 0));
    EXPECT_FALSE(s.table->indexPathForRowAt({5, 340}).isValid());  // a section header
}

// Negative row, row equal to the count, section past the end, negative section and a default
// IndexPath all give null results. Scrolling, selecting and deselecting with them changes nothing.
TEST(TableGeometry, LookupsOutOfRangeAnswerNothing)
{
    Screen s({titles(3)});
    s.load();
    const QList<IndexPath> bad{IndexPath::forRow(-1, 0), IndexPath::forRow(3, 0), IndexPath::forRow(0, 1),
                               IndexPath::forRow(0, -1), IndexPath()};
    for (const IndexPath &p : bad) {
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(p.section).arg(p.row).toStdString());
        EXPECT_EQ(s.table->cellForRow(p), nullptr);
        EXPECT_TRUE(s.table->rectForRow(p).isNull());
        s.table->scrollToRow(p, TableView::ScrollPosition::Top, false);
        s.table->selectRow(p);
        s.table->deselectRow(p);
    }
    EXPECT_EQ(s.table->contentOffset(), QPointF(0, 0));
    EXPECT_FALSE(s.table->indexPathForSelectedRow().isValid());
    EXPECT_FALSE(s.table->indexPathForCell(nullptr).isValid());
    EXPECT_TRUE(s.table->rectForHeader(7).isNull());
    EXPECT_EQ(s.table->numberOfRows(9), 0);
}

// Row 50's top is 50 × 44 = 2200. Row 99's top, 4356, is beyond the largest offset, 4400 − 667 =
// 3733, so the offset clamps there.
TEST(TableGeometry, ScrollToRowPlacesItAndClampsAtTheEnd)
{
    Screen s({titles(100)});
    s.load();
    s.table->scrollToRow(IndexPath::forRow(50, 0), TableView::ScrollPosition::Top, false);
    EXPECT_EQ(s.table->contentOffset().y(), 2200);
    EXPECT_NE(s.table->cellForRow(IndexPath::forRow(50, 0)), nullptr);
    s.table->scrollToRow(IndexPath::forRow(99, 0), TableView::ScrollPosition::Top, false);
    EXPECT_EQ(s.table->contentOffset().y(), 4400 - 667);
}

// The height callback shrinks the table during the reload. Afterwards the table is 300 high and
// shows ceil(300 / 44) = 7 rows, each with its right title.
TEST(TableGeometry, LayoutChangesInsideCallbacksSettle)
{
    // A screen that resizes the list while it is asked for heights and cells.
    Screen s({titles(30)});
    s.rows.rowHeight = [&](const IndexPath &) {
        s.table->setFrame(QRectF(0, 0, 375, 300));
        return 44.0;
    };
    s.load();
    EXPECT_EQ(s.table->height(), 300);
    const QList<IndexPath> visible = s.table->indexPathsForVisibleRows();
    EXPECT_EQ(visible.size(), 7);  // 300 / 44 rounded up
    for (const IndexPath &p : visible)
        EXPECT_EQ(titleAt(s.table, p), "row " + QString::number(p.row));
}

// Grouped headers stay with their sections. Section 0 spans 30 + 440 + 10 = 480, so header 1 sits
// at 480 even when the offset is 400. Header 0 has left the view, and header 2 at 960 is inside
// the view (400–1067).
TEST(TableSections, GroupedHeadersScrollWithTheirSections)
{
    Screen s({titles(10), titles(10), titles(10)}, TableView::Style::Grouped);
    s.rows.headerHeight = 30;
    s.rows.footerHeight = 10;
    s.load();
    ASSERT_NE(s.table->headerView(0), nullptr);
    EXPECT_EQ(kit::testing::textOf(s.table->headerView(0)), "Section 0");
    EXPECT_EQ(frameOf(s.table->headerView(1)), QRectF(0, 480, 375, 30));  // 30 + 440 + 10
    s.table->setContentOffset({0, 400});
    ASSERT_NE(s.table->headerView(1), nullptr);
    EXPECT_EQ(frameOf(s.table->headerView(1)), QRectF(0, 480, 375, 30));
    EXPECT_EQ(s.table->headerView(0), nullptr) << "scrolled out of view";
    ASSERT_NE(s.table->headerView(2), nullptr);
    EXPECT_EQ(kit::testing::textOf(s.table->headerView(2)), "Section 2");
}

// In plain style a header pins at the visible top (100 at offset 100). Section 0 ends at 470, so
// at offset 450 the next header pushes it up to 470 − 30 = 440.
TEST(TableSections, PlainHeadersStayOnTopWhileTheirRowsPass)
{
    Screen s({titles(10), titles(10)});
    s.rows.headerHeight = 30;
    s.load();
    s.table->setContentOffset({0, 100});
    EXPECT_EQ(frameOf(s.table->headerView(0)).top(), 100);
    // Section 0 ends at 470: its header is pushed up by the next one.
    s.table->setContentOffset({0, 450});
    EXPECT_EQ(frameOf(s.table->headerView(0)).top(), 440);
    EXPECT_EQ(frameOf(s.table->headerView(1)).top(), 470);
}

// A tap on a row, or on a label inside it, selects that row, tells the delegate, and deselects the
// row selected before.
TEST(TableSelection, TappingARowSelectsItAndAButtonInARowDoesNot)
{
    Screen s({titles(20)});
    s.load();
    tap(s.table->cellForRow(IndexPath::forRow(3, 0)));
    EXPECT_EQ(s.rows.selected, QList<IndexPath>{IndexPath::forRow(3, 0)});
    EXPECT_EQ(s.table->indexPathForSelectedRow(), IndexPath::forRow(3, 0));
    EXPECT_TRUE(s.table->cellForRow(IndexPath::forRow(3, 0))->isSelected());

    // Tapping the label inside a row is tapping the row.
    tap(static_cast<RowCell *>(s.table->cellForRow(IndexPath::forRow(5, 0)))->label);
    EXPECT_EQ(s.rows.selected.last(), IndexPath::forRow(5, 0));
    EXPECT_FALSE(s.table->cellForRow(IndexPath::forRow(3, 0))->isSelected());

    // A button inside a cell keeps its own click, and the row is not selected: the log still holds
    // two entries.
    auto *button = new QPushButton("like", s.table->cellForRow(IndexPath::forRow(6, 0))->contentView());
    button->setGeometry(300, 5, 60, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.rows.selected.size(), 2);

    // A drag is no selection.
    drag(s.table, {100, 400}, {100, 300});
    EXPECT_EQ(s.rows.selected.size(), 2);
}

// Pressing at y 108 lands in row 2 (88–132) and highlights it. Moving 40 points counts as a drag
// and clears the highlight, and lifting then selects nothing.
TEST(TableSelection, RowIsHighlightedWhilePressedAndNotWhenDragged)
{
    Screen s({titles(40)});
    s.load();
    TableViewCell *cell = s.table->cellForRow(IndexPath::forRow(2, 0));
    scrolltest::Finger finger(&s.window, {100, 2 * 44 + 20});
    EXPECT_TRUE(cell->isHighlighted());
    finger.moveTo({100, 2 * 44 + 60});
    EXPECT_FALSE(cell->isHighlighted());
    finger.lift();
    EXPECT_TRUE(s.rows.selected.isEmpty());
}

// Inserting at row 0 keeps the old first cell object and moves it down to y 44. Only the new row
// is displayed, and the count and height become 11 and 484.
TEST(TableInsert, InsertingAtTheTopShiftsRowsDown)
{
    Screen s({titles(10)});
    s.load();
    TableViewCell *oldFirst = s.table->cellForRow(IndexPath::forRow(0, 0));
    s.rows.displayed.clear();
    s.rows.sections[0].prepend("new");
    s.table->insertRows({IndexPath::forRow(0, 0)}, TableView::RowAnimation::Right);
    flush();
    EXPECT_EQ(titleAt(s.table, IndexPath::forRow(0, 0)), "new");
    EXPECT_EQ(s.table->cellForRow(IndexPath::forRow(1, 0)), oldFirst);
    EXPECT_EQ(titleAt(s.table, IndexPath::forRow(1, 0)), "row 0");
    EXPECT_EQ(frameOf(oldFirst), QRectF(0, 44, 375, 44));
    EXPECT_EQ(frameOf(s.table->cellForRow(IndexPath::forRow(0, 0))), QRectF(0, 0, 375, 44));
    EXPECT_EQ(s.rows.displayed, QList<IndexPath>{IndexPath::forRow(0, 0)});
    EXPECT_EQ(s.table->numberOfRows(0), 11);
    EXPECT_EQ(s.table->contentSize().height(), 11 * 44);
}

// Paths are given in the new data's numbering and need not be sorted. One insertion lands above
// selected row 2, so the selection moves to 3, and every row shows the data's title.
TEST(TableInsert, SelectionMovesWithItsRow)
{
    Screen s({titles(10)});
    s.load();
    s.table->selectRow(IndexPath::forRow(2, 0));
    s.rows.sections[0].insert(0, "a");
    s.rows.sections[0].insert(5, "b");
    s.table->insertRows({IndexPath::forRow(5, 0), IndexPath::forRow(0, 0)});
    EXPECT_EQ(s.table->indexPathForSelectedRow(), IndexPath::forRow(3, 0));
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(titleAt(s.table, IndexPath::forRow(r, 0)), s.rows.sections[0][r]) << r;
}

// Announcing one row when two were added, or a path in a section that does not exist, still leaves
// the table with the data source's 12 rows, and row 0 keeps its title.
TEST(TableInsert, InsertionTheDataDoesNotMatchFallsBackToAReload)
{
    Screen s({titles(10)});
    s.load();
    s.rows.sections[0].append("x");
    s.rows.sections[0].append("y");
    // Two rows appeared but one is announced (and one out of range).
    s.table->insertRows({IndexPath::forRow(0, 0)});
    EXPECT_EQ(s.table->numberOfRows(0), 12);
    s.table->insertRows({IndexPath::forRow(40, 3)});
    EXPECT_EQ(s.table->numberOfRows(0), 12);
    EXPECT_EQ(titleAt(s.table, IndexPath::forRow(0, 0)), "row 0");
}

// The separator is found as the cell's direct child View that is 1 point high.
TEST(TableLook, SeparatorsFollowTheStyle)
{
    Screen s({titles(5)});
    s.load();
    auto separatorShown = [&] {
        TableViewCell *cell = s.table->cellForRow(IndexPath::forRow(0, 0));
        for (auto *v : cell->findChildren<View *>(Qt::FindDirectChildrenOnly)) {
            if (frameOf(v).height() == 1)
                return v->isVisibleTo(cell);
        }
        return false;
    };
    EXPECT_TRUE(separatorShown());
    s.table->setSeparatorStyle(TableView::SeparatorStyle::None);
    EXPECT_FALSE(separatorShown());
}

// Rows is deleted while the table still refers to it. Later reloads, scrolling and taps must not
// call it, and the table ends with no sections and no cells.
TEST(TableDelegate, DestroyedDataSourceAndDelegateAreNotAsked)
{
    QWidget window;
    auto *table = new TableView(QRectF(0, 0, 320, 480), TableView::Style::Plain, &window);
    auto *rows = new Rows({titles(5)});
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 5);
    delete rows;
    table->reloadData();
    table->setContentOffset({0, 10});
    tap(table, {10, 10});
    EXPECT_EQ(table->numberOfSections(), 0);
    EXPECT_TRUE(table->visibleCells().isEmpty());
}

namespace {
// Keeps one cell per row, made without an identifier, as static forms do.
class StaticRows : public QObject, public TableViewDataSource {
public:
    int numberOfRows(TableView *, int) override { return int(cells.size()); }
    TableViewCell *cellForRow(TableView *, const IndexPath &p) override { return cells[p.row]; }
    QList<QPointer<TableViewCell>> cells;
};
}  // namespace

// 30 kept cells in a 200-high table are scrolled to the end and back. None is destroyed, and row 0
// gets back the same cell, visible again.
TEST(TableReuse, CellsAScreenKeepsAreNotDestroyedWhenTheyScrollAway)
{
    QWidget window;
    auto *table = new TableView(QRectF(0, 0, 320, 200), TableView::Style::Plain, &window);
    StaticRows rows;
    for (int i = 0; i < 30; ++i)
        rows.cells << new TableViewCell;
    table->setDataSource(&rows);
    table->reloadData();
    table->setContentOffset({0, table->maxContentOffset().y()});
    table->setContentOffset({0, 0});
    flush();
    for (int i = 0; i < 30; ++i)
        ASSERT_FALSE(rows.cells[i].isNull()) << i;
    EXPECT_EQ(table->cellForRow(IndexPath::forRow(0, 0)), rows.cells[0]);
    EXPECT_TRUE(rows.cells[0]->isVisibleTo(table));
}

// A 300-point drag in 0.1 s leaves the list decelerating. A tap stops it where it is, the offset
// stays there for the next 2 s, and that tap selects nothing. Only a tap on the resting list
// selects.
TEST(TableSelection, TapOnAMovingListStopsItWithoutSelecting)
{
    Animation::setInstant(false);
    Screen s({titles(300)});
    s.load();
    drag(s.table, {100, 600}, {100, 300}, 4, 0.1);
    kit::testing::advance(0.1);
    ASSERT_TRUE(s.table->isDecelerating());
    tap(s.table, {100, 100});
    const double stoppedAt = s.table->contentOffset().y();
    kit::testing::advance(2);
    EXPECT_FALSE(s.table->isDecelerating());
    EXPECT_EQ(s.table->contentOffset().y(), stoppedAt);
    EXPECT_TRUE(s.rows.selected.isEmpty());
    tap(s.table, {100, 100});  // the list at rest takes taps again
    EXPECT_EQ(s.rows.selected.size(), 1);
}
