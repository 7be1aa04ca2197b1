/*
 * Runs the page cycle shared by the title grids. A subclass hands requestNextPage a function that
 * sends one request, and the paging object gives it a ticket. The reply callbacks feed the result
 * back through take() or fail(). The grid reads its item count and titles straight from the paging
 * rows, asks for another page when the last title is about to show, and opens an article on a tap.
 * Until makeGrid has run, reloads do nothing.
 */
#include "article/TLTitleGridViewController.h"

#include "screen/TLFailureNote.h"
#include "article/TLTitleGridArticle.h"
#include "article/TLTitleGridMetrics.h"
#include "kit/FlowLayout.h"

TLTitleGridViewController::TLTitleGridViewController(TLTitleGridPaging::Accept accept, QObject *parent)
    : TLBasicViewController(parent), m_paging(accept)
{
}

void TLTitleGridViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    // Each appearance redraws the grid from the rows kept, so rows taken while the screen was
    // hidden still show.
    reloadGrid();
}

void TLTitleGridViewController::requestNextPage(const PageRequest &send)
{
    const std::optional<TLTitleGridPaging::Ticket> ticket = m_paging.begin();
    if (!ticket)
        return;
    const TLTitleGridPaging::Ticket t = *ticket;
    // Runs only after begin() succeeded, clearing an earlier failure note before the new request
    // goes out.
    TLFailureNote::hideOver(m_collectionView);
    send(
        m_paging.page(),
        [this, t](const QList<TLKorvashItem> &items, int next) {
            // Stale replies, and empty ones the policy does not count, cause no reload.
            if (m_paging.take(t, items, next))
                pageTaken();
        },
        [this, t](const TLNetError &) {
            // The note shows only for the current request with no rows yet, so a failed later page
            // leaves the titles already shown uncovered. pageFailed runs even for a stale ticket.
            if (m_paging.fail(t) && m_paging.rows().isEmpty())
                TLFailureNote::showOver(m_collectionView);
            pageFailed();
        });
}

void TLTitleGridViewController::pageTaken()
{
    reloadGrid();
}

void TLTitleGridViewController::reloadGrid()
{
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TLTitleGridViewController::replaceRows(const QList<TLKorvashItem> &rows)
{
    m_paging.setRows(rows);
    reloadGrid();
}

QString TLTitleGridViewController::shortTitleAt(int item) const
{
    const TLKorvashItem *row = m_paging.row(item);
    return row ? row->shorttitle : QString();
}

kit::FlowLayout *TLTitleGridViewController::makeFlowLayout(const TLGridFlow &flow)
{
    auto *layout = new kit::FlowLayout;
    layout->setItemSize(flow.itemSize);
    layout->setMinimumLineSpacing(flow.lineSpacing);
    layout->setMinimumInteritemSpacing(flow.interitemSpacing);
    layout->setSectionInset(flow.inset);
    return layout;
}

void TLTitleGridViewController::makeGrid(const QRectF &frame, kit::FlowLayout *layout,
                                         const QString &cellIdentifier, kit::CollectionView::CellFactory factory)
{
    m_collectionView = new kit::CollectionView(frame, layout, view());
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->registerCell(cellIdentifier, std::move(factory));
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

int TLTitleGridViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_paging.rows().size());
}

void TLTitleGridViewController::willDisplayCell(kit::CollectionView *, kit::CollectionViewCell *,
                                                const kit::IndexPath &indexPath)
{
    // With 10 rows, only item 9 can trigger this, and only while the server's next flag is
    // non-zero and nothing is out.
    if (m_paging.wantsNextPage(indexPath.item()))
        loadNextPage();
}

void TLTitleGridViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    // A tap outside the rows opens nothing, since row() returns nullptr.
    if (const TLKorvashItem *item = m_paging.row(indexPath.item()))
        openTitleGridArticle(this, *item);
}
