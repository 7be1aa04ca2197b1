/*
 * Shows the data source's items as cells that the layout places. Setters only raise m_needsReload
 * or m_needsPrepare and request layout; the work happens in tile(). tile() re-reads the counts
 * after a reload, prepares the layout when flagged or when the size has changed, then calls
 * tileOnce(). tileOnce() keeps the cells still in view, creates the missing ones through the data
 * source, and stacks them by zIndex. Touches are mapped from content points to visible cells and
 * passed to ShownCells or the delegate.
 */
#include "kit/CollectionView.h"

#include <QDebug>
#include <algorithm>

namespace kit {

namespace {

// Whether `cells` are the topmost children of `parent`, bottom to top.
// Spare cells, hidden until reused, and plain objects may sit anywhere.
bool stackedInOrder(const QWidget *parent, const QList<QWidget *> &cells)
{
    // Walks the children from the topmost down, matching the cells from the last one. Example:
    // children [A, spare (hidden), B] with cells [A, B]: B matches, the spare is skipped, A
    // matches, so the result is true. Any visible widget between them gives false.
    const QObjectList &children = parent->children();
    qsizetype next = cells.size() - 1;
    for (qsizetype i = children.size() - 1; i >= 0 && next >= 0; --i) {
        QObject *child = children.at(i);
        if (child == cells.at(next)) {
            --next;
            continue;
        }
        if (!child->isWidgetType())
            continue;
        auto *spare = qobject_cast<CollectionViewCell *>(child);
        if (!spare || !spare->isHidden())
            return false;
    }
    return next < 0;
}

}  // namespace

CollectionView::CollectionView(const QRectF &frame, CollectionViewLayout *layout, QWidget *parent)
    : ScrollView(parent)
{
    setCollectionViewLayout(layout);
    setFrame(frame);
}

CollectionView::~CollectionView()
{
    m_dataSource.set(nullptr);
    m_delegate.set(nullptr);
}

void CollectionView::setCollectionViewLayout(CollectionViewLayout *layout)
{
    // unique_ptr::reset with the pointer it already holds would delete the layout in use; the same
    // pointer is therefore a no-op. Any other layout deletes the old one.
    if (m_layout.get() == layout)
        return;
    m_layout.reset(layout);
    if (m_layout)
        m_layout->m_view = this;
    invalidateLayout();
}

void CollectionView::setDataSource(CollectionViewDataSource *dataSource)
{
    m_dataSource.set(dataSource);
    // No reload now; the next layout pass reads the new source.
    m_needsReload = true;
    setNeedsLayout();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate)
{
    m_delegate.set(delegate);
    ScrollView::setDelegate(delegate);
    // The layout is prepared again because the delegate can feed it, for example a flow layout
    // asks it for section insets.
    invalidateLayout();
}

void CollectionView::registerCell(const QString &identifier, CellFactory factory)
{
    m_cells.registerCell(identifier, std::move(factory));
}

CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier)
{
    return m_cells.dequeue(identifier, contentView());
}

void CollectionView::reloadData()
{
    m_needsReload = true;
    // Unlike the setters, this tiles at once rather than waiting for the next layout pass.
    tile();
}

void CollectionView::invalidateLayout()
{
    m_needsPrepare = true;
    setNeedsLayout();
}

int CollectionView::numberOfItems(int section) const
{
    // Sections outside the last reload's counts report 0 items.
    return section >= 0 && section < m_counts.size() ? m_counts[section] : 0;
}

bool CollectionView::isValid(const IndexPath &p) const
{
    return p.section >= 0 && p.section < m_counts.size() && p.row >= 0 && p.row < m_counts[p.section];
}

CollectionViewCell *CollectionView::cellForItem(const IndexPath &indexPath) const
{
    return isValid(indexPath) ? m_cells.at(indexPath) : nullptr;
}

IndexPath CollectionView::indexPathForCell(const CollectionViewCell *cell) const
{
    return m_cells.indexPathOf(cell);
}

IndexPath CollectionView::indexPathForItemAt(const QPointF &p) const
{
    const auto &visible = m_cells.visible();
    // Checks each visible cell and returns the first whose frame holds the point; hidden cells are
    // skipped. An empty IndexPath means no item is under the point.
    for (auto it = visible.cbegin(); it != visible.cend(); ++it) {
        if (it.value() && it.value()->isVisible() && frameOf(it.value()).contains(p))
            return it.key();
    }
    return {};
}

QList<CollectionViewCell *> CollectionView::visibleCells() const
{
    return m_cells.cells();
}

void CollectionView::contentOffsetChanged()
{
    tile();
}

void CollectionView::tile()
{
    m_passes.run(this, [this] {
        QPointer<CollectionView> self(this);
        if (m_needsReload) {
            m_needsReload = false;
            m_needsPrepare = true;
            // A reload recycles every shown cell and forces the layout to prepare again, since the
            // counts it laid out may have changed.
            m_cells.recycleAll();
            m_counts.clear();
            CollectionViewDataSource *source = m_dataSource.get();
            // Negative counts from the data source are taken as 0. The source is fetched again for
            // each section because a callback may replace it, and the loop stops if the view is
            // deleted meanwhile.
            const int sections = source ? qMax(0, source->numberOfSections(this)) : 0;
            for (int s = 0; s < sections && self; ++s) {
                source = m_dataSource.get();
                m_counts.append(source ? qMax(0, source->numberOfItems(this, s)) : 0);
            }
        }
        if (!self)
            return false;
        // m_preparedSize starts at -1 x -1, so the first pass always prepares. After that, a
        // resize alone is enough to prepare again.
        if ((m_needsPrepare || m_preparedSize != size()) && m_layout) {
            m_needsPrepare = false;
            m_preparedSize = size();
            m_layout->prepare();
            if (!self)
                return false;
            setContentSize(m_layout->contentSize());
        }
        if (!self)
            return false;
        tileOnce();
        // The lambda reports whether a callback asked for another reload or prepare while it ran.
        return self && (m_needsReload || m_needsPrepare);
    });
}

void CollectionView::tileOnce()
{
    if (!m_layout)
        return;
    const QRectF visible = visibleRect();
    QMap<IndexPath, LayoutAttributes> wanted;
    // An empty visible rect leaves nothing wanted, so every shown cell is dropped.
    if (!visible.isEmpty()) {
        // A layout may answer everything; keep what shows.
        for (const LayoutAttributes &a : m_layout->attributesForElements(visible)) {
            // Items hidden by the layout, past the last reload's counts, or outside the visible
            // rect get no cell.
            if (!a.hidden && isValid(a.indexPath) && a.frame.intersects(visible))
                wanted.insert(a.indexPath, a);
        }
    }
    m_cells.keepOnly([&](const IndexPath &p) { return wanted.contains(p); },
                     [&](CollectionViewCell *cell, const IndexPath &p) { cell->setFrame(wanted[p].frame); });
    const bool filled = m_cells.fill(
        this, wanted.keys(), m_needsReload, m_passes,
        [this](const IndexPath &p) {
            CollectionViewDataSource *source = m_dataSource.get();
            return source ? source->cellForItem(this, p) : nullptr;
        },
        [&](CollectionViewCell *cell, const IndexPath &p) {
            m_cells.place(cell, contentView(), wanted[p].frame);
            cell->show();
        },
        [this](CollectionViewCell *cell, const IndexPath &p) {
            if (CollectionViewDelegate *d = m_delegate.get())
                d->willDisplayCell(this, cell, p);
        },
        "kit::CollectionView: no cell for item");
    // When filling does not complete, restacking is skipped for this pass.
    if (!filled)
        return;
    // Higher z above lower; equal z in index order.
    QList<LayoutAttributes> order = wanted.values();
    // wanted.values() comes in index-path order, so a stable sort on zIndex keeps index order
    // among equal z.
    std::stable_sort(order.begin(), order.end(),
                     [](const LayoutAttributes &a, const LayoutAttributes &b) { return a.zIndex < b.zIndex; });
    QList<QWidget *> stack;
    for (const LayoutAttributes &a : std::as_const(order)) {
        if (CollectionViewCell *cell = m_cells.at(a.indexPath))
            stack.append(cell);
    }
    // Raising repaints the cell, so only when the order is not already so.
    if (stackedInOrder(contentView(), stack))
        return;
    // Raising bottom to top leaves the last cell, the one with the highest zIndex, on top.
    for (QWidget *cell : std::as_const(stack))
        cell->raise();
}

void CollectionView::touchBegan(const QPointF &contentPoint)
{
    // A point over no cell passes nullptr.
    m_cells.press(cellForItem(indexPathForItemAt(contentPoint)));
}

void CollectionView::touchCancelled()
{
    m_cells.cancelPress();
}

void CollectionView::tappedAt(const QPointF &contentPoint)
{
    const IndexPath p = indexPathForItemAt(contentPoint);
    // Taps on no item, or on an item past the current counts, are not reported.
    if (!isValid(p))
        return;
    if (CollectionViewDelegate *d = m_delegate.get())
        d->didSelectItem(this, p);
}

}  // namespace kit
