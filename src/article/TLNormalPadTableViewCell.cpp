/*
 * Tablet picture cell: it gives the shared base its title and date font getters and an inset of
 * 12, where the phone cell uses 8.
 */
#include "article/TLNormalPadTableViewCell.h"

#include "article/TLArticleCellLook.h"

TLNormalPadTableViewCell::TLNormalPadTableViewCell(QWidget *parent)
    : TLNormalTableViewCellBase({&titleFontSize, &dateFontSize, 12}, parent)
{
}

double TLNormalPadTableViewCell::titleFontSize()
{
    return TLArticleCellLook::isLargePad() ? 28 : 24;
}

double TLNormalPadTableViewCell::dateFontSize()
{
    return TLArticleCellLook::isLargePad() ? 23 : 20;
}
