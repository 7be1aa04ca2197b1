#pragma once

#include "rune/TLFuwen.h"

#include <QStringList>

// The three rows of the rune simulator's totals: rune levels per colour,
// summed common attributes, summed adventure-mode attributes.
class TLFuwenTotals {
public:
    TLFuwenTotals() = delete;

    // Two lists of three texts: the row titles, then the row values.
    static QList<QStringList> hejiCellValues(const TLFuwenGroups &groups);
};
