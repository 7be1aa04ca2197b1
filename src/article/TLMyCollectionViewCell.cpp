#include "article/TLMyCollectionViewCell.h"

#include "article/TLTitleGridMetrics.h"
#include "kit/Font.h"
#include "kit/Label.h"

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
}
