/*
 * Title-only grid tile: a rounded back view under a two-line label that breaks by character.
 * Colours come from lookFor and are applied at construction and on every highlight change. The
 * font size is chosen from the screen size on every layout.
 */
#include "article/TLCollectionTitleCell.h"

#include "core/Device.h"
#include "core/Font.h"
#include "kit/Label.h"

TLCollectionTitleCell::TLCollectionTitleCell(QWidget *parent)
    : kit::CollectionViewCell(QStringLiteral("TLCollectionTitleCell"), parent)
{
    backView = new kit::View(contentView());
    backView->setCornerRadius(4);
    backView->setUserInteractionEnabled(false);
    titleLabel = new kit::Label(contentView());
    titleLabel->setTextAlignment(kit::TextAlignment::Center);
    titleLabel->setNumberOfLines(2);
    titleLabel->setLineBreak(kit::LineBreak::ByChar);
    titleLabel->setUserInteractionEnabled(false);
    // Applies the released colours at once, so the cell is coloured before it is first pressed.
    applyLook(isHighlighted());
}

TLCollectionTitleCell::Look TLCollectionTitleCell::lookFor(bool highlighted)
{
    if (highlighted)
        return {QColor::fromRgbF(0.95, 0.8, 0.6), QColor::fromRgbF(0.33, 0.02, 0.07)};
    return {QColor::fromRgbF(0.71, 0.53, 0.34), QColor::fromRgbF(1.0, 0.85, 0.42)};
}

double TLCollectionTitleCell::titleFontSize(const QSizeF &screen)
{
    // Exact matches only: 375 by 667 gets 15 points, 414 by 736 gets 17, and any other size, even
    // 376 by 667, gets 14.
    if (screen == QSizeF(375, 667))
        return 15;
    if (screen == QSizeF(414, 736))
        return 17;
    return 14;
}

void TLCollectionTitleCell::setTitle(const QString &title)
{
    // Skips relabelling when a reused cell gets the same title again.
    if (title == m_title)
        return;
    m_title = title;
    titleLabel->setText(title);
}

void TLCollectionTitleCell::setHighlighted(bool highlighted)
{
    kit::CollectionViewCell::setHighlighted(highlighted);
    applyLook(highlighted);
}

void TLCollectionTitleCell::applyLook(bool highlighted)
{
    const Look look = lookFor(highlighted);
    backView->setBackgroundColor(look.tile);
    titleLabel->setTextColor(look.text);
}

void TLCollectionTitleCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    backView->setFrame(b);
    // The label sits 4 in from the sides and 2 in from the top and bottom of the tile.
    titleLabel->setFrame(b.adjusted(4, 2, -4, -2));
    titleLabel->setFont(kit::Font::system(titleFontSize(kit::Device::current().size())));
}
