/*
 * Holds the grouped rune table together with the counts placed on it, addressed by colour tab,
 * level header and row. levelList and runeAt do all bounds checks. add and subtract change counts
 * only through runeAt, so out-of-range indexes never touch m_groups. Counts are stored as decimal
 * text in TLFuwen::count and read back with TLNumberText::intValue.
 */
#include "rune/TLFuwenPlacements.h"

#include "gamedb/TLNumberText.h"
#include "rune/TLFuwenOperation.h"

TLFuwenPlacements::TLFuwenPlacements() : m_groups(TLFuwenOperation::getdata()) {}

TLFuwenPlacements::TLFuwenPlacements(TLFuwenGroups groups) : m_groups(std::move(groups)) {}

const QList<TLFuwen> &TLFuwenPlacements::levelList(int colour, int section) const
{
    // A static empty list lets a reference be returned for bad indexes.
    static const QList<TLFuwen> kNone;
    // Section 0 maps to index 4 (level "5"), and section 4 maps to index 0.
    const int level = levelIndexForSection(section);
    if (colour < 0 || colour >= m_groups.size() || level < 0 || level >= m_groups[colour].size())
        return kNone;
    return m_groups[colour][level];
}

int TLFuwenPlacements::colourSum(int colour) const
{
    if (colour < 0 || colour >= m_groups.size())
        return 0;
    int sum = 0;
    for (const QList<TLFuwen> &level : m_groups[colour]) {
        for (const TLFuwen &rune : level)
            sum += TLNumberText::intValue(rune.count);
    }
    return sum;
}

TLFuwen *TLFuwenPlacements::runeAt(int colour, int section, int row)
{
    const QList<TLFuwen> &list = levelList(colour, section);
    if (row < 0 || row >= list.size())
        return nullptr;
    // levelList has already checked these indexes.
    return &m_groups[colour][levelIndexForSection(section)][row];
}

bool TLFuwenPlacements::add(int colour, int section, int row)
{
    TLFuwen *rune = runeAt(colour, section, row);
    // The limit counts copies across all levels: with nine placed, a tenth is allowed and an
    // eleventh is refused.
    if (!rune || colourSum(colour) >= kColourLimit)
        return false;
    rune->count = QString::number(TLNumberText::intValue(rune->count) + 1);
    return true;
}

bool TLFuwenPlacements::subtract(int colour, int section, int row)
{
    TLFuwen *rune = runeAt(colour, section, row);
    // The minus button shows only on rows with copies; never go below 0.
    if (!rune || TLNumberText::intValue(rune->count) <= 0)
        return false;
    rune->count = QString::number(TLNumberText::intValue(rune->count) - 1);
    return true;
}

void TLFuwenPlacements::clearAll()
{
    // This reloads the file instead of clearing counts, so a missing table leaves empty groups.
    m_groups = TLFuwenOperation::getdata();
}
