/*
 * Grid cell that shows a centred short title over a button picture, with a pressed state. When the
 * "buttonnomal" picture fails to load, m_pictured stays false and the cell draws a rounded frame
 * in the title colour instead, with a faint fill while pressed. setTitleColors and setHighlighted
 * both keep that fallback in step with the colours. applyTitleColor is the single place where the
 * label colour is chosen.
 */
#include "article/TLChooseCollectionViewCell.h"

#include "article/TLTitleGridMetrics.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

TLChooseCollectionViewCell::TLChooseCollectionViewCell(QWidget *parent)
    : kit::CollectionViewCell(identifier(), parent),
      m_itemIcon(new kit::ImageView(contentView())),
      m_titleLabel(new kit::Label(contentView()))
{
    m_itemIcon->setImage(kit::Resources::image(QStringLiteral("buttonnomal")));
    m_itemIcon->setHighlightedImage(kit::Resources::image(QStringLiteral("buttonhlight")));
    // Whether the picture loaded here decides, for the cell's whole life, between the picture and
    // the drawn frame.
    m_pictured = !m_itemIcon->image().isNull();
    if (!m_pictured) {
        // Until the button picture exists, a thin frame keeps the item visible.
        m_itemIcon->setCornerRadius(4);
        m_itemIcon->setBorder(1, m_titleColor);
    }
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setFont(kit::Font::system(TLTitleGridMetrics::chooseCellFontSize(kit::Device::current())));
    applyTitleColor();
}

void TLChooseCollectionViewCell::setTitleColors(const QColor &normal, const QColor &highlighted)
{
    m_titleColor = normal;
    m_highlightedTitleColor = highlighted;
    if (!m_pictured)
        m_itemIcon->setBorder(1, normal);
    applyTitleColor();
}

void TLChooseCollectionViewCell::setHighlighted(bool highlighted)
{
    kit::CollectionViewCell::setHighlighted(highlighted);
    m_itemIcon->setHighlighted(highlighted);
    if (!m_pictured) {
        // Pressed fill: the title colour at 30% opacity; when released, transparent.
        QColor shade = m_titleColor;
        shade.setAlphaF(0.3);
        m_itemIcon->setBackgroundColor(highlighted ? shade : QColor(Qt::transparent));
    }
    applyTitleColor();
}

void TLChooseCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    // The cell's own pixel size: fractional item widths round either way, and
    // a frame drawn on the icon must not lose its right edge.
    const QRectF bounds{QPointF(0, 0), QSizeF(size())};
    // Icon and label share the full bounds; the label is only inset 4 on each side.
    m_itemIcon->setFrame(bounds);
    m_titleLabel->setFrame(bounds.adjusted(4, 0, -4, 0));
}

void TLChooseCollectionViewCell::applyTitleColor()
{
    // The highlighted colour applies only when one was given; an invalid QColor falls back to the
    // normal colour.
    const bool pressed = isHighlighted() && m_highlightedTitleColor.isValid();
    m_titleLabel->setTextColor(pressed ? m_highlightedTitleColor : m_titleColor);
}
