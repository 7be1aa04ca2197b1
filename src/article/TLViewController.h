#pragma once

#include "article/TLTitleGridPaging.h"
#include "common/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/SearchBar.h"

#include <QPointer>

namespace kit {
class CollectionView;
class FlowLayout;
class View;
}  // namespace kit

// The articles of one list as a grid of short titles over a dark-blue panel,
// with a search field in the navigation bar. Set the properties before the
// screen loads.
class TLViewController : public TLBasicViewController,
                         public kit::CollectionViewDataSource,
                         public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    // How the list is asked for.
    enum RequestKind { ByArcenum = 0, Carousel = 1, ByWeight = 2 };
    static constexpr int kPageSize = 10;

    explicit TLViewController(QObject *parent = nullptr);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int kind);
    int collectionViewItemType() const { return m_collectionViewItemType; }
    void setCollectionViewItemType(int type) { m_collectionViewItemType = type; }

    const QList<TLKorvashItem> &dataArray() const { return m_paging.rows(); }
    const TLTitleGridPaging &paging() const { return m_paging; }
    kit::CollectionView *collectionView() const { return m_collectionView; }
    kit::View *backgroundPanel() const { return m_panel; }
    kit::SearchBar *searchBar() const { return m_searchBar; }

    // Asks the next page of `id`; with `reload` the rows go first and the
    // list starts again from page 1.
    void loadDataWithID(const QString &id, bool reload);
    // Puts a new search field into the navigation bar.
    void setNavigationBar();
    // Both open the article search.
    void search();
    void searchBarTextDidBeginEditing();

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void replied(TLTitleGridPaging::Ticket ticket, const QList<TLKorvashItem> &items, int next);

    QString m_titleName;
    QString m_requestID;
    int m_pageRequestIDType = ByArcenum;
    int m_collectionViewItemType = 0;
    TLTitleGridPaging m_paging{TLTitleGridPaging::Accept::AnyArray};
    kit::View *m_panel = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
    QPointer<kit::SearchBar> m_searchBar;
};
