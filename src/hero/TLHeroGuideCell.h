#pragma once

#include "kit/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// A guide article row: cover picture, title and date.
class TLHeroGuideCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit TLHeroGuideCell(QWidget *parent = nullptr);

    kit::ImageView *thumbImage = nullptr;
    kit::Label *longTitle = nullptr;
    kit::Label *updateTime = nullptr;

    void layoutSubviews() override;
};
