/*
 * Article grid for one request id. viewDidLoad builds a translucent panel and a vertical
 * flow-layout grid, registers either the title or the picture cell, and asks for page one.
 * loadDataWithID is the single request path: it picks one of three server calls by
 * m_pageRequestIDType, allows one request in flight and tags each request with a generation, so
 * replies from before a reload are dropped. takeAnswer appends accepted pages and advances
 * m_currentPage. Showing the last cell asks for the next page while the server reports more, and
 * selecting a cell opens its article.
 */
#include "article/TLCollectionViewController.h"

#include "article/TLCollectionTitleCell.h"
#include "article/TLCollectionViewCell.h"
#include "article/TLTitleGridArticle.h"
#include "common/Palette.h"
#include "core/Device.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "net/TLNetworkTool.h"
#include "screen/TLFailureNote.h"
#include "services/WebImage.h"

namespace {
constexpr double kMargin = 8;
constexpr double kPanelBottom = 4;
constexpr double kDefaultLineSpacing = 16;
constexpr double kSectionInset = 12;
constexpr double kTitleStrip = 29;
const QString kPictureCellId = QStringLiteral("TLCollectionViewCell");
const QString kTitleCellId = QStringLiteral("TLCollectionTitleCell");
}  // namespace

TLCollectionViewController::TLCollectionViewController(QObject *parent) : TLBasicViewController(parent) {}

QSizeF TLCollectionViewController::defaultItemSize(double screenWidth)
{
    // Four items per screen width, each as tall as it is wide plus the title strip: a 320-wide
    // screen gives 80 by 109.
    const double w = screenWidth / 4;
    return {w, w + kTitleStrip};
}

QSizeF TLCollectionViewController::effectiveItemSize(const QSizeF &itemSize, double screenWidth)
{
    // An empty (unset) size falls back to the default.
    return itemSize.isEmpty() ? defaultItemSize(screenWidth) : itemSize;
}

double TLCollectionViewController::effectiveLineSpacing(double minLineSpacing)
{
    // Zero or negative spacing counts as unset and gives 16.
    return minLineSpacing > 0 ? minLineSpacing : kDefaultLineSpacing;
}

bool TLCollectionViewController::acceptsPage(int kind, int count)
{
    // Paged-by-type-id answers are dropped when empty; the other kinds accept even an empty page.
    return kind == PagedByTypeId ? count > 0 : true;
}

void TLCollectionViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(Palette::withAlpha(Palette::listPanel(), 0.3));
    m_panel->setUserInteractionEnabled(false);
    if (!m_titleName.isNull())
        setTitle(m_titleName);
    m_collectionViewData.clear();
    m_currentPage = 1;

    auto *layout = new kit::FlowLayout;
    layout->setScrollDirection(kit::FlowLayout::Direction::Vertical);
    // The smallest positive gap: cells of a row may touch.
    layout->setMinimumInteritemSpacing(0.01);
    layout->setItemSize(effectiveItemSize(m_itemSize, kit::Device::screenWidth()));
    layout->setMinimumLineSpacing(effectiveLineSpacing(m_minLineSpacing));
    layout->setSectionInset({kSectionInset, kSectionInset, kSectionInset, kSectionInset});
    m_collectionView = new kit::CollectionView(QRectF(), layout, view());
    // Only the chosen cell id is registered, so the cell type must be set before the screen loads.
    if (m_collectionViewCellType == TitleCell)
        m_collectionView->registerCell(kTitleCellId, [] { return new TLCollectionTitleCell; });
    else
        m_collectionView->registerCell(kPictureCellId, [] { return new TLCollectionViewCell; });
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setCornerRadius(5);
    m_collectionView->setClipsToBounds(true);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // Lays out at once, because the grid was created with an empty frame.
    viewDidLayoutSubviews();
    loadDataWithID(m_requestID, true);
}

void TLCollectionViewController::viewDidLayoutSubviews()
{
    if (!m_collectionView)
        return;
    const QRectF b = view()->bounds();
    // Panel and grid share the 8 margin, except that the panel reaches 4 further down below the
    // grid.
    m_panel->setFrame(b.adjusted(kMargin, kMargin, -kMargin, -kPanelBottom));
    m_collectionView->setFrame(b.adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

void TLCollectionViewController::loadDataWithID(const QString &requestId, bool reload)
{
    if (reload) {
        // Raising the generation makes the callbacks of any earlier request do nothing, and
        // clearing m_loading lets the new request go out at once.
        ++m_generation;
        m_loading = false;
        m_collectionViewData.clear();
        if (m_collectionView)
            m_collectionView->reloadData();
    }
    // One page on its way at a time; showing the last cell again asks nothing twice.
    if (m_loading)
        return;
    m_loading = true;
    const int generation = m_generation;
    auto done = [this, generation](const QList<TLKorvashItem> &items, int next) {
        if (generation != m_generation)
            return;
        m_loading = false;
        takeAnswer(items, next);
    };
    auto failed = [this, generation](const TLNetError &) {
        if (generation != m_generation)
            return;
        m_loading = false;
        // The failure note shows only over an empty grid; a failed later page leaves the rows, and
        // the cleared flag lets the next showing of the last cell try again.
        if (m_collectionViewData.isEmpty())
            TLFailureNote::showOver(m_collectionView);
    };
    // Any note from an earlier failure is hidden before each request.
    TLFailureNote::hideOver(m_collectionView);
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    switch (m_pageRequestIDType) {
    case CarouselByTypeId:
        tool.requestCircleScrollWithTypeID(requestId, m_currentPage, done, failed, this);
        break;
    case PagedByTypeId:
        tool.requestSizePageDataWithTypeID(requestId, kPageSize, m_currentPage, done, failed, this);
        break;
    default:
        tool.requestPageDataWithArcenumID(requestId, m_currentPage, done, failed, this);
        break;
    }
}

void TLCollectionViewController::takeAnswer(const QList<TLKorvashItem> &items, int next)
{
    // A refused page changes nothing, so the same page number is asked again next time.
    if (!acceptsPage(m_pageRequestIDType, int(items.size())))
        return;
    m_collectionViewData.append(items);
    m_hasNext = next;
    // The page advances only with an accepted answer, so the next request asks for the following
    // page.
    ++m_currentPage;
    if (!m_collectionViewData.isEmpty())
        m_collectionView->reloadData();
}

bool TLCollectionViewController::isValidItem(const kit::IndexPath &indexPath) const
{
    // Only section 0 holds rows.
    return indexPath.section == 0 && indexPath.item() >= 0 && indexPath.item() < m_collectionViewData.size();
}

int TLCollectionViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_collectionViewData.size());
}

kit::CollectionViewCell *TLCollectionViewController::cellForItem(kit::CollectionView *view,
                                                                 const kit::IndexPath &indexPath)
{
    if (m_collectionViewCellType == TitleCell) {
        auto *cell = static_cast<TLCollectionTitleCell *>(view->dequeueReusableCell(kTitleCellId));
        if (isValidItem(indexPath))
            cell->setTitle(m_collectionViewData.at(indexPath.item()).shorttitle);
        return cell;
    }
    auto *cell = static_cast<TLCollectionViewCell *>(view->dequeueReusableCell(kPictureCellId));
    if (!isValidItem(indexPath))
        return cell;
    const TLKorvashItem &item = m_collectionViewData.at(indexPath.item());
    cell->shortTitleLabel->setText(item.shorttitle);
    // Cleared first, so a reused cell does not show the previous article's cover while the new one
    // loads.
    cell->coverImageView->setImage({});
    setImageWithURL(cell->coverImageView, item.litpic, QStringLiteral("default"));
    cell->setBackgroundColor(Qt::transparent);
    // The cell type is fixed per screen, so every cell here either shows the mark or keeps it
    // hidden.
    if (m_collectionViewCellType == VideoPictureCell)
        cell->setShowVideoIcon(true);
    return cell;
}

void TLCollectionViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                                 const kit::IndexPath &indexPath)
{
    // Only the last row triggers the next page, and only while the server's last answer gave a
    // nonzero next; m_loading stops duplicate requests.
    if (indexPath.item() == m_collectionViewData.size() - 1 && m_hasNext != 0)
        loadDataWithID(m_requestID, false);
}

void TLCollectionViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    // Selections outside the rows are ignored.
    if (isValidItem(indexPath))
        openTitleGridArticle(this, m_collectionViewData.at(indexPath.item()));
}
