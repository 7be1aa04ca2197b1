/*
 * Phone picture cell: title and date both take the shared list font size, and the base gets an
 * inset of 8.
 */
#include "article/TLNormalTableViewCell.h"

#include "article/TLArticleCellLook.h"

TLNormalTableViewCell::TLNormalTableViewCell(QWidget *parent)
    : TLNormalTableViewCellBase({&titleFontSize, &dateFontSize, 8}, parent)
{
}

double TLNormalTableViewCell::titleFontSize()
{
    return TLArticleCellLook::listFontSize();
}

double TLNormalTableViewCell::dateFontSize()
{
    return TLArticleCellLook::listFontSize();
}
