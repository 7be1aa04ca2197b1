#include "home/TLHomeCollectionViewCell.h"

#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

TLHomeCollectionViewCell::TLHomeCollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : kit::CollectionViewCell(reuseIdentifier, parent)
{
    bgImageView = new kit::ImageView(contentView());
    titleImageView = new kit::ImageView(contentView());
    iconImageView = new kit::ImageView(contentView());
    iconImageView->setContentMode(kit::ContentMode::AspectFit);
    titleLabel = new kit::Label(contentView());
    titleLabel->setTextAlignment(kit::TextAlignment::Center);
    titleLabel->setTextColor(TLColorFromHex(QStringLiteral("#8C411F")));
    QFont font = kit::Font::system(titleFontSize());
    font.setBold(true);
    titleLabel->setFont(font);
    if (kit::Device::isPad())
        centerY = -25;
}

double TLHomeCollectionViewCell::titleFontSize()
{
    return TLScreenSize::pick(35, 30, 13, 15, 17, 13);
}

void TLHomeCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    bgImageView->setFrame(b);
    titleImageView->setFrame(b);
    iconImageView->setFrame(QRectF(b.width() / 4, b.height() / 8, b.width() / 2, b.height() / 2));
    const double lineHeight = titleLabel->font().pixelSize() * 1.4;
    titleLabel->setFrame(QRectF(0, b.height() / 2 - lineHeight / 2 + centerY + b.height() / 4, b.width(), lineHeight));
}
