/*
 * Builds a table row with a cover picture on the left and, to its right, a two-line title above a
 * smaller grey date line. The constructor creates the three subviews once, and layoutSubviews
 * sizes all of them from the content view's frame every time layout runs.
 */
#include "hero/TLHeroGuideCell.h"

#include "common/TLGlobal.h"
#include "kit/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

TLHeroGuideCell::TLHeroGuideCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLNormalTableViewCell"), parent)
{
    thumbImage = new kit::ImageView(contentView());
    thumbImage->setContentMode(kit::ContentMode::AspectFill);
    thumbImage->setClipsToBounds(true);
    longTitle = new kit::Label(contentView());
    longTitle->setNumberOfLines(2);
    longTitle->setFont(TLGlobal::getPublicTableViewFont());
    updateTime = new kit::Label(contentView());
    updateTime->setTextColor(QColor(0x99, 0x99, 0x99));
    updateTime->setFont(kit::Font::system(TLGlobal::getPublicTableViewFontSize() - 3));
}

void TLHeroGuideCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    // The picture keeps an 8-point margin above and below and a 4:3 shape. For example, a 100-high
    // content view gives an 84 by 112 picture, so the text starts at x 128, with a 54.6-high title
    // over a 29.4-high date.
    const double thumbHeight = h - 16;
    const double thumbWidth = thumbHeight * 4 / 3;
    thumbImage->setFrame({8, 8, thumbWidth, thumbHeight});
    const double x = 16 + thumbWidth;
    longTitle->setFrame({x, 8, w - x - 8, thumbHeight * 0.65});
    updateTime->setFrame({x, 8 + thumbHeight * 0.65, w - x - 8, thumbHeight * 0.35});
}
