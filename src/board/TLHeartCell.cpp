/*
 * A board cell with one side button. A tap on it is passed to the delegate only while the guard
 * object still exists.
 */
#include "board/TLHeartCell.h"

#include "board/TLHeartCellDelegate.h"
#include "common/Palette.h"
#include "kit/Button.h"
#include "kit/Label.h"

TLHeartCell::TLHeartCell(QWidget *parent) : TLBoardCell(QStringLiteral("TLHeartCell"), parent)
{
    duplicateBtn = makeSideButton(QStringLiteral("复制"), Palette::actionBlue());
    connect(duplicateBtn, &kit::Button::tapped, this, &TLHeartCell::duplicateBtnClick);
}

void TLHeartCell::setDelegate(TLHeartCellDelegate *delegate, QObject *guard)
{
    m_delegate = delegate;
    m_guard = guard;
}

void TLHeartCell::duplicateBtnClick()
{
    if (TLHeartCellDelegate *d = delegate())
        d->duplicateBtnPressed(this);
}

void TLHeartCell::layoutSideButtons()
{
    const double w = sideButtonWidth();
    // The button is two font sizes tall but never more than the line height minus 4. It is centred
    // on the number row, 8 points in from the right edge.
    const double h = qMin(lineHeight() - 4, fontSize() * 2);
    const QRectF row = qqNumber->frame();
    duplicateBtn->setFrame(QRectF(container->bounds().width() - 8 - w, row.center().y() - h / 2, w, h));
    styleSideButton(duplicateBtn);
}
