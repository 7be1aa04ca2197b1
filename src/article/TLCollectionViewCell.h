#pragma once

#include "kit/CollectionViewCell.h"

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// A grid tile of an article: its cover picture, its short title below it,
// and a video mark over the cover for video articles.
class TLCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLCollectionViewCell(QWidget *parent = nullptr);

    kit::ImageView *coverImageView = nullptr;
    kit::Label *shortTitleLabel = nullptr;
    kit::ImageView *videoIcon = nullptr;

    bool showVideoIcon() const { return m_showVideoIcon; }
    // The mark shows exactly while the flag is on.
    void setShowVideoIcon(bool show);

    void layoutSubviews() override;

    // Height of the title strip under the cover.
    static constexpr double kTitleHeight = 29;

private:
    bool m_showVideoIcon = true;
};
