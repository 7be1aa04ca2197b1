/*
 * Builds the picture row's thumbnail, two labels, bottom rule and video badge once in the
 * constructor. Each layout pass then recolours them and places them by the metrics the subclass
 * passed in, so the phone and tablet cells share one body.
 */
#include "article/TLTableViewCellBase.h"

#include "article/TLArticleCellLook.h"
#include "common/Palette.h"

using namespace TLArticleCellLook;

TLTableViewCellBase::TLTableViewCellBase(const Metrics &metrics, QWidget *parent)
    : kit::TableViewCell(kReuseIdentifier, parent), m_metrics(metrics)
{
    thumbImage = makeThumb(contentView());
    longTitle = makeLabel(contentView(), 2, Qt::white);
    updateTime = makeLabel(contentView(), 1, Qt::white);
    line = new kit::ImageView(contentView());
    videoIcon = makeVideoIcon(contentView());
    // The badge starts hidden, so a flag already on when built shows it.
    if (m_ifShowVideoIcon)
        videoIcon->setHidden(false);
}

void TLTableViewCellBase::setIfShowVideoIcon(bool show)
{
    m_ifShowVideoIcon = show;
    videoIcon->setHidden(!show);
}

void TLTableViewCellBase::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    longTitle->setTextColor(Palette::white());
    updateTime->setTextColor(Palette::listCaption());
    line->setBackgroundColor(Palette::listRule());

    const QRectF b = contentView()->bounds();
    // The badge is placed from the thumbnail rect the row layout returns, so it follows the
    // picture.
    const PictureRow row = layOutPictureRow(m_metrics, b, thumbImage, longTitle, updateTime);
    videoIcon->setFrame(videoIconRect(row.thumb));
    line->setFrame(bottomLineRect(b));
}
