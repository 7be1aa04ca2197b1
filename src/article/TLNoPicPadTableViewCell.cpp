/*
 * Lays out the tablet's article row without picture: a one-line title, a one-line date, a two-line
 * summary and a bottom line. The shared TLArticleCellLook helpers style and place them with font
 * sizes 23, 17 and 19.
 */
#include "article/TLNoPicPadTableViewCell.h"

#include "article/TLArticleCellLook.h"
#include "kit/Label.h"

using namespace TLArticleCellLook;

TLNoPicPadTableViewCell::TLNoPicPadTableViewCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
{
    titlesLabel = makeLabel(contentView(), 1, Qt::white);
    timeLabel = makeLabel(contentView(), 1, Qt::white);
    jianjieLabel = makeLabel(contentView(), 2, Qt::white);
    line = makeLine(contentView());
}

void TLNoPicPadTableViewCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    // The look is applied before the frames on every layout, so a reused cell always has the
    // tablet fonts.
    applyTextRowLook(titlesLabel, timeLabel, jianjieLabel, line, titleFontSize(), dateFontSize(), summaryFontSize());

    const QRectF b = contentView()->bounds();
    const TextRow row = textRow(b, 14, titleFontSize(), dateFontSize(), 1.5, 4);
    titlesLabel->setFrame(row.title);
    timeLabel->setFrame(row.date);
    jianjieLabel->setFrame(row.summary);
    line->setFrame(bottomLineRect(b));
}
