#pragma once

#include "kit/CollectionViewCell.h"

struct TLEquipment;

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// An equipment tile: icon over name and price.
class TLEquipListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLEquipListCell(QWidget *parent = nullptr);

    // The tile's sizes by device; the upgrade grid names its items in the same size.
    struct Metrics {
        double coinSize;
        double nameFont;
        double goldFont;
    };
    static const Metrics &metrics();

    kit::ImageView *bgImage = nullptr;
    kit::ImageView *iconImage = nullptr;
    kit::Label *nameLabel = nullptr;
    kit::Label *goldLabel = nullptr;
    kit::ImageView *goldImage = nullptr;
    // Size of the coin picture.
    double widthConstraint = 10;

    // Icon through the image loader, name, price and the coin.
    void fill(const TLEquipment &equipment);

    void layoutSubviews() override;

private:
    Metrics m_metrics = metrics();
};
