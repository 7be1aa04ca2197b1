#include "equipment/TLEquipListCell.h"

#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "gamedb/TLEquipment.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

#include <cmath>

TLEquipListCell::TLEquipListCell(QWidget *parent) : kit::CollectionViewCell(QStringLiteral("TLEquipListCell"), parent)
{
    widthConstraint = TLScreenSize::pick(20, 10, 12, 15, 10);
    bgImage = new kit::ImageView(contentView());
    iconImage = new kit::ImageView(contentView());
    nameLabel = new kit::Label(contentView());
    nameLabel->setTextAlignment(kit::TextAlignment::Center);
    nameLabel->setFont(kit::Font::system(TLScreenSize::pick(22, 11, 13, 15, 11)));
    goldImage = new kit::ImageView(contentView());
    goldLabel = new kit::Label(contentView());
    goldLabel->setFont(kit::Font::system(TLScreenSize::pick(17, 10, 12, 13, 10)));
    goldLabel->setTextColor(QColor(0x99, 0x66, 0x00));
}

void TLEquipListCell::fill(const TLEquipment &equipment)
{
    iconImage->setImage({});
    setImageWithURL(iconImage, TLPictureAddress::forPath(equipment.icon_ossdata));
    nameLabel->setText(equipment.name);
    goldLabel->setText(equipment.gold);
    goldImage->setImage(kit::Resources::image(QStringLiteral("jinbi")));
    // The price's width and the name's size follow the new texts.
    setNeedsLayout();
}

void TLEquipListCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    bgImage->setFrame({0, 0, w, h});
    iconImage->setFrame({0, 0, w, w});
    const double line = (h - w) / 2;
    // The cell clips what leaves it: a name wider than the cell is drawn a
    // little smaller so that it shows whole.
    nameLabel->setFont(kit::Font::fittingSystem(nameLabel->text(), TLScreenSize::pick(22, 11, 13, 15, 11), w));
    nameLabel->setFrame({0, w, w, line});
    const double coin = widthConstraint;
    const double goldWidth = kit::Font::textWidth(goldLabel->text(), goldLabel->font());
    const double x = (w - coin - 2 - goldWidth) / 2;
    goldImage->setFrame({x, w + line + (line - coin) / 2, coin, coin});
    goldLabel->setFrame({x + coin + 2, w + line, goldWidth + 2, line});
}
