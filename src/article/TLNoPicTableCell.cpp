#include "article/TLNoPicTableCell.h"

#include "article/TLArticleCellLook.h"
#include "kit/Device.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QtMath>

using namespace TLArticleCellLook;

TLNoPicTableCell::TLNoPicTableCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
{
    background = new kit::View(contentView());
    titleLabel = makeLabel(background, 1, Qt::white);
    updateTime = makeLabel(background, 1, Qt::white);
    jianjieLabel = makeLabel(background, 2, Qt::white);
    line = new kit::ImageView(background);
}

double TLNoPicTableCell::titleFontSize()
{
    return listFontSize();
}

double TLNoPicTableCell::dateFontSize()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.is(375, 667))
        return 14;
    if (d.is(414, 736))
        return 15;
    return 13;
}

double TLNoPicTableCell::summaryFontSize()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.is(375, 667))
        return 13.65;
    if (d.is(414, 736))
        return 15.6;
    return 13;
}

void TLNoPicTableCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    titleLabel->setFont(cellFont(titleFontSize()));
    updateTime->setFont(cellFont(dateFontSize()));
    jianjieLabel->setFont(cellFont(summaryFontSize()));
    titleLabel->setTextColor(color("#FFFFFF"));
    updateTime->setTextColor(color("#91A1AE"));
    jianjieLabel->setTextColor(color("#91A1AE"));
    line->setBackgroundColor(color("#100E1A"));

    const QRectF b = contentView()->bounds();
    background->setFrame(b);
    const double inset = 8;
    const double width = b.width() - 2 * inset;
    const double titleHeight = qCeil(titleFontSize() * 1.4);
    const double dateHeight = qCeil(dateFontSize() * 1.4);
    titleLabel->setFrame(QRectF(inset, inset, width, titleHeight));
    updateTime->setFrame(QRectF(inset, inset + titleHeight, width, dateHeight));
    const double top = inset + titleHeight + dateHeight + 2;
    jianjieLabel->setFrame(QRectF(inset, top, width, qMax(0.0, b.height() - 1 - inset / 2 - top)));
    line->setFrame(QRectF(0, b.height() - 1, b.width(), 1));
    // Once more now that the fonts are set.
    kit::TableViewCell::layoutSubviews();
}
