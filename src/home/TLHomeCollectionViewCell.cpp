/*
 * Lays out a menu cell. The background and title pictures fill the content view, an aspect-fit
 * icon sits in its upper middle, and a bold, centred title label goes below the icon. The font
 * size and the vertical offset come from a per-device table.
 */
#include "home/TLHomeCollectionViewCell.h"

#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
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
    const Metrics &sizes = metrics();
    QFont font = kit::Font::system(sizes.titleFont);
    font.setBold(true);
    titleLabel->setFont(font);
    // The offset is copied once here, and layoutSubviews reads this member rather than the table.
    centerY = sizes.centerY;
}

const TLHomeCollectionViewCell::Metrics &TLHomeCollectionViewCell::metrics()
{
    static const TLScreenSize::PerDevice<Metrics> sizes{.pad1366 = Metrics{.titleFont = 35, .centerY = -25},
                                                        .pad = {.titleFont = 30, .centerY = -25},
                                                        .phone568 = {.titleFont = 13, .centerY = 0},
                                                        .phone667 = {.titleFont = 15, .centerY = 0},
                                                        .phone736 = {.titleFont = 17, .centerY = 0},
                                                        .phoneOther = {.titleFont = 13, .centerY = 0}};
    return sizes.current();
}

void TLHomeCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    bgImageView->setFrame(b);
    titleImageView->setFrame(b);
    // The icon spans the middle half of the width and runs from one eighth to five eighths of the
    // height.
    iconImageView->setFrame(QRectF(b.width() / 4, b.height() / 8, b.width() / 2, b.height() / 2));
    const double lineHeight = titleLabel->font().pixelSize() * 1.4;
    // The title is centred at three quarters of the height, then moved by centerY. With h = 200
    // and a line height of 28, y = 100 - 14 + 0 + 50 = 136, so the label spans 136 to 164.
    titleLabel->setFrame(QRectF(0, b.height() / 2 - lineHeight / 2 + centerY + b.height() / 4, b.width(), lineHeight));
}
