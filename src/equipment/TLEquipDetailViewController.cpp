/*
 * Builds the equipment detail screen as a grouped table: section 0 holds the item's description
 * and each later section holds one grid of related items. setEquipment must be called before the
 * view loads, because viewDidLoad turns m_equipment into m_sections once and the data source
 * methods read only those two fields. Each grid cell is tagged kGridCellTagBase plus its section,
 * and each of its buttons kButtonTagBase plus the item's index, so cell() can turn the two tags
 * back into an item and push a fresh detail screen for it.
 */
#include "equipment/TLEquipDetailViewController.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "equipment/TLEquipHeadView.h"
#include "equipment/TLHeroStoryCell.h"
#include "gamedb/TLHeroOperation.h"
#include "gamedb/TLRowsForIds.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLSectionHeader.h"

namespace {
// Only the description font changes by device; the constructor copies the current device's entry
// into m_metrics.
const TLScreenSize::PerDevice<TLEquipDetailViewController::Metrics> kMetrics{
    .pad1366 = TLEquipDetailViewController::Metrics{.descriptionFont = 22},
    .pad = {.descriptionFont = 20},
    .phone568 = {.descriptionFont = 15},
    .phone667 = {.descriptionFont = 16},
    .phone736 = {.descriptionFont = 17},
    .phoneOther = {.descriptionFont = 15}};
}  // namespace

TLEquipDetailViewController::TLEquipDetailViewController(QObject *parent)
    : TLBasicViewController(parent), m_metrics(kMetrics.current())
{
}

// Each id is looked up through the hero operation's equipment-by-id query; TLRowsForIds decides
// how the string is split.
QList<TLEquipment> TLEquipDetailViewController::equipmentForIds(const QString &ids)
{
    return TLRowsForIds<TLEquipment>(ids, &TLHeroOperation::selectWZRYTableViewWithequipID);
}

QList<TLEquipDetailViewController::GridSection> TLEquipDetailViewController::gridSections(const TLEquipment &equipment)
{
    // Index i of this list becomes table section i + 1, because section 0 is the description.
    QList<GridSection> sections;
    const QList<TLEquipment> base = equipmentForIds(equipment.base_equip);
    if (!base.isEmpty())
        sections.append({QStringLiteral("   基础装备"), base});
    const QList<TLEquipment> upgrades = equipmentForIds(equipment.skip_equip);
    if (!upgrades.isEmpty())
        sections.append({QStringLiteral("   升级装备"), upgrades});
    return sections;
}

double TLEquipDetailViewController::descriptionHeight(const QString &text) const
{
    const QFont font = kit::Font::named(QStringLiteral("Heiti SC"), m_metrics.descriptionFont);
    // The 24 matches the two TLHeroStoryCell::kMargin margins of 12, so the text is measured at
    // the width the label wraps at.
    return kit::Font::textHeight(text, font, TLScreenSize::width() - 24);
}

void TLEquipDetailViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // Computed only here, so changing the equipment after the view has loaded does not refresh the
    // grids.
    m_sections = gridSections(m_equipment);
    CustomBarButtonItem::setRightItemhidden(navigationItem(), true);

    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    m_bgImage = new kit::ImageView(QRectF(0, 0, W, H), view());
    m_bgImage->setBackgroundColor(Palette::paleGray());
    // The dark band is 0.307 of the width high: 115.1 on a 375-wide screen.
    m_headImage = new kit::ImageView(QRectF(0, 0, W, 0.307 * W), view());
    m_headImage->setBackgroundColor(TLColorFromHex(QStringLiteral("#182A4E")));
    // The table starts under the band. For a 375 by 667 screen it is 667 - 115.1 - 64 = 487.9
    // high.
    m_tableView = new kit::TableView(QRectF(0, 0.307 * W, W, H - 0.307 * W - 64), kit::TableView::Style::Grouped,
                                     view());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The head view widens itself past the 0.44 * W it is given so that its labels fit.
    m_headView = new TLEquipHeadView(QRectF(0, 0.05 * W, 0.44 * W, 0.2 * W), m_equipment, view());
    // Only the description cell is registered; cellForRow makes the grid cells itself when none
    // can be reused.
    m_tableView->registerCell(QStringLiteral("TLHeroStoryCell"), [] { return new TLHeroStoryCell; });
}

void TLEquipDetailViewController::cell(TLEquipUpCell *cell, qint32 btnTag)
{
    // The tag is the base plus the section, so this gives the section's index in m_sections. Tag
    // 123458 (section 2) gives index 1.
    const int index = cell->tag() - kGridCellTagBase - 1;
    if (index < 0 || index >= m_sections.size())
        return;
    const QList<TLEquipment> &items = m_sections[index].items;
    // Button tags start at kButtonTagBase, so button tag 3 is item 2.
    const int item = btnTag - TLEquipUpCell::kButtonTagBase;
    // Tags that point outside the current lists, or a screen that is no longer on a navigation
    // stack, are ignored.
    if (item < 0 || item >= items.size() || !navigationController())
        return;
    // The new screen builds its own grids from the tapped item when its view loads.
    auto *detail = new TLEquipDetailViewController;
    detail->setEquipment(items[item]);
    navigationController()->push(detail, true);
}

int TLEquipDetailViewController::numberOfSections(kit::TableView *)
{
    // With no grid sections, only the description section remains.
    return 1 + int(m_sections.size());
}

int TLEquipDetailViewController::numberOfRows(kit::TableView *, int)
{
    // Each grid is a single cell that holds all of its section's items.
    return 1;
}

kit::TableViewCell *TLEquipDetailViewController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        // The static_cast relies on the registration made in viewDidLoad.
        auto *cell = static_cast<TLHeroStoryCell *>(table->dequeueReusableCell(QStringLiteral("TLHeroStoryCell")));
        cell->textlabel->setText(m_equipment.descs);
        cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
        return cell;
    }
    // Grid rows are reused per section only, so a row never shows another section's items.
    const QString identifier = QStringLiteral("TLEquipUpCell%1").arg(indexPath.section);
    auto *cell = qobject_cast<TLEquipUpCell *>(table->dequeueReusableCell(identifier));
    // A new grid cell copies its section's items when it is built. A reused one keeps the items it
    // was built with.
    if (!cell)
        cell = new TLEquipUpCell(identifier, m_sections[indexPath.section - 1].items);
    // The tag is set again on every use, because cell() reads the section back from it.
    cell->setTag(kGridCellTagBase + indexPath.section);
    cell->setDelegate(this);
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    return cell;
}

double TLEquipDetailViewController::heightForRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    // The 16 adds room around the measured text.
    if (indexPath.section == 0)
        return descriptionHeight(m_equipment.descs) + 16;
    // A section past the grid list gets no height.
    if (indexPath.section - 1 >= m_sections.size())
        return 0;
    // For example, five items take two lines of four.
    return TLEquipUpCell::rowHeight(int(m_sections[indexPath.section - 1].items.size()));
}

double TLEquipDetailViewController::heightForHeader(kit::TableView *, int)
{
    return 44;
}

QWidget *TLEquipDetailViewController::viewForHeader(kit::TableView *, int section)
{
    // QList::value returns an empty GridSection for an index out of range, so such a header has an
    // empty title.
    const QString title = section == 0 ? QStringLiteral("   描述") : m_sections.value(section - 1).title;
    return TLSectionHeader::make(title, TLScreenSize::byIdiom(22, 17));
}
