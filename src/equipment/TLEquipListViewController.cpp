/*
 * Shows one equipment type as a grid on a pager page. viewDidLoad loads the items for m_equipType
 * once, so setEquipType must be called before the view loads. A tap pushes the item's detail, and
 * the pager's search text pushes whatever screen the registered maker returns. makeGrid and
 * openEquipment are static so that other screens can build the same grid and open details the same
 * way.
 */
#include "equipment/TLEquipListViewController.h"

#include "common/TLScreenSize.h"
#include "equipment/TLEquipDetailViewController.h"
#include "equipment/TLEquipListCell.h"
#include "gamedb/TLHeroOperation.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/ImageView.h"
#include "kit/NavigationController.h"

namespace {

std::function<kit::ViewController *(const QString &)> &searchScreenMaker()
{
    // A single maker shared by every list page. It stays empty until setSearchScreenMaker is
    // called, and searchBarText checks for that.
    static std::function<kit::ViewController *(const QString &)> maker;
    return maker;
}

}  // namespace

TLEquipListViewController::TLEquipListViewController(QObject *parent) : TLBasicViewController(parent) {}

void TLEquipListViewController::setSearchScreenMaker(std::function<kit::ViewController *(const QString &)> maker)
{
    searchScreenMaker() = std::move(maker);
}

kit::CollectionView *TLEquipListViewController::makeGrid(const QRectF &frame, QWidget *parent)
{
    const double W = TLScreenSize::width();
    auto *layout = new kit::FlowLayout;
    // On a 375-wide phone the tiles are 54.4 wide and 105 high; on a pad they use 0.22 of the
    // width in height instead of 0.28.
    layout->setItemSize({0.145 * W, TLScreenSize::byIdiom(0.22, 0.28) * W});
    layout->setMinimumLineSpacing(TLScreenSize::byIdiom(0.03, 0.081) * W);
    layout->setMinimumInteritemSpacing(TLScreenSize::byIdiom(0.03, 0.069) * W);
    layout->setSectionInset({0.052 * W, 0.09 * W, 0.052 * W, 0.09 * W});
    auto *grid = new kit::CollectionView(frame, layout, parent);
    grid->setBackgroundColor(Qt::transparent);
    // Registration lets cellForItem static_cast the cells it dequeues.
    grid->registerCell(QStringLiteral("TLEquipListCell"), [] { return new TLEquipListCell; });
    return grid;
}

void TLEquipListViewController::openEquipment(kit::ViewController *from, const TLEquipment &equipment)
{
    // A null screen, or one not on a navigation stack, opens nothing.
    kit::NavigationController *nav = from ? from->navigationController() : nullptr;
    if (!nav)
        return;
    auto *detail = new TLEquipDetailViewController;
    detail->setEquipment(equipment);
    nav->push(detail, true);
}

void TLEquipListViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // Loaded once; the grid is not reloaded later when the type changes.
    m_dataArray = TLHeroOperation::selectWZRYTableViewWithequiptype(m_equipType);
    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    m_bgImage = new kit::ImageView(QRectF(0, 0, W, H - 108), view());
    m_bgImage->setBackgroundColor(Qt::white);
    m_collectionView = makeGrid(QRectF(0, 0, W, H - 108), view());
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void TLEquipListViewController::searchBarText(const QString &text)
{
    // Empty text, no navigation stack or no registered maker all leave the page as it is.
    if (text.isEmpty() || !navigationController() || !searchScreenMaker())
        return;
    navigationController()->push(searchScreenMaker()(text), true);
}

int TLEquipListViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_dataArray.size());
}

kit::CollectionViewCell *TLEquipListViewController::cellForItem(kit::CollectionView *view,
                                                                const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLEquipListCell *>(view->dequeueReusableCell(QStringLiteral("TLEquipListCell")));
    // The index comes from the collection view, which asks numberOfItems for the count of
    // m_dataArray.
    cell->fill(m_dataArray.at(indexPath.item()));
    return cell;
}

void TLEquipListViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    // Out-of-range indexes are ignored rather than passed to at().
    if (indexPath.item() >= 0 && indexPath.item() < m_dataArray.size())
        openEquipment(this, m_dataArray.at(indexPath.item()));
}
