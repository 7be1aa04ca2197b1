#pragma once

#include "rune/TLFuwen.h"

#include <QByteArray>

// Reads the rune table (the resource fwdb.json) and groups it by colour and
// level for the rune simulator.
class TLFuwenOperation {
public:
    TLFuwenOperation() = delete;

    // Reads the file anew each call: fresh records, no placements. A missing
    // or unreadable table gives three colour groups of five empty lists.
    static TLFuwenGroups getdata();
    // The same from the table's bytes.
    static TLFuwenGroups groupsFromJson(const QByteArray &json);
    // Blue ("2"), green ("3"), red ("1"), each split by level.
    static TLFuwenGroups getNewDataWithArray(const QList<TLFuwen> &runes);
    // Level "1" to "5" lists of one colour, in table order.
    static TLFuwenLevels fuwendejiArray(const QList<TLFuwen> &runes);
};
