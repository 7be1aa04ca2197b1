/*
 * Sets up the title grid for one list. The request kind picks which replies count. A panel and the
 * grid are built inset by kInset inside the view. Page requests of the chosen kind go through the
 * base class's cycle. Each appearance puts a fresh search field into the navigation bar, and
 * starting to edit it opens the search page. The request id and kind must be set before
 * viewDidLoad, which starts the first load.
 */
#include "article/TLViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLTitleGridMetrics.h"
#include "common/Palette.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "screen/CustomBarButtonItem.h"

namespace {
constexpr double kInset = 8;
}

TLViewController::TLViewController(QObject *parent)
    : TLTitleGridViewController(TLTitleGridPaging::Accept::AnyArray, parent)
{
}

void TLViewController::setPageRequestIDType(int kind)
{
    m_pageRequestIDType = kind;
    // The weight-ordered list counts only pages with records.
    m_paging.setAccept(kind == ByWeight ? TLTitleGridPaging::Accept::NonEmpty
                                        : TLTitleGridPaging::Accept::AnyArray);
}

void TLViewController::viewDidLoad()
{
    TLTitleGridViewController::viewDidLoad();
    setTitle(titleName());
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { search(); },
                                                BarTitle{QStringLiteral("搜索")});

    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(Palette::listPanel());

    makeGrid(QRectF(),
             makeFlowLayout(TLTitleGridMetrics::titleGrid(m_collectionViewItemType, kit::Device::current().width)),
             TLChooseCollectionViewCell::identifier(), [] { return new TLChooseCollectionViewCell; });
    // The grid was made with an empty frame, so frames are set once here before the first load.
    viewDidLayoutSubviews();

    loadDataWithID(m_requestID, true);
}

void TLViewController::viewDidLayoutSubviews()
{
    if (!m_collectionView)
        return;
    // A 375 by 667 view gives both the panel and the grid the rect (8, 8, 359, 651).
    const QRectF inner = view()->bounds().adjusted(kInset, kInset, -kInset, -kInset);
    m_panel->setFrame(inner);
    m_collectionView->setFrame(inner);
}

void TLViewController::viewWillAppear(bool animated)
{
    TLTitleGridViewController::viewWillAppear(animated);
    setNavigationBar();
}

void TLViewController::viewWillDisappear(bool animated)
{
    TLTitleGridViewController::viewWillDisappear(animated);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLViewController::setNavigationBar()
{
    // A new bar on each appearance, 80 points narrower than the screen; m_searchBar follows the
    // latest one.
    auto *bar = new kit::SearchBar(QRectF(0, 0, kit::Device::current().width - 80, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, [this] { searchBarTextDidBeginEditing(); });
    navigationItem()->setTitleView(bar);
    m_searchBar = bar;
}

// Without a navigation stack nothing opens; otherwise the search page is pushed without animation.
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
    // Unknown kinds return before touching the paging, so nothing is asked.
    if (m_pageRequestIDType != ByArcenum && m_pageRequestIDType != Carousel && m_pageRequestIDType != ByWeight)
        return;
    if (reload) {
        // The restart bumps the generation so replies of earlier loads are dropped, and the reload
        // shows the emptied grid at once.
        m_paging.restart(true);
        reloadGrid();
    }
    const int kind = m_pageRequestIDType;
    // id and kind are captured by value, so the request sent uses the values of this call. The
    // page number comes from the paging state.
    requestNextPage([this, id, kind](int page, auto done, auto failed) {
        TLNetworkTool &tool = TLNetworkTool::shareTool();
        if (kind == ByArcenum)
            tool.requestPageDataWithArcenumID(id, page, done, failed, this);
        else if (kind == Carousel)
            tool.requestCircleScrollWithTypeID(id, page, done, failed, this);
        else
            tool.requestSizePageDataShenXuWithTypeID(id, kPageSize, page, done, failed, this);
    });
}

void TLViewController::loadNextPage()
{
    loadDataWithID(m_requestID, false);
}

void TLViewController::pageTaken()
{
    // AnyArray can take an empty first page, so nothing is redrawn until rows exist.
    if (!m_paging.rows().isEmpty())
        reloadGrid();
}

kit::CollectionViewCell *TLViewController::cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath)
{
    // The cast relies on viewDidLoad having registered this identifier with a
    // TLChooseCollectionViewCell factory.
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    cell->setTitleColors(Qt::white, Qt::black);
    // shortTitleAt gives an empty title for an item outside the rows.
    cell->titleLabel()->setText(shortTitleAt(indexPath.item()));
    return cell;
}
