// Lists repaint their cells every frame, so labels keep their laid-out lines,
// image views their resampled pictures, and cells that only move are neither
// laid out nor restacked again. What is kept must never go stale.
#include "core/Font.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "kit/testing/Harness.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::flush;

namespace {

// Premultiplied, so that nearly transparent edge pixels compare as drawn.
QImage grabbed(QWidget *w)
{
    // Grabbing paints the widget through its normal paint path, so whatever it keeps between
    // paints is used; putting every grab in one format lets QImage equality and the pixel scan
    // below compare raw values.
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Largest difference of any channel of any pixel; -1 when sizes differ.
int maxDifference(const QImage &a, const QImage &b)
{
    // A size mismatch returns -1 so a caller can tell "not comparable" from "no difference";
    // expectDirect checks for this with EXPECT_GE(d, 0).
    if (a.size() != b.size())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Reading each scanline as QRgb needs 32-bit pixels, which both inputs have because
            // grabbed and directDrawing both produce ARGB32 premultiplied images.
            const QRgb p = reinterpret_cast<const QRgb *>(a.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb *>(b.constScanLine(y))[x];
            // Keeps the worst channel so far; for example p = (10, 20, 30, 255) and q = (12, 20,
            // 29, 255) give 2.
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}

// A diagonal gradient from the top-left corner to the bottom-right corner, with a 3x3 black dot
// placed a third of the way in on each side. A shifted, cropped or flipped picture moves this
// sharp feature, which a smooth gradient alone barely shows. For an 80x60 picture the dot sits at
// (26, 20).
QPixmap gradient(const QSize &size, QColor from, QColor to, bool translucent = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    // Only the end colour gets alpha 90 of 255, so the picture grows more see-through toward the
    // bottom-right and blends with the view's background there.
    if (translucent)
        to.setAlpha(90);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    p.fillRect(QRect(size.width() / 3, size.height() / 3, 3, 3), Qt::black);
    p.end();
    return QPixmap::fromImage(image);
}

// The view as drawn without any buffer: its layer, then the picture straight
// from the source, clipped to the rounded corners when it clips.
QImage directDrawing(const ImageView &view)
{
    // Starts fully transparent, so only what is painted below counts toward the reference.
    QImage out(view.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const QRectF r(view.rect());
    // The steps follow the view's look: the rounded background first, then the clip. Because the
    // clip is set after the fill, the background stays rounded even when clipsToBounds is off, and
    // only then can the picture spill past the corners.
    if (view.cornerRadius() > 0) {
        QPainterPath path;
        path.addRoundedRect(r, view.cornerRadius(), view.cornerRadius());
        p.setRenderHint(QPainter::Antialiasing);
        if (view.backgroundColor().alpha() > 0)
            p.fillPath(path, view.backgroundColor());
        if (view.clipsToBounds())
            p.setClipPath(path);
    } else if (view.backgroundColor().alpha() > 0) {
        p.fillRect(view.rect(), view.backgroundColor());
    }
    // Uses the view's own static drawImage on displayedImage(), so the reference follows the
    // highlighted state and the content mode through the same placement. It differs only in going
    // straight from the source picture.
    ImageView::drawImage(p, view.displayedImage(), view.contentMode(), r);
    p.end();
    return out;
}

}  // namespace

// One parameter of LabelRelayout: a name for test output and a change that is applied to both the
// used label and the fresh label.
struct LabelChange {
    const char *name;
    std::function<void(Label &)> apply;
};

// gtest prints parameters through PrintTo; printing only the name keeps failure messages readable
// instead of dumping the bytes of the struct.
void PrintTo(const LabelChange &c, std::ostream *os)
{
    *os << c.name;
}

class LabelRelayout : public ::testing::TestWithParam<LabelChange> {};

// A label that has been painted and measured, then changed, shows and
// measures exactly what a new label with the final settings does.
TEST_P(LabelRelayout, ChangedLabelMatchesAFreshOne)
{
    // The setup shared by both labels: unlimited lines (0) and a long CJK sentence that wraps
    // inside a 160x90 frame, so each later change can alter the line layout.
    auto configure = [](Label &l) {
        l.setFont(Font::system(15));
        l.setNumberOfLines(0);
        l.setBackgroundColor(Qt::white);
        l.setText(QStringLiteral("峡谷中的每一位英雄都有自己的故事，技能与装备的搭配决定了对局。"));
        l.setFrame(QRectF(0, 0, 160, 90));
    };
    QWidget host;
    host.resize(400, 300);
    auto *used = new Label(&host);
    configure(*used);
    host.show();
    flush();
    // Painting, measuring at width 120 and reading the lines make the used label build the state
    // it keeps. The results are thrown away; only these side effects matter.
    grabbed(used);
    used->sizeThatFits({120, 0});
    used->displayedLines();
    // The change comes only after the kept state exists, so the label must drop or redo that
    // state.
    GetParam().apply(*used);

    QWidget freshHost;
    freshHost.resize(400, 300);
    auto *fresh = new Label(&freshHost);
    configure(*fresh);
    // The fresh label gets the change before it is ever shown or painted, so it has no older state
    // to keep.
    GetParam().apply(*fresh);
    freshHost.show();
    flush();

    // The labels are compared by their lines, by their size measured at a constrained width and at
    // {0, 0}, and by their pixels. Grabbing the used label here paints it after the change.
    EXPECT_EQ(used->displayedLines(), fresh->displayedLines());
    EXPECT_EQ(used->sizeThatFits({120, 0}), fresh->sizeThatFits({120, 0}));
    EXPECT_EQ(used->sizeThatFits({0, 0}), fresh->sizeThatFits({0, 0}));
    EXPECT_EQ(grabbed(used), grabbed(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelRelayout,
    ::testing::Values(
        LabelChange{"text", [](Label &l) { l.setText(QStringLiteral("李白")); }},
        LabelChange{"font", [](Label &l) { l.setFont(Font::system(21)); }},
        LabelChange{"parentFont",
                    [](Label &l) {
                        // A font the label inherits rather than sets.
                        l.setFont(QFont());
                        // The label's own font is cleared and the parent's font is changed, so the
                        // change reaches the label only through its parent widget.
                        QFont f = l.parentWidget()->font();
                        f.setPixelSize(11);
                        l.parentWidget()->setFont(f);
                    }},
        LabelChange{"narrower", [](Label &l) { l.setFrame(QRectF(0, 0, 70, 90)); }},
        LabelChange{"shorter", [](Label &l) { l.setFrame(QRectF(0, 0, 160, 20)); }},
        LabelChange{"lineLimit", [](Label &l) { l.setNumberOfLines(2); }},
        LabelChange{"charBreak",
                    [](Label &l) {
                        // The text is switched to Latin words here, so that breaking by character
                        // gives different lines from breaking by word at 160 wide.
                        l.setText(QStringLiteral("The quick brown fox jumps over the lazy dog"));
                        l.setLineBreak(LineBreak::ByChar);
                    }},
        LabelChange{"look",
                    [](Label &l) {
                        // None of these settings changes the line breaks; only the pixel
                        // comparison can show that the label follows them.
                        l.setTextColor(Qt::red);
                        l.setTextAlignment(TextAlignment::Center);
                        l.setBackgroundColor(Qt::yellow);
                    }}),
    [](const auto &info) { return std::string(info.param.name); });

// frame may be fractional to test non-integer placement; picture is the source size in pixels;
// when radius is above 0 the test also turns clipping on.
struct PictureCase {
    const char *name;
    QRectF frame;
    QSize picture;
    ContentMode mode;
    double radius;
    bool translucent;
};

void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImageViewPicture : public ::testing::TestWithParam<PictureCase> {};

// Whatever the view keeps between paints, it shows what drawing the picture
// directly shows, and follows every change of picture, size, mode and look.
TEST_P(ImageViewPicture, ShowsWhatDirectDrawingShowsThroughChanges)
{
    const PictureCase &c = GetParam();
    QWidget host;
    host.resize(300, 300);
    auto *view = new ImageView(c.frame, &host);
    view->setImage(gradient(c.picture, Qt::red, Qt::blue, c.translucent));
    view->setContentMode(c.mode);
    view->setBackgroundColor(QColor(0xE6, 0xE6, 0xE6));
    view->setCornerRadius(c.radius);
    // Clipping is on exactly when the corners are rounded; the "corners changed" step flips both
    // together.
    view->setClipsToBounds(c.radius > 0);
    host.show();
    flush();
    // Blending once or in two steps may round a channel differently by a
    // step or two; a stale or misplaced picture differs by far more.
    const int tolerance = 2;
    const auto expectDirect = [&](const char *step) {
        SCOPED_TRACE(step);
        const QImage shown = grabbed(view);
        // Two paints in a row must give identical pixels, so a picture kept from the first paint
        // must match a second paint exactly.
        EXPECT_EQ(shown, grabbed(view)) << "a second paint differs";
        const int d = maxDifference(shown, directDrawing(*view));
        EXPECT_GE(d, 0);
        EXPECT_LE(d, tolerance);
    };
    expectDirect("first paint");
    view->setImage(gradient(c.picture, Qt::green, Qt::yellow, c.translucent));
    expectDirect("new picture");
    // The frame grows by 13.5 x 7, so the width becomes fractional; for example, oneToOne goes
    // from 80x60 to 93.5x67.
    view->setFrame(QRectF(c.frame.topLeft(), c.frame.size() + QSizeF(13.5, 7)));
    expectDirect("resized");
    // Swaps the content mode: AspectFit becomes AspectFill, and every other mode becomes
    // AspectFit.
    view->setContentMode(c.mode == ContentMode::AspectFit ? ContentMode::AspectFill : ContentMode::AspectFit);
    expectDirect("other mode");
    // The highlighted picture is half the size, for example 40x30 for oneToOne, so highlighting
    // also changes the source size; displayedImage() in directDrawing follows the switch.
    view->setHighlightedImage(gradient(c.picture / 2, Qt::black, Qt::white));
    view->setHighlighted(true);
    expectDirect("highlighted");
    view->setHighlighted(false);
    expectDirect("plain again");
    // Rounded cases lose their corners and square cases get radius 12, with clipping following the
    // new radius.
    view->setCornerRadius(c.radius > 0 ? 0 : 12);
    view->setClipsToBounds(c.radius <= 0);
    expectDirect("corners changed");
    view->setImage({});
    // With no picture only the layer is drawn, so no blending rounding is allowed and the
    // difference must be exactly 0.
    EXPECT_EQ(maxDifference(grabbed(view), directDrawing(*view)), 0) << "no picture";
}

// scaledDown shrinks 160x200 into a fractional 90.4x108.7 frame; roundAvatar's radius of 20 on a
// 40x40 frame makes the rounded rect a circle; roundScaled combines cropping, rounding and
// translucency.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageViewPicture,
    ::testing::Values(PictureCase{"oneToOne", {10, 10, 80, 60}, {80, 60}, ContentMode::ScaleToFill, 0, false},
                      PictureCase{"scaledDown", {10, 10, 90.4, 108.7}, {160, 200}, ContentMode::ScaleToFill, 0, false},
                      PictureCase{"fillCropped", {5.5, 3, 106, 127}, {120, 90}, ContentMode::AspectFill, 0, false},
                      PictureCase{"fitTranslucent", {0, 0, 31, 31}, {24, 24}, ContentMode::AspectFit, 0, true},
                      PictureCase{"roundAvatar", {10, 10, 40, 40}, {40, 40}, ContentMode::AspectFill, 20, false},
                      PictureCase{"roundScaled", {10, 10, 64, 64}, {100, 80}, ContentMode::AspectFill, 9, true}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// Counts calls to layoutSubviews, after the base class has run. The data source resets the count
// each time it hands the cell out, so a count covers one appearance of a row.
class CountingCell : public TableViewCell {
public:
    CountingCell() : TableViewCell(QStringLiteral("row")) {}
    void layoutSubviews() override
    {
        TableViewCell::layoutSubviews();
        ++layouts;
    }
    int layouts = 0;
};

class CountingRows : public QObject, public TableViewDataSource {
public:
    // 200 rows, so the content reaches far past the 440-high frame.
    int numberOfRows(TableView *, int) override { return 200; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &) override
    {
        // dequeueReusableCell gives nullptr when no cell is queued. Only CountingCell is ever
        // created under "row" here, so the static_cast holds.
        auto *cell = static_cast<CountingCell *>(table->dequeueReusableCell(QStringLiteral("row")));
        if (!cell)
            cell = new CountingCell;
        // Reset on reuse, so a recycled cell's count starts again at zero.
        cell->layouts = 0;
        return cell;
    }
};

// Takes a snapshot of the layout counts keyed by index path, so the before and after snapshots
// compare rows rather than cell objects.
QMap<IndexPath, int> layoutsOf(TableView *table)
{
    QMap<IndexPath, int> counts;
    for (const IndexPath &p : table->indexPathsForVisibleRows())
        counts.insert(p, static_cast<CountingCell *>(table->cellForRow(p))->layouts);
    return counts;
}

}  // namespace

// Scrolling moves the rows on screen without laying them out again; rows
// that come in are laid out, and a new separator inset reaches every row.
TEST(TableRepaint, MovedRowsAreNotLaidOutAgainButNewRowsAndSeparatorChangesAre)
{
    QWidget window;
    window.resize(320, 480);
    CountingRows rows;
    auto *table = new TableView(QRectF(0, 0, 320, 440), TableView::Style::Plain, &window);
    table->setDataSource(&rows);
    window.show();
    table->reloadData();
    flush();
    const QMap<IndexPath, int> before = layoutsOf(table);
    ASSERT_FALSE(before.isEmpty());
    for (const int count : before)
        EXPECT_GE(count, 1);

    // Two small scrolls, so most rows stay on screen and only move. A row found in both snapshots
    // must keep its earlier count, and any row new to the screen must have been laid out.
    table->setContentOffset({0, 5});
    table->setContentOffset({0, 30});
    const QMap<IndexPath, int> after = layoutsOf(table);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.contains(it.key()))
            EXPECT_EQ(it.value(), before[it.key()]) << "row " << it.key().row << " was laid out again";
        else
            EXPECT_GE(it.value(), 1) << "new row " << it.key().row << " was not laid out";
    }

    table->setSeparatorInset(40);
    for (const IndexPath &p : table->indexPathsForVisibleRows()) {
        TableViewCell *cell = table->cellForRow(p);
        const auto lines = cell->findChildren<View *>(Qt::FindDirectChildrenOnly);
        const bool moved = std::any_of(lines.cbegin(), lines.cend(), [&](View *v) {
            // A direct child View that is 1 point high with x at 40 is taken as the row's
            // separator at the new inset; 1e-9 allows for floating-point error.
            return qAbs(v->frame().height() - 1) < 1e-9 && qAbs(v->frame().x() - 40) < 1e-9;
        });
        EXPECT_TRUE(moved) << "row " << p.row << " kept its old separator";
    }
}

namespace {

// Overlapping tiles in one column whose odd items stand above their
// neighbours, the rest in index order.
class Overlapping : public CollectionViewLayout {
public:
    // prepare caches the item count. contentSize is count * 40 + 40 high; for example, 100 items
    // give 4040, because the last tile starts at 3960 and is 80 high.
    void prepare() override { count = collectionView()->numberOfItems(0); }
    QSizeF contentSize() const override { return {double(collectionView()->width()), count * 40.0 + 40}; }
    LayoutAttributes attributesForItem(const IndexPath &p) const override
    {
        // Each tile is 80 high and starts 40 below the previous one, so neighbours overlap by
        // half. Odd items get z 1 and even items get z 0.
        LayoutAttributes a{p, QRectF(0, p.item() * 40.0, 200, 80)};
        a.zIndex = p.item() % 2;
        return a;
    }
    QList<LayoutAttributes> attributesForElements(const QRectF &rect) const override
    {
        QList<LayoutAttributes> found;
        // A linear scan over every item that keeps those whose frame intersects rect.
        for (int i = 0; i < count; ++i) {
            const LayoutAttributes a = attributesForItem(IndexPath::forItem(i, 0));
            if (a.frame.intersects(rect))
                found.append(a);
        }
        return found;
    }
    int count = 0;
};

class Tiles : public QObject, public CollectionViewDataSource {
public:
    int numberOfItems(CollectionView *, int) override { return 100; }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &p) override
    {
        // Relies on the factory registered for "tile" to supply a cell.
        CollectionViewCell *cell = view->dequeueReusableCell(QStringLiteral("tile"));
        // The tag carries the item index, so the test can read the stacking order from the content
        // view's children.
        cell->setTag(p.item());
        return cell;
    }
};

class ZOrderWatch : public QObject {
public:
    // Counts the ZOrderChange events a cell receives when its stacking changes. Returning false
    // lets every event through.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            ++changes;
        return false;
    }
    int changes = 0;
};

}  // namespace

// However cells come and go, the visible ones stack by z and then index;
// a scroll that brings no cell in or out leaves the stacking alone.
TEST(CollectionRepaint, CellsStackByZWhileScrollingAndAreNotRestackedNeedlessly)
{
    QWidget window;
    window.resize(320, 480);
    Tiles tiles;
    ZOrderWatch watch;
    auto *view = new CollectionView(QRectF(0, 0, 320, 300), new Overlapping, &window);
    // The factory installs the watcher on every tile it creates, so a restack of any tile is
    // counted.
    view->registerCell(QStringLiteral("tile"), [&watch] {
        auto *cell = new CollectionViewCell(QStringLiteral("tile"));
        cell->installEventFilter(&watch);
        return cell;
    });
    view->setDataSource(&tiles);
    window.show();
    view->reloadData();
    flush();
    // Checks the stacking at every 17-point step up to the largest offset.
    for (double y = 0; y < view->maxContentOffset().y(); y += 17) {
        view->setContentOffset({0, y});
        QList<int> stacked;
        // Qt keeps a widget's children in stacking order, bottom to top, so this lists the visible
        // cells from lowest to highest.
        for (QObject *child : view->contentView()->children()) {
            auto *cell = qobject_cast<CollectionViewCell *>(child);
            if (cell && !cell->isHidden())
                stacked << cell->tag();
        }
        // Expected order: even items first, then odd items, each in the order
        // indexPathsForVisibleItems gives.
        QList<int> expected;
        for (const IndexPath &p : view->indexPathsForVisibleItems())
            if (p.item() % 2 == 0)
                expected << p.item();
        for (const IndexPath &p : view->indexPathsForVisibleItems())
            if (p.item() % 2 == 1)
                expected << p.item();
        ASSERT_EQ(stacked, expected) << "at offset " << y;
    }
    view->setContentOffset({0, 400});
    const QList<IndexPath> shown = view->indexPathsForVisibleItems();
    watch.changes = 0;
    // Moving one point must not change the visible set, which the next line asserts; after that,
    // any z-order event would be a needless restack.
    view->setContentOffset({0, 401});
    ASSERT_EQ(view->indexPathsForVisibleItems(), shown);
    EXPECT_EQ(watch.changes, 0);
}
