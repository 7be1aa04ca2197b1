#pragma once

#include "screen/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"
#include "net/TLKorvashItem.h"

#include <QList>
#include <QSizeF>

namespace kit {
class CollectionView;
class View;
}  // namespace kit

// Articles as a paged grid of covers with short titles, or of titles alone;
// a tap opens the article. Set the properties before the view loads.
class TLCollectionViewController : public TLBasicViewController,
                                   public kit::CollectionViewDataSource,
                                   public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    enum RequestKind { ByArcenumId = 0, CarouselByTypeId = 1, PagedByTypeId = 2 };
    enum CellType { PictureCell = 0, VideoPictureCell = 1, TitleCell = 2 };

    explicit TLCollectionViewController(QObject *parent = nullptr);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int kind) { m_pageRequestIDType = kind; }
    int collectionViewCellType() const { return m_collectionViewCellType; }
    void setCollectionViewCellType(int type) { m_collectionViewCellType = type; }
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size) { m_itemSize = size; }
    double minLineSpacing() const { return m_minLineSpacing; }
    void setMinLineSpacing(double spacing) { m_minLineSpacing = spacing; }
    kit::CollectionView *collectionView() const { return m_collectionView; }

    const QList<TLKorvashItem> &collectionViewData() const { return m_collectionViewData; }
    // The page asked for next (1 at load) and the last answer's "next".
    int currentPage() const { return m_currentPage; }
    int hasNext() const { return m_hasNext; }
    bool isLoading() const { return m_loading; }

    // Asks for page currentPage(); a reload first empties the grid and drops
    // any answer still on its way.
    void loadDataWithID(const QString &requestId, bool reload);

    // Layout rules.
    static QSizeF defaultItemSize(double screenWidth);
    static QSizeF effectiveItemSize(const QSizeF &itemSize, double screenWidth);
    static double effectiveLineSpacing(double minLineSpacing);
    // Whether an answer of `count` records is taken for the request kind.
    static bool acceptsPage(int kind, int count);
    static constexpr int kPageSize = 10;

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void takeAnswer(const QList<TLKorvashItem> &items, int next);
    bool isValidItem(const kit::IndexPath &indexPath) const;

    QString m_titleName;
    QString m_requestID;
    int m_pageRequestIDType = ByArcenumId;
    int m_collectionViewCellType = PictureCell;
    QSizeF m_itemSize;
    double m_minLineSpacing = 0;
    kit::View *m_panel = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
    QList<TLKorvashItem> m_collectionViewData;
    int m_currentPage = 1;
    int m_hasNext = 0;
    bool m_loading = false;
    int m_generation = 0;
};
