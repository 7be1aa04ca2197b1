/*
 * Common controller for board lists. loadList builds the collection view with its layout and cell
 * factory and makes this object its data source and delegate. Subclasses fetch pages in
 * loadDataWithID and hand accepted replies to showPage or failures to showFailure. m_paging keeps
 * the request state. willDisplayCell starts the next page when the last row comes into view.
 */
#include "board/TLBoardListController.h"

#include "board/TLSendHeartLayout.h"
#include "common/Palette.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLFailureNote.h"

TLBoardListController::TLBoardListController(QObject *parent) : TLBasicViewController(parent) {}

TLBoardListController::~TLBoardListController()
{
    // The view (and the collection in it) may have gone first.
    if (isViewLoaded() && collectionView) {
        // Detaching means the collection can no longer call back into a controller that is being
        // destroyed.
        collectionView->setDataSource(nullptr);
        collectionView->setDelegate(nullptr);
    }
}

QColor TLBoardListController::pageColor()
{
    return Palette::pageBackground();
}

void TLBoardListController::loadList(const QString &title, const QString &cellId,
                                     kit::CollectionView::CellFactory factory)
{
    setTitle(title);
    view()->setBackgroundColor(pageColor());
    // An empty pixmap clears any page picture, so the page colour shows.
    view()->setContentsImage(QPixmap());
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    collectionView = new kit::CollectionView(QRectF(), new TLSendHeartLayout, view());
    collectionView->setBackgroundColor(pageColor());
    collectionView->registerCell(cellId, std::move(factory));
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
}

void TLBoardListController::showPage(const QList<TLPlayer> &players, bool reload)
{
    // Any failure note from an earlier request is removed before new rows show.
    TLFailureNote::hideOver(collectionView);
    if (reload)
        m_rows = players;
    else
        m_rows.append(players);
    // An empty follow-up page changes nothing, so the list is not redrawn for it.
    if (reload || !players.isEmpty())
        collectionView->reloadData();
}

int TLBoardListController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_rows.size());
}

void TLBoardListController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                            const kit::IndexPath &indexPath)
{
    // Pages always use the stored request id, never an id taken from the cell.
    if (m_paging.wantsNextPage(indexPath.item(), int(m_rows.size())))
        loadDataWithID(m_requestID, false);
}

void TLBoardListController::showFailure()
{
    // A failed next page leaves the rows already shown in place; the note appears only over an
    // empty list.
    if (m_rows.isEmpty())
        TLFailureNote::showOver(collectionView);
}
