#include "home/TLHomeCollectionViewCell.h"

#include "common/TLColorFromHex.h"
#include "kit/Device.h"
#include "kit/Font.h"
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
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.isPad())
        return d.is(1024, 1366) ? 35 : 30;
    if (d.is(375, 667))
        return 15;
    if (d.is(414, 736))
        return 17;
    return 13;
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
