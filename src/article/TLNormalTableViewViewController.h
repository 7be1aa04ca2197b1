#pragma once

#include "screen/TLBasicViewController.h"
#include "article/TLArticlePaging.h"
#include "article/TLNormalTableCellKind.h"
#include "article/TLNormalTableRows.h"
#include "common/TLScreenSize.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "net/TLKorvashItem.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

// One list screen in three modes, chosen by two strings set before it loads:
// the article search (hot words, keyword search, the no-result view), the
// favourites kept on the device, and a paged list of one article type.
class TLNormalTableViewViewController : public TLBasicViewController,
                                        public kit::TableViewDataSource,
                                        public kit::TableViewDelegate,
                                        public kit::CollectionViewDataSource,
                                        public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    enum class Mode { Favourites, Search, TypeList };

    explicit TLNormalTableViewViewController(QObject *parent = nullptr);
    ~TLNormalTableViewViewController() override;

    QString pageTitle() const { return m_pageTitle; }
    void setPageTitle(const QString &title) { m_pageTitle = title; }
    QString requestTypeID() const { return m_requestTypeID; }
    void setRequestTypeID(const QString &id) { m_requestTypeID = id; }
    // A keyword to search once: the next load searches for it and empties it.
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text) { m_searchText = text; }
    int celltype() const { return m_celltype; }
    void setCelltype(int type) { m_celltype = type; }
    // Initial text of the search bar.
    QString searchString() const { return m_searchString; }
    void setSearchString(const QString &text) { m_searchString = text; }
    QString holdFound() const { return m_holdFound; }
    void setHoldFound(const QString &text) { m_holdFound = text; }

    Mode mode() const { return m_mode; }
    void loadDataWithID(const QString &id, bool reload);
    // Actions of the bar items and the search bar.
    void searchTextAction();
    void searchButtonClicked();
    void chooseHotWord(int index);
    // A new search for the bar's text from page 1; nothing while the bar is empty.
    void beginSearch();
    // Return in a text field searches. The screen is no field's delegate.
    bool textFieldShouldReturn(kit::TextField *textField);

    // The text without the characters a keyword may not hold (emoji and
    // other pictographs, controls but CR and LF).
    static QString disable_emoji(const QString &text);
    // Filters what was typed into `textView`; the selection stays on the
    // same characters. The screen owns no text view.
    void textViewDidChange(kit::TextView *textView);

    // Decisions kept apart from the screen.
    static Mode modeFor(const QString &pageTitle, const QString &requestTypeID);
    // Where a mode's rows come from.
    static std::unique_ptr<TLNormalTableRows> rowsFor(Mode mode);
    // The keyword a new search asks for: the one-off text, else the bar's.
    static QString keywordFor(const QString &searchText, const QString &barText);
    static QString noResultText(const QString &keyword);
    // Row height of a cell kind on the current screen.
    static double rowHeight(int cellKind);
    // The stored favourites as rows: only records, in stored order.
    static QList<QJsonObject> favouriteRows();

    // State, for the screen's tests.
    const TLArticlePaging &paging() const;
    int rowCount() const { return m_rows ? m_rows->count() : 0; }
    const QStringList &hotWords() const { return m_hotWords; }
    kit::TableView *tableView() const { return m_tableView; }
    kit::SearchBar *searchBar() const { return m_searchBar; }
    kit::CollectionView *collectionView() const { return m_collectionView; }
    kit::Label *holdWorldLabel() const { return m_holdWorldLabel; }
    kit::View *noResultView() const { return m_noResultView; }
    kit::Label *noResultLabel() const { return m_noResultLabel; }
    kit::Label *emptyLabel() const { return m_emptyLabel; }

    // Table.
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::TableView *table, kit::TableViewCell *cell, const kit::IndexPath &indexPath) override;
    using kit::CollectionViewDelegate::willDisplayCell;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    // Hot-word grid.
    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    kit::EdgeInsets insetForSection(kit::CollectionView *view, kit::FlowLayout *layout, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // A touch on the screen outside the controls ends editing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes that differ by device.
    struct Metrics {
        double hotWordFont;
    };
    static const TLScreenSize::PerDevice<Metrics> kMetrics;

    void requestHotWords();
    void setTableView();
    void buildSearchBar();
    void buildHotWords();
    void removeHotWords();
    void buildNoResultView();
    void showFavourites();
    void send(const TLArticlePaging::Ticket &ticket, const QString &id);
    void showReply();
    void showFailure();
    void setRightCancel();

    QString m_pageTitle;
    QString m_requestTypeID;
    QString m_searchText;
    QString m_searchString;
    QString m_holdFound;
    int m_celltype = 0;
    Mode m_mode = Mode::TypeList;
    Metrics m_metrics{};

    // Chosen when the screen loads.
    std::unique_ptr<TLNormalTableRows> m_rows;
    TLNormalTableCellKind m_cellKind;
    QStringList m_hotWords;

    QPointer<kit::View> m_panel;
    QPointer<kit::TableView> m_tableView;
    QPointer<kit::SearchBar> m_searchBar;
    QPointer<kit::Label> m_holdWorldLabel;
    QPointer<kit::CollectionView> m_collectionView;
    QPointer<kit::View> m_noResultView;
    QPointer<kit::ImageView> m_noResultImage;
    QPointer<kit::Label> m_noResultLabel;
    QPointer<kit::Label> m_emptyLabel;
    bool m_wantsKeyboard = false;
};
