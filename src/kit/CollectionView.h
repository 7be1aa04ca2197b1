#pragma once

#include "kit/CollectionViewCell.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/CollectionViewLayout.h"
#include "kit/ScrollView.h"
#include "kit/ShownCells.h"
#include "kit/TilePasses.h"

#include <QHash>
#include <QMap>
#include <functional>
#include <memory>

namespace kit {

// Items placed by a layout object. Only items in view have cells; cells are
// reused by identifier as they scroll in and out. Lookups by index path are
// bounds-checked.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    using CellFactory = std::function<CollectionViewCell *()>;

    // Takes over the layout.
    CollectionView(const QRectF &frame, CollectionViewLayout *layout, QWidget *parent = nullptr);
    ~CollectionView() override;

    CollectionViewLayout *collectionViewLayout() const { return m_layout.get(); }
    void setCollectionViewLayout(CollectionViewLayout *layout);
    CollectionViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(CollectionViewDataSource *dataSource);
    CollectionViewDelegate *delegate() const { return m_delegate.get(); }
    // Also the scroll delegate.
    void setDelegate(CollectionViewDelegate *delegate);

    void registerCell(const QString &identifier, CellFactory factory);
    // A free cell, a new one from the factory, or nullptr.
    CollectionViewCell *dequeueReusableCell(const QString &identifier);

    void reloadData();
    // The layout is prepared again before the next placement.
    void invalidateLayout();

    // Counts as of the last reload.
    int numberOfSections() const { return int(m_counts.size()); }
    int numberOfItems(int section) const;
    CollectionViewCell *cellForItem(const IndexPath &indexPath) const;
    IndexPath indexPathForCell(const CollectionViewCell *cell) const;
    IndexPath indexPathForItemAt(const QPointF &contentPoint) const;
    QList<CollectionViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const { return m_cells.indexPaths(); }

protected:
    void contentOffsetChanged() override;
    void touchBegan(const QPointF &contentPoint) override;
    void touchCancelled() override;
    void tappedAt(const QPointF &contentPoint) override;

private:
    bool isValid(const IndexPath &indexPath) const;
    void tile();
    void tileOnce();

    std::unique_ptr<CollectionViewLayout> m_layout;
    DelegateRef<CollectionViewDataSource> m_dataSource;
    DelegateRef<CollectionViewDelegate> m_delegate;
    QList<int> m_counts;
    QSize m_preparedSize{-1, -1};
    ShownCells<CollectionViewCell> m_cells;
    bool m_needsReload = true;
    bool m_needsPrepare = true;
    TilePasses m_passes;
};

}  // namespace kit
