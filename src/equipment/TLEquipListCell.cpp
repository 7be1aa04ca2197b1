/*
 * Draws one equipment tile. The constructor makes the subviews once, with fonts for the current
 * device. fill() sets the texts and images and asks for a layout. layoutSubviews places everything
 * from the content view's size: a square icon as wide as the tile, then the remaining height split
 * into two equal lines, one for the name and one for the coin and price centred together.
 */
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

namespace {
// coinSize becomes the cell's widthConstraint, which sets the side of the coin picture.
const TLScreenSize::PerDevice<TLEquipListCell::Metrics> kMetrics{
    .pad = {.coinSize = 20, .nameFont = 22, .goldFont = 17},
    .phone568 = {.coinSize = 10, .nameFont = 11, .goldFont = 10},
    .phone667 = {.coinSize = 12, .nameFont = 13, .goldFont = 12},
    .phone736 = {.coinSize = 15, .nameFont = 15, .goldFont = 13},
    .phoneOther = {.coinSize = 10, .nameFont = 11, .goldFont = 10}};
}  // namespace

const TLEquipListCell::Metrics &TLEquipListCell::metrics()
{
    return kMetrics.current();
}

TLEquipListCell::TLEquipListCell(QWidget *parent) : kit::CollectionViewCell(QStringLiteral("TLEquipListCell"), parent)
{
    // This replaces the default of 10. layoutSubviews reads the field each time, so a later change
    // takes effect at the next layout.
    widthConstraint = m_metrics.coinSize;
    bgImage = new kit::ImageView(contentView());
    iconImage = new kit::ImageView(contentView());
    nameLabel = new kit::Label(contentView());
    nameLabel->setTextAlignment(kit::TextAlignment::Center);
    nameLabel->setFont(kit::Font::system(m_metrics.nameFont));
    goldImage = new kit::ImageView(contentView());
    goldLabel = new kit::Label(contentView());
    goldLabel->setFont(kit::Font::system(m_metrics.goldFont));
    goldLabel->setTextColor(QColor(0x99, 0x66, 0x00));
}

void TLEquipListCell::fill(const TLEquipment &equipment)
{
    // Clearing the icon first means a reused tile does not keep the previous item's icon while the
    // new one is set.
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
    // With the grid's phone item size at W = 375 (54.4 by 105), each line is (105 - 54.4) / 2 =
    // 25.3 high.
    const double line = (h - w) / 2;
    // The cell clips what leaves it: a name wider than the cell is drawn a
    // little smaller so that it shows whole.
    nameLabel->setFont(kit::Font::fittingSystem(nameLabel->text(), m_metrics.nameFont, w));
    nameLabel->setFrame({0, w, w, line});
    const double coin = widthConstraint;
    const double goldWidth = kit::Font::textWidth(goldLabel->text(), goldLabel->font());
    // Centres the coin, a 2-point gap and the price as one group. With w = 54.4, a coin of 12 and
    // a price 20 wide, x = 10.2.
    const double x = (w - coin - 2 - goldWidth) / 2;
    // The coin is centred vertically in the second line.
    goldImage->setFrame({x, w + line + (line - coin) / 2, coin, coin});
    goldLabel->setFrame({x + coin + 2, w + line, goldWidth + 2, line});
}
