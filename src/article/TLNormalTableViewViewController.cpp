/*
 * Runs the article list screen in one of three modes chosen in viewDidLoad from the page title and
 * type id: stored favourites, one article type loaded page by page, or a keyword search with hot
 * words, a search bar and a no-result view. A TLNormalTableRows source holds the rows and the
 * paging state. loadDataWithID takes a ticket from it, and send() issues the request. The reply or
 * failure comes back through accept() or fail() before showReply() or showFailure() updates the
 * views. willDisplayCell asks for the next page when the last row appears.
 */
#include "article/TLNormalTableViewViewController.h"

#include "article/TLArticleRowFill.h"
#include "article/TLContentViewController.h"
#include "article/TLHoldFoundCell.h"
#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/FlowLayout.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "net/TLNetworkTool.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLFailureNote.h"

#include <QEvent>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// modeFor treats a page with this title as the search screen.
const QString kSearchTitle = QStringLiteral("搜索");
const QString kFavouritesTitle = QStringLiteral("我的收藏");
// A type id equal to this marks the favourites list, which loadDataWithID never asks the server
// for.
const QString kFavouritesId = QStringLiteral("collections");
const QString kHotWordsId = QStringLiteral("1223005");

double screenWidth()
{
    return kit::Device::screenWidth();
}

// The code points a keyword keeps: printable Latin-1, general punctuation,
// the CJK blocks, compatibility ideographs and forms, full-width forms, and
// CR and LF. All lie in the basic plane, so a surrogate (an emoji's half) never
// stays.
bool keepsUnit(QChar c)
{
    static constexpr struct {
        char16_t first, last;
    } kKept[] = {{0x0020, 0x007E}, {0x0080, 0x009F}, {0x00A0, 0x00BE}, {0x2000, 0x201F},
                 {0x2E80, 0xA4CF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}};
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n')
        return true;
    for (const auto &range : kKept)
        if (u >= range.first && u <= range.last)
            return true;
    return false;
}

// Where position `pos` of `text` falls once the filter has run.
int filteredPosition(const QString &text, int pos)
{
    // Counts the kept units before `pos`. In "a😀b", position 3 (before b) maps to 1 because both
    // surrogate halves are dropped; a pos past the end counts the whole text.
    int kept = 0;
    for (int i = 0; i < pos && i < text.size(); ++i)
        kept += keepsUnit(text.at(i));
    return kept;
}
}  // namespace

// Only the hot word font size differs per device; viewDidLoad picks the running device's entry
// with current().
const TLScreenSize::PerDevice<TLNormalTableViewViewController::Metrics> TLNormalTableViewViewController::kMetrics{
    .pad = {.hotWordFont = 22},
    .phone568 = {.hotWordFont = 15},
    .phone667 = {.hotWordFont = 16},
    .phone736 = {.hotWordFont = 17},
    .phoneOther = {.hotWordFont = 15}};

TLNormalTableViewViewController::TLNormalTableViewViewController(QObject *parent) : TLBasicViewController(parent) {}

TLNormalTableViewViewController::~TLNormalTableViewViewController() = default;

TLNormalTableViewViewController::Mode TLNormalTableViewViewController::modeFor(const QString &pageTitle,
                                                                               const QString &requestTypeID)
{
    // The id is tested first, so a favourites page is never a search even under the search title.
    if (requestTypeID == kFavouritesId)
        return Mode::Favourites;
    if (pageTitle == kSearchTitle)
        return Mode::Search;
    return Mode::TypeList;
}

std::unique_ptr<TLNormalTableRows> TLNormalTableViewViewController::rowsFor(Mode mode)
{
    switch (mode) {
    case Mode::Favourites:
        return std::make_unique<TLFavouriteRows>();
    case Mode::Search:
        return std::make_unique<TLSearchResultRows>();
    case Mode::TypeList:
        break;
    }
    return std::make_unique<TLTypeListRows>();
}

const TLArticlePaging &TLNormalTableViewViewController::paging() const
{
    // Before viewDidLoad creates m_rows, callers get an empty paging object.
    static const TLArticlePaging unloaded;
    return m_rows ? m_rows->paging() : unloaded;
}

QString TLNormalTableViewViewController::keywordFor(const QString &searchText, const QString &barText)
{
    // A pending searchText, such as a chosen hot word, wins over whatever the bar holds.
    return searchText.isEmpty() ? barText : searchText;
}

QString TLNormalTableViewViewController::noResultText(const QString &keyword)
{
    return QStringLiteral("对不起，没有“%1”的搜索结果，请尝试搜索其他内容").arg(keyword);
}

double TLNormalTableViewViewController::rowHeight(int cellKind)
{
    return TLNormalTableCellKind(cellKind).rowHeight();
}

QList<QJsonObject> TLNormalTableViewViewController::favouriteRows()
{
    return TLFavouriteRows::stored();
}

void TLNormalTableViewViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // Order matters: the mode picks the source, and the cell kind and metrics must be set before
    // setTableView registers cells and buildHotWords reads the hot word font.
    m_mode = modeFor(m_pageTitle, m_requestTypeID);
    m_rows = rowsFor(m_mode);
    m_cellKind = TLNormalTableCellKind(m_celltype);
    m_metrics = kMetrics.current();
    // Hot words are asked for in every mode; the reply reloads the collection view only if one was
    // built.
    requestHotWords();

    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(TLColorFromHex(QStringLiteral("#FAFAFA"), 0.8));
    m_panel->setBorder(1, Palette::border());
    m_panel->show();

    if (m_mode == Mode::Search)
        CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    navigationItem()->setTitle(m_pageTitle);
    if (m_pageTitle == kFavouritesTitle)
        CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); },
                                                   BarImage{QStringLiteral("back")});

    setTableView();
    // The table stays hidden until favourites exist or a reply arrives; showFavourites, showReply
    // and showFailure show it.
    m_tableView->hide();

    if (m_mode == Mode::Search)
        buildHotWords();
    if (m_mode == Mode::Favourites) {
        showFavourites();
    } else {
        if (m_mode == Mode::Search) {
            buildSearchBar();
            buildNoResultView();
        }
        loadDataWithID(m_requestTypeID, true);
    }
    // Called directly so the views just built get their frames now.
    viewDidLayoutSubviews();
}

void TLNormalTableViewViewController::requestHotWords()
{
    // The reply may come after the screen is gone; the QPointer is null then and the reply is
    // ignored. Non-string entries are skipped, and a failure leaves the list as it was.
    QPointer<TLNormalTableViewViewController> self(this);
    TLNetworkTool::shareTool().requestHoldFoundKeyworldWithTypeID(
        kHotWordsId,
        [self](const QJsonArray &words, int) {
            if (!self)
                return;
            self->m_hotWords.clear();
            for (const QJsonValue &w : words)
                if (w.isString())
                    self->m_hotWords.append(w.toString());
            if (self->m_collectionView)
                self->m_collectionView->reloadData();
        },
        [](const TLNetError &) {}, this);
}

void TLNormalTableViewViewController::setTableView()
{
    m_tableView = TLMakeArticleTable(view(), this, this);
    m_cellKind.registerOn(m_tableView);
}

void TLNormalTableViewViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    if (!m_panel || !m_tableView)
        return;
    TLLayoutArticleList(m_panel, m_tableView, view()->bounds(), 8);
    const QRectF b = view()->bounds();
    if (m_emptyLabel)
        m_emptyLabel->setFrame(QRectF(0, b.center().y() - 30, screenWidth(), 60));
    if (m_noResultView) {
        const double w = screenWidth() * 0.8;
        const double side = w - 32;
        const QFont font = m_noResultLabel->font();
        // The height is measured for a sample keyword's message, not the real one, so the box
        // keeps one size. On a 375-wide screen the box is 300 wide, with a 268 square image above
        // the text.
        const double textHeight = kit::Font::textHeight(noResultText(QStringLiteral("关键字关键字")), font, w) + 4;
        const double h = side + textHeight;
        // Centred horizontally and 20 above the view's vertical centre.
        m_noResultView->setFrame(QRectF(b.center().x() - w / 2, b.center().y() - 20 - h / 2, w, h));
        m_noResultImage->setFrame(QRectF(16, 0, side, side));
        m_noResultLabel->setFrame(QRectF(0, side, w, textHeight));
    }
}

void TLNormalTableViewViewController::buildSearchBar()
{
    auto *bar = new kit::SearchBar(QRectF(0, 0, screenWidth() - 120, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    bar->setBarTintColor(Palette::appBlue());
    bar->setText(m_searchString);
    // Typing any text turns the right button into cancel; clearing the text leaves the button as
    // it is.
    connect(bar, &kit::SearchBar::textDidChange, this, [this](const QString &text) {
        if (!text.isEmpty())
            setRightCancel();
    });
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, [bar] { bar->setPlaceholder(QStringLiteral("")); });
    connect(bar, &kit::SearchBar::textDidEndEditing, this, [bar] {
        if (bar->text().isEmpty())
            bar->setPlaceholder(QStringLiteral("输入搜索内容"));
    });
    connect(bar, &kit::SearchBar::searchButtonClicked, this, &TLNormalTableViewViewController::searchButtonClicked);
    navigationItem()->setTitleView(bar);
    m_searchBar = bar;
    // A preset keyword gets a search button that runs it; otherwise the right button cancels.
    if (!m_searchText.isEmpty()) {
        bar->setText(m_searchText);
        CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { searchTextAction(); },
                                                    BarTitle{QStringLiteral("搜索")});
    } else {
        setRightCancel();
    }
    // The bar takes the keyboard once the screen is up.
    m_wantsKeyboard = true;
}

void TLNormalTableViewViewController::viewDidAppear(bool animated)
{
    TLBasicViewController::viewDidAppear(animated);
    // The flag is cleared first, so the bar takes focus only on the first appearance after
    // buildSearchBar.
    if (m_wantsKeyboard && m_searchBar) {
        m_wantsKeyboard = false;
        // Focus that arrives later with the window's activation reports no
        // editing start, so the editing look is set here.
        if (m_searchBar->becomeFirstResponder())
            m_searchBar->setPlaceholder(QStringLiteral(""));
    }
}

void TLNormalTableViewViewController::setRightCancel()
{
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { back(); },
                                                BarTitle{QStringLiteral("取消")});
}

void TLNormalTableViewViewController::buildHotWords()
{
    const double w = screenWidth();
    // The label's height, 0.077 of the width (about 28.9 on a 375-wide screen), is also where the
    // collection view starts, one point higher, so their edges overlap.
    m_holdWorldLabel = new kit::Label(QStringLiteral("  大家都在搜："), QRectF(0, 0, w, 0.077 * w), view());
    m_holdWorldLabel->setTextColor(TLColorFromHex(QStringLiteral("#ABABAB")));
    m_holdWorldLabel->setBackgroundColor(Palette::white());
    m_holdWorldLabel->setFont(kit::Font::system(m_metrics.hotWordFont));
    m_holdWorldLabel->show();

    auto *layout = new kit::FlowLayout;
    // On a 375-wide screen, three items of 108.75 plus insets of 23.25 and two gaps of 10 make
    // 369.5, so three words fit on a line.
    layout->setItemSize(QSizeF(0.29 * w, 0.077 * w));
    layout->setMinimumLineSpacing(0.031 * w);
    layout->setMinimumInteritemSpacing(10);
    const double inset = 0.031 * w;
    layout->setSectionInset({inset, inset, inset, inset});
    m_collectionView = new kit::CollectionView(QRectF(0, 0.077 * w - 1, w, 0.49 * w), layout, view());
    m_collectionView->setBackgroundColor(Palette::white());
    m_collectionView->registerCell(TLHoldFoundCell::kReuseIdentifier, [] { return new TLHoldFoundCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->show();
}

void TLNormalTableViewViewController::removeHotWords()
{
    // deleteLater only destroys at the next event loop pass, so the widgets are also hidden at
    // once; the QPointer checks skip widgets already destroyed, e.g. on a later search.
    if (m_collectionView)
        m_collectionView->deleteLater();
    if (m_holdWorldLabel)
        m_holdWorldLabel->deleteLater();
    if (m_collectionView)
        m_collectionView->hide();
    if (m_holdWorldLabel)
        m_holdWorldLabel->hide();
}

void TLNormalTableViewViewController::buildNoResultView()
{
    m_noResultView = new kit::View(view());
    m_noResultImage = new kit::ImageView(m_noResultView);
    m_noResultImage->setImage(kit::Resources::image(QStringLiteral("搜索无结果")));
    m_noResultImage->setContentMode(kit::ContentMode::AspectFit);
    m_noResultLabel = new kit::Label(m_noResultView);
    m_noResultLabel->setTextColor(Palette::placeholderText());
    m_noResultLabel->setFont(kit::Font::system(0.06 * screenWidth()));
    m_noResultLabel->setNumberOfLines(0);
    m_noResultLabel->setLineBreak(kit::LineBreak::ByChar);
    m_noResultLabel->setTextAlignment(kit::TextAlignment::Center);
    // Stays hidden until showReply finds a search with no rows.
    m_noResultView->setHidden(true);
}

// Favourites mode always gets TLFavouriteRows from rowsFor, so the cast below holds. With no
// favourites the table stays hidden, and a label takes its place in a 60-high band that
// viewDidLayoutSubviews centres vertically.
void TLNormalTableViewViewController::showFavourites()
{
    // Read once: changes made later show when the list is opened again.
    static_cast<TLFavouriteRows &>(*m_rows).read();
    if (m_rows->count() > 0) {
        m_tableView->show();
        m_tableView->reloadData();
        return;
    }
    m_emptyLabel = new kit::Label(QStringLiteral("暂时没有收藏"), QRectF(), view());
    m_emptyLabel->setTextColor(Palette::text());
    m_emptyLabel->setFont(kit::Font::system(25));
    m_emptyLabel->setTextAlignment(kit::TextAlignment::Center);
    m_emptyLabel->show();
}

bool TLNormalTableViewViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (isView(watched) && event->type() == QEvent::MouseButtonPress) {
        endEditing();
        // The bar sits in the navigation bar, outside the view.
        if (m_searchBar && m_searchBar->isFirstResponder())
            m_searchBar->resignFirstResponder();
    }
    return TLBasicViewController::eventFilter(watched, event);
}

void TLNormalTableViewViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    if (m_searchBar && m_searchBar->isFirstResponder())
        m_searchBar->resignFirstResponder();
}

void TLNormalTableViewViewController::searchButtonClicked()
{
    // The hot words go first, so the results take their place; the reload asks page 1 with the
    // bar's text.
    removeHotWords();
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    loadDataWithID(m_requestTypeID, true);
}

void TLNormalTableViewViewController::searchTextAction()
{
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    loadDataWithID(m_requestTypeID, true);
}

void TLNormalTableViewViewController::chooseHotWord(int index)
{
    if (index < 0 || index >= m_hotWords.size())
        return;
    // The word is stored as m_searchText so keywordFor prefers it over the bar; loadDataWithID
    // copies it into the bar and then clears it.
    m_searchText = m_hotWords.at(index);
    removeHotWords();
    loadDataWithID(m_requestTypeID, true);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLNormalTableViewViewController::beginSearch()
{
    // An empty bar starts nothing here, while the search button still reloads and clears the
    // results with an empty keyword.
    if (!m_searchBar || m_searchBar->text().isEmpty())
        return;
    // A reload asks page 1 again.
    loadDataWithID(m_requestTypeID, true);
}

bool TLNormalTableViewViewController::textFieldShouldReturn(kit::TextField *)
{
    beginSearch();
    return true;
}

QString TLNormalTableViewViewController::disable_emoji(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (keepsUnit(c))
            out.append(c);
    return out;
}

void TLNormalTableViewViewController::textViewDidChange(kit::TextView *textView)
{
    if (!textView)
        return;
    const QString text = textView->text();
    const QString filtered = disable_emoji(text);
    // Unchanged text returns before setText, so the cursor is only moved when units were removed.
    if (filtered == text)
        return;
    QPlainTextEdit *edit = textView->editor();
    const QTextCursor before = edit->textCursor();
    // The selection moves back by what was taken out ahead of it.
    const int anchor = filteredPosition(text, before.anchor());
    const int position = filteredPosition(text, before.position());
    textView->setText(filtered);
    // characterCount includes the document's final paragraph separator, so minus one gives the
    // last valid cursor position; qBound keeps both ends within 0 to that.
    const int end = edit->document()->characterCount() - 1;
    QTextCursor after = edit->textCursor();
    after.setPosition(qBound(0, anchor, end));
    after.setPosition(qBound(0, position, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(after);
}

void TLNormalTableViewViewController::loadDataWithID(const QString &id, bool reload)
{
    // Sources that load nothing, and an empty or favourites id, ask nothing.
    if (!m_rows || !m_rows->loads() || id.isEmpty() || id == kFavouritesId)
        return;
    if (!reload) {
        // The next page after the last row; nextPage gives an invalid ticket when none follows,
        // and send drops it.
        send(m_rows->nextPage(m_rows->count() - 1), id);
        return;
    }
    if (m_mode != Mode::Search) {
        // Type lists take no keyword. The table reloads right after the rows are emptied, so it
        // never reads an index that is gone.
        const TLArticlePaging::Ticket ticket = m_rows->reload(QString());
        if (m_tableView)
            m_tableView->reloadData();
        send(ticket, id);
        return;
    }
    // The pending text moves into the bar and is cleared, so later reloads use what the bar shows.
    const QString keyword = keywordFor(m_searchText, m_searchBar ? m_searchBar->text() : QString());
    if (!m_searchText.isEmpty()) {
        if (m_searchBar)
            m_searchBar->setText(m_searchText);
        m_searchText = QStringLiteral("");
    }
    // A new search replaces the old one even when it asks for nothing.
    const TLArticlePaging::Ticket ticket = m_rows->reload(keyword);
    if (m_tableView)
        m_tableView->reloadData();
    // An empty keyword gives an invalid ticket: the old results are gone, but no request goes out
    // and the hot words stay.
    if (ticket.valid()) {
        // The results show where the hot words were, whatever started the search.
        removeHotWords();
        send(ticket, id);
    }
    endEditing();
}

void TLNormalTableViewViewController::send(const TLArticlePaging::Ticket &ticket, const QString &id)
{
    if (!ticket.valid())
        return;
    QPointer<TLNormalTableViewViewController> self(this);
    // Both callbacks carry the ticket, so the source can tell this load's outcome from a stale
    // one; the QPointer drops outcomes that arrive after the screen is destroyed.
    auto complete = [self, ticket](const QList<TLKorvashItem> &items, int next) {
        if (self && self->m_rows->accept(ticket, items, next))
            self->showReply();
    };
    auto error = [self, ticket](const TLNetError &) {
        if (self && self->m_rows->fail(ticket))
            self->showFailure();
    };
    // A failure note from an earlier request is cleared before asking again.
    TLFailureNote::hideOver(m_tableView);
    m_rows->request(id, ticket, complete, error, this);
}

void TLNormalTableViewViewController::showReply()
{
    // For a search, zero rows after a reply means nothing found. The table hides, and the message
    // names the keyword the paging holds, the one sent, not the bar's current text.
    const bool none = m_rows->count() == 0;
    if (m_rows->saysNothingFound()) {
        m_tableView->setHidden(none);
        m_noResultView->setHidden(!none);
        if (none)
            m_noResultLabel->setText(noResultText(m_rows->paging().keyword()));
        else
            m_tableView->reloadData();
        return;
    }
    // Other lists show the table even when empty; it was already reloaded when the rows were
    // emptied.
    m_tableView->show();
    if (!none)
        m_tableView->reloadData();
}

void TLNormalTableViewViewController::showFailure()
{
    // When rows are already shown, e.g. a later page failed, the failure stays silent and the rows
    // remain.
    if (m_rows->count() > 0)
        return;
    // A failed search is no "nothing found": the list area says why.
    if (m_noResultView)
        m_noResultView->setHidden(true);
    m_tableView->show();
    TLFailureNote::showOver(m_tableView);
}

int TLNormalTableViewViewController::numberOfRows(kit::TableView *, int)
{
    return rowCount();
}

double TLNormalTableViewViewController::heightForRow(kit::TableView *, const kit::IndexPath &)
{
    // Every row takes the one height of the cell kind.
    return m_cellKind.rowHeight();
}

kit::TableViewCell *TLNormalTableViewViewController::cellForRow(kit::TableView *table,
                                                                const kit::IndexPath &indexPath)
{
    kit::TableViewCell *cell = TLDequeueArticleCell(table, m_cellKind.identifier());
    // A row outside the source's range gets the dequeued cell unfilled.
    if (indexPath.row >= 0 && indexPath.row < rowCount())
        m_cellKind.fill(cell, m_rows->row(indexPath.row));
    return cell;
}

void TLNormalTableViewViewController::willDisplayCell(kit::TableView *, kit::TableViewCell *,
                                                      const kit::IndexPath &indexPath)
{
    // Paging runs only when the last row shows and the server named a following page; a next of 0
    // stops it.
    if (m_rows && indexPath.row == m_rows->count() - 1 && m_rows->paging().next() != 0)
        loadDataWithID(m_requestTypeID, false);
}

void TLNormalTableViewViewController::didSelectRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    const int row = indexPath.row;
    kit::NavigationController *nav = navigationController();
    if (!nav || row < 0 || row >= rowCount())
        return;
    nav->push(m_rows->articlePage(row), true);
}

int TLNormalTableViewViewController::numberOfItems(kit::CollectionView *, int)
{
    return int(m_hotWords.size());
}

kit::CollectionViewCell *TLNormalTableViewViewController::cellForItem(kit::CollectionView *view,
                                                                      const kit::IndexPath &indexPath)
{
    // A cell that is not dequeued or not a TLHoldFoundCell is made fresh.
    auto *cell = qobject_cast<TLHoldFoundCell *>(view->dequeueReusableCell(TLHoldFoundCell::kReuseIdentifier));
    if (!cell)
        cell = new TLHoldFoundCell;
    if (indexPath.item() >= 0 && indexPath.item() < m_hotWords.size())
        cell->titleLabel->setText(m_hotWords.at(indexPath.item()));
    return cell;
}

void TLNormalTableViewViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    chooseHotWord(indexPath.item());
}

kit::EdgeInsets TLNormalTableViewViewController::insetForSection(kit::CollectionView *, kit::FlowLayout *, int)
{
    // The same 0.031-of-width inset as buildHotWords sets on the layout; a 375-wide screen gives
    // 11.625.
    const double inset = 0.031 * screenWidth();
    return {inset, inset, inset, inset};
}
