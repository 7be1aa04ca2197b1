/*
 * Picture grid tile: a cover image across the top, a title strip kTitleHeight high under it, and a
 * 30-point video mark centred over the cover that shows only on request. layoutSubviews derives
 * all three frames from the content view's size.
 */
#include "article/TLCollectionViewCell.h"

#include "common/Palette.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QtMath>

namespace {
constexpr double kVideoIconSize = 30;
}

TLCollectionViewCell::TLCollectionViewCell(QWidget *parent)
    : kit::CollectionViewCell(QStringLiteral("TLCollectionViewCell"), parent)
{
    coverImageView = new kit::ImageView(contentView());
    coverImageView->setContentMode(kit::ContentMode::AspectFill);
    coverImageView->setClipsToBounds(true);
    coverImageView->setCornerRadius(3);
    shortTitleLabel = new kit::Label(contentView());
    // Dark: the grid's panel is a faint tint over the light page, white vanished on it.
    shortTitleLabel->setTextColor(Palette::text());
    shortTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    shortTitleLabel->setFont(kit::Font::system(13));
    shortTitleLabel->setUserInteractionEnabled(false);
    videoIcon = new kit::ImageView(contentView());
    videoIcon->setImage(kit::Resources::image(QStringLiteral("shipin")));
    videoIcon->setContentMode(kit::ContentMode::AspectFit);
    // m_showVideoIcon starts true, so this call gets past the equality check and actually hides
    // the mark.
    setShowVideoIcon(false);
}

void TLCollectionViewCell::setShowVideoIcon(bool show)
{
    if (show == m_showVideoIcon)
        return;
    m_showVideoIcon = show;
    videoIcon->setHidden(!show);
}

void TLCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    // Clamped so that a cell shorter than the strip gives a zero-height cover, not a negative one.
    // An 80 by 109 cell gives an 80 by 80 cover, the strip at y 80, and the mark at (25, 25).
    const double coverHeight = qMax(0.0, h - kTitleHeight);
    coverImageView->setFrame({0, 0, w, coverHeight});
    shortTitleLabel->setFrame({0, coverHeight, w, h - coverHeight});
    videoIcon->setFrame({(w - kVideoIconSize) / 2, (coverHeight - kVideoIconSize) / 2, kVideoIconSize,
                         kVideoIconSize});
}
