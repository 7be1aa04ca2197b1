#include "article/TLNormalTableViewCellBase.h"

#include "article/TLArticleCellLook.h"

using namespace TLArticleCellLook;

TLNormalTableViewCellBase::TLNormalTableViewCellBase(const Metrics &metrics, QWidget *parent)
    : kit::TableViewCell(kReuseIdentifier, parent), m_metrics(metrics)
{
    containterBackground = new kit::View(contentView());
    thumbImage = makeThumb(containterBackground);
    longTitle = makeLabel(containterBackground, 2, color("#333333"));
    updateTime = makeLabel(containterBackground, 1, color("#888888"));
    line = makeLine(containterBackground);
}

void TLNormalTableViewCellBase::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double titleSize = m_metrics.titleFontSize();
    const double dateSize = m_metrics.dateFontSize();
    longTitle->setFont(cellFont(titleSize));
    updateTime->setFont(cellFont(dateSize));
    line->setBackgroundColor(color("#100E1A"));

    const QRectF b = contentView()->bounds();
    containterBackground->setFrame(b);
    const PictureRow row = cellPictureRow(b, m_metrics.inset, titleSize, dateSize);
    thumbImage->setFrame(row.thumb);
    longTitle->setFrame(row.title);
    updateTime->setFrame(row.date);
    line->setFrame(bottomLineRect(b));
    containterBackground->layoutSubviews();
}
