#pragma once

#include "screen/TLBasicViewController.h"
#include "screen/TLPagerPage.h"
#include "gamedb/TLHero.h"
#include "gamedb/TLHeroType.h"
#include "kit/CollectionViewDataSource.h"

#include <QList>

namespace kit {
class CollectionView;
class View;
}  // namespace kit

// A pager page with the heroes of one type as a grid; a tap opens the
// hero's detail, and the pager's search text opens the hero search.
class TLHeroListViewController : public TLBasicViewController,
                                 public TLPagerPage,
                                 public kit::CollectionViewDataSource,
                                 public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit TLHeroListViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString heroType() const { return m_heroType; }
    void setHeroType(const QString &type) { m_heroType = type; }

    bool takesSearchBarText() const override { return true; }
    void searchBarText(const QString &text) override;

    const QList<TLHero> &dataArray() const { return m_dataArray; }
    const QList<TLHeroType> &typeArray();
    kit::CollectionView *collectionView() const { return m_collectionView; }

    // The hero grid of the list pages and the hero search.
    static kit::CollectionView *makeGrid(QWidget *parent);

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString m_titleName;
    QString m_heroType;
    QList<TLHero> m_dataArray;
    QList<TLHeroType> m_typeArray;
    bool m_typeArrayMade = false;
    kit::View *m_backdrop = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
};
