#pragma once

#include "screen/TLBasicViewController.h"
#include "screen/TLPagerPage.h"
#include "gamedb/TLEquipment.h"
#include "kit/CollectionViewDataSource.h"

#include <QList>
#include <functional>

namespace kit {
class CollectionView;
class ImageView;
}  // namespace kit

// A pager page with the equipment of one kind as a grid; a tap opens the
// item's detail, and the pager's search text opens the equipment search.
class TLEquipListViewController : public TLBasicViewController,
                                  public TLPagerPage,
                                  public kit::CollectionViewDataSource,
                                  public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit TLEquipListViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString equipType() const { return m_equipType; }
    void setEquipType(const QString &type) { m_equipType = type; }

    bool takesSearchBarText() const override { return true; }
    void searchBarText(const QString &text) override;

    const QList<TLEquipment> &dataArray() const { return m_dataArray; }
    kit::CollectionView *collectionView() const { return m_collectionView; }

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

    // Opens an item's detail on the navigation stack.
    static void openEquipment(kit::ViewController *from, const TLEquipment &equipment);
    // The equipment grid of the list page and the equipment search.
    static kit::CollectionView *makeGrid(const QRectF &frame, QWidget *parent);
    // Makes the equipment search for a search text. The search lives in the
    // hero folder, which uses this one, so app registers it at start-up.
    static void setSearchScreenMaker(std::function<kit::ViewController *(const QString &text)> maker);

protected:
    void viewDidLoad() override;

private:
    QString m_titleName;
    QString m_equipType;
    QList<TLEquipment> m_dataArray;
    kit::ImageView *m_bgImage = nullptr;
    kit::CollectionView *m_collectionView = nullptr;
};
