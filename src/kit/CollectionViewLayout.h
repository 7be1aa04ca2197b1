#pragma once

#include "kit/IndexPath.h"

#include <QList>
#include <QPointer>
#include <QRectF>

namespace kit {

class CollectionView;

// Where one item goes, in content coordinates.
struct LayoutAttributes {
    IndexPath indexPath;
    QRectF frame;
    int zIndex = 0;
    bool hidden = false;
};

// Places a collection view's items. The view calls prepare() after a
// reload or when the layout is invalidated, then asks for the content size
// and for the items in the rectangle it shows (a layout may answer more
// than that rectangle; the view keeps only what it shows).
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;

    CollectionView *collectionView() const { return m_view; }
    virtual void prepare() {}
    virtual QSizeF contentSize() const = 0;
    virtual LayoutAttributes attributesForItem(const IndexPath &indexPath) const = 0;
    virtual QList<LayoutAttributes> attributesForElements(const QRectF &rect) const = 0;
    // Asks the view to prepare this layout again before its next use.
    void invalidate();

private:
    friend class CollectionView;
    QPointer<CollectionView> m_view;
};

}  // namespace kit
