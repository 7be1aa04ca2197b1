#pragma once

#include "article/TLNormalTableRows.h"

#include <QString>

namespace kit {
class TableView;
class TableViewCell;
}  // namespace kit

// How the list's rows look for one cell kind: which cell, how high, and what
// it shows of a row. Kind 1 is the row without picture; every other kind is
// the picture row, kind 0 with its own tablet heights.
class TLNormalTableCellKind {
public:
    explicit TLNormalTableCellKind(int kind = 0) : m_kind(kind) {}

    int kind() const { return m_kind; }
    bool showsPicture() const { return m_kind != 1; }
    QString identifier() const;
    // The cell of the current device under identifier().
    void registerOn(kit::TableView *table) const;
    // Row height on the current screen.
    double rowHeight() const;
    // Fills a cell that registerOn() made; any other cell stays as it is.
    void fill(kit::TableViewCell *cell, const TLNormalTableRow &row) const;

private:
    int m_kind;
};
