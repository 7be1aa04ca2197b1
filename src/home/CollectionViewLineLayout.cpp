/*
 * prepare computes one frame per item from frameFor and keeps each frame both per section and in
 * one flat list. The flat list answers every rectangle query. The grid pages horizontally, one
 * section per page, and the content is as tall as the grid.
 */
#include "home/CollectionViewLineLayout.h"

#include "core/Device.h"
#include "kit/CollectionView.h"

QRectF CollectionViewLineLayout::frameFor(int section, int item, double gridWidth) const
{
    // With itemSize 100 by 80, spacings of 10, a grid width of 375 and a scale of 2, item 4 of
    // section 1 goes to x 375 + 110 = 485 and y 90 + 2.5 = 92.5; rows never wrap onto the next
    // page.
    const double x = section * gridWidth + (item % 3) * (minimumInteritemSpacing + itemSize.width());
    const double y = (item / 3) * (minimumLineSpacing + itemSize.height()) + 5 / kit::Device::scale();
    return QRectF(QPointF(x, y), itemSize);
}

void CollectionViewLineLayout::prepare()
{
    kit::CollectionView *grid = collectionView();
    if (!grid || grid->numberOfSections() == 0)
        return;
    m_sectionItemAttributes.clear();
    m_allItemAttributes.clear();
    // Paging makes each section's page snap into place.
    grid->setPagingEnabled(true);
    grid->setShowsHorizontalScrollIndicator(false);
    grid->setShowsVerticalScrollIndicator(false);
    const double width = grid->frame().width();
    for (int s = 0; s < grid->numberOfSections(); ++s) {
        QList<kit::LayoutAttributes> section;
        for (int i = 0; i < grid->numberOfItems(s); ++i) {
            kit::LayoutAttributes attributes;
            attributes.indexPath = kit::IndexPath::forItem(i, s);
            attributes.frame = frameFor(s, i, width);
            section << attributes;
            m_allItemAttributes << attributes;
        }
        m_sectionItemAttributes << section;
    }
}

QSizeF CollectionViewLineLayout::contentSize() const
{
    kit::CollectionView *grid = collectionView();
    if (!grid || grid->numberOfSections() == 0)
        return {};
    // Wide enough for one page per section, as tall as the grid.
    return QSizeF(grid->numberOfSections() * grid->frame().width(), grid->frame().height());
}

kit::LayoutAttributes CollectionViewLineLayout::attributesForItem(const kit::IndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_sectionItemAttributes.size())
        return {};
    const QList<kit::LayoutAttributes> &section = m_sectionItemAttributes[indexPath.section];
    // Out-of-range paths give default attributes.
    if (indexPath.row < 0 || indexPath.row >= section.size())
        return {};
    return section[indexPath.row];
}

QList<kit::LayoutAttributes> CollectionViewLineLayout::attributesForElements(const QRectF &) const
{
    // Ignores the rectangle and returns every item.
    return m_allItemAttributes;
}
