/*
 * Lays out a text-only inset row: a rounded background image with a two-line title above a
 * one-line date, all sized from the current list font. The labels sit directly on contentView, in
 * its coordinates, and the base layout runs both before and after the frames are set.
 */
#include "article/PaddingLabelTableCell.h"

#include "article/TLArticleCellLook.h"
#include "common/Palette.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QtMath>

using namespace TLArticleCellLook;

PaddingLabelTableCell::PaddingLabelTableCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
{
    backgroudImage = new kit::ImageView(contentView());
    backgroudImage->setBackgroundColor(Palette::listPad());
    backgroudImage->setCornerRadius(4);
    titleLabel = makeLabel(contentView(), 2, Qt::white);
    updateTime = makeLabel(contentView(), 1, Qt::white);
}

void PaddingLabelTableCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double size = listFontSize();
    applyTitleDateLook(titleLabel, updateTime, size, size);

    const QRectF b = contentView()->bounds();
    backgroudImage->setFrame(b.adjusted(4, 4, -4, -4));
    // The text area is inset 14 points at the sides and 10 at the top and bottom, inside the
    // background's 4-point inset.
    const QRectF inner = b.adjusted(14, 10, -14, -10);
    // The date line is 1.4 times the font size, rounded up: size 14 gives 19.6, so 20 points.
    const double dateHeight = qCeil(size * 1.4);
    updateTime->setFrame(QRectF(inner.left(), inner.bottom() - dateHeight, inner.width(), dateHeight));
    // The title takes whatever height is left above the date, clamped at zero. A 320x80 cell gives
    // inner (14,10,292,60), a date frame from y 50 with height 20, and a title frame from y 10
    // with height 40.
    titleLabel->setFrame(QRectF(inner.left(), inner.top(), inner.width(), qMax(0.0, inner.height() - dateHeight)));
    // Once more now that the fonts are set.
    kit::TableViewCell::layoutSubviews();
}
