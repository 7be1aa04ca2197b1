#include "article/TLMyCollectionViewCell.h"

#include "article/TLTitleGridMetrics.h"
#include "core/Font.h"
#include "kit/Label.h"

#include <algorithm>
#include <cmath>

TLMyCollectionViewCell::TLMyCollectionViewCell(QWidget *parent)
    : kit::CollectionViewCell(identifier(), parent), m_titleLabel(new kit::Label(contentView()))
{
    m_titleLabel->setClipsToBounds(true);
    m_titleLabel->setBackgroundColor(QColor(105, 57, 14));
    m_titleLabel->setTextColor(Qt::white);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setFont(kit::Font::boldSystem(TLTitleGridMetrics::myCellFontSize(kit::Device::current())));
}

void TLMyCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const QRectF bounds = contentView()->bounds();
    m_titleLabel->setFrame(bounds);
    // The rounding follows the plate's height.
    m_titleLabel->setCornerRadius(bounds.height() / 6);
    fitTitle();
}

void TLMyCollectionViewCell::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    fitTitle();
}

// A title wider than its plate goes on two lines, smaller only when two lines
// of the grid's size do not fit either.
void TLMyCollectionViewCell::fitTitle()
{
    const double size = TLTitleGridMetrics::myCellFontSize(kit::Device::current());
    const QSizeF room = contentView()->bounds().size();
    const double width = kit::Font::textWidth(m_titleLabel->text(), kit::Font::boldSystem(size));
    if (room.width() <= 0 || width <= room.width()) {
        m_titleLabel->setNumberOfLines(1);
        m_titleLabel->setFont(kit::Font::boldSystem(size));
        return;
    }
    // Half the text and one glyph of slack per line.
    const double byWidth = std::floor(size * room.width() / (width / 2 + size));
    const double byHeight = std::floor(room.height() / 2.4);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setFont(kit::Font::boldSystem(std::max(8.0, std::min({size, byWidth, byHeight}))));
}
