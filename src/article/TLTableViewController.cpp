/*
 * Shows a paged list of articles for m_requestID, fetched in one of three request kinds and drawn
 * with one of four cell kinds chosen by m_tableCellType. Each request carries a ticket from
 * m_paging; a reply or error only counts while its ticket is still current, and pages are appended
 * to m_rows. Loading starts in viewDidLoad with a reload, and later pages are asked for as the
 * last row is displayed. Choosing a row pushes its content screen; touching the search bar or the
 * search button pushes the search screen.
 */
#include "article/TLTableViewController.h"

#include "article/PaddingImageLabelTableCell.h"
#include "article/PaddingLabelTableCell.h"
#include "article/TLArticleRowFill.h"
#include "article/TLContentViewController.h"
#include "article/TLNoPicPadTableViewCell.h"
#include "article/TLNoPicTableCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLPadTableViewCell.h"
#include "article/TLTableViewCell.h"
#include "article/TLTableViewCellBase.h"
#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "net/TLNetworkTool.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLFailureNote.h"

TLTableViewController::TLTableViewController(QObject *parent) : TLBasicViewController(parent) {}

bool TLTableViewController::acceptsReply(int requestKind, int count)
{
    // Only the paged-by-type kind treats an empty reply as rejected, which paging records as not
    // accepted; the other kinds accept any reply, even an empty one.
    return requestKind == PagedByTypeID ? count > 0 : true;
}

QString TLTableViewController::cellIdentifier(int cellKind)
{
    // An unknown kind gets an empty identifier, matching registerCells, which then registers
    // nothing.
    switch (cellKind) {
    case PictureCell:
        return TLTableViewCell::kReuseIdentifier;
    case NoPictureCell:
        return TLNoPicTableCell::kReuseIdentifier;
    case InsetPictureCell:
        return PaddingImageLabelTableCell::kReuseIdentifier;
    case InsetNoPictureCell:
        return PaddingLabelTableCell::kReuseIdentifier;
    default:
        return {};
    }
}

double TLTableViewController::rowHeight(int cellKind)
{
    const bool pad = kit::Device::isPad();
    // large is true only on a tablet that passes the device check, so it is always false on the
    // phone.
    const bool large = pad && kit::Device::current().is(1024, 1366);
    switch (cellKind) {
    case PictureCell:
        // Scales the base picture height: if the base were 100, rows would be 180 on the large
        // tablet, 150 on another tablet and 100 on the phone.
        return TLGlobal::getPublicImageCellHeight() * (pad ? (large ? 1.8 : 1.5) : 1.0);
    case NoPictureCell:
        return TLGlobal::getPublicTableViewHeight() * (pad ? (large ? 2.0 : 1.8) : 1.2);
    case InsetPictureCell:
    case InsetNoPictureCell:
        // Both inset kinds share one height: the base text height plus 70 on the tablet or plus 16
        // on the phone.
        return TLGlobal::getPublicTableViewHeight() + (pad ? 70 : 16);
    default:
        return 0;
    }
}

void TLTableViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    m_panel = new kit::View(view());
    m_panel->setBackgroundColor(Palette::listPanel());
    m_panel->show();

    // The right button pushes the search screen, like touching the search bar.
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { search(); },
                                                BarTitle{QStringLiteral("搜索")});

    m_tableView = TLMakeArticleTable(view(), this, this);
    registerCells();
    // Lays out once here, since the table has just been made and the first layout pass may not
    // have run yet.
    viewDidLayoutSubviews();

    // The table stays hidden until the first reply arrives; a failed first request shows the
    // failure note over it instead.
    m_tableView->hide();
    // m_requestID must be set before the view loads, as this first reload is the only load started
    // here.
    loadDataWithID(m_requestID, true);
}

void TLTableViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    if (!m_panel || !m_tableView)
        return;
    TLLayoutArticleList(m_panel, m_tableView, view()->bounds(), kit::Device::isPad() ? 8 : 14);
}

namespace {
// A capture-free function template, so both branches of the pad conditional below have the same
// function pointer type.
template <typename Cell>
kit::TableViewCell *makeCell()
{
    return new Cell;
}
}  // namespace

void TLTableViewController::registerCells()
{
    // The tablet variants register under the phone cell's identifier.
    const bool pad = kit::Device::isPad();
    kit::TableView::CellFactory factory;
    // The tablet gets its own classes only for the two plain kinds; the inset kinds use one class
    // on both devices.
    switch (m_tableCellType) {
    case PictureCell:
        factory = pad ? makeCell<TLPadTableViewCell> : makeCell<TLTableViewCell>;
        break;
    case NoPictureCell:
        factory = pad ? makeCell<TLNoPicPadTableViewCell> : makeCell<TLNoPicTableCell>;
        break;
    case InsetPictureCell:
        factory = makeCell<PaddingImageLabelTableCell>;
        break;
    case InsetNoPictureCell:
        factory = makeCell<PaddingLabelTableCell>;
        break;
    default:
        return;
    }
    m_tableView->registerCell(cellIdentifier(m_tableCellType), factory);
}

void TLTableViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    if (m_tableView)
        m_tableView->reloadData();
    // Editing this bar never takes text here: its first edit pushes the search screen.
    auto *bar = new kit::SearchBar(QRectF(0, 0, kit::Device::screenWidth() - 80, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, [this] { search(); });
    navigationItem()->setTitleView(bar);
    m_searchBar = bar;
}

void TLTableViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLTableViewController::loadDataWithID(const QString &id, bool reload)
{
    if (reload) {
        // Rows are dropped and the table redrawn before the request, so old rows are gone while
        // the new first page loads.
        m_rows.clear();
        if (m_tableView)
            m_tableView->reloadData();
        send(m_paging.reload(), id);
    } else if (!m_rows.isEmpty()) {
        send(m_paging.nextPage(int(m_rows.size()) - 1, int(m_rows.size())), id);
    }
}

void TLTableViewController::send(const TLArticlePaging::Ticket &ticket, const QString &id)
{
    // An invalid ticket sends nothing and leaves the list as it is.
    if (!ticket.valid())
        return;
    // The QPointer drops replies that arrive after the screen is destroyed, and isCurrent drops
    // those of a superseded ticket.
    QPointer<TLTableViewController> self(this);
    const int kind = m_pageRequestIDType;
    auto complete = [self, ticket, kind](const QList<TLKorvashItem> &items, int next) {
        if (!self || !self->m_paging.isCurrent(ticket))
            return;
        // Paging is told whether the reply was accepted, and the next page, even when the items
        // are then thrown away.
        const bool accepted = acceptsReply(kind, int(items.size()));
        self->m_paging.reply(ticket, accepted, next);
        // The table is shown even for a rejected reply, ending the hidden state of the first load.
        if (self->m_tableView)
            self->m_tableView->show();
        if (!accepted)
            return;
        self->m_rows.append(items);
        if (!self->m_rows.isEmpty() && self->m_tableView)
            self->m_tableView->reloadData();
    };
    auto error = [self, ticket](const TLNetError &) {
        if (!self || !self->m_paging.isCurrent(ticket))
            return;
        self->m_paging.fail(ticket);
        // The failure note is shown only when there is nothing to show; a failed later page keeps
        // the rows on screen without it.
        if (self->m_rows.isEmpty())
            TLFailureNote::showOver(self->m_tableView);
    };
    // Any failure note from an earlier request is cleared before each new one.
    TLFailureNote::hideOver(m_tableView);
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    switch (kind) {
    case ByArcenumID:
        tool.requestPageDataWithArcenumID(id, ticket.page, complete, error, this);
        break;
    case CarouselByTypeID:
        tool.requestCircleScrollWithTypeID(id, ticket.page, complete, error, this);
        break;
    case PagedByTypeID:
        // Only the paged kind passes a page size, here 10 items.
        tool.requestSizePageDataWithTypeID(id, 10, ticket.page, complete, error, this);
        break;
    default:
        // An unknown kind asks nothing; it must not hold the list as busy.
        m_paging.fail(ticket);
        break;
    }
}

void TLTableViewController::search()
{
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    // Title and type ID are set before the push, as the search screen picks its mode from them
    // when it loads.
    auto *screen = new TLNormalTableViewViewController;
    screen->setPageTitle(QStringLiteral("搜索"));
    screen->setRequestTypeID(QStringLiteral("31323"));
    nav->push(screen, false);
}

void TLTableViewController::backClick()
{
    if (kit::NavigationController *nav = navigationController())
        nav->pop(true);
}

int TLTableViewController::numberOfRows(kit::TableView *, int)
{
    return int(m_rows.size());
}

double TLTableViewController::heightForRow(kit::TableView *, const kit::IndexPath &)
{
    // Every row has the height of the one cell kind in use.
    return rowHeight(m_tableCellType);
}

kit::TableViewCell *TLTableViewController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    kit::TableViewCell *cell = TLDequeueArticleCell(table, cellIdentifier(m_tableCellType));
    // A row outside m_rows gets the cell back unfilled but still clipped.
    if (indexPath.row >= 0 && indexPath.row < m_rows.size())
        fillCell(cell, m_rows.at(indexPath.row));
    cell->setClipsToBounds(true);
    return cell;
}

void TLTableViewController::fillCell(kit::TableViewCell *cell, const TLKorvashItem &item) const
{
    // Generic lambda, because both picture cell classes have the same member names but no common
    // type here.
    const auto fillPicture = [&](auto *c) {
        TLFillArticleRow(c->thumbImage, c->longTitle, c->updateTime, item.litpic, item.title, item.pubdate);
        // Video lists show the badge; this code never hides it.
        if (m_isVideoType)
            c->setIfShowVideoIcon(true);
    };
    const auto fillText = [&](kit::Label *title, kit::Label *date, kit::Label *summary) {
        TLFillArticleRow(nullptr, title, date, {}, item.title, item.pubdate);
        title->setTextColor(TLColorFromHex(QStringLiteral("#004A65")));
        date->setTextColor(TLColorFromHex(QStringLiteral("#3D839C")));
        // A missing summary shows as nothing, not as a null marker.
        summary->setText(item.arcdescription.isNull() ? QString() : item.arcdescription);
    };
    // qobject_cast tries the types in turn; the base class comes first and covers both the phone
    // and tablet picture cells.
    if (auto *c = qobject_cast<TLTableViewCellBase *>(cell))
        fillPicture(c);
    else if (auto *c = qobject_cast<PaddingImageLabelTableCell *>(cell))
        fillPicture(c);
    else if (auto *c = qobject_cast<TLNoPicTableCell *>(cell))
        fillText(c->titleLabel, c->updateTime, c->jianjieLabel);
    else if (auto *c = qobject_cast<TLNoPicPadTableViewCell *>(cell))
        fillText(c->titlesLabel, c->timeLabel, c->jianjieLabel);
    else if (auto *c = qobject_cast<PaddingLabelTableCell *>(cell))
        TLFillArticleRow(nullptr, c->titleLabel, c->updateTime, {}, item.title, item.pubdate);
}

void TLTableViewController::willDisplayCell(kit::TableView *, kit::TableViewCell *cell,
                                            const kit::IndexPath &indexPath)
{
    cell->update();
    const int count = int(m_rows.size());
    // Showing the last row asks for the next page while paging reports a next page other than 0.
    if (indexPath.row == count - 1 && m_paging.next() != 0)
        send(m_paging.nextPage(indexPath.row, count), m_requestID);
}

void TLTableViewController::didSelectRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    // An index outside the rows, or a screen without a navigation controller, does nothing.
    if (indexPath.row < 0 || indexPath.row >= m_rows.size())
        return;
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    nav->push(TLContentViewController::withItem(m_rows.at(indexPath.row)), true);
}
