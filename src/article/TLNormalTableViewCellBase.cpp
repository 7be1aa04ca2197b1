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
    line->setBackgroundColor(color("#100E1A"));

    const QRectF b = contentView()->bounds();
    containterBackground->setFrame(b);
    layOutPictureRow(m_metrics, b, thumbImage, longTitle, updateTime);
    line->setFrame(bottomLineRect(b));
    containterBackground->layoutSubviews();
}
