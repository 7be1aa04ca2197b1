/*
 * Lays out sections of rows from per-section arrays of row tops, which rebuildGeometry builds from
 * the data source's counts and the delegate's heights. Only rows and headers meeting the visible
 * rect get views. tile applies a pending reload, rebuilds positions when the width changed, then
 * places cells through m_cells and headers through a small parked list. Data source and delegate
 * calls may run any code, so later steps check a QPointer to this before going on.
 */
#include "kit/TableView.h"

#include "kit/Animation.h"

#include <QDebug>
#include <algorithm>

namespace kit {

namespace {
// Hidden headers kept for reuse; beyond this many, the oldest are deleted.
constexpr int kMaxParkedHeaders = 8;
}  // namespace

// Without overrides, the delegate falls back to the table-wide heights.
double TableViewDelegate::heightForRow(TableView *table, const IndexPath &)
{
    return table->rowHeight();
}

double TableViewDelegate::heightForHeader(TableView *table, int)
{
    return table->sectionHeaderHeight();
}

double TableViewDelegate::heightForFooter(TableView *table, int)
{
    return table->sectionFooterHeight();
}

TableView::TableView(const QRectF &frame, Style style, QWidget *parent) : ScrollView(parent), m_style(style)
{
    // The grouped style starts with 18-point section headers and footers.
    if (style == Style::Grouped) {
        setBackgroundColor(QColor(0xEF, 0xEF, 0xF4));
        m_headerHeight = 18;
        m_footerHeight = 18;
    } else {
        setBackgroundColor(Qt::white);
    }
    // A short list can still be pulled (refresh headers rely on it).
    setAlwaysBounceVertical(true);
    setFrame(frame);
}

TableView::~TableView()
{
    m_dataSource.set(nullptr);
    m_delegate.set(nullptr);
}

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    m_dataSource.set(dataSource);
    m_needsReload = true;
    setNeedsLayout();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate.set(delegate);
    // The table's delegate also serves as the scroll view's delegate.
    ScrollView::setDelegate(delegate);
    // The reload is only marked here and applied by the next tile.
    m_needsReload = true;
    setNeedsLayout();
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    // Only cells on screen are updated; others are checked in adopt when shown again.
    for (TableViewCell *cell : m_cells.cells())
        cell->setSeparator(style == SeparatorStyle::SingleLine, m_separatorColor, m_separatorInset);
}

void TableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    // Reapplied through setSeparatorStyle with the new colour.
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setSeparatorInset(double left)
{
    m_separatorInset = left;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setTableHeaderView(QWidget *view)
{
    // A replaced header view is deleted later; setting the same view again keeps it.
    if (m_tableHeader && m_tableHeader != view)
        m_tableHeader->deleteLater();
    m_tableHeader = view;
    if (view)
        contentView()->addSubview(view);
    // Positions are rebuilt without recounting; the header's height comes from its own frame.
    rebuildGeometry(false);
    tile();
}

void TableView::setTableFooterView(QWidget *view)
{
    if (m_tableFooter && m_tableFooter != view)
        m_tableFooter->deleteLater();
    m_tableFooter = view;
    if (view)
        contentView()->addSubview(view);
    rebuildGeometry(false);
    tile();
}

void TableView::registerCell(const QString &identifier, CellFactory factory)
{
    m_cells.registerCell(identifier, std::move(factory));
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier)
{
    // The cell comes back parented to the content view.
    return m_cells.dequeue(identifier, contentView());
}

void TableView::reloadData()
{
    m_needsReload = true;
    // tile applies the reload in its pass right away.
    tile();
}

int TableView::numberOfRows(int section) const
{
    // A section out of range counts 0 rows.
    return section >= 0 && section < m_sections.size() ? m_sections[section].rows() : 0;
}

bool TableView::isValid(const IndexPath &p) const
{
    return p.section >= 0 && p.section < m_sections.size() && p.row >= 0 && p.row < m_sections[p.section].rows();
}

TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const
{
    return isValid(indexPath) ? m_cells.at(indexPath) : nullptr;
}

IndexPath TableView::indexPathForCell(const TableViewCell *cell) const
{
    return m_cells.indexPathOf(cell);
}

QRectF TableView::rectForRow(const IndexPath &indexPath) const
{
    if (!isValid(indexPath))
        return {};
    const Section &s = m_sections[indexPath.section];
    // rowTops has rows+1 entries, the last being the bottom of the last row, so row+1 is in range
    // for any valid row.
    const double top = s.rowTops[indexPath.row];
    return {0, top, double(width()), s.rowTops[indexPath.row + 1] - top};
}

QRectF TableView::rectForHeader(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    const Section &s = m_sections[section];
    return {0, s.top, double(width()), s.headerHeight};
}

IndexPath TableView::indexPathForRowAt(const QPointF &p) const
{
    for (int si = 0; si < m_sections.size(); ++si) {
        const Section &s = m_sections[si];
        // Skips sections whose rows don't span y, including the header and footer strips.
        if (p.y() < s.rowTops.first() || p.y() >= s.rowTops.last())
            continue;
        // upper_bound finds the first top above y, and the row is the one before it. For example,
        // tops {0,44,88,132} and y 50 give row 1.
        const auto it = std::upper_bound(s.rowTops.cbegin(), s.rowTops.cend(), p.y());
        const int row = int(it - s.rowTops.cbegin()) - 1;
        if (row >= 0 && row < s.rows())
            return IndexPath::forRow(row, si);
    }
    return {};
}

QList<TableViewCell *> TableView::visibleCells() const
{
    return m_cells.cells();
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return m_cells.indexPaths();
}

QWidget *TableView::headerView(int section) const
{
    return m_headers.value(section).data();
}

void TableView::scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    const QRectF r = rectForRow(indexPath);
    // An invalid row has a null rect and does not scroll.
    if (r.isNull())
        return;
    double y = contentOffset().y();
    switch (position) {
    case ScrollPosition::Top:
        y = r.top() - contentInset().top;
        break;
    case ScrollPosition::Middle:
        y = r.center().y() - height() / 2.0;
        break;
    case ScrollPosition::Bottom:
        y = r.bottom() - height();
        break;
    // Scrolls only as far as needed to bring the row fully into view.
    case ScrollPosition::None:
        if (r.top() < y)
            y = r.top();
        else if (r.bottom() > y + height())
            y = r.bottom() - height();
        break;
    }
    // Never past the scrollable range, whatever position was asked for.
    y = qBound(minContentOffset().y(), y, maxContentOffset().y());
    setContentOffset({contentOffset().x(), y}, animated);
}

void TableView::selectRow(const IndexPath &indexPath)
{
    if (!isValid(indexPath))
        return;
    // The previous selection's cell, if it is visible, is cleared first.
    if (TableViewCell *old = cellForRow(m_selected))
        old->setSelected(false);
    m_selected = indexPath;
    if (TableViewCell *cell = cellForRow(indexPath))
        cell->setSelected(true);
}

void TableView::deselectRow(const IndexPath &indexPath)
{
    // Only the current selection can be deselected.
    if (!isValid(indexPath) || indexPath != m_selected)
        return;
    if (TableViewCell *cell = cellForRow(indexPath))
        cell->setSelected(false);
    m_selected = {};
}

void TableView::rebuildGeometry(bool recount)
{
    TableViewDataSource *source = m_dataSource.get();
    // recount rebuilds section and row counts from the data source; without it, only positions
    // move.
    if (recount) {
        m_sections.clear();
        const int sections = source ? qMax(0, source->numberOfSections(this)) : 0;
        for (int s = 0; s < sections; ++s) {
            Section section;
            // Holds rows+1 entries; negative counts are treated as 0.
            section.rowTops.resize(qMax(0, m_dataSource ? m_dataSource->numberOfRows(this, s) : 0) + 1);
            m_sections.append(section);
        }
    }
    m_geometryWidth = width();
    // The table header keeps its own height and is stretched to the table's width.
    double y = m_tableHeader ? frameOf(m_tableHeader).height() : 0;
    if (m_tableHeader)
        setFrameOf(m_tableHeader, QRectF(0, 0, width(), y));
    for (int si = 0; si < m_sections.size(); ++si) {
        Section &s = m_sections[si];
        // The delegate is fetched again before each call, since an earlier call may have replaced
        // it.
        TableViewDelegate *d = m_delegate.get();
        s.top = y;
        // Negative heights clamp to zero.
        s.headerHeight = qMax(0.0, d ? d->heightForHeader(this, si) : m_headerHeight);
        y += s.headerHeight;
        for (int r = 0; r < s.rows(); ++r) {
            s.rowTops[r] = y;
            d = m_delegate.get();
            y += qMax(0.0, d ? d->heightForRow(this, IndexPath::forRow(r, si)) : m_rowHeight);
        }
        // Closes the last row with the bottom of the section's rows.
        s.rowTops.last() = y;
        d = m_delegate.get();
        s.footerHeight = qMax(0.0, d ? d->heightForFooter(this, si) : m_footerHeight);
        y += s.footerHeight;
    }
    if (m_tableFooter) {
        const double h = frameOf(m_tableFooter).height();
        setFrameOf(m_tableFooter, QRectF(0, y, width(), h));
        y += h;
    }
    // The content height is the sum of every header, row, footer and table header and footer.
    setContentSize(QSizeF(width(), y));
}

void TableView::layoutSubviews()
{
    ScrollView::layoutSubviews();
}

void TableView::contentOffsetChanged()
{
    tile();
}

void TableView::tile()
{
    // The body returns true only when this still exists and a reload was asked for during tiling.
    m_passes.run(this, [this] {
        QPointer<TableView> self(this);
        if (m_needsReload) {
            m_needsReload = false;
            // Visible cells and headers are recycled and the selection dropped, since old index
            // paths may not survive a reload.
            forgetVisible();
            m_selected = {};
            rebuildGeometry(true);
        } else if (m_geometryWidth != width()) {
            rebuildGeometry(false);
        }
        // Rebuilding calls the data source and delegate, which may delete the table.
        if (!self)
            return false;
        tileOnce();
        return self && m_needsReload;
    });
}

QList<IndexPath> TableView::rowsIn(const QRectF &rect) const
{
    QList<IndexPath> rows;
    // An empty rect yields no rows.
    if (rect.height() <= 0)
        return rows;
    for (int si = 0; si < m_sections.size(); ++si) {
        const Section &s = m_sections[si];
        if (s.rowTops.last() <= rect.top() || s.rowTops.first() >= rect.bottom())
            continue;
        const auto first = std::upper_bound(s.rowTops.cbegin(), s.rowTops.cend(), rect.top());
        // Starts at the row containing rect.top; for example, tops {0,44,88} and top 50 start at
        // row 1.
        int r = qMax(0, int(first - s.rowTops.cbegin()) - 1);
        for (; r < s.rows() && s.rowTops[r] < rect.bottom(); ++r) {
            // Zero-height rows are never given cells.
            if (s.rowTops[r + 1] > s.rowTops[r])
                rows.append(IndexPath::forRow(r, si));
        }
    }
    return rows;
}

void TableView::tileOnce()
{
    // binary_search below needs this list sorted; rowsIn emits rows by section, then row.
    const QList<IndexPath> wanted = rowsIn(visibleRect());
    // Cells that stay are placed again without the fresh setup.
    m_cells.keepOnly([&](const IndexPath &p) { return std::binary_search(wanted.cbegin(), wanted.cend(), p); },
                     [this](TableViewCell *cell, const IndexPath &p) { adopt(cell, p, false); });
    const bool filled = m_cells.fill(
        this, wanted, m_needsReload, m_passes,
        [this](const IndexPath &p) {
            TableViewDataSource *source = m_dataSource.get();
            return source ? source->cellForRow(this, p) : nullptr;
        },
        [this](TableViewCell *cell, const IndexPath &p) { adopt(cell, p, true); },
        [this](TableViewCell *cell, const IndexPath &p) {
            if (TableViewDelegate *d = m_delegate.get())
                d->willDisplayCell(this, cell, p);
        },
        "kit::TableView: no cell for row");
    // Headers are placed only when fill returns true.
    if (filled)
        placeHeaders();
}

void TableView::adopt(TableViewCell *cell, const IndexPath &p, bool fresh)
{
    m_cells.place(cell, contentView(), rectForRow(p));
    // Setting the separator lays the cell out; a new cell needs that, one
    // that only moves does not.
    const bool separator = m_separatorStyle == SeparatorStyle::SingleLine;
    // A moved cell keeps its separator unless the table's settings changed since it was set.
    if (fresh || !cell->hasSeparator(separator, m_separatorColor, m_separatorInset))
        cell->setSeparator(separator, m_separatorColor, m_separatorInset);
    // A cell's selection follows m_selected, so a reused cell drops any old highlight.
    if (cell->isSelected() != (p == m_selected))
        cell->setSelected(p == m_selected);
    cell->show();
}

void TableView::forgetVisible()
{
    m_cells.recycleAll();
    // Headers are parked for reuse rather than deleted.
    for (const auto &header : std::as_const(m_headers)) {
        if (header) {
            header->hide();
            m_parkedHeaders.append(header);
        }
    }
    m_headers.clear();
}

void TableView::placeHeaders()
{
    const QRectF visible = visibleRect();
    const double pinTop = visible.top() + contentInset().top;
    QPointer<TableView> self(this);
    for (int si = 0; si < m_sections.size(); ++si) {
        const Section &s = m_sections[si];
        QRectF r(0, s.top, width(), s.headerHeight);
        // Plain lists keep a section's header at the top while its rows pass.
        if (m_style == Style::Plain && s.headerHeight > 0)
            r.moveTop(qMin(qMax(s.top, pinTop), s.rowTops.last() - s.headerHeight));
        const bool wanted = s.headerHeight > 0 && r.intersects(visible);
        QPointer<QWidget> header = m_headers.value(si);
        if (!wanted) {
            if (header) {
                header->hide();
                m_parkedHeaders.append(header);
            }
            m_headers.remove(si);
            continue;
        }
        if (!header) {
            TableViewDelegate *d = m_delegate.get();
            header = d ? d->viewForHeader(this, si) : nullptr;
            // The delegate call may delete the table or ask for a reload; either stops placement
            // here.
            if (!self || m_needsReload)
                return;
            if (!header)
                continue;
            // A reused header leaves the parked list, so trimming never deletes it.
            m_parkedHeaders.removeAll(header);
            m_headers.insert(si, header);
            if (header->parentWidget() != contentView())
                header->setParent(contentView());
        }
        setFrameOf(header, r);
        header->show();
        header->raise();
    }
    // Drops parked headers that were already deleted elsewhere.
    m_parkedHeaders.removeAll(nullptr);
    while (m_parkedHeaders.size() > kMaxParkedHeaders) {
        QPointer<QWidget> old = m_parkedHeaders.takeFirst();
        // The oldest go first; one currently shown is only dropped from the list.
        if (old && !m_headers.values().contains(old))
            old->deleteLater();
    }
}

void TableView::insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation)
{
    TableViewDataSource *source = m_dataSource.get();
    // A pending reload, no data source or an empty list all fall back to a full reload.
    if (m_needsReload || !source || indexPaths.isEmpty()) {
        reloadData();
        return;
    }
    // The new counts must be the old ones plus the insertions; anything
    // else is a caller's mistake, recovered from by a full reload.
    QMap<int, QList<int>> added;
    bool consistent = source->numberOfSections(this) == m_sections.size();
    for (const IndexPath &p : indexPaths) {
        consistent = consistent && p.section >= 0 && p.section < m_sections.size();
        if (consistent)
            added[p.section].append(p.row);
    }
    for (auto it = added.begin(); consistent && it != added.end(); ++it) {
        std::sort(it->begin(), it->end());
        const int newCount = source->numberOfRows(this, it.key());
        // For example, 3 rows with insertions {1,4}: the new count must be 5, with no duplicates,
        // the first ≥ 0 and the last < 5.
        consistent = std::adjacent_find(it->cbegin(), it->cend()) == it->cend()
                     && newCount == m_sections[it.key()].rows() + it->size() && it->first() >= 0
                     && it->last() < newCount;
    }
    if (!consistent) {
        qWarning("kit::TableView: inserted rows do not match the data source; reloading");
        reloadData();
        return;
    }
    // Old row r of a section moves down by the insertions at or above its new place.
    auto moved = [&](const IndexPath &p) {
        const auto it = added.constFind(p.section);
        if (it == added.cend())
            return p;
        int row = p.row;
        // The insertions are sorted, so each one at or below the running row pushes it down. For
        // example, old row 2 with {1,4} becomes 3, since 4 > 3.
        for (int inserted : *it) {
            if (inserted <= row)
                ++row;
        }
        return IndexPath::forRow(row, p.section);
    };
    ShownCells<TableViewCell>::Visible shifted;
    for (auto it = m_cells.visible().cbegin(); it != m_cells.visible().cend(); ++it)
        shifted.insert(moved(it.key()), it.value());
    m_cells.setVisible(shifted);
    if (m_selected.isValid())
        m_selected = moved(m_selected);
    // Only grows rowTops; rebuildGeometry fills in the positions.
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        m_sections[it.key()].rowTops.resize(m_sections[it.key()].rowTops.size() + it->size());
    QPointer<TableView> self(this);
    rebuildGeometry(false);
    // Rebuilding calls the delegate, which may delete the table.
    if (!self)
        return;
    tile();
    if (self)
        animateInsertion(indexPaths, animation);
}

void TableView::animateInsertion(const QList<IndexPath> &rows, RowAnimation animation)
{
    // Other kinds appear at once.
    if (animation != RowAnimation::Right && animation != RowAnimation::Left)
        return;
    // New rows slide in from a full width to the right or the left.
    const double dx = animation == RowAnimation::Right ? width() : -width();
    QPointer<TableView> self(this);
    for (const IndexPath &p : rows) {
        QPointer<TableViewCell> cell = cellForRow(p);
        if (!cell)
            continue;
        // The cell is moved only while it still shows that row, so a cell reused for another row
        // is left alone.
        auto slide = [cell, self, p, dx](double t) {
            if (cell && self && self->cellForRow(p) == cell)
                cell->setFrame(self->rectForRow(p).translated(dx * (1 - t), 0));
        };
        Animation::run(0.3, slide, {}, Curve::EaseOut, cell);
    }
}

void TableView::touchBegan(const QPointF &contentPoint)
{
    // The cell under the press, if any, is handed to m_cells for its pressed look.
    m_cells.press(cellForRow(indexPathForRowAt(contentPoint)));
}

void TableView::touchCancelled()
{
    m_cells.cancelPress();
}

void TableView::tappedAt(const QPointF &contentPoint)
{
    const IndexPath p = indexPathForRowAt(contentPoint);
    // A tap outside every row does nothing.
    if (!isValid(p))
        return;
    // The row is selected before the delegate hears of it, so the delegate sees the new selection.
    selectRow(p);
    if (TableViewDelegate *d = m_delegate.get())
        d->didSelectRow(this, p);
}

}  // namespace kit
