#pragma once

#include "kit/IndexPath.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace kit {

// The free cells of a scrolling list, by reuse identifier, and the factories
// that make new ones. Shared by the table and the collection view; `Cell`
// has reuseIdentifier(), setReuseIdentifier() and prepareForReuse().
template<class Cell>
class ReusePool {
public:
    using Factory = std::function<Cell *()>;
    using Visible = QMap<IndexPath, QPointer<Cell>>;

    // Spare cells kept per identifier; a screen of cells needs far fewer.
    static constexpr int kMaxSpare = 64;

    void registerCell(const QString &identifier, Factory factory)
    {
        m_factories.insert(identifier, std::move(factory));
    }

    // A free cell of that identifier, or a new one from its factory, hidden
    // under `parent`, or nullptr when neither exists.
    Cell *dequeue(const QString &identifier, QWidget *parent)
    {
        auto &pool = m_pool[identifier];
        while (!identifier.isEmpty() && !pool.isEmpty()) {
            Cell *cell = pool.takeLast();
            if (!cell)
                continue;
            cell->prepareForReuse();
            return cell;
        }
        const auto factory = m_factories.value(identifier);
        Cell *cell = factory ? factory() : nullptr;
        if (!cell)
            return nullptr;
        cell->setReuseIdentifier(identifier);
        // Parented at once, so a cell the data source drops is not a stray window.
        cell->setParent(parent);
        cell->hide();
        return cell;
    }

    // The cell is shown again (a screen may hand back one it kept).
    void take(Cell *cell) { m_pool[cell->reuseIdentifier()].removeAll(cell); }

    // Keeps a hidden cell for reuse. A cell without an identifier is never
    // handed out again, but it is kept a while: a screen may hold it and give
    // it back for its row. The oldest spares beyond the cap go, unless shown.
    void recycle(Cell *cell, const Visible &visible)
    {
        auto &pool = m_pool[cell->reuseIdentifier()];
        if (!pool.contains(cell))
            pool.append(cell);
        while (pool.size() > kMaxSpare) {
            QPointer<Cell> old = pool.takeFirst();
            if (old && !visible.values().contains(old))
                old->deleteLater();
        }
    }

    // The cells on screen that still exist, in index order.
    static QList<Cell *> cellsIn(const Visible &visible)
    {
        QList<Cell *> cells;
        for (const auto &cell : visible) {
            if (cell)
                cells.append(cell);
        }
        return cells;
    }

    // Where a cell on screen shows, or an invalid path.
    static IndexPath indexPathOf(const Visible &visible, const Cell *cell)
    {
        for (auto it = visible.cbegin(); it != visible.cend(); ++it) {
            if (cell && it.value() == cell)
                return it.key();
        }
        return {};
    }

private:
    QHash<QString, QList<QPointer<Cell>>> m_pool;
    QHash<QString, Factory> m_factories;
};

}  // namespace kit
