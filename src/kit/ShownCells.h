#pragma once

#include "kit/IndexPath.h"
#include "kit/PressedCell.h"
#include "kit/ReusePool.h"
#include "kit/TilePasses.h"

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <algorithm>

namespace kit {

// The cells a scrolling list shows, by index path, with the pool they go
// back to and the one a touch went down on. Shared by the table and the
// collection view, which differ in where their cells go, not in how cells
// come and go.
template<class Cell>
class ShownCells {
public:
    using Factory = typename ReusePool<Cell>::Factory;
    using Visible = typename ReusePool<Cell>::Visible;

    void registerCell(const QString &identifier, Factory factory)
    {
        m_pool.registerCell(identifier, std::move(factory));
    }
    Cell *dequeue(const QString &identifier, QWidget *parent) { return m_pool.dequeue(identifier, parent); }

    Cell *at(const IndexPath &indexPath) const { return m_visible.value(indexPath).data(); }
    IndexPath indexPathOf(const Cell *cell) const { return ReusePool<Cell>::indexPathOf(m_visible, cell); }
    QList<Cell *> cells() const { return ReusePool<Cell>::cellsIn(m_visible); }
    QList<IndexPath> indexPaths() const { return m_visible.keys(); }
    // By index path; entries may be null where a cell was destroyed.
    const Visible &visible() const { return m_visible; }
    // For moving shown cells to other paths (rows inserted above them).
    void setVisible(Visible visible) { m_visible = std::move(visible); }

    // Takes a cell out of the pool onto `parent`, at `frame`; not yet shown.
    void place(Cell *cell, QWidget *parent, const QRectF &frame)
    {
        m_pool.take(cell);
        if (cell->parentWidget() != parent)
            cell->setParent(parent);
        cell->setFrame(frame);
    }

    // Hides a cell and gives it back to its pool.
    void recycle(Cell *cell)
    {
        cell->hide();
        m_pressed.forget(cell);
        m_pool.recycle(cell, m_visible);
    }

    void recycleAll()
    {
        for (const auto &cell : std::as_const(m_visible)) {
            if (cell)
                recycle(cell);
        }
        m_visible.clear();
    }

    // Gives back, first, the cells whose paths `wanted` refuses, so incoming
    // ones can reuse them; `keep` is called with each of the others.
    template<class Wanted, class Keep>
    void keepOnly(Wanted wanted, Keep keep)
    {
        for (auto it = m_visible.begin(); it != m_visible.end();) {
            if (!it.value() || !wanted(it.key())) {
                if (it.value())
                    recycle(it.value());
                it = m_visible.erase(it);
            } else {
                keep(it.value(), it.key());
                ++it;
            }
        }
    }

    // Shows a cell for each of `paths` that has none: `make` asks the data
    // source, `place` puts the cell where it goes, `willDisplay` tells the
    // delegate. Those calls may reload the list (`needsReload`, or another
    // pass asked of `passes`) or destroy `owner`; then the pass stops short.
    // `missing` names the list in the warning for a path left without a cell.
    // Answers whether every path was handled.
    template<class Make, class Place, class WillDisplay>
    bool fill(QObject *owner, const QList<IndexPath> &paths, const bool &needsReload, const TilePasses &passes,
              Make make, Place place, WillDisplay willDisplay, const char *missing)
    {
        QPointer<QObject> self(owner);
        for (const IndexPath &p : paths) {
            if (m_visible.contains(p))
                continue;
            Cell *cell = make(p);
            if (!self)
                return false;
            if (needsReload || passes.wantsAgain()) {
                // The data changed under us; the next pass starts over.
                if (cell && !m_visible.values().contains(cell))
                    recycle(cell);
                return false;
            }
            if (!cell) {
                qWarning("%s %d in section %d", missing, p.row, p.section);
                continue;
            }
            place(cell, p);
            m_visible.insert(p, cell);
            willDisplay(cell, p);
            if (!self || needsReload)
                return false;
        }
        return true;
    }

    // A touch went down on `cell` (nullptr: between cells) or was taken back.
    void press(Cell *cell) { m_pressed.press(cell); }
    void cancelPress() { m_pressed.cancel(); }

private:
    Visible m_visible;
    ReusePool<Cell> m_pool;
    PressedCell<Cell> m_pressed;
};

}  // namespace kit
