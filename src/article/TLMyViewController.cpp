/*
 * Shows one type id's articles on brown title plates inside a framed background, ten per request.
 * Paging belongs to the base class. loadDataWithID hands requestNextPage a closure that asks the
 * network tool for the page number it is given. The base class then calls pageTaken or pageFailed
 * with the outcome.
 */
#include "article/TLMyViewController.h"

#include "article/TLMyCollectionViewCell.h"
#include "article/TLTitleGridMetrics.h"
#include "common/ConsoleLog.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

TLMyViewController::TLMyViewController(QObject *parent)
    : TLTitleGridViewController(TLTitleGridPaging::Accept::NonEmpty, parent)
{
}

void TLMyViewController::viewDidLoad()
{
    TLTitleGridViewController::viewDidLoad();
    setTitle(titleName());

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
    // Repeated calls keep the first grid and layout.
    if (m_collectionView)
        return;
    const kit::DeviceProfile &d = kit::Device::current();
    m_flowLayout = makeFlowLayout(TLTitleGridMetrics::myGrid(d));
    makeGrid(TLTitleGridMetrics::myGridFrame(d), m_flowLayout, TLMyCollectionViewCell::identifier(),
             [] { return new TLMyCollectionViewCell; });
    m_collectionView->setShowsVerticalScrollIndicator(false);
}

void TLMyViewController::loadDataWithID(const QString &id, bool reload)
{
    // reload only redraws the grid; rows already taken stay.
    if (reload)
        reloadGrid();
    requestNextPage([this, id](int page, auto done, auto failed) {
        TLNetworkTool::shareTool().requestSizePageDataWithTypeID(id, kPageSize, page, done, failed, this);
    });
}

void TLMyViewController::loadNextPage()
{
    loadDataWithID(m_requestID, false);
}

void TLMyViewController::pageTaken()
{
    ConsoleLog::write(lcArticle(), QString::number(m_paging.rows().size()));
    // The grid is redrawn after each accepted page so new rows appear.
    reloadGrid();
}

void TLMyViewController::pageFailed()
{
    ConsoleLog::write(lcArticle(), QStringLiteral("出错了"));
}

kit::CollectionViewCell *TLMyViewController::cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath)
{
    // The cast holds because createCollectionView registers this identifier with a factory that
    // makes TLMyCollectionViewCell.
    auto *cell = static_cast<TLMyCollectionViewCell *>(view->dequeueReusableCell(TLMyCollectionViewCell::identifier()));
    cell->setTitle(shortTitleAt(indexPath.item()));
    return cell;
}
