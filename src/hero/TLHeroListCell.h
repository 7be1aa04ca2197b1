#pragma once

#include "kit/CollectionViewCell.h"

struct TLHero;

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// A hero tile: the hero's icon, its type badge in the corner and its name
// on a dark band along the bottom.
class TLHeroListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLHeroListCell(QWidget *parent = nullptr);

    kit::ImageView *heroIcon = nullptr;
    kit::Label *heroName = nullptr;
    kit::ImageView *heroType = nullptr;

    // Name, icon and the badge picture at `badgePath` (none when empty).
    void fill(const TLHero &hero, const QString &badgePath);

    void layoutSubviews() override;
};
