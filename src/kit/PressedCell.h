#pragma once

#include <QPointer>

namespace kit {

// The cell a touch went down on in a list, highlighted until the touch ends
// or the cell leaves the screen. Shared by the table and the collection view.
template<class Cell>
class PressedCell {
public:
    // `cell` may be nullptr (the touch went down between cells).
    void press(Cell *cell)
    {
        m_cell = cell;
        if (m_cell)
            m_cell->setHighlighted(true);
    }

    void cancel()
    {
        if (m_cell)
            m_cell->setHighlighted(false);
        m_cell = nullptr;
    }

    // A cell going back to the pool is no longer pressed.
    void forget(Cell *cell)
    {
        if (cell && cell == m_cell)
            cancel();
    }

private:
    QPointer<Cell> m_cell;
};

}  // namespace kit
