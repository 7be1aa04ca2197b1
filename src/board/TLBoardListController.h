#pragma once

#include "screen/TLBasicViewController.h"
#include "board/TLBoardPaging.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewDataSource.h"
#include "net/TLPlayer.h"

#include <QList>

// Base of the board's lists: entries of one request id page by page in a
// collection view on a plain page, the next page asked for as the last entry
// comes into sight.
class TLBoardListController : public TLBasicViewController,
                              public kit::CollectionViewDataSource,
                              public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit TLBoardListController(QObject *parent = nullptr);
    ~TLBoardListController() override;

    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    const QList<TLPlayer> &collectionViewData() const { return m_rows; }
    int currentPage() const { return m_paging.currentPage(); }
    int hasNext() const { return m_paging.hasNext(); }
    bool isLoading() const { return m_paging.isLoading(); }

    // A reload starts again from page 1 and replaces the rows on its reply.
    virtual void loadDataWithID(const QString &id, bool reload) = 0;

    kit::CollectionView *collectionView = nullptr;

    int numberOfItems(kit::CollectionView *view, int section) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;

protected:
    // The page colour behind the list and its entries.
    static QColor pageColor();
    // From viewDidLoad, after the base's: the title, the plain page without
    // the search item, and the list with its cells.
    void loadList(const QString &title, const QString &cellId, kit::CollectionView::CellFactory factory);
    // Puts an accepted reply into the rows.
    void showPage(const QList<TLPlayer> &players, bool reload);
    // A current request failed: an empty list says so.
    void showFailure();

    QString m_requestID;
    QList<TLPlayer> m_rows;
    TLBoardPaging m_paging;
};
