#pragma once

#include "rune/TLFuwen.h"

// The rune simulator's placements: copies the user has put on the runes of
// the grouped rune data. A colour holds at most ten copies in all, whatever
// their levels. The screen addresses a rune by colour tab (0 blue, 1 green,
// 2 red), open level header (0 shows level 5 ... 4 shows level 1) and row.
class TLFuwenPlacements {
public:
    static constexpr int kColourLimit = 10;

    // Starts from the rune table in the resources.
    TLFuwenPlacements();
    explicit TLFuwenPlacements(TLFuwenGroups groups);

    const TLFuwenGroups &data() const { return m_groups; }

    // The level list a header shows; empty for indexes out of range.
    const QList<TLFuwen> &levelList(int colour, int section) const;
    // Copies placed on every rune of one colour (a rune without a count adds 0).
    int colourSum(int colour) const;

    // Plus: one more copy, unless the colour already holds ten. False when
    // nothing changed.
    bool add(int colour, int section, int row);
    // Minus: one copy fewer; a rune without copies stays as it is.
    bool subtract(int colour, int section, int row);

    // Clear all: the rune table is read anew, so every count is gone.
    void clearAll();

    static int levelIndexForSection(int section) { return 4 - section; }

private:
    TLFuwen *runeAt(int colour, int section, int row);

    TLFuwenGroups m_groups;
};
