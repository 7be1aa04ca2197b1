/*
 * A board cell with two side buttons in one right-hand column: bump beside the number row and edit
 * beside the brief.
 */
#include "board/TLMyInformCell.h"

#include "common/Palette.h"
#include "kit/Button.h"
#include "kit/Label.h"

TLMyInformCell::TLMyInformCell(QWidget *parent) : TLBoardCell(QStringLiteral("TLMyInformCell"), parent)
{
    updateBtn = makeSideButton(QStringLiteral("刷新"), Palette::actionBlue());
    changeBtn = makeSideButton(QStringLiteral("修改"), Palette::orange());
}

void TLMyInformCell::layoutSideButtons()
{
    const double w = sideButtonWidth();
    const double h = qMin(lineHeight() - 4, fontSize() * 2);
    const double x = container->bounds().width() - 8 - w;
    updateBtn->setFrame(QRectF(x, qqNumber->frame().center().y() - h / 2, w, h));
    // Both buttons share x, width and height; only their vertical centres differ.
    changeBtn->setFrame(QRectF(x, brief->frame().center().y() - h / 2, w, h));
    styleSideButton(updateBtn);
    styleSideButton(changeBtn);
}
