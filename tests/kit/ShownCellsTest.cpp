/*
 * Tests ShownCells, which keeps the cells shown for index paths, takes new ones from a reuse pool
 * and fills a list of paths in one pass. The List fixture wires the pool to a content View, and
 * its fill hands ShownCells::fill three callbacks (make a cell and record its row, place it at y =
 * 10 × row, record rows newly shown) plus an error message. The tests check which paths are asked
 * for, how keepOnly and recycleAll give cells back to the pool, and how a pass stops when a reload
 * is flagged, another pass is run or the owner is destroyed.
 */
#include "kit/CollectionViewCell.h"
#include "kit/ShownCells.h"
#include "kit/View.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

// Index path for a row in section 0.
IndexPath at(int row)
{
    return IndexPath::forRow(row, 0);
}

// A list owner with the pool, the shown cells and the state a pass reads.
struct List {
    List()
    {
        // Registers the "c" identifier with the factory that dequeue uses when the pool has no
        // spare cell.
        cells.registerCell(QStringLiteral("c"), [] { return new CollectionViewCell; });
    }

    // Dequeues a "c" cell with the content view as its parent.
    CollectionViewCell *make() { return cells.dequeue(QStringLiteral("c"), &content); }

    // Fills `paths` with new cells, each placed at its row, recording the
    // calls; `duringMake` runs inside the data source's answer.
    bool fill(const QList<IndexPath> &paths, const std::function<void(const IndexPath &)> &duringMake = {})
    {
        // The owner, the needsReload flag and the passes let fill stop the pass early; its return
        // tells whether the pass completed.
        return cells.fill(
            &owner, paths, needsReload, passes,
            [&](const IndexPath &p) {
                made << p.row;
                if (duringMake)
                    duringMake(p);
                return make();
            },
            [&](CollectionViewCell *cell, const IndexPath &p) {
                // Rows are 10 points tall, so row 2 is placed at y = 20.
                cells.place(cell, &content, QRectF(0, 10 * p.row, 50, 10));
                cell->show();
            },
            [&](CollectionViewCell *, const IndexPath &p) { shown << p.row; }, "no cell for item");
    }

    QObject owner;
    View content;
    ShownCells<CollectionViewCell> cells;
    bool needsReload = false;
    TilePasses passes;
    QList<int> made;
    QList<int> shown;
};

}  // namespace

// The second fill makes only row 2, since rows 0 and 1 already have cells; the shown callback also
// runs only for new cells, so both logs read 0, 1, 2.
TEST(ShownCells, FillAsksOnlyForPathsWithoutACellAndPlacesEach)
{
    List list;
    ASSERT_TRUE(list.fill({at(0), at(1)}));
    ASSERT_TRUE(list.fill({at(0), at(1), at(2)}));
    EXPECT_EQ(list.made, (QList<int>{0, 1, 2}));
    EXPECT_EQ(list.shown, (QList<int>{0, 1, 2}));
    EXPECT_EQ(list.cells.indexPaths(), (QList<IndexPath>{at(0), at(1), at(2)}));
    CollectionViewCell *third = list.cells.at(at(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->parentWidget(), &list.content);
    EXPECT_EQ(third->frame(), QRectF(0, 20, 50, 10));
    EXPECT_EQ(list.cells.indexPathOf(third), at(2));
    // A null cell maps to an invalid path.
    EXPECT_FALSE(list.cells.indexPathOf(nullptr).isValid());
}

TEST(ShownCells, KeepOnlyGivesBackTheRestForTheNextCellsToReuse)
{
    List list;
    ASSERT_TRUE(list.fill({at(0), at(1), at(2)}));
    QPointer<CollectionViewCell> first = list.cells.at(at(0));
    QList<int> kept;
    // Rows 1 and 2 pass the predicate and are reported to the callback; row 0 is hidden, dropped
    // from the shown cells and returned to the pool.
    list.cells.keepOnly([](const IndexPath &p) { return p.row > 0; },
                        [&](CollectionViewCell *, const IndexPath &p) { kept << p.row; });
    EXPECT_EQ(kept, (QList<int>{1, 2}));
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(list.cells.at(at(0)), nullptr);
    // The pool hands the hidden row 0 cell back on the next dequeue.
    EXPECT_EQ(list.make(), first.data()) << "the cell given back is the one reused";
}

TEST(ShownCells, APassOvertakenOrEndedStopsShortAndLeavesNoStrayCell)
{
    struct Case {
        const char *name;
        // What the data source does while it answers for row 1.
        std::function<void(List &)> during;
        QList<int> shown;
    };
    const Case cases[] = {
        {"reloaded", [](List &l) { l.needsReload = true; }, {0}},
        {"another pass asked", [](List &l) { l.passes.run(&l.owner, [] { return false; }); }, {0}},
        {"undisturbed", [](List &) {}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        List list;
        bool asked = false;
        // The pass runs inside the passes' loop, as a list's does.
        bool filled = false;
        // The fill runs inside passes.run, as a list's pass does; `asked` makes any later run of
        // this lambda return at once, so each case fills only once.
        list.passes.run(&list.owner, [&] {
            if (asked)
                return false;
            filled = list.fill({at(0), at(1), at(2)}, [&](const IndexPath &p) {
                // The action runs while row 1's cell is being made, so a pass stopped here has
                // shown only row 0.
                if (p.row == 1)
                    c.during(list);
                asked = true;
            });
            return false;
        });
        EXPECT_EQ(filled, c.shown.size() == 3);
        EXPECT_EQ(list.shown, c.shown);
        // A cell the source handed over for a pass that stopped goes back to the pool, hidden.
        const QList<CollectionViewCell *> children = list.content.findChildren<CollectionViewCell *>();
        int visibleChildren = 0;
        for (CollectionViewCell *cell : children)
            visibleChildren += cell->isHidden() ? 0 : 1;
        EXPECT_EQ(visibleChildren, c.shown.size());
    }
}

TEST(ShownCells, AnOwnerDestroyedByTheDataSourceEndsThePass)
{
    auto owner = std::make_unique<QObject>();
    View content;
    ShownCells<CollectionViewCell> cells;
    bool needsReload = false;
    TilePasses passes;
    int placed = 0;
    const bool filled = cells.fill(
        owner.get(), {at(0), at(1)}, needsReload, passes,
        [&](const IndexPath &) {
            // Destroying the owner while the data source answers must end the pass before any cell
            // is placed.
            owner.reset();
            return new CollectionViewCell(QString(), &content);
        },
        [&](CollectionViewCell *, const IndexPath &) { ++placed; }, [](CollectionViewCell *, const IndexPath &) {},
        "no cell for item");
    EXPECT_FALSE(filled);
    EXPECT_EQ(placed, 0);
}

TEST(ShownCells, PathsWithoutACellAreSkipped)
{
    List list;
    bool asked = false;
    const bool filled = list.cells.fill(
        &list.owner, {at(0), at(1)}, list.needsReload, list.passes,
        [&](const IndexPath &p) -> CollectionViewCell * {
            asked = true;
            // Row 0 gets no cell and is skipped; row 1 is still shown and the pass completes.
            return p.row == 0 ? nullptr : list.make();
        },
        [&](CollectionViewCell *cell, const IndexPath &) { cell->show(); },
        [&](CollectionViewCell *, const IndexPath &p) { list.shown << p.row; }, "no cell for item");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(filled);
    EXPECT_EQ(list.shown, (QList<int>{1}));
    EXPECT_EQ(list.cells.at(at(0)), nullptr);
}

TEST(ShownCells, RecycleAllHidesEveryCellAndForgetsThePress)
{
    List list;
    ASSERT_TRUE(list.fill({at(0), at(1)}));
    CollectionViewCell *pressed = list.cells.at(at(1));
    // Pressing highlights the cell; recycleAll must clear that highlight as well as hide and
    // forget every cell.
    list.cells.press(pressed);
    EXPECT_TRUE(pressed->isHighlighted());
    list.cells.recycleAll();
    EXPECT_FALSE(pressed->isHighlighted());
    EXPECT_TRUE(pressed->isHidden());
    EXPECT_TRUE(list.cells.indexPaths().isEmpty());
    EXPECT_TRUE(list.cells.cells().isEmpty());
}
