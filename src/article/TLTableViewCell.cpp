/*
 * Phone picture row: the shared base cell with title and date both at the list font size, and 8 as
 * its third metric.
 */
#include "article/TLTableViewCell.h"

#include "article/TLArticleCellLook.h"

TLTableViewCell::TLTableViewCell(QWidget *parent) : TLTableViewCellBase({&titleFontSize, &dateFontSize, 8}, parent) {}

double TLTableViewCell::titleFontSize()
{
    return TLArticleCellLook::listFontSize();
}

double TLTableViewCell::dateFontSize()
{
    return TLArticleCellLook::listFontSize();
}
