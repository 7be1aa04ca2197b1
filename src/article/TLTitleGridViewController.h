#pragma once

#include "screen/TLBasicViewController.h"
#include "article/TLTitleGridPaging.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewDataSource.h"
#include "net/TLNetworkTool.h"

#include <functional>

namespace kit {
class FlowLayout;
}  // namespace kit
struct TLGridFlow;

// A screen with the articles of the content API as a paged grid of short
// titles: the rows, the request-and-append cycle, the next page when the
// last title shows, and the article a tap opens.
class TLTitleGridViewController : public TLBasicViewController,
                                  public kit::CollectionViewDataSource,
                                  public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    const QList<TLKorvashItem> &dataArray() const { return m_paging.rows(); }

    const TLTitleGridPaging &paging() const { return m_paging; }
    kit::CollectionView *collectionView() const { return m_collectionView; }

    int numberOfItems(kit::CollectionView *view, int section) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    // Sends one page request: the page, then what to call with the reply.
    using PageRequest = std::function<void(int page, TLNetworkTool::ArticleListBlock done,
                                           TLNetworkTool::ErrorBlock failed)>;

    TLTitleGridViewController(TLTitleGridPaging::Accept accept, QObject *parent);

    void viewWillAppear(bool animated) override;

    // Asks the next page unless one is out already.
    void requestNextPage(const PageRequest &send);
    // The last title shows and the server has more.
    virtual void loadNextPage() = 0;
    // A reply that counts was appended; the grid shows it.
    virtual void pageTaken();
    // The request failed.
    virtual void pageFailed() {}

    void reloadGrid();
    void replaceRows(const QList<TLKorvashItem> &rows);
    QString shortTitleAt(int item) const;

    static kit::FlowLayout *makeFlowLayout(const TLGridFlow &flow);
    // A transparent grid with this screen as its data source and delegate.
    void makeGrid(const QRectF &frame, kit::FlowLayout *layout, const QString &cellIdentifier,
                  kit::CollectionView::CellFactory factory);

    TLTitleGridPaging m_paging;
    kit::CollectionView *m_collectionView = nullptr;

private:
    QString m_titleName;
};
