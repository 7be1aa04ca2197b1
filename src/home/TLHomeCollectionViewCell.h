#pragma once

#include "kit/CollectionViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// A menu cell with picture, icon and title; the app holds it, no screen shows it.
class TLHomeCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLHomeCollectionViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // The cell's sizes by device.
    struct Metrics {
        double titleFont;
        // The title's offset from where the phones put it.
        double centerY;
    };
    static const Metrics &metrics();

    kit::ImageView *bgImageView = nullptr;
    kit::ImageView *titleImageView = nullptr;
    kit::ImageView *iconImageView = nullptr;
    kit::Label *titleLabel = nullptr;
    // The title's vertical offset from the cell's centre.
    double centerY = 0;

    void layoutSubviews() override;
};
