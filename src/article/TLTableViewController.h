#pragma once

#include "screen/TLBasicViewController.h"
#include "article/TLArticlePaging.h"
#include "screen/TLPagerPage.h"
#include "kit/TableView.h"
#include "net/TLKorvashItem.h"

#include <QList>
#include <QPointer>

#include "kit/SearchBar.h"

// The paged article list: one table of articles from the content API, asked
// for page by page as the reader scrolls. Shown on its own or as a page of
// the tab pager, where titleName labels its tab.
class TLTableViewController : public TLBasicViewController,
                              public TLPagerPage,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate {
    Q_OBJECT
public:
    // Request kinds.
    enum { ByArcenumID = 0, CarouselByTypeID = 1, PagedByTypeID = 2 };
    // Cell kinds.
    enum { PictureCell = 0, NoPictureCell = 1, InsetPictureCell = 2, InsetNoPictureCell = 3 };

    explicit TLTableViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    bool isVideoType() const { return m_isVideoType; }
    void setIsVideoType(bool video) { m_isVideoType = video; }
    int tableCellType() const { return m_tableCellType; }
    void setTableCellType(int type) { m_tableCellType = type; }
    // 0 list by arcenumid, 1 carousel list by typeid, 2 paged list by typeid.
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int type) { m_pageRequestIDType = type; }

    // Asks the page the paging state names; reload empties the rows first.
    void loadDataWithID(const QString &id, bool reload);
    // Opens the article search.
    void search();
    // Pops the navigation stack, animated: this screen while it is on top.
    // The bar's back item is the base screen's back(), so nothing on screen
    // calls this.
    void backClick();

    const QList<TLKorvashItem> &rows() const { return m_rows; }
    const TLArticlePaging &paging() const { return m_paging; }
    kit::TableView *tableView() const { return m_tableView; }
    kit::SearchBar *searchBar() const { return m_searchBar; }

    // Whether a reply of `count` records counts as a page for a request kind:
    // the paged list only takes a non-empty page.
    static bool acceptsReply(int requestKind, int count);
    // The reuse identifier a cell kind dequeues; empty for unknown kinds.
    static QString cellIdentifier(int cellKind);
    // Row height of a cell kind on the current screen.
    static double rowHeight(int cellKind);

    // Table.
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::TableView *table, kit::TableViewCell *cell, const kit::IndexPath &indexPath) override;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void send(const TLArticlePaging::Ticket &ticket, const QString &id);
    void registerCells();
    void fillCell(kit::TableViewCell *cell, const TLKorvashItem &item) const;

    QString m_titleName;
    QString m_requestID;
    bool m_isVideoType = true;
    int m_tableCellType = 0;
    int m_pageRequestIDType = 0;

    QList<TLKorvashItem> m_rows;
    TLArticlePaging m_paging;
    QPointer<kit::View> m_panel;
    QPointer<kit::TableView> m_tableView;
    QPointer<kit::SearchBar> m_searchBar;
};
