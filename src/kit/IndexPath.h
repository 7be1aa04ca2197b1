#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace kit {

// A row (table) or item (collection) within a section. The invalid path
// (-1, -1) is what lookups answer when nothing matches.
struct IndexPath {
    int section = -1;
    int row = -1;

    static IndexPath forRow(int row, int section) { return {section, row}; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    int item() const { return row; }
    bool isValid() const { return section >= 0 && row >= 0; }

    friend bool operator==(const IndexPath &a, const IndexPath &b)
    {
        return a.section == b.section && a.row == b.row;
    }
    friend bool operator!=(const IndexPath &a, const IndexPath &b) { return !(a == b); }
    friend bool operator<(const IndexPath &a, const IndexPath &b)
    {
        return a.section != b.section ? a.section < b.section : a.row < b.row;
    }
};

inline size_t qHash(const IndexPath &p, size_t seed = 0)
{
    return qHashMulti(seed, p.section, p.row);
}

}  // namespace kit
