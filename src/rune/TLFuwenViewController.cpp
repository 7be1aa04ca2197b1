/*
 * Builds and drives the rune simulator screen. viewDidLoad lays out three colour tabs and, under
 * them on the left, five level headers that work as an accordion around one rune table; on the
 * right it lays out a totals table and a clear button. The controller is data source and delegate
 * of both tables and tells them apart by pointer. The selected colour (m_selectedBtnTag) and level
 * (m_selectSection) pick which list of m_placements the rune table shows. Add or subtract taps
 * change counts in m_placements, and reloadBoth then refreshes the rune table, re-sizes the totals
 * table and reloads it.
 */
#include "rune/TLFuwenViewController.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/TableView.h"
#include "rune/TLFuwenTotals.h"
#include "rune/TLHejiCell.h"
#include "screen/CustomBarButtonItem.h"
#include "services/WebImage.h"

// m_placements starts from an empty TLFuwenGroups, and viewDidLoad clears it again before any
// table asks for rows.
TLFuwenViewController::TLFuwenViewController(QObject *parent)
    : TLBasicViewController(parent), m_placements(TLFuwenGroups{})
{
}

// A fraction of the screen width; times the width it gives the tab row height (kW in viewDidLoad),
// which is also the top offset of everything below the tabs.
double TLFuwenViewController::k() const
{
    return TLScreenSize::byIdiom(0.09, 0.114);
}

// Each level header is this tall. headView subtracts five of them from the left area to find the
// room left for the open list.
double TLFuwenViewController::headHeight() const
{
    return TLScreenSize::byIdiom(0.062, 0.082) * TLScreenSize::width();
}

// The left pane takes 0.603 of the width. The right column takes the other 0.397, less 1 point for
// the vertical divider.
double TLFuwenViewController::paneWidth() const
{
    return 0.603 * TLScreenSize::width();
}

// The left area below the tab row, less 65 points. For example, with width 375, height 667 and k()
// 0.09 this is 667 - 33.75 - 65 = 568.25.
double TLFuwenViewController::fuwenAreaHeight() const
{
    return TLScreenSize::height() - k() * TLScreenSize::width() - 65;
}

// The tallest the totals table may grow: below the tab row, less 64, less a 0.2·W band that holds
// the clean button (its top is at H - 0.15·W - 64), less 1. With W 375, H 667 and k 0.09 this
// gives 493.25.
double TLFuwenViewController::hejiMaxHeight() const
{
    const double W = TLScreenSize::width();
    return TLScreenSize::height() - k() * W - 64 - 0.2 * W - 1;
}

// Order matters here: both tables must exist with their cells registered before headView reloads
// the rune table. The totals table must exist before getHejiCellValuewithHejidataArray re-lays it,
// or relayHejiTable returns without laying anything out.
void TLFuwenViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("符文模拟"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());

    m_headName = {QStringLiteral("五级符文"), QStringLiteral("四级符文"), QStringLiteral("三级符文"),
                  QStringLiteral("二级符文"), QStringLiteral("一级符文")};
    // Starts from no placed runes, the first colour and the first level, matching the first tab
    // and first header opened below.
    m_placements.clearAll();
    m_selectedBtnTag = 0;
    m_selectSection = 0;

    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    const double kW = k() * W;
    const double y0 = kW + 1;
    const double tabFont = TLScreenSize::byIdiom(23, 17);

    m_bgImage = new kit::ImageView(QRectF(0, 0, W, H), view());
    m_bgImage->setBackgroundColor(Qt::white);

    // The right column's heading sits at the same height as the tab row.
    m_hejiLabel = new kit::Label(QStringLiteral("合计"), QRectF(paneWidth(), 0, 0.397 * W, kW), view());
    m_hejiLabel->setFont(kit::Font::system(tabFont));
    m_hejiLabel->setTextAlignment(kit::TextAlignment::Center);

    // This frame is only a start; headView replaces it as soon as the first level opens.
    m_fuwenTableView = new kit::TableView(QRectF(0, y0, paneWidth(), fuwenAreaHeight()), kit::TableView::Style::Plain,
                                          view());
    m_fuwenTableView->setDataSource(this);
    m_fuwenTableView->setDelegate(this);

    // Starts at the maximum height. relayHejiTable then shrinks it to fit its three rows.
    m_hejiTableView = new kit::TableView(QRectF(paneWidth() + 1, y0, 0.397 * W - 1, hejiMaxHeight()),
                                         kit::TableView::Style::Plain, view());
    m_hejiTableView->setBounces(false);
    m_hejiTableView->setDataSource(this);
    m_hejiTableView->setDelegate(this);
    // Registered before the first level opens, which fills the rune table at once.
    m_fuwenTableView->registerCell(QStringLiteral("TLFuwenCell"), [] { return new TLFuwenCell; });
    m_hejiTableView->registerCell(QStringLiteral("TLHejiCell"), [] { return new TLHejiCell; });

    // Sits in the lower right, from 0.653·W to 0.95·W.
    m_cleanBtn = new kit::Button(QRectF(0.653 * W, H - 0.15 * W - 64, 0.297 * W, 0.1 * W), view());
    m_cleanBtn->setBackgroundColor(TLColorFromHex(QStringLiteral("#40A2DC")));
    m_cleanBtn->setTitle(QStringLiteral("一件卸载"));
    m_cleanBtn->setTitleColor(Qt::white);
    m_cleanBtn->setFont(kit::Font::system(m_metrics.textFont));
    m_cleanBtn->setCornerRadius(5);
    m_cleanBtn->setClipsToBounds(true);
    connect(m_cleanBtn, &kit::Button::tapped, this, [this] { cleanBtnClick(); });

    const QStringList tabTitles = {QStringLiteral("蓝色"), QStringLiteral("绿色"), QStringLiteral("红色")};
    // The three tabs, each 0.201·W wide, span 0.603·W, exactly the left pane. Each tag is
    // kTabTagBase plus the colour index, and headerBtnClick subtracts the base to get the index
    // back.
    for (int i = 0; i < 3; ++i) {
        auto *tab = new kit::Button(QRectF(i * 0.201 * W, 0, 0.201 * W, kW), view());
        tab->setTag(kTabTagBase + i);
        tab->setTitle(tabTitles[i]);
        tab->setTitleColor(Qt::black);
        // The kit's own blue: a bar's tint before the app sets its own.
        tab->setTitleColor(kit::NavigationBarAppearance().tintColor, kit::Button::Selected);
        tab->setFont(kit::Font::system(tabFont));
        connect(tab, &kit::Button::tapped, this, [this, tab] { headerBtnClick(tab); });
        m_tabs.append(tab);
    }
    // The first tab is marked selected to match m_selectedBtnTag 0.
    m_tabs.first()->setSelected(true);

    // Each header's tag is kHeadTagBase plus its level index, which headView subtracts. These
    // stacked frames are temporary; headView moves every header.
    for (int j = 0; j < 5; ++j) {
        auto *head = new TLFuwenTableHeadView(QRectF(0, kW + j * headHeight(), paneWidth(), headHeight()),
                                              m_headName[j], view());
        head->setTag(kHeadTagBase + j);
        head->setDelegate(this);
        m_heads.append(head);
    }
    // Opens the first level. This sets the header and table frames and loads the rune table.
    headView(m_heads.first(), nullptr);

    // Two 1-point dividers: one across the full width under the tabs, and one down the view at the
    // pane edge.
    auto *across = new kit::View(QRectF(0, kW, W, 1), view());
    across->setBackgroundColor(Palette::paleGray());
    auto *down = new kit::View(QRectF(paneWidth(), 0, 1, H - 64), view());
    down->setBackgroundColor(Palette::paleGray());

    // Lays out the totals for the empty placements before the totals table's first load.
    getHejiCellValuewithHejidataArray();
    m_hejiTableView->reloadData();
}

// Switching colour reopens the first level of the new colour, so the shown list is never a level
// chosen under another colour.
void TLFuwenViewController::headerBtnClick(kit::Button *button)
{
    for (kit::Button *tab : m_tabs)
        tab->setSelected(false);
    button->setSelected(true);
    m_selectedBtnTag = button->tag() - kTabTagBase;
    m_selectSection = 0;
    headView(m_heads.first(), nullptr);
    m_fuwenTableView->reloadData();
}

// Accordion layout. It sums the open list's row heights with the same formula as heightForRow and
// caps the sum at the area left after five headers. Headers up to the open one stay above the
// table, and later ones move down by the table height T. Example with y0 35, header height 30, s 1
// and T 200: headers 0 and 1 sit at 35 and 65, the table at 95, and header 2 at 295, right at the
// table's bottom.
void TLFuwenViewController::headView(TLFuwenTableHeadView *head, kit::Button *)
{
    const int s = head->tag() - kHeadTagBase;
    m_selectSection = s;
    for (TLFuwenTableHeadView *h : m_heads)
        h->setOpen(h == head);

    double listHeight = 0;
    // The + 8 matches heightForRow's padding, so when uncapped the table frame equals its content
    // and does not scroll.
    for (const TLFuwen &rune : shownRunes())
        listHeight += plotCellHeightWithText(shownRowText(rune), m_fuwenTableView) + 8;

    const double hh = headHeight();
    const double limit = fuwenAreaHeight() - 5 * hh;
    // An empty list gives T = 0: the table collapses and the headers sit back to back.
    const double T = listHeight <= limit ? listHeight : limit;
    const double y0 = k() * TLScreenSize::width() + 1;
    for (int j = 0; j < m_heads.size(); ++j) {
        const double y = j <= s ? y0 + j * hh : y0 + j * hh + T;
        m_heads[j]->setFrame({0, y, paneWidth(), hh});
    }
    m_fuwenTableView->setFrame({0, y0 + (s + 1) * hh, paneWidth(), T});
    m_fuwenTableView->setScrollsToTop(true);
    m_fuwenTableView->reloadData();
}

// The cell's tag is its row, set in cellForRow. The button's tag chooses subtract or add, applied
// to the shown colour and level. Any other tag changes nothing, but both tables still reload.
void TLFuwenViewController::fuwenCell(TLFuwenCell *cell, kit::Button *button)
{
    const int row = cell->tag();
    if (button->tag() == TLFuwenCell::kSubTag)
        m_placements.subtract(m_selectedBtnTag, m_selectSection, row);
    else if (button->tag() == TLFuwenCell::kAddTag)
        m_placements.add(m_selectedBtnTag, m_selectSection, row);
    reloadBoth();
}

void TLFuwenViewController::cleanBtnClick()
{
    // Empties m_placements through clearAll, then refreshes both tables.
    m_placements.clearAll();
    reloadBoth();
}

void TLFuwenViewController::reloadBoth()
{
    m_fuwenTableView->reloadData();
    // The totals table is re-laid before its rows are asked again, not while the table tiles.
    getHejiCellValuewithHejidataArray();
    m_hejiTableView->reloadData();
}

// Both cellForRow and heightForRow index this same list, so their row numbers agree with
// numberOfRows.
const QList<TLFuwen> &TLFuwenViewController::shownRunes() const
{
    return m_placements.levelList(m_selectedBtnTag, m_selectSection);
}

QString TLFuwenViewController::iconAddress(const TLFuwen &rune)
{
    return QStringLiteral("%1%2%3.png").arg(TLPictureAddress::base(), QStringLiteral("/uploads/wzry/fw/"), rune.Id);
}

// Example: name "A" with common_attr "x/y" gives "A:\nx\ny".
QString TLFuwenViewController::rowText(const TLFuwen &rune)
{
    return QStringLiteral("%1:\n%2").arg(rune.name, rune.common_attr.split(QLatin1Char('/')).join(QLatin1Char('\n')));
}

// Wraps to the same width and font that plotCellHeightWithText measures the rune table with, so
// the measured height fits the drawn text.
QString TLFuwenViewController::shownRowText(const TLFuwen &rune) const
{
    return TLFuwenCell::breakBetweenWords(rowText(rune), measureFont(), paneWidth() - TLFuwenCell::textMargin());
}

QFont TLFuwenViewController::measureFont()
{
    return kit::Font::named(QStringLiteral("Heiti SC"), TLFuwenCell::detailFontSize());
}

// For the totals table the width is the table width less 16, matching TLHejiCell's 8-point inset
// on each side. For rune rows it is the pane width less the cell's text margin. Both use the same
// named font and size that the cells are measured with.
double TLFuwenViewController::plotCellHeightWithText(const QString &text, kit::TableView *table) const
{
    const double width = table == m_hejiTableView ? table->frame().width() - 16
                                                  : paneWidth() - TLFuwenCell::textMargin();
    return kit::Font::textHeight(text, measureFont(), width);
}

QList<QStringList> TLFuwenViewController::getHejiCellValuewithHejidataArray()
{
    const QList<QStringList> values = TLFuwenTotals::hejiCellValues(m_placements.data());
    relayHejiTable(values);
    return values;
}

// Returns early while the totals table does not exist yet. The height starts at 72 and adds the
// title and value heights of the three rows; value(i) gives an empty string for a missing index.
// The result is clamped to hejiMaxHeight, beyond which the table scrolls.
void TLFuwenViewController::relayHejiTable(const QList<QStringList> &values)
{
    if (!m_hejiTableView)
        return;
    double height = 72;
    for (int i = 0; i < 3; ++i) {
        height += plotCellHeightWithText(values[0].value(i), m_hejiTableView) +
                  plotCellHeightWithText(values[1].value(i), m_hejiTableView);
    }
    const double W = TLScreenSize::width();
    m_hejiTableView->setFrame(
        {paneWidth() + 1, k() * W + 1, 0.397 * W - 1, qMin(height, hejiMaxHeight())});
}

// The totals table has exactly three rows; the rune table has one row per rune of the shown list.
// The section argument is not used.
int TLFuwenViewController::numberOfRows(kit::TableView *table, int)
{
    if (table == m_hejiTableView)
        return 3;
    return int(shownRunes().size());
}

// Totals rows recompute all values on each call and then ask the cell to lay out again, since its
// label heights depend on the new text.
kit::TableViewCell *TLFuwenViewController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    if (table == m_hejiTableView) {
        auto *cell = static_cast<TLHejiCell *>(table->dequeueReusableCell(QStringLiteral("TLHejiCell")));
        const QList<QStringList> values = TLFuwenTotals::hejiCellValues(m_placements.data());
        cell->typeLabel->setText(values[0].value(indexPath.row));
        cell->contentLabel->setText(values[1].value(indexPath.row));
        cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
        cell->setNeedsLayout();
        return cell;
    }
    auto *cell = static_cast<TLFuwenCell *>(table->dequeueReusableCell(QStringLiteral("TLFuwenCell")));
    const TLFuwen &rune = shownRunes().at(indexPath.row);
    cell->setDelegate(this);
    cell->setTag(indexPath.row);
    cell->setBackgroundColor(Palette::sectionBackground());
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    setImageWithURL(cell->iconImage, iconAddress(rune));
    cell->detailLabel->setText(shownRowText(rune));
    // The count is text, and both "" and "0" mean not placed. For example, "2" shows the subtract
    // button and the label "2". Cells are reused, so visibility is set on every call.
    const bool placed = !rune.count.isEmpty() && rune.count != QLatin1String("0");
    cell->subBtn->setVisible(placed);
    cell->countLable->setVisible(placed);
    if (placed)
        cell->countLable->setText(rune.count);
    cell->addBtn->setVisible(true);
    return cell;
}

// A totals row is its title plus value height plus 16, the 8-point top inset TLHejiCell uses and 8
// below. A rune row is its wrapped text height plus 8. A row index outside the shown list gets
// height 0.
double TLFuwenViewController::heightForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    if (table == m_hejiTableView) {
        const QList<QStringList> values = TLFuwenTotals::hejiCellValues(m_placements.data());
        return plotCellHeightWithText(values[0].value(indexPath.row), table) +
               plotCellHeightWithText(values[1].value(indexPath.row), table) + 16;
    }
    if (indexPath.row < 0 || indexPath.row >= shownRunes().size())
        return 0;
    return plotCellHeightWithText(shownRowText(shownRunes().at(indexPath.row)), table) + 8;
}
