#include "article/TLHoldFoundCell.h"

#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "core/Font.h"

TLHoldFoundCell::TLHoldFoundCell(QWidget *parent) : kit::CollectionViewCell(kReuseIdentifier, parent)
{
    bgImage = new kit::ImageView(contentView());
    bgImage->setBackgroundColor(TLColorFromHex(QStringLiteral("#F3F3F3")));
    titleLabel = new kit::Label(contentView());
    titleLabel->setTextColor(TLColorFromHex(QStringLiteral("#646464")));
    titleLabel->setBackgroundColor(Qt::white);
    titleLabel->setTextAlignment(kit::TextAlignment::Center);
    titleLabel->setUserInteractionEnabled(false);
    titleLabel->setFont(kit::Font::system(kit::Device::isPad() ? 20 : 14));
}

void TLHoldFoundCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    // The cell's own pixel size: fractional item widths round either way, and
    // the grey frame must not lose its right edge.
    const QRectF b{QPointF(0, 0), QSizeF(size())};
    bgImage->setFrame(b);
    // The grey picture shows as a thin frame round the word.
    titleLabel->setFrame(b.adjusted(1, 1, -1, -1));
}
