#include "article/TLViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLTitleGridArticle.h"
#include "article/TLTitleGridMetrics.h"
#include "common/CustomBarButtonItem.h"
#include "common/TLColorFromHex.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "net/TLNetworkTool.h"

namespace {
constexpr double kInset = 8;
}

TLViewController::TLViewController(QObject *parent) : TLBasicViewController(parent) {}

void TLViewController::setPageRequestIDType(int kind)
{
    m_pageRequestIDType = kind;
    // The weight-ordered list counts only pages with records.
    m_paging.setAccept(kind == ByWeight ? TLTitleGridPaging::Accept::NonEmpty
                                        : TLTitleGridPaging::Accept::AnyArray);
}

void TLViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(m_titleName);
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { search(); },
                                                BarTitle{QStringLiteral("搜索")});

    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(TLColorFromHex(QStringLiteral("#01587D")));

    const TLGridFlow flow =
        TLTitleGridMetrics::titleGrid(m_collectionViewItemType, kit::Device::current().width);
    auto *layout = new kit::FlowLayout;
    layout->setItemSize(flow.itemSize);
    layout->setMinimumInteritemSpacing(flow.interitemSpacing);
    layout->setMinimumLineSpacing(flow.lineSpacing);
    layout->setSectionInset(flow.inset);
    m_collectionView = new kit::CollectionView(QRectF(), layout, view());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell(TLChooseCollectionViewCell::identifier(),
                                   [] { return new TLChooseCollectionViewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    viewDidLayoutSubviews();

    loadDataWithID(m_requestID, true);
}

void TLViewController::viewDidLayoutSubviews()
{
    if (!m_collectionView)
        return;
    const QRectF inner = view()->bounds().adjusted(kInset, kInset, -kInset, -kInset);
    m_panel->setFrame(inner);
    m_collectionView->setFrame(inner);
}

void TLViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    m_collectionView->reloadData();
    setNavigationBar();
}

void TLViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLViewController::setNavigationBar()
{
    auto *bar = new kit::SearchBar(QRectF(0, 0, kit::Device::current().width - 80, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, [this] { searchBarTextDidBeginEditing(); });
    navigationItem()->setTitleView(bar);
    m_searchBar = bar;
}

void TLViewController::search()
{
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *searchPage = new TLNormalTableViewViewController;
    searchPage->setPageTitle(QStringLiteral("搜索"));
    searchPage->setRequestTypeID(QStringLiteral("31323"));
    nav->push(searchPage, false);
}

void TLViewController::searchBarTextDidBeginEditing()
{
    search();
}

void TLViewController::loadDataWithID(const QString &id, bool reload)
{
    if (m_pageRequestIDType != ByArcenum && m_pageRequestIDType != Carousel && m_pageRequestIDType != ByWeight)
        return;
    if (reload) {
        m_paging.restart(true);
        if (m_collectionView)
            m_collectionView->reloadData();
    }
    const std::optional<TLTitleGridPaging::Ticket> ticket = m_paging.begin();
    if (!ticket)
        return;
    const TLTitleGridPaging::Ticket t = *ticket;
    auto done = [this, t](const QList<TLKorvashItem> &items, int next) { replied(t, items, next); };
    auto failed = [this, t](const TLNetError &) { m_paging.fail(t); };
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    const int page = m_paging.page();
    if (m_pageRequestIDType == ByArcenum)
        tool.requestPageDataWithArcenumID(id, page, done, failed, this);
    else if (m_pageRequestIDType == Carousel)
        tool.requestCircleScrollWithTypeID(id, page, done, failed, this);
    else
        tool.requestSizePageDataShenXuWithTypeID(id, kPageSize, page, done, failed, this);
}

void TLViewController::replied(TLTitleGridPaging::Ticket ticket, const QList<TLKorvashItem> &items, int next)
{
    if (m_paging.take(ticket, items, next) && !m_paging.rows().isEmpty() && m_collectionView)
        m_collectionView->reloadData();
}

int TLViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_paging.rows().size());
}

kit::CollectionViewCell *TLViewController::cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    cell->setTitleColors(Qt::white, Qt::black);
    const TLKorvashItem *item = m_paging.row(indexPath.item());
    cell->titleLabel()->setText(item ? item->shorttitle : QString());
    return cell;
}

void TLViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                       const kit::IndexPath &indexPath)
{
    if (m_paging.wantsNextPage(indexPath.item()))
        loadDataWithID(m_requestID, false);
}

void TLViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    if (const TLKorvashItem *item = m_paging.row(indexPath.item()))
        openTitleGridArticle(this, *item);
}
