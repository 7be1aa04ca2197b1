#include "article/TLMyViewController.h"

#include "article/TLMyCollectionViewCell.h"
#include "article/TLTitleGridArticle.h"
#include "article/TLTitleGridMetrics.h"
#include "common/ConsoleLog.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/Label.h"
#include "kit/ImageView.h"
#include "kit/Resources.h"
#include "net/TLNetworkTool.h"

TLMyViewController::TLMyViewController(QObject *parent) : TLBasicViewController(parent) {}

void TLMyViewController::setDataArray(const QList<TLKorvashItem> &rows)
{
    m_paging.setRows(rows);
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TLMyViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(m_titleName);

    const kit::DeviceProfile &d = kit::Device::current();
    m_bgImage = new kit::ImageView(TLTitleGridMetrics::myFrameImage(d), view());
    m_bgImage->setImage(kit::Resources::image(QStringLiteral("kuang")));
    if (m_bgImage->image().isNull()) {
        // Until the frame picture exists, a plain frame in the plates' brown.
        m_bgImage->setCornerRadius(8);
        m_bgImage->setBorder(3, QColor(105, 57, 14));
    }

    createCollectionView();
    loadDataWithID(m_requestID, true);
}

void TLMyViewController::createCollectionView()
{
    if (m_collectionView)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    const TLGridFlow flow = TLTitleGridMetrics::myGrid(d);
    m_flowLayout = new kit::FlowLayout;
    m_flowLayout->setItemSize(flow.itemSize);
    m_flowLayout->setMinimumLineSpacing(flow.lineSpacing);
    m_flowLayout->setMinimumInteritemSpacing(flow.interitemSpacing);
    m_collectionView = new kit::CollectionView(TLTitleGridMetrics::myGridFrame(d), m_flowLayout, view());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->registerCell(TLMyCollectionViewCell::identifier(), [] { return new TLMyCollectionViewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void TLMyViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TLMyViewController::loadDataWithID(const QString &id, bool reload)
{
    if (reload && m_collectionView)
        m_collectionView->reloadData();
    const std::optional<TLTitleGridPaging::Ticket> ticket = m_paging.begin();
    if (!ticket)
        return;
    const TLTitleGridPaging::Ticket t = *ticket;
    TLNetworkTool::shareTool().requestSizePageDataWithTypeID(
        id, kPageSize, m_paging.page(),
        [this, t](const QList<TLKorvashItem> &items, int next) {
            if (!m_paging.take(t, items, next))
                return;
            ConsoleLog::write(QString::number(m_paging.rows().size()));
            if (m_collectionView)
                m_collectionView->reloadData();
        },
        [this, t](const TLNetError &) {
            m_paging.fail(t);
            ConsoleLog::write(QStringLiteral("出错了"));
        },
        this);
}

int TLMyViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_paging.rows().size());
}

kit::CollectionViewCell *TLMyViewController::cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLMyCollectionViewCell *>(view->dequeueReusableCell(TLMyCollectionViewCell::identifier()));
    const TLKorvashItem *item = m_paging.row(indexPath.item());
    cell->titleLabel()->setText(item ? item->shorttitle : QString());
    return cell;
}

void TLMyViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                         const kit::IndexPath &indexPath)
{
    if (m_paging.wantsNextPage(indexPath.item()))
        loadDataWithID(m_requestID, false);
}

void TLMyViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    if (const TLKorvashItem *item = m_paging.row(indexPath.item()))
        openTitleGridArticle(this, *item);
}
