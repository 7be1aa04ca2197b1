/*
 * Shows the heroes of one type as a grid of tiles on a pager page. viewDidLoad loads the hero list
 * for m_heroType and the type rows for m_titleName from the local database, then builds the grid
 * with makeGrid and serves it as data source and delegate. Each tile is filled from the hero list
 * plus the first type row's badge. A tap opens that hero's detail, and non-empty search text
 * pushes a hero search. The title and hero type must be set before the view loads, since the
 * queries run there.
 */
#include "hero/TLHeroListViewController.h"

#include "common/ConsoleLog.h"
#include "common/TLScreenSize.h"
#include "gamedb/TLHeroOperation.h"
#include "hero/TLHeroDetailViewController.h"
#include "hero/TLHeroListCell.h"
#include "hero/TLSearchViewController.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/NavigationController.h"

namespace {
constexpr double kPadding = 8;
}

TLHeroListViewController::TLHeroListViewController(QObject *parent) : TLBasicViewController(parent) {}

const QList<TLHeroType> &TLHeroListViewController::typeArray()
{
    // The flag marks the query as done, so an empty result is not queried again on every cell.
    if (!m_typeArrayMade) {
        m_typeArray = TLHeroOperation::selectWZRYTableViewWithName(m_titleName);
        m_typeArrayMade = true;
    }
    return m_typeArray;
}

kit::CollectionView *TLHeroListViewController::makeGrid(QWidget *parent)
{
    const double W = TLScreenSize::width();
    auto *layout = new kit::FlowLayout;
    // On a 375-wide screen a tile is 106.5 by 127.5 with 15-point gaps. Three tiles and two gaps
    // take 349.5 points, which fits the 359 points left inside the padding, while four would not.
    layout->setItemSize({W * 0.284, W * 0.34});
    layout->setMinimumLineSpacing(W * 0.04);
    layout->setMinimumInteritemSpacing(W * 0.04);
    auto *grid = new kit::CollectionView(QRectF(), layout, parent);
    grid->setBackgroundColor(Qt::transparent);
    grid->registerCell(QStringLiteral("TLHeroListCell"), [] { return new TLHeroListCell; });
    return grid;
}

void TLHeroListViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    m_dataArray = TLHeroOperation::SelectWZRYTableViewWithHerotype(m_heroType);
    typeArray();
    m_backdrop = new kit::View(QRectF(0, 0, TLScreenSize::width(), TLScreenSize::height() - 64), view());
    m_backdrop->setBackgroundColor(Qt::white);
    m_collectionView = makeGrid(view());
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // The grid was created with an empty frame, so this call gives it its padded frame at once
    // instead of waiting for the next layout pass.
    viewDidLayoutSubviews();
}

void TLHeroListViewController::viewDidLayoutSubviews()
{
    // Pinned to the page with the padding on every side.
    if (m_collectionView) {
        const QRectF b = view()->bounds();
        m_collectionView->setFrame(b.adjusted(kPadding, kPadding, -kPadding, -kPadding));
    }
}

void TLHeroListViewController::searchBarText(const QString &text)
{
    ConsoleLog::write(lcHero(), QStringLiteral("searchText:%1").arg(text));
    // Every search text is logged. Empty text, or a page outside a navigation controller, opens
    // nothing.
    if (text.isEmpty() || !navigationController())
        return;
    auto *search = new TLSearchViewController;
    search->setSearchStr(text);
    search->setSearchType(TLSearchViewController::Heroes);
    navigationController()->push(search, true);
}

int TLHeroListViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_dataArray.size());
}

kit::CollectionViewCell *TLHeroListViewController::cellForItem(kit::CollectionView *view,
                                                               const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLHeroListCell *>(view->dequeueReusableCell(QStringLiteral("TLHeroListCell")));
    const QList<TLHeroType> &types = typeArray();
    // Every tile shows the same badge, the first type row's picture; with no type rows the badge
    // stays empty.
    cell->fill(m_dataArray.at(indexPath.item()), types.isEmpty() ? QString() : types.first().type_ossdata);
    return cell;
}

void TLHeroListViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    // Out-of-range items are ignored rather than opened.
    if (indexPath.item() >= 0 && indexPath.item() < m_dataArray.size())
        TLHeroDetailViewController::openHeroDetail(this, m_dataArray.at(indexPath.item()));
}
