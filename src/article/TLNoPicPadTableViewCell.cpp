#include "article/TLNoPicPadTableViewCell.h"

#include "article/TLArticleCellLook.h"
#include "kit/Label.h"

#include <QtMath>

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
    titlesLabel->setFont(cellFont(titleFontSize()));
    timeLabel->setFont(cellFont(dateFontSize()));
    jianjieLabel->setFont(cellFont(summaryFontSize()));
    titlesLabel->setTextColor(color("#FFFFFF"));
    timeLabel->setTextColor(color("#91A1AE"));
    jianjieLabel->setTextColor(color("#91A1AE"));
    line->setBackgroundColor(color("#100E1A"));

    const QRectF b = contentView()->bounds();
    const double inset = 14;
    const double width = b.width() - 2 * inset;
    const double titleHeight = qCeil(titleFontSize() * 1.4);
    const double dateHeight = qCeil(dateFontSize() * 1.5);
    titlesLabel->setFrame(QRectF(inset, inset, width, titleHeight));
    timeLabel->setFrame(QRectF(inset, inset + titleHeight, width, dateHeight));
    const double top = inset + titleHeight + dateHeight + 4;
    jianjieLabel->setFrame(QRectF(inset, top, width, qMax(0.0, b.height() - 1 - inset / 2 - top)));
    line->setFrame(QRectF(0, b.height() - 1, b.width(), 1));
}
