/*
 * Single-id title grid. viewDidLoad asks for the first page of m_requestID, then builds a
 * translucent bordered panel and a grid inset inside it. Later pages come through loadNextPage
 * with the same id, ten per request. The rows live in the base class, and setDataArray can replace
 * them directly.
 */
#include "article/TLChooseViewController.h"

#include "article/TLChooseCollectionViewCell.h"
#include "article/TLTitleGridMetrics.h"
#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "kit/Label.h"

TLChooseViewController::TLChooseViewController(QObject *parent)
    : TLTitleGridViewController(TLTitleGridPaging::Accept::NonEmpty, parent)
{
}

void TLChooseViewController::viewDidLoad()
{
    TLTitleGridViewController::viewDidLoad();
    setTitle(titleName());
    updateDateArrayWithTypeID(m_requestID, true);
    createCollectionView();
}

void TLChooseViewController::createCollectionView()
{
    if (m_collectionView)
        return;
    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(Palette::listPanel());
    m_panel->setAlpha(0.9);
    m_panel->setBorder(2, TLColorFromHex(QStringLiteral("#000000")));

    // Built with an empty frame; the real frame is set by the viewDidLayoutSubviews call that
    // follows.
    makeGrid(QRectF(), makeFlowLayout(TLTitleGridMetrics::chooseGrid(kit::Device::current())),
             TLChooseCollectionViewCell::identifier(), [] { return new TLChooseCollectionViewCell; });
    viewDidLayoutSubviews();
}

void TLChooseViewController::viewDidLayoutSubviews()
{
    if (!m_collectionView)
        return;
    const QRectF b = view()->bounds();
    // On a 320 by 480 view the panel is 304 by 468 at (8, 8) and the grid is 260 by 420 at (30,
    // 30), so the panel's edge frames the grid.
    m_panel->setFrame(b.adjusted(8, 8, -8, -4));
    m_collectionView->setFrame(b.adjusted(30, 30, -30, -30));
}

void TLChooseViewController::updateDateArrayWithTypeID(const QString &typeId, bool isReload)
{
    // Reload only refreshes the grid; the rows themselves stay.
    if (isReload)
        reloadGrid();
    requestNextPage([this, typeId](int page, auto done, auto failed) {
        TLNetworkTool::shareTool().requestSizePageDataWithTypeID(typeId, kPageSize, page, done, failed, this);
    });
}

void TLChooseViewController::loadNextPage()
{
    // Same id and no reload, so the next page is appended.
    updateDateArrayWithTypeID(m_requestID, false);
}

kit::CollectionViewCell *TLChooseViewController::cellForItem(kit::CollectionView *view,
                                                             const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLChooseCollectionViewCell *>(
        view->dequeueReusableCell(TLChooseCollectionViewCell::identifier()));
    // White titles with no pressed colour.
    cell->setTitleColors(Qt::white);
    cell->titleLabel()->setText(shortTitleAt(indexPath.item()));
    return cell;
}
