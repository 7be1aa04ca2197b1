#pragma once

#include "kit/CollectionViewCell.h"

namespace kit {
class ImageView;
}

// A grid tile showing one crafting picture.
class heChengCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit heChengCollectionViewCell(QWidget *parent = nullptr);

    kit::ImageView *ColItemImg = nullptr;

    void layoutSubviews() override;
};
