#pragma once

#include "screen/TLBasicViewController.h"
#include "gamedb/TLEquipment.h"
#include "gamedb/TLHero.h"
#include "kit/CollectionViewDataSource.h"

#include <QList>

namespace kit {
class CollectionView;
class ImageView;
class Label;
class SearchBar;
class View;
}  // namespace kit

// Finds heroes or equipment whose name starts or ends with the text and
// shows them as a grid, or a picture and a message when nothing matches.
class TLSearchViewController : public TLBasicViewController,
                               public kit::CollectionViewDataSource,
                               public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    enum SearchType : qint64 { Heroes = 0, Equipment = 1 };

    explicit TLSearchViewController(QObject *parent = nullptr);

    QString searchStr() const { return m_searchStr; }
    void setSearchStr(const QString &text) { m_searchStr = text; }
    qint64 searchType() const { return m_searchType; }
    void setSearchType(qint64 type) { m_searchType = type; }

    int resultCount() const;
    const QList<TLHero> &heroResults() const { return m_heroes; }
    const QList<TLEquipment> &equipmentResults() const { return m_equipment; }

    kit::CollectionView *collectionView() const { return m_collectionView; }
    kit::SearchBar *searchBar() const { return m_searchBar; }
    kit::ImageView *noResultImage() const { return m_noResultImage; }
    kit::Label *noResultLabel() const { return m_noResultLabel; }

    // The badge a hero shows in the results: the type of its first type id
    // ("1" 战士 ... "5" 射手, any other 辅助).
    static QString badgeTypeName(const QString &herotype);
    static QString noResultText(const QString &text);

    void searchResult();
    // The keyboard's search key and the bar items.
    void searchBarSearchButtonClicked();
    void searchBarTextDidBeginEditing();
    void deleteClicked();
    void searchClicked();

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void runSearch(const QString &text);
    void getsearchBar();
    void showCancelItem();

    QString m_searchStr;
    qint64 m_searchType = Heroes;
    QList<TLHero> m_heroes;
    QList<TLEquipment> m_equipment;
    kit::View *m_backdrop = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
    kit::SearchBar *m_searchBar = nullptr;
    kit::ImageView *m_noResultImage = nullptr;
    kit::Label *m_noResultLabel = nullptr;
};
