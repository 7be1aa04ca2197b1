/*
 * Lays out the detail header inside the frame it is given. The icon is a square at the left, sized
 * from the frame's height, and the name and price are stacked to its right. Every position is a
 * fraction of the frame, and a pad gets larger fonts.
 */
#include "equipment/TLEquipHeadView.h"

#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "gamedb/TLEquipment.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

TLEquipHeadView::TLEquipHeadView(const QRectF &frame, const TLEquipment &equipment, QWidget *parent)
    : kit::View(frame, parent)
{
    const double w = frame.width();
    const double h = frame.height();
    const bool pad = kit::Device::isPad();
    // The detail screen passes w = 0.44 * W and h = 0.2 * W. At W = 375 that is w = 165 and h =
    // 75, so textX = 52.5 + 33 = 85.5. The name then reaches 85.5 + 115.5 = 201, so the view
    // becomes 201 wide.
    const double textX = 0.7 * h + 0.2 * w;
    // The name and price labels reach past the given width; the view is
    // widened to hold them so that it does not clip them.
    setFrame({frame.x(), frame.y(), qMax(w, qMax(textX + 0.7 * w, textX + 0.3 * h + 0.3 * w)), h});

    // Square of side 0.7h with 0.15h above and below, so it is centred vertically.
    iconImage = new kit::ImageView(QRectF(0.1 * w, 0.15 * h, 0.7 * h, 0.7 * h), this);
    setImageWithURL(iconImage, TLPictureAddress::forPath(equipment.icon_ossdata));

    nameLabel = new kit::Label(equipment.name, QRectF(textX, 0.2 * h, 0.7 * w, 0.3 * h), this);
    nameLabel->setTextColor(Qt::white);
    nameLabel->setFont(kit::Font::system(pad ? 28 : 17));

    // Both coin frames are centred at 0.7h (0.6 + 0.1 and 0.55 + 0.15), the same height as the
    // centre of the price label.
    goldImage = new kit::ImageView(pad ? QRectF(textX, 0.6 * h, 0.2 * h, 0.2 * h)
                                       : QRectF(textX, 0.55 * h, 0.3 * h, 0.3 * h),
                                   this);
    goldImage->setImage(kit::Resources::image(QStringLiteral("jinbi")));

    // The price starts 0.3h past textX, which clears the phone coin exactly and leaves a gap after
    // the smaller pad coin.
    goldLabel = new kit::Label(equipment.gold, QRectF(textX + 0.3 * h, 0.6 * h, 0.3 * w, 0.2 * h), this);
    goldLabel->setTextColor(Qt::white);
    goldLabel->setFont(kit::Font::system(pad ? 22 : 17));
}
