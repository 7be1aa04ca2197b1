#pragma once

#include "article/TLTitleGridViewController.h"
#include "kit/SearchBar.h"

#include <QPointer>

namespace kit {
class View;
}  // namespace kit

// The articles of one list as a grid of short titles over a dark-blue panel,
// with a search field in the navigation bar. Set the properties before the
// screen loads.
class TLViewController : public TLTitleGridViewController {
    Q_OBJECT
public:
    // How the list is asked for.
    enum RequestKind { ByArcenum = 0, Carousel = 1, ByWeight = 2 };
    static constexpr int kPageSize = 10;

    explicit TLViewController(QObject *parent = nullptr);

    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int kind);
    int collectionViewItemType() const { return m_collectionViewItemType; }
    void setCollectionViewItemType(int type) { m_collectionViewItemType = type; }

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

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void loadNextPage() override;
    void pageTaken() override;

private:
    QString m_requestID;
    int m_pageRequestIDType = ByArcenum;
    int m_collectionViewItemType = 0;
    kit::View *m_panel = nullptr;
    QPointer<kit::SearchBar> m_searchBar;
};
