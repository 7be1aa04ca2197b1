/*
 * Builds an item row: a rounded tile with the item's picture inset on it, and a name label over a
 * quality label to its right. Each setter stores its value and updates its view only when the
 * value changes. layoutSubviews derives every frame from the content view's height and width.
 */
#include "article/SynthesisTableViewCell.h"

#include "common/Palette.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

SynthesisTableViewCell::SynthesisTableViewCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("SynthesisTableViewCell"), parent)
{
    const bool pad = kit::Device::isPad();
    iconBG = new kit::View(contentView());
    iconBG->setBackgroundColor(Palette::iconBackground());
    iconBG->setCornerRadius(4);
    // The tile and both labels take no touches, so a tap reaches the cell itself.
    iconBG->setUserInteractionEnabled(false);
    itemImageView = new kit::ImageView(contentView());
    itemImageView->setContentMode(kit::ContentMode::AspectFit);
    itemNameLabel = new kit::Label(contentView());
    itemNameLabel->setFont(kit::Font::system(pad ? 18 : 15));
    itemNameLabel->setTextColor(Palette::text());
    itemNameLabel->setUserInteractionEnabled(false);
    itemQualityLabel = new kit::Label(contentView());
    itemQualityLabel->setFont(kit::Font::system(pad ? 15 : 12));
    itemQualityLabel->setTextColor(Palette::captionText());
    itemQualityLabel->setUserInteractionEnabled(false);
}

void SynthesisTableViewCell::setItemIconUrl(const QString &url)
{
    // A reused cell given the same address keeps its picture and starts no new download.
    if (url == m_itemIconUrl)
        return;
    m_itemIconUrl = url;
    // A reused row must not show the previous item's picture meanwhile.
    itemImageView->setImage({});
    // The picture is loaded from the address by the WebImage service.
    setImageWithURL(itemImageView, url);
}

void SynthesisTableViewCell::setItemName(const QString &name)
{
    if (name == m_itemName)
        return;
    m_itemName = name;
    itemNameLabel->setText(name);
}

void SynthesisTableViewCell::setItemQuality(const QString &quality)
{
    if (quality == m_itemQuality)
        return;
    m_itemQuality = quality;
    itemQualityLabel->setText(quality);
}

void SynthesisTableViewCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double h = contentView()->frame().height();
    const double w = contentView()->frame().width();
    // The tile is a square 6 points inside the top and bottom edges. Example: a phone row of 56
    // gives a 44 tile at (10,6) and a 36 picture at (14,10). The text then starts at x = 64, with
    // the name 24.2 high at y 6 and the quality 19.8 high at y 30.2.
    const double side = qMax(0.0, h - 12);
    iconBG->setFrame({10, 6, side, side});
    itemImageView->setFrame(iconBG->frame().adjusted(4, 4, -4, -4));
    const double x = iconBG->frame().right() + 10;
    const double textWidth = qMax(0.0, w - x - 10);
    itemNameLabel->setFrame({x, 6, textWidth, side * 0.55});
    itemQualityLabel->setFrame({x, 6 + side * 0.55, textWidth, side * 0.45});
}
