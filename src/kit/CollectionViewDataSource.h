#pragma once

#include "kit/IndexPath.h"
#include "kit/ScrollViewDelegate.h"

#include "kit/EdgeInsets.h"

namespace kit {

class CollectionView;
class CollectionViewCell;
class FlowLayout;

// What a collection view shows. Held non-owning (see DelegateRef).
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView *) { return 1; }
    virtual int numberOfItems(CollectionView *view, int section) = 0;
    // Normally a dequeued cell; the view takes it over.
    virtual CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &indexPath) = 0;
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual void willDisplayCell(CollectionView *, CollectionViewCell *, const IndexPath &) {}
    virtual void didSelectItem(CollectionView *, const IndexPath &) {}
    // Asked by a flow layout; the default is the layout's own inset.
    virtual EdgeInsets insetForSection(CollectionView *view, FlowLayout *layout, int section);
};

}  // namespace kit
