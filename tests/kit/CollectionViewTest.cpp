/*
 * Tests a flow layout's frame arithmetic and a collection view that asks a data source for counts
 * and cells, reuses registered cells, places them by layout attributes, and reports display and
 * selection to a delegate. The first test calls FlowLayout::compute directly on a table of cases.
 * The others build a Grid: a window and view, with Items acting as both data source and delegate
 * and counting the cells made. They check visible cells and their frames, reuse while scrolling,
 * highlight and selection by touch, per-section insets, reloads with fewer items, a custom paged
 * layout, and a data source deleted while still set.
 */
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/testing/Harness.h"
#include "ScrollTestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::drag;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// Layout values are fractional, so each coordinate is compared within 1e-6. The size assertion
// returns from this helper before any out-of-range index can be used.
void expectFrames(const QList<QRectF> &actual, const QList<QRectF> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-6);
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-6);
        EXPECT_NEAR(actual[i].width(), expected[i].width(), 1e-6);
        EXPECT_NEAR(actual[i].height(), expected[i].height(), 1e-6);
    }
}

}  // namespace

TEST(CollectionFlow, FramesForSizesSpacingsInsetsAndWidths)
{
    using D = FlowLayout::Direction;
    struct Case {
        const char *name;
        FlowLayout::Params params;
        QSizeF bounds;
        QList<FlowLayout::Section> sections;
        QList<QRectF> frames;  // all sections, in order
        QSizeF contentSize;
    };
    // Hero trace: the line is 304 wide, and items are 90.88 wide with 12.8 spacing. Three use
    // 272.64, and the 31.36 left over is split over two gaps of 15.68, so x steps by 106.56. Rows
    // step 108.8 + 12.8 = 121.6, and three rows give 352.
    const double w = 320;
    const QSizeF hero(0.284 * w, 0.34 * w);
    // Equipment trace: the insets leave 262.4 of width. Four items of 46.4 leave 76.8, which gives
    // gaps of 25.6 and steps of 72 from 28.8. Rows are 115.52 apart, which is 89.6 plus 25.92, so
    // the first spacing in Params is the one between lines.
    const QSizeF equip(0.145 * w, 0.28 * w);
    const double p = 768;
    const QSizeF equipPad(0.145 * p, 0.22 * p);
    const Case cases[] = {
        {"hero grid, 3 a row in W - 16 on a 320 phone; a lone last item keeps to the left",
         {hero, 0.04 * w, 0.04 * w, D::Vertical},
         {w - 16, 552},
         {{7, {}}},
         {{0, 0, hero.width(), hero.height()}, {106.56, 0, hero.width(), hero.height()},
          {213.12, 0, hero.width(), hero.height()}, {0, 121.6, hero.width(), hero.height()},
          {106.56, 121.6, hero.width(), hero.height()}, {213.12, 121.6, hero.width(), hero.height()},
          {0, 243.2, hero.width(), hero.height()}},
         {w - 16, 352}},
        {"equipment grid, 4 a row within the insets on a phone",
         {equip, 0.081 * w, 0.069 * w, D::Vertical},
         {w, 460},
         {{5, EdgeInsets{0.052 * w, 0.09 * w, 0.052 * w, 0.09 * w}}},
         {{28.8, 16.64, 46.4, 89.6}, {100.8, 16.64, 46.4, 89.6}, {172.8, 16.64, 46.4, 89.6},
          {244.8, 16.64, 46.4, 89.6}, {28.8, 132.16, 46.4, 89.6}},
         {w, 238.4}},
        {"equipment grid, 4 a row on a tablet too",
         {equipPad, 0.03 * p, 0.03 * p, D::Vertical},
         {p, 900},
         {{5, EdgeInsets{0.052 * p, 0.09 * p, 0.052 * p, 0.09 * p}}},
         {{69.12, 39.936, equipPad.width(), equipPad.height()},
          {241.92, 39.936, equipPad.width(), equipPad.height()},
          {414.72, 39.936, equipPad.width(), equipPad.height()},
          {587.52, 39.936, equipPad.width(), equipPad.height()},
          {69.12, 231.936, equipPad.width(), equipPad.height()}},
         {p, 39.936 * 2 + 168.96 * 2 + 23.04}},
        {"an exact fit keeps its last item",
         {{30, 30}, 5, 5, D::Vertical},
         {100, 100},
         {{3, {}}},
         {{0, 0, 30, 30}, {35, 0, 30, 30}, {70, 0, 30, 30}},
         {100, 30}},
        {"two on a line of room for three keep a full line's spacing from the left",
         {{30, 30}, 5, 5, D::Vertical},
         {100, 100},
         {{2, {}}},
         {{0, 0, 30, 30}, {35, 0, 30, 30}},
         {100, 30}},
        {"an item wider than the line sits at the inset",
         {{150, 20}, 4, 4, D::Vertical},
         {100, 100},
         {{2, EdgeInsets{0, 10, 0, 10}}},
         {{10, 0, 150, 20}, {10, 24, 150, 20}},
         {100, 44}},
        {"sideways: columns top to bottom, then left to right",
         {{40, 40}, 10, 10, D::Horizontal},
         {200, 100},
         {{5, {}}},
         {{0, 0, 40, 40}, {0, 60, 40, 40}, {50, 0, 40, 40}, {50, 60, 40, 40}, {100, 0, 40, 40}},
         {140, 100}},
        {"sections stack, each in its inset; an empty one keeps its inset",
         {{20, 20}, 10, 10, D::Vertical},
         {100, 100},
         {{2, EdgeInsets{5, 10, 5, 10}}, {0, EdgeInsets{7, 0, 3, 0}}, {1, {}}},
         {{10, 5, 20, 20}, {40, 5, 20, 20}, {0, 40, 20, 20}},
         {100, 60}},
        {"short last lines of two and three take the full line's columns",
         {{20, 20}, 10, 10, D::Vertical},
         {110, 100},
         {{6, {}}, {7, {}}},
         {{0, 0, 20, 20}, {30, 0, 20, 20}, {60, 0, 20, 20}, {90, 0, 20, 20}, {0, 30, 20, 20}, {30, 30, 20, 20},
          {0, 50, 20, 20}, {30, 50, 20, 20}, {60, 50, 20, 20}, {90, 50, 20, 20}, {0, 80, 20, 20}, {30, 80, 20, 20},
          {60, 80, 20, 20}},
         {110, 100}},
        {"a line with room for one item centres it",
         {{60, 20}, 10, 10, D::Vertical},
         {100, 100},
         {{2, {}}},
         {{20, 0, 60, 20}, {20, 30, 60, 20}},
         {100, 50}},
        {"no sections, no content", {{20, 20}, 10, 10, D::Vertical}, {100, 100}, {}, {}, {100, 0}},
    };
    // Frames come back per section and are joined into one list to compare against the table.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FlowLayout::Result r = FlowLayout::compute(c.params, c.bounds, c.sections);
        QList<QRectF> all;
        for (const auto &section : r.frames)
            all += section;
        expectFrames(all, c.frames);
        EXPECT_NEAR(r.contentSize.width(), c.contentSize.width(), 1e-6);
        EXPECT_NEAR(r.contentSize.height(), c.contentSize.height(), 1e-6);
    }
}

namespace {

// Each setHighlighted call is recorded, so a test can check that a tap gives true and then false.
class TileCell : public CollectionViewCell {
public:
    explicit TileCell(const QString &id) : CollectionViewCell(id), label(new QLabel(contentView()))
    {
        label->setGeometry(0, 0, 60, 20);
    }
    void setHighlighted(bool on) override
    {
        CollectionViewCell::setHighlighted(on);
        highlightChanges << on;
    }
    QLabel *label;
    QList<bool> highlightChanges;
};

class Items : public QObject, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    // counts stays public so a test can change it before reloadData.
    explicit Items(QList<int> counts) : counts(std::move(counts)) {}
    int numberOfSections(CollectionView *) override { return int(counts.size()); }
    int numberOfItems(CollectionView *, int s) override { return counts[s]; }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &p) override
    {
        // The cast relies on "tile" being registered with a factory that makes TileCell.
        auto *cell = static_cast<TileCell *>(view->dequeueReusableCell("tile"));
        cell->label->setText(QStringLiteral("%1-%2").arg(p.section).arg(p.item()));
        return cell;
    }
    void willDisplayCell(CollectionView *, CollectionViewCell *, const IndexPath &p) override { displayed << p; }
    void didSelectItem(CollectionView *, const IndexPath &p) override { selected << p; }
    // Sections without an entry in insets fall back to the delegate's default.
    EdgeInsets insetForSection(CollectionView *view, FlowLayout *layout, int s) override
    {
        return insets.contains(s) ? insets[s] : CollectionViewDelegate::insetForSection(view, layout, s);
    }
    QList<int> counts;
    QMap<int, EdgeInsets> insets;
    QList<IndexPath> displayed;
    QList<IndexPath> selected;
};

// Returns an empty string when the view has no built cell for the path.
QString titleAt(CollectionView *view, const IndexPath &p)
{
    auto *cell = static_cast<TileCell *>(view->cellForItem(p));
    return cell ? cell->label->text() : QString();
}

struct Grid {
    Grid(QList<int> counts, CollectionViewLayout *layout) : items(std::move(counts))
    {
        window.resize(320, 568);
        view = new CollectionView(QRectF(0, 0, 320, 400), layout, &window);
        // made counts factory calls, which is the number of cells created rather than reused.
        view->registerCell("tile", [&] {
            ++made;
            return new TileCell("tile");
        });
        view->setDataSource(&items);
        view->setDelegate(&items);
        window.show();
        // The view is shown before the reload, and flush lets pending layout work run before the
        // test checks anything.
        view->reloadData();
        flush();
    }
    QWidget window;
    Items items;
    CollectionView *view;
    int made = 0;
};

FlowLayout *flow(QSizeF item, double spacing)
{
    auto *layout = new FlowLayout;
    layout->setItemSize(item);
    layout->setMinimumLineSpacing(spacing);
    layout->setMinimumInteritemSpacing(spacing);
    return layout;
}

}  // namespace

TEST(CollectionView, FlowGridShowsOnlyVisibleItemsAtTheirFramesAndReusesCells)
{
    Grid g({300}, flow({100, 100}, 10));
    auto *layout = static_cast<FlowLayout *>(g.view->collectionViewLayout());
    // 3 a row, rows 110 apart: rows 0..3 touch the first 400 points.
    EXPECT_EQ(g.view->visibleCells().size(), 12);
    EXPECT_EQ(g.view->contentSize(), QSizeF(320, 100 * 110 - 10));
    for (const IndexPath &p : g.view->indexPathsForVisibleItems()) {
        EXPECT_EQ(frameOf(g.view->cellForItem(p)), layout->attributesForItem(p).frame);
        EXPECT_EQ(titleAt(g.view, p), QStringLiteral("0-%1").arg(p.item()));
    }
    g.items.displayed.clear();
    // Scrolling forward in 50-point steps must show each of the other 288 items once, in order,
    // while creating no more than 30 cells.
    for (double y = 0; y <= g.view->maxContentOffset().y(); y += 50)
        g.view->setContentOffset({0, y});
    EXPECT_LE(g.made, 30);
    EXPECT_EQ(g.items.displayed.size(), 300 - 12);
    EXPECT_TRUE(std::is_sorted(g.items.displayed.cbegin(), g.items.displayed.cend()));
    EXPECT_EQ(titleAt(g.view, IndexPath::forItem(299, 0)), "0-299");
}

TEST(CollectionView, TapSelectsAndPressHighlights)
{
    Grid g({9}, flow({100, 100}, 10));
    auto *cell = static_cast<TileCell *>(g.view->cellForItem(IndexPath::forItem(4, 0)));
    ASSERT_NE(cell, nullptr);
    tap(cell);
    EXPECT_EQ(g.items.selected, QList<IndexPath>{IndexPath::forItem(4, 0)});
    EXPECT_EQ(cell->highlightChanges, (QList<bool>{true, false}));
    EXPECT_FALSE(cell->isHighlighted());

    // Highlighted while the finger is down; a drag takes it away and selects nothing.
    cell->highlightChanges.clear();
    const QPointF centre = frameOf(cell).center();
    // The finger is held down, so the highlight can be checked before and after it moves 40
    // points, which makes the touch a drag.
    scrolltest::Finger finger(&g.window, centre);
    EXPECT_TRUE(cell->isHighlighted());
    finger.moveTo(centre - QPointF(0, 40));
    EXPECT_FALSE(cell->isHighlighted());
    finger.lift();
    EXPECT_EQ(g.items.selected.size(), 1);

    // Between the items is nothing to select.
    tap(g.view, {105, 50});
    EXPECT_EQ(g.items.selected.size(), 1);
}

TEST(CollectionView, DelegateInsetsApplyPerSection)
{
    Grid g({2, 2}, flow({50, 50}, 10));
    g.items.insets[1] = EdgeInsets{30, 20, 0, 20};
    g.view->reloadData();
    EXPECT_EQ(frameOf(g.view->cellForItem(IndexPath::forItem(0, 0))), QRectF(0, 0, 50, 50));
    // Short lines keep a full line's spacing: five fit in 320, four in 280.
    EXPECT_EQ(frameOf(g.view->cellForItem(IndexPath::forItem(1, 0))), QRectF(67.5, 0, 50, 50));
    EXPECT_EQ(frameOf(g.view->cellForItem(IndexPath::forItem(0, 1))), QRectF(20, 80, 50, 50));
    const QRectF second = frameOf(g.view->cellForItem(IndexPath::forItem(1, 1)));
    EXPECT_NEAR(second.x(), 20 + 50 + 80.0 / 3, 1e-9);
    EXPECT_EQ(second.y(), 80);
}

TEST(CollectionView, ReloadWithFewerItemsDropsTheRestAndLookupsStayInRange)
{
    Grid g({9}, flow({100, 100}, 10));
    g.items.counts = {2};
    g.view->reloadData();
    EXPECT_EQ(g.view->visibleCells().size(), 2);
    EXPECT_EQ(g.view->numberOfItems(0), 2);
    EXPECT_EQ(g.view->cellForItem(IndexPath::forItem(2, 0)), nullptr);
    EXPECT_EQ(g.view->cellForItem(IndexPath::forItem(0, 1)), nullptr);
    EXPECT_EQ(g.view->cellForItem(IndexPath::forItem(-1, 0)), nullptr);
    EXPECT_EQ(g.view->numberOfItems(5), 0);
    // Counting visible cell children also proves that cells for dropped items are hidden, not just
    // forgotten by the view.
    const int visibleChildren = int(std::count_if(
        g.view->contentView()->children().cbegin(), g.view->contentView()->children().cend(),
        [](QObject *o) { return qobject_cast<CollectionViewCell *>(o) && static_cast<QWidget *>(o)->isVisible(); }));
    EXPECT_EQ(visibleChildren, 2);
}

namespace {

// Pages of 2 x 2 tiles side by side, answering every item for any rect.
class PageGrid : public CollectionViewLayout {
public:
    // Frames for item i: page i / 4 shifts x by one view width, and within a page cell i % 4 takes
    // a half-width column and a 100-point row. pages rounds up, so 20 items give 5.
    void prepare() override
    {
        ++prepared;
        frames.clear();
        const int n = collectionView()->numberOfItems(0);
        const double w = collectionView()->width();
        for (int i = 0; i < n; ++i) {
            const int page = i / 4;
            const int cell = i % 4;
            frames << QRectF(page * w + (cell % 2) * w / 2, (cell / 2) * 100, w / 2, 100);
        }
        pages = (n + 3) / 4;
    }
    QSizeF contentSize() const override { return {double(pages) * collectionView()->width(), 200}; }
    LayoutAttributes attributesForItem(const IndexPath &p) const override
    {
        // frames.value gives an empty rect for an item out of range.
        return {p, frames.value(p.item())};
    }
    // The rect is ignored and every item is returned, so the view itself must choose which cells
    // are on screen.
    QList<LayoutAttributes> attributesForElements(const QRectF &) const override
    {
        QList<LayoutAttributes> all;
        for (int i = 0; i < frames.size(); ++i)
            all.append({IndexPath::forItem(i, 0), frames[i]});
        return all;
    }
    QList<QRectF> frames;
    int pages = 0;
    int prepared = 0;
};

class AnimationEnds : public QObject, public CollectionViewDelegate {
public:
    void didEndScrollingAnimation(ScrollView *) override { ++ends; }
    int ends = 0;
};

}  // namespace

TEST(CollectionView, CustomLayoutFramesAreHonouredAndOnlyWhatShowsIsBuilt)
{
    auto *layout = new PageGrid;
    Grid g({20}, layout);
    g.view->setFrame(QRectF(0, 0, 320, 200));
    g.view->setPagingEnabled(true);
    g.view->setBounces(false);
    flush();
    EXPECT_GE(layout->prepared, 1);
    // 20 items make 5 pages of 320. Item 3 is page 0, cell 3: the lower right quarter.
    EXPECT_EQ(g.view->contentSize(), QSizeF(5 * 320, 200));
    EXPECT_EQ(g.view->visibleCells().size(), 4);
    EXPECT_EQ(frameOf(g.view->cellForItem(IndexPath::forItem(3, 0))), QRectF(160, 100, 160, 100));

    // A 100-point drag to the left, with paging on and bounce off, settles one page over at 320.
    drag(g.view, {300, 100}, {200, 100}, 4, 0.1);
    EXPECT_EQ(g.view->contentOffset(), QPointF(320, 0));
    EXPECT_EQ(g.view->indexPathsForVisibleItems(),
              (QList<IndexPath>{IndexPath::forItem(4, 0), IndexPath::forItem(5, 0), IndexPath::forItem(6, 0),
                                IndexPath::forItem(7, 0)}));
    // View point (10, 150) is content point (330, 150), which is page 1, cell 2: item 6.
    tap(g.view, {10, 150});
    EXPECT_EQ(g.items.selected, QList<IndexPath>{IndexPath::forItem(6, 0)});

    AnimationEnds ends;
    // Items stops being the delegate, so only ends hears about the animated scroll back to 0.
    g.view->setDelegate(&ends);
    g.view->setContentOffset({0, 0}, true);
    flush();
    EXPECT_EQ(ends.ends, 1);
    EXPECT_EQ(titleAt(g.view, IndexPath::forItem(0, 0)), "0-0");
}

TEST(CollectionView, DestroyedDataSourceIsNotAsked)
{
    QWidget window;
    auto *view = new CollectionView(QRectF(0, 0, 320, 400), flow({50, 50}, 10), &window);
    view->registerCell("tile", [] { return new TileCell("tile"); });
    auto *items = new Items({10});
    view->setDataSource(items);
    view->setDelegate(items);
    view->reloadData();
    EXPECT_EQ(view->visibleCells().size(), 10);
    // After the data source is deleted, a reload and a tap still leave the view with no sections
    // and no cells.
    delete items;
    view->reloadData();
    tap(view, {10, 10});
    EXPECT_EQ(view->numberOfSections(), 0);
    EXPECT_TRUE(view->visibleCells().isEmpty());
}
