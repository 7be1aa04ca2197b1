/*
 * Serves one tab of a hero's detail page as a table. m_heroAttributeType decides which cells
 * viewDidLoad registers and which branch every data source and delegate method takes. Tabs 0 to 3
 * show fixed sections filled from the m_hero record, the local skill query and the equipment and
 * hero id lookups. Tab 4 lists guide articles that TLNetworkTool fetches page by page, with
 * m_paging deciding whether a request may go out and whether its reply still counts. Tags set in
 * cellForRow let the three cell delegate methods map a tapped button back to its row and item.
 */
#include "hero/TLHeroIntroduceViewController.h"

#include "article/TLArticleRowFill.h"
#include "article/TLContentViewController.h"
#include "article/TLNormalPadTableViewCell.h"
#include "article/TLNormalTableViewCell.h"
#include "common/TLColorFromHex.h"
#include "common/TLGlobal.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "equipment/TLEquipListViewController.h"
#include "equipment/TLHeroStoryCell.h"
#include "gamedb/TLHeroOperation.h"
#include "gamedb/TLNumberText.h"
#include "gamedb/TLPictureAddress.h"
#include "gamedb/TLRowsForIds.h"
#include "hero/TLBasicAttrCell.h"
#include "hero/TLHeroDetailViewController.h"
#include "hero/TLHeroVideoCell.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "net/TLNetworkTool.h"
#include "screen/TLSectionHeader.h"
#include "services/WebImage.h"

#include <cmath>
#include <QPointer>

// Type id passed with every guide request.
const QString TLHeroIntroduceViewController::kGuideTypeId = QStringLiteral("31329");

namespace {
// The video cell is never registered; introduceCell builds it on demand when nothing can be
// reused.
const QString kVideoCell = QStringLiteral("videoCell");
// The phone and pad guide cells share this one reuse id, so cellForRow dequeues by id and then
// casts to tell them apart.
const QString kGuideCell = QStringLiteral("TLNormalTableViewCell");
}  // namespace

TLHeroIntroduceViewController::TLHeroIntroduceViewController(QObject *parent)
    : TLBasicViewController(parent), m_metrics(TLHeroDetailMetrics::current())
{
}

// Indexed by tab number, so the inner list sizes (3, 1, 2, 3) are the section counts of tabs 0 to
// 3. Tab 4 has no entry.
QList<QStringList> TLHeroIntroduceViewController::sectionHeadTexts()
{
    return {
        {QStringLiteral("基本属性"), QStringLiteral("英雄视频"), QStringLiteral("英雄故事")},
        {QStringLiteral("技能描述")},
        {QStringLiteral("推荐装备"), QStringLiteral("推荐理由")},
        {QStringLiteral("使用技巧"), QStringLiteral("对抗技巧"), QStringLiteral("英雄对抗")},
    };
}

const QList<TLHeroType> &TLHeroIntroduceViewController::heroSkillArray()
{
    // The flag, rather than an emptiness check, marks the query as done, so a hero with no skills
    // is queried only once.
    if (!m_skillsMade) {
        m_heroSkillArray = TLHeroOperation::selectWZRYTableViewWithHero_ID(QString::number(m_hero.Id));
        m_skillsMade = true;
    }
    return m_heroSkillArray;
}

// Each call runs the lookups again. cellForRow and tjEquipmentCell both call it with the same
// row's ids, so a button index means the same item in both places.
QList<TLEquipment> TLHeroIntroduceViewController::equipmentForIds(const QString &ids)
{
    return TLRowsForIds<TLEquipment>(ids, &TLHeroOperation::selectWZRYTableViewWithequipID);
}

QList<TLHero> TLHeroIntroduceViewController::heroesForIds(const QString &ids)
{
    return TLRowsForIds<TLHero>(ids, &TLHeroOperation::SelectWZRYTableViewWithHeroId);
}

QString TLHeroIntroduceViewController::dateOf(const QString &pubdate)
{
    return TLCutDate(pubdate);
}

double TLHeroIntroduceViewController::plotCellHeightWithText(const QString &text) const
{
    const QFont font = kit::Font::named(QStringLiteral("Heiti SC"), m_metrics.measureFont);
    // The text wraps at the screen width minus 24, in the font size taken from m_metrics.
    return kit::Font::textHeight(text, font, TLScreenSize::width() - 24, kit::Font::UseLeading);
}

void TLHeroIntroduceViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // Three empty lists, one per partner or counter row, so cellForRow can store each row's heroes
    // by index and clickHeroCell can read them back.
    m_confrontHeroes = {{}, {}, {}};
    heroSkillArray();
    // Runs before the table exists; loadDataWithID skips the table reload while m_tableView is
    // null.
    if (m_heroAttributeType == Guides)
        loadDataWithID(QString(), true);

    const double W = TLScreenSize::width();
    m_bgImage = new kit::ImageView(QRectF(0, 0, W, TLScreenSize::height() - 64), view());
    m_bgImage->setBackgroundColor(Qt::white);
    m_tableView = new kit::TableView(view()->bounds(), kit::TableView::Style::Grouped, view());
    m_tableView->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    m_tableView->setBounces(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);

    // Registers only the cell types this tab dequeues. A tab that dequeued an unregistered id
    // would get no cell from the casts below.
    switch (m_heroAttributeType) {
    case Introduce:
        m_tableView->registerCell(QStringLiteral("TLHeroStoryCell"), [] { return new TLHeroStoryCell; });
        m_tableView->registerCell(QStringLiteral("TLBasicAttrCell"), [] { return new TLBasicAttrCell; });
        break;
    case Skills:
        m_tableView->registerCell(QStringLiteral("TLSkillDescCell"), [] { return new TLSkillDescCell; });
        break;
    case Equipment:
        m_tableView->registerCell(QStringLiteral("TLHeroStoryCell"), [] { return new TLHeroStoryCell; });
        m_tableView->registerCell(QStringLiteral("TLTJEquipmentCell"), [] { return new TLTJEquipmentCell; });
        break;
    case Tips:
        m_tableView->registerCell(QStringLiteral("TLHeroStoryCell"), [] { return new TLHeroStoryCell; });
        m_tableView->registerCell(QStringLiteral("TLHeroConfrontCell"), [] { return new TLHeroConfrontCell; });
        break;
    case Guides:
        if (kit::Device::isPad())
            m_tableView->registerCell(kGuideCell, [] { return new TLNormalPadTableViewCell; });
        else
            m_tableView->registerCell(kGuideCell, [] { return new TLNormalTableViewCell; });
        break;
    default:
        break;
    }
}

void TLHeroIntroduceViewController::viewDidLayoutSubviews()
{
    // Pinned to every edge of the page.
    if (m_tableView)
        m_tableView->setFrame(view()->bounds());
}

// A reload empties the list and redraws the table before asking m_paging for a fresh first page.
// Paging on passes the last row index and the row count. An invalid ticket means no request may go
// out now, so the call ends.
void TLHeroIntroduceViewController::loadDataWithID(const QString &, bool isReload)
{
    TLArticlePaging::Ticket ticket;
    if (isReload) {
        m_raidersArray.clear();
        if (m_tableView)
            m_tableView->reloadData();
        ticket = m_paging.reload();
    } else {
        ticket = m_paging.nextPage(int(m_raidersArray.size()) - 1, int(m_raidersArray.size()));
    }
    if (!ticket.valid())
        return;
    // The callbacks may arrive after this controller is gone. The QPointer turns them into no-ops
    // then.
    QPointer<TLHeroIntroduceViewController> guard(this);
    TLNetworkTool::shareTool().requestHeroRaidersDataWithTypeID(
        kGuideTypeId, m_hero.name, kGuidePageSize, ticket.page,
        [guard, ticket](const QList<TLKorvashItem> &items, int next) {
            // m_paging.reply rejects replies whose ticket is no longer current, so rows from a
            // superseded request are never appended.
            if (!guard || !guard->m_paging.reply(ticket, true, next))
                return;
            guard->m_raidersArray.append(items);
            if (!guard->m_raidersArray.isEmpty() && guard->m_tableView)
                guard->m_tableView->reloadData();
        },
        [guard, ticket](const TLNetError &) {
            // Lets m_paging release the ticket, so a later call can ask for the page again.
            if (guard)
                guard->m_paging.fail(ticket);
        },
        this);
}

// Rows 0, 1 and 2 map to the early, middle and late equipment lists. Any other row gets an empty
// id string.
QString TLHeroIntroduceViewController::equipIdsForRow(int row) const
{
    switch (row) {
    case 0:
        return m_hero.base_equip_list;
    case 1:
        return m_hero.middle_equip_list;
    case 2:
        return m_hero.later_euip_list;
    default:
        return {};
    }
}

// Rows 0, 1 and 2 map to the partner, counter and countered-by id lists, in the order of the
// Image1 to Image3 row icons.
QString TLHeroIntroduceViewController::heroIdsForRow(int row) const
{
    switch (row) {
    case 0:
        return m_hero.bestpartner;
    case 1:
        return m_hero.conterhero;
    case 2:
        return m_hero.beconteredhero;
    default:
        return {};
    }
}

int TLHeroIntroduceViewController::numberOfSections(kit::TableView *)
{
    if (m_heroAttributeType == Guides)
        return 1;
    // An unknown tab number falls outside the list, so value() gives an empty list and the table
    // has no sections.
    return int(sectionHeadTexts().value(int(m_heroAttributeType)).size());
}

int TLHeroIntroduceViewController::numberOfRows(kit::TableView *, int section)
{
    // Section 0 of Introduce holds the four attribute bars, section 0 of Equipment the three
    // equipment stages, and section 2 of Tips the three partner and counter rows.
    switch (m_heroAttributeType) {
    case Introduce:
        return section == 0 ? 4 : 1;
    case Skills:
        return 1;
    case Equipment:
        return section == 0 ? 3 : 1;
    case Tips:
        return section == 2 ? 3 : 1;
    case Guides:
        return int(m_raidersArray.size());
    default:
        return 0;
    }
}

kit::TableViewCell *TLHeroIntroduceViewController::storyCell(kit::TableView *table, const QString &text)
{
    auto *cell = static_cast<TLHeroStoryCell *>(table->dequeueReusableCell(QStringLiteral("TLHeroStoryCell")));
    cell->textlabel->setText(text);
    return cell;
}

// Section 0 shows one attribute bar per row, section 1 shows the video and section 2 shows the
// story text.
kit::TableViewCell *TLHeroIntroduceViewController::introduceCell(kit::TableView *table,
                                                                 const kit::IndexPath &indexPath)
{
    if (indexPath.section == 0) {
        static const QStringList heads = {QStringLiteral("   基本能力"), QStringLiteral("   攻击伤害"),
                                          QStringLiteral("   技能效果"), QStringLiteral("   上手难度")};
        static const QStringList colours = {QStringLiteral("#63C84B"), QStringLiteral("#DF5559"),
                                            QStringLiteral("#549EDE"), QStringLiteral("#9F56DE")};
        // The order matches heads and colours: row 2 shows skill_effect under the third heading in
        // the third colour.
        const QString values[] = {m_hero.life, m_hero.attack, m_hero.skill_effect, m_hero.hard_degree};
        auto *cell = static_cast<TLBasicAttrCell *>(table->dequeueReusableCell(QStringLiteral("TLBasicAttrCell")));
        cell->headLabel->setText(heads.value(indexPath.row));
        // qBound keeps the array index within 0 to 3 even for an unexpected row; heads.value and
        // colours.value give empty strings in that case.
        const QString &value = values[qBound(0, indexPath.row, 3)];
        // An empty value is passed as NaN rather than 0, so setValue receives a value different
        // from a real zero.
        cell->setValue(value.isEmpty() ? std::nan("") : TLNumberText::floatValue(value),
                       TLColorFromHex(colours.value(indexPath.row)));
        return cell;
    }
    if (indexPath.section == 1) {
        kit::TableViewCell *cell = table->dequeueReusableCell(kVideoCell);
        return cell ? cell : new TLHeroVideoCell(kVideoCell, m_hero);
    }
    return storyCell(table, m_hero.describes);
}

kit::TableViewCell *TLHeroIntroduceViewController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    kit::TableViewCell *result = nullptr;
    switch (m_heroAttributeType) {
    case Introduce:
        result = introduceCell(table, indexPath);
        break;
    case Skills: {
        auto *cell = static_cast<TLSkillDescCell *>(table->dequeueReusableCell(QStringLiteral("TLSkillDescCell")));
        cell->setDelegate(this);
        const QList<TLHeroType> &skills = heroSkillArray();
        const QList<kit::Button *> buttons = cell->skillButtons();
        for (int i = 0; i < buttons.size(); ++i) {
            // Cleared first so a reused button never shows the previous hero's icon while the new
            // one loads. Buttons beyond the skill count are hidden.
            buttons[i]->setBackgroundImage({});
            buttons[i]->setVisible(i < skills.size());
            if (i < skills.size())
                setBackgroundImageWithURL(buttons[i], TLPictureAddress::forPath(skills[i].icon_ossdata));
        }
        // The first skill is shown by default, and the cell() delegate replaces it on a tap. With
        // no skills, the labels keep whatever text the reused cell had.
        if (!skills.isEmpty()) {
            cell->skillNameLabel->setText(QStringLiteral("▎") + skills.first().name);
            cell->skillDescLabel->setText(skills.first().skill_desc);
        }
        result = cell;
        break;
    }
    case Equipment:
        if (indexPath.section == 0) {
            static const QStringList heads = {QStringLiteral("   初始装备"), QStringLiteral("   中期装备"),
                                              QStringLiteral("   后期装备")};
            auto *cell =
                static_cast<TLTJEquipmentCell *>(table->dequeueReusableCell(QStringLiteral("TLTJEquipmentCell")));
            cell->setDelegate(this);
            // The tag records the row so tjEquipmentCell can rebuild the same list. Row 2, for
            // example, gets tag 40002.
            cell->setTag(kEquipCellTagBase + indexPath.row);
            cell->headLabel->setText(heads.value(indexPath.row));
            const QList<TLEquipment> items = equipmentForIds(equipIdsForRow(indexPath.row));
            const QList<kit::Button *> buttons = cell->buttons();
            for (int i = 0; i < buttons.size(); ++i) {
                buttons[i]->setBackgroundImage({});
                if (i < items.size())
                    setBackgroundImageWithURL(buttons[i], TLPictureAddress::forPath(items[i].icon_ossdata));
            }
            result = cell;
        } else {
            result = storyCell(table, m_hero.suggest_reason);
        }
        break;
    case Tips:
        if (indexPath.section == 0) {
            result = storyCell(table, m_hero.use_tips);
        } else if (indexPath.section == 1) {
            result = storyCell(table, m_hero.against_tips);
        } else {
            auto *cell =
                static_cast<TLHeroConfrontCell *>(table->dequeueReusableCell(QStringLiteral("TLHeroConfrontCell")));
            cell->setDelegate(this);
            // Row 1 gets tag 101, which clickHeroCell turns back into row 1.
            cell->setTag(kHeroCellTagBase + indexPath.row);
            cell->headImage->setImage(kit::Resources::image(QStringLiteral("Image%1").arg(indexPath.row + 1)));
            const QList<TLHero> heroes = heroesForIds(heroIdsForRow(indexPath.row));
            const QList<kit::Button *> buttons = cell->buttons();
            for (int i = 0; i < buttons.size(); ++i) {
                buttons[i]->setBackgroundImage({});
                if (i < heroes.size())
                    setBackgroundImageWithURL(buttons[i], TLPictureAddress::forPath(heroes[i].icon_small_ossdata));
            }
            // Stores the heroes behind this row's buttons so a later tap opens the hero whose icon
            // was shown.
            if (indexPath.row >= 0 && indexPath.row < m_confrontHeroes.size())
                m_confrontHeroes[indexPath.row] = heroes;
            result = cell;
        }
        break;
    case Guides: {
        kit::TableViewCell *cell = table->dequeueReusableCell(kGuideCell);
        const TLKorvashItem &item = m_raidersArray.at(indexPath.row);
        // The dequeued cell is either the phone or the pad type, depending on what viewDidLoad
        // registered. Both are filled the same way.
        if (auto *phone = qobject_cast<TLNormalTableViewCell *>(cell))
            TLFillArticleRow(phone->thumbImage, phone->longTitle, phone->updateTime, item.litpic, item.title,
                             item.pubdate);
        else if (auto *pad = qobject_cast<TLNormalPadTableViewCell *>(cell))
            TLFillArticleRow(pad->thumbImage, pad->longTitle, pad->updateTime, item.litpic, item.title,
                             item.pubdate);
        result = cell;
        break;
    }
    default:
        break;
    }
    // No cell shows a selection highlight; guide rows react to taps only through didSelectRow.
    if (result)
        result->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    return result;
}

double TLHeroIntroduceViewController::heightForRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    const double W = TLScreenSize::width();
    switch (m_heroAttributeType) {
    case Introduce:
        if (indexPath.section == 0)
            return TLScreenSize::byIdiom(55, 44);
        if (indexPath.section == 1)
            return TLHeroVideoCell::rowHeight();
        return plotCellHeightWithText(m_hero.describes);
    case Skills: {
        // Tall enough for the longest skill, so any skill the user picks fits.
        double tallest = 0;
        for (const TLHeroType &skill : heroSkillArray())
            tallest = qMax(tallest, plotCellHeightWithText(skill.skill_desc) + plotCellHeightWithText(skill.name));
        return tallest + W * 0.3;
    }
    case Equipment:
        if (indexPath.section == 0)
            return W * TLScreenSize::byIdiom(0.13, 0.15);
        return plotCellHeightWithText(m_hero.suggest_reason) + 10;
    case Tips:
        if (indexPath.section == 0)
            return plotCellHeightWithText(m_hero.use_tips) + 10;
        if (indexPath.section == 1)
            return plotCellHeightWithText(m_hero.against_tips) + 10;
        return W * TLScreenSize::byIdiom(0.15, 0.2);
    case Guides: {
        const double row = TLGlobal::getPublicImageCellHeight();
        if (!kit::Device::isPad())
            return row;
        // Pads with a 1024 by 1366 screen get 1.8 times the base row height, and other pads get
        // 1.5 times.
        return row * (kit::Device::current().is(1024, 1366) ? 1.8 : 1.5);
    }
    default:
        return 0;
    }
}

double TLHeroIntroduceViewController::heightForHeader(kit::TableView *, int)
{
    // The guides list has no visible header; its header view is null and its height is 1, not 0.
    return m_heroAttributeType == Guides ? 1 : 44;
}

QWidget *TLHeroIntroduceViewController::viewForHeader(kit::TableView *, int section)
{
    if (m_heroAttributeType == Guides)
        return nullptr;
    const QString title = sectionHeadTexts().value(int(m_heroAttributeType)).value(section);
    // The leading spaces indent the title inside the header.
    return TLSectionHeader::make(QStringLiteral("    %1").arg(title), m_metrics.sectionFont);
}

void TLHeroIntroduceViewController::willDisplayCell(kit::TableView *, kit::TableViewCell *,
                                                    const kit::IndexPath &indexPath)
{
    // Reaching the last guide row asks for the next page while m_paging reports more. Repeated
    // displays of that row are turned away by loadDataWithID when no ticket is granted.
    if (m_heroAttributeType == Guides && indexPath.row == m_raidersArray.size() - 1 && m_paging.next() != 0)
        loadDataWithID(QString(), false);
}

void TLHeroIntroduceViewController::didSelectRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    // Only guide rows open anything, and only when the row is in range and a navigation controller
    // can take the push.
    if (m_heroAttributeType != Guides || indexPath.row < 0 || indexPath.row >= m_raidersArray.size() ||
        !navigationController())
        return;
    const TLKorvashItem &item = m_raidersArray.at(indexPath.row);
    auto *content = new TLContentViewController;
    content->m_aid = item.aid;
    content->m_time = item.pubdate;
    content->m_title = item.title;
    content->m_litpic = item.litpic;
    navigationController()->push(content, true);
}

void TLHeroIntroduceViewController::cell(TLSkillDescCell *cell, int btnTag)
{
    const QList<TLHeroType> &skills = heroSkillArray();
    // The button tag minus kSkillTagBase is the skill index; a tag of kSkillTagBase + 2 selects
    // the third skill.
    const int index = btnTag - TLSkillDescCell::kSkillTagBase;
    if (index < 0 || index >= skills.size())
        return;
    cell->skillNameLabel->setText(QStringLiteral("▎") + skills[index].name);
    cell->skillDescLabel->setText(skills[index].skill_desc);
    // The new description can change in length. The row height already fits the longest skill, so
    // only the cell's own layout is redone.
    cell->setNeedsLayout();
}

void TLHeroIntroduceViewController::tjEquipmentCell(TLTJEquipmentCell *cell, int btnTag)
{
    // Recovers the row from the cell tag and rebuilds that row's list exactly as cellForRow did,
    // so the button index picks the item whose icon was shown.
    const QList<TLEquipment> items = equipmentForIds(equipIdsForRow(cell->tag() - kEquipCellTagBase));
    const int index = btnTag - TLTJEquipmentCell::kEquipTagBase;
    if (index < 0 || index >= items.size())
        return;
    TLEquipListViewController::openEquipment(this, items[index]);
}

void TLHeroIntroduceViewController::clickHeroCell(TLHeroConfrontCell *cell, int btnTag)
{
    const int row = cell->tag() - kHeroCellTagBase;
    const int index = btnTag - TLHeroConfrontCell::kHeroTagBase;
    // Both the row and the button index are checked against the lists stored by cellForRow. A tap
    // on a row not yet drawn, or on a button with no hero, does nothing.
    if (row < 0 || row >= m_confrontHeroes.size() || index < 0 || index >= m_confrontHeroes[row].size())
        return;
    TLHeroDetailViewController::openHeroDetail(this, m_confrontHeroes[row][index]);
}
