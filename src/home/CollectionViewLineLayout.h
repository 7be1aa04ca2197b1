#pragma once

#include "kit/CollectionViewLayout.h"

#include <QList>
#include <QSizeF>

// The home menu grid: each section is one page as wide as the grid, holding
// rows of three items from its left edge, 5 device pixels below the top.
class CollectionViewLineLayout : public kit::CollectionViewLayout {
public:
    QSizeF itemSize;
    double minimumLineSpacing = 0;
    double minimumInteritemSpacing = 0;

    void prepare() override;
    QSizeF contentSize() const override;
    kit::LayoutAttributes attributesForItem(const kit::IndexPath &indexPath) const override;
    // Every item, whatever the rectangle.
    QList<kit::LayoutAttributes> attributesForElements(const QRectF &rect) const override;

    // Where item `item` of section `section` goes in a grid of `gridWidth`.
    QRectF frameFor(int section, int item, double gridWidth) const;

    const QList<QList<kit::LayoutAttributes>> &sectionItemAttributes() const { return m_sectionItemAttributes; }
    const QList<kit::LayoutAttributes> &allItemAttributes() const { return m_allItemAttributes; }

private:
    QList<QList<kit::LayoutAttributes>> m_sectionItemAttributes;
    QList<kit::LayoutAttributes> m_allItemAttributes;
};
