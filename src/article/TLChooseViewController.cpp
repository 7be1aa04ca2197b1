#include "article/TLChooseViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLTitleGridArticle.h"
#include "article/TLTitleGridMetrics.h"
#include "common/TLColorFromHex.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/Label.h"
#include "net/TLNetworkTool.h"

TLChooseViewController::TLChooseViewController(QObject *parent) : TLBasicViewController(parent) {}

void TLChooseViewController::setDataArray(const QList<TLKorvashItem> &rows)
{
    m_paging.setRows(rows);
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TLChooseViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(m_titleName);
    updateDateArrayWithTypeID(m_requestID, true);
    createCollectionView();
}

void TLChooseViewController::createCollectionView()
{
    if (m_collectionView)
        return;
    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(TLColorFromHex(QStringLiteral("#01587D")));
    m_panel->setAlpha(0.9);
    m_panel->setBorder(2, TLColorFromHex(QStringLiteral("#000000")));

    const TLGridFlow flow = TLTitleGridMetrics::chooseGrid(kit::Device::current());
    auto *layout = new kit::FlowLayout;
    layout->setItemSize(flow.itemSize);
    layout->setMinimumLineSpacing(flow.lineSpacing);
    layout->setMinimumInteritemSpacing(flow.interitemSpacing);
    m_collectionView = new kit::CollectionView(QRectF(), layout, view());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell(TLChooseCollectionViewCell::identifier(),
                                   [] { return new TLChooseCollectionViewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    viewDidLayoutSubviews();
}

void TLChooseViewController::viewDidLayoutSubviews()
{
    if (!m_collectionView)
        return;
    const QRectF b = view()->bounds();
    m_panel->setFrame(b.adjusted(8, 8, -8, -4));
    m_collectionView->setFrame(b.adjusted(30, 30, -30, -30));
}

void TLChooseViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TLChooseViewController::updateDateArrayWithTypeID(const QString &typeId, bool isReload)
{
    if (isReload && m_collectionView)
        m_collectionView->reloadData();
    const std::optional<TLTitleGridPaging::Ticket> ticket = m_paging.begin();
    if (!ticket)
        return;
    const TLTitleGridPaging::Ticket t = *ticket;
    TLNetworkTool::shareTool().requestSizePageDataWithTypeID(
        typeId, kPageSize, m_paging.page(),
        [this, t](const QList<TLKorvashItem> &items, int next) {
            if (m_paging.take(t, items, next) && m_collectionView)
                m_collectionView->reloadData();
        },
        [this, t](const TLNetError &) { m_paging.fail(t); }, this);
}

int TLChooseViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_paging.rows().size());
}

kit::CollectionViewCell *TLChooseViewController::cellForItem(kit::CollectionView *view,
                                                             const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    cell->setTitleColors(Qt::white);
    const TLKorvashItem *item = m_paging.row(indexPath.item());
    cell->titleLabel()->setText(item ? item->shorttitle : QString());
    return cell;
}

void TLChooseViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                             const kit::IndexPath &indexPath)
{
    if (m_paging.wantsNextPage(indexPath.item()))
        updateDateArrayWithTypeID(m_requestID, false);
}

void TLChooseViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    if (const TLKorvashItem *item = m_paging.row(indexPath.item()))
        openTitleGridArticle(this, *item);
}
