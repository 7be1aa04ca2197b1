/*
 * Builds the shared picture row. The constructor parents the thumbnail, two labels and a rule to
 * one container in the content view; layoutSubviews stretches that container over the content
 * bounds and places its children by the metrics the subclass passed.
 */
#include "article/TLNormalTableViewCellBase.h"

#include "article/TLArticleCellLook.h"
#include "common/Palette.h"

using namespace TLArticleCellLook;

TLNormalTableViewCellBase::TLNormalTableViewCellBase(const Metrics &metrics, QWidget *parent)
    : kit::TableViewCell(kReuseIdentifier, parent), m_metrics(metrics)
{
    containterBackground = new kit::View(contentView());
    thumbImage = makeThumb(containterBackground);
    longTitle = makeLabel(containterBackground, 2, Palette::text());
    updateTime = makeLabel(containterBackground, 1, Palette::captionText());
    line = makeLine(containterBackground);
}

void TLNormalTableViewCellBase::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    // The rule's colour is set again on every layout pass, not once at construction.
    line->setBackgroundColor(Palette::listRule());

    const QRectF b = contentView()->bounds();
    containterBackground->setFrame(b);
    layOutPictureRow(m_metrics, b, thumbImage, longTitle, updateTime);
    line->setFrame(bottomLineRect(b));
    containterBackground->layoutSubviews();
}
