#pragma once

#include "article/TLTitleGridPaging.h"
#include "common/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"

namespace kit {
class CollectionView;
class View;
}  // namespace kit

// The articles of one type id as short titles in a framed grid, ten a page.
class TLChooseViewController : public TLBasicViewController,
                               public kit::CollectionViewDataSource,
                               public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit TLChooseViewController(QObject *parent = nullptr);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    const QList<TLKorvashItem> &dataArray() const { return m_paging.rows(); }
    void setDataArray(const QList<TLKorvashItem> &rows);

    const TLTitleGridPaging &paging() const { return m_paging; }
    kit::CollectionView *collectionView() const { return m_collectionView; }
    kit::View *backgroundPanel() const { return m_panel; }

    void createCollectionView();
    // Asks the next page of `typeId`; `isReload` reloads the grid (the rows stay).
    void updateDateArrayWithTypeID(const QString &typeId, bool isReload);

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    QString m_titleName;
    QString m_requestID;
    TLTitleGridPaging m_paging{TLTitleGridPaging::Accept::NonEmpty};
    kit::View *m_panel = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
};
