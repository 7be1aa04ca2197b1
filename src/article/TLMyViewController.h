#pragma once

#include "article/TLTitleGridPaging.h"
#include "common/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"

namespace kit {
class CollectionView;
class FlowLayout;
class ImageView;
}  // namespace kit

// The articles of one type id as short titles on brown plates, inside a
// framed background, ten a page.
class TLMyViewController : public TLBasicViewController,
                           public kit::CollectionViewDataSource,
                           public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit TLMyViewController(QObject *parent = nullptr);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    const QList<TLKorvashItem> &dataArray() const { return m_paging.rows(); }
    void setDataArray(const QList<TLKorvashItem> &rows);

    const TLTitleGridPaging &paging() const { return m_paging; }
    kit::FlowLayout *flowLayout() const { return m_flowLayout; }
    kit::CollectionView *collectionView() const { return m_collectionView; }
    kit::ImageView *bgImage() const { return m_bgImage; }

    void createCollectionView();
    // Asks the next page of `id`; `reload` reloads the grid (the rows stay).
    void loadDataWithID(const QString &id, bool reload);

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString m_titleName;
    QString m_requestID;
    TLTitleGridPaging m_paging{TLTitleGridPaging::Accept::NonEmpty};
    kit::ImageView *m_bgImage = nullptr;
    kit::FlowLayout *m_flowLayout = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
};
