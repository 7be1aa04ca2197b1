/*
 * Tablet picture row: the shared base cell with title and date fonts that grow on the large
 * tablet, and 12 as its third metric.
 */
#include "article/TLPadTableViewCell.h"

#include "article/TLArticleCellLook.h"

TLPadTableViewCell::TLPadTableViewCell(QWidget *parent)
    : TLTableViewCellBase({&titleFontSize, &dateFontSize, 12}, parent)
{
}

double TLPadTableViewCell::titleFontSize()
{
    return TLArticleCellLook::isLargePad() ? 30 : 24;
}

double TLPadTableViewCell::dateFontSize()
{
    return TLArticleCellLook::isLargePad() ? 25 : 20;
}
