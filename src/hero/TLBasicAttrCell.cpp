/*
 * A table cell with a title on the left and a grey track holding a coloured bar. setValue stores
 * the rating, hides the track for NaN and asks for layout. layoutSubviews then sizes the bar from
 * the stored value, so the bar follows the latest value and the current width.
 */
#include "hero/TLBasicAttrCell.h"

#include "common/TLColorFromHex.h"
#include "core/Font.h"
#include "hero/TLHeroDetailMetrics.h"
#include "kit/Label.h"

#include <cmath>

TLBasicAttrCell::TLBasicAttrCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLBasicAttrCell"), parent)
{
    headLabel = new kit::Label(contentView());
    // The font is fixed at construction from the device metrics and is not reapplied on reuse.
    headLabel->setFont(kit::Font::system(TLHeroDetailMetrics::current().rowTitleFont));
    bgView = new kit::View(contentView());
    bgView->setBackgroundColor(TLColorFromHex(QStringLiteral("#DCDCDC")));
    // The bar is a child of the track, so its frame is relative to the track and starts at its
    // left edge.
    subLabel = new kit::Label(bgView);
}

void TLBasicAttrCell::setValue(double value, const QColor &color)
{
    m_value = value;
    bgView->setVisible(!std::isnan(value));
    subLabel->setBackgroundColor(color);
    setNeedsLayout();
}

void TLBasicAttrCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    // The title takes 30% of the width; the track runs from 30% to 95%, is 30% of the height and
    // is centred vertically.
    headLabel->setFrame({0, 0, w * 0.3, h});
    const double trackHeight = h * 0.3;
    bgView->setFrame({w * 0.3, (h - trackHeight) / 2, w * 0.65, trackHeight});
    const double track = bgView->frame().width();
    // A rating of 7 fills 0.7 of the track. 12 clamps to the full track, a negative value to
    // nothing, and NaN gives zero width.
    subLabel->setFrame({0, 0, std::isnan(m_value) ? 0.0 : qBound(0.0, m_value * 0.1, 1.0) * track, trackHeight});
}
