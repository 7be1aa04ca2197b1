/*
 * Forwards a layout's invalidation to its attached view, if any.
 */
#include "kit/CollectionViewLayout.h"

#include "kit/CollectionView.h"

namespace kit {

void CollectionViewLayout::invalidate()
{
    if (m_view)
        m_view->invalidateLayout();
}

}  // namespace kit
