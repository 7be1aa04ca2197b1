/*
 * Shows items by category: a vertical selection list of the 21 names in itemCategory() beside a
 * table, with up and down arrows that move the selection by one. A choice in the list reaches
 * setCurrentSelectedCatogory, which reloads the table and asks for a page when nothing is held for
 * that category. Requests go through TLNetworkTool, and replies land in takeReply, which appends
 * items to m_dataDic and moves the page on. m_state is kept index for index with itemCategory()
 * and holds each category's page, more-to-come flag, in-flight flag and a generation counter that
 * lets a reload discard answers still on their way. Showing the last row asks for the next page,
 * and tapping a row pushes a SynthesisContentController for the item's id.
 */
#include "article/SynthesisTableController.h"

#include "article/NXVerticalSelectionList.h"
#include "article/SynthesisContentController.h"
#include "article/SynthesisTableViewCell.h"
#include "common/ConsoleLog.h"
#include "common/Palette.h"
#include "common/ServerSettings.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"
#include "screen/TLFailureNote.h"

#include <QJsonArray>

namespace {
const QString kCellId = QStringLiteral("SynthesisTableViewCell");
constexpr double kArrowHeight = 30;

double selectorWidth()
{
    return kit::Device::isPad() ? 120 : 76;
}
}  // namespace

SynthesisTableController::SynthesisTableController(QObject *parent) : TLBasicViewController(parent)
{
    initialize();
}

void SynthesisTableController::initialize()
{
    m_dataDic.clear();
    // One state per category, so an index from itemCategory().indexOf() can be used on m_state
    // directly. Each starts at page 0, with no next page, nothing loading and generation 0.
    m_state = QList<CategoryState>(itemCategory().size());
}

const QStringList &SynthesisTableController::itemCategory()
{
    static const QStringList categories{"武器", "工具", "建筑", "消耗", "灯", "材料", "饰品",
                                        "家具", "时装", "弹药", "投掷", "特殊", "雕像", "一星",
                                        "魔法", "钩子", "动物", "机关", "旗帜", "染料", "钓鱼"};
    return categories;
}

double SynthesisTableController::rowHeight()
{
    return kit::Device::isPad() ? 70 : 56;
}

int SynthesisTableController::currentPageOf(const QString &category) const
{
    const int index = int(itemCategory().indexOf(category));
    // A name not in itemCategory() reads as page 0 instead of indexing out of range; hasNextOf and
    // isLoading answer false for it in the same way.
    return index < 0 ? 0 : m_state.at(index).page;
}

bool SynthesisTableController::hasNextOf(const QString &category) const
{
    const int index = int(itemCategory().indexOf(category));
    return index >= 0 && m_state.at(index).hasNext;
}

bool SynthesisTableController::isLoading(const QString &category) const
{
    const int index = int(itemCategory().indexOf(category));
    return index >= 0 && m_state.at(index).loading;
}

void SynthesisTableController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    view()->setContentsImage(QPixmap());
    view()->setBackgroundColor(Palette::pageBackground());

    // The controller is the list's data source and delegate. The list takes its count and titles
    // from numberOfItemsInSelectionList and selectionListTitleForItem, and reports choices to
    // selectionListDidSelectButton.
    verticalSelector = new NXVerticalSelectionList(view());
    verticalSelector->setDataSource(this);
    verticalSelector->setDelegate(this);
    verticalSelector->setSelectionIndicatorColor(Palette::gold());
    verticalSelector->setTitleColor(Qt::white, kit::Button::Selected);

    auto makeArrow = [this](const QString &glyph, int tag) {
        auto *arrow = new kit::Button(view());
        arrow->setTitle(glyph);
        arrow->setTitleColor(Palette::faintText());
        arrow->setTitleColor(Palette::gold(), kit::Button::Highlighted);
        arrow->setFont(kit::Font::system(16));
        arrow->setTag(tag);
        // The arrow passes itself so changeSelectedCategory can read its tag, either
        // kPreviousCategoryTag or kNextCategoryTag.
        connect(arrow, &kit::Button::tapped, this, [this, arrow] { changeSelectedCategory(arrow); });
        return arrow;
    };
    previousButton = makeArrow(QStringLiteral("▲"), kPreviousCategoryTag);
    nextButton = makeArrow(QStringLiteral("▼"), kNextCategoryTag);

    tableView = new kit::TableView(QRectF(), kit::TableView::Style::Plain, view());
    tableView->setBackgroundColor(Qt::white);
    tableView->setSeparatorColor(Qt::transparent);
    tableView->setSeparatorInset(0);
    tableView->setTableFooterView(new kit::View(QRectF()));
    // dequeueReusableCell(kCellId) falls back on this factory, and cellForRow's static_cast to
    // SynthesisTableViewCell depends on it.
    tableView->registerCell(kCellId, [] { return new SynthesisTableViewCell; });
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    // No request here: the selection list's first layout selects "武器".
    viewDidLayoutSubviews();
}

void SynthesisTableController::viewDidLayoutSubviews()
{
    // tableView is the last view made in viewDidLoad, so once it exists both arrows and the
    // selector exist too; a layout pass before that does nothing.
    if (!tableView)
        return;
    const QRectF b = view()->bounds();
    const double listWidth = selectorWidth();
    // Example on a phone (list width 76) with bounds 375×600: previous arrow 0,0,76,30; selector
    // 0,30,76,540; next arrow 0,570,76,30; table 76,0,299,600. qMax keeps sizes at zero or more in
    // a view shorter than 60 or narrower than the list.
    previousButton->setFrame({0, 0, listWidth, kArrowHeight});
    verticalSelector->setFrame({0, kArrowHeight, listWidth, qMax(0.0, b.height() - 2 * kArrowHeight)});
    nextButton->setFrame({0, b.height() - kArrowHeight, listWidth, kArrowHeight});
    tableView->setFrame({listWidth, 0, qMax(0.0, b.width() - listWidth), b.height()});
}

void SynthesisTableController::setCurrentSelectedCatogory(const QString &category)
{
    // Choosing the category already shown neither reloads the table nor sends a request.
    if (category == m_currentSelectedCatogory)
        return;
    m_currentSelectedCatogory = category;
    // Hides a failure note left over from the category shown before.
    TLFailureNote::hideOver(tableView);
    // The rows of the category shown before must not stay under the new one.
    if (tableView)
        tableView->reloadData();
    // A category with items already loaded is shown from m_dataDic without a request. An empty
    // one, never loaded or failed, asks again with reload, so any answer still on its way for it
    // is dropped.
    if (m_dataDic.value(category).isEmpty())
        requestDataWithCategoryName(category, true);
}

void SynthesisTableController::requestDataWithCategoryName(const QString &category, bool reload)
{
    const int index = int(itemCategory().indexOf(category));
    // Empty or unknown names are ignored, so m_state is only indexed in range.
    if (category.isEmpty() || index < 0)
        return;
    CategoryState &state = m_state[index];
    if (reload) {
        m_dataDic.remove(category);
        // The new generation makes the callbacks of any earlier request fail their check. Clearing
        // loading lets this request go out now instead of being blocked by the one it replaces.
        ++state.generation;
        state.loading = false;
        if (tableView && category == m_currentSelectedCatogory)
            tableView->reloadData();
    }
    // One page of a category on its way at a time.
    if (state.loading)
        return;
    // Set before the call and cleared in a callback only when the generation still matches.
    state.loading = true;
    const int generation = state.generation;
    if (category == m_currentSelectedCatogory)
        TLFailureNote::hideOver(tableView);
    // The category name goes as "class", together with that category's own page and kPageSize (10)
    // items per page.
    const QVariantMap params{{QStringLiteral("g"), QStringLiteral("terraria")},
                             {QStringLiteral("m"), QStringLiteral("api")},
                             {QStringLiteral("a"), QStringLiteral("equip")},
                             {QStringLiteral("class"), category},
                             {QStringLiteral("page"), QString::number(state.page)},
                             {QStringLiteral("pageSize"), QString::number(kPageSize)}};
    // The callbacks capture the category's index, not a reference into m_state, and read m_state
    // again when they run.
    TLNetworkTool::shareTool().requestSingleDataWithDictionary(
        params, QStringLiteral("http://%1/").arg(ServerSettings::itemDbHost()), QStringLiteral("index.php"),
        [this, index, generation](const QJsonObject &reply, int next) {
            // A stale answer leaves loading alone, because the newer request owns that flag.
            if (m_state.at(index).generation != generation)
                return;
            m_state[index].loading = false;
            takeReply(index, reply, next);
        },
        [this, index, generation, category](const TLNetError &) {
            if (m_state.at(index).generation != generation)
                return;
            m_state[index].loading = false;
            // The note appears only for the category on screen, and only when it has no rows; a
            // failed later page keeps the rows already shown.
            if (category == m_currentSelectedCatogory && m_dataDic.value(category).isEmpty())
                TLFailureNote::showOver(tableView);
        },
        this);
}

void SynthesisTableController::takeReply(int index, const QJsonObject &reply, int next)
{
    CategoryState &state = m_state[index];
    // hasNext takes the new value even when the reply has no data array.
    state.hasNext = next != 0;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // A reply without a "data" array changes neither the items nor the page.
    if (!data.isArray())
        return;
    const QString category = itemCategory().at(index);
    QList<QJsonObject> &items = m_dataDic[category];
    // Entries that are not objects are skipped, so a page may add fewer rows than kPageSize.
    for (const QJsonValue &v : data.toArray()) {
        if (v.isObject())
            items.append(v.toObject());
    }
    // A delivered page moves the category on, whatever non-zero "next" says.
    if (next != 0)
        ++state.page;
    // A page for a category not on screen is only stored; it appears when that category is chosen.
    if (tableView && category == m_currentSelectedCatogory)
        tableView->reloadData();
}

void SynthesisTableController::changeSelectedCategory(kit::Button *sender)
{
    if (sender)
        changeSelectedCategoryByTag(sender->tag());
}

void SynthesisTableController::changeSelectedCategoryByTag(int tag)
{
    if (!verticalSelector)
        return;
    // "Previous" does nothing at index 0, and "next" does nothing at the last index (20).
    const int index = verticalSelector->selectedButtonIndex();
    if (tag == kPreviousCategoryTag && index >= 1)
        verticalSelector->setSelectedButtonIndex(index - 1);
    else if (tag == kNextCategoryTag && index < itemCategory().size() - 1)
        verticalSelector->setSelectedButtonIndex(index + 1);
}

int SynthesisTableController::numberOfRows(kit::TableView *, int)
{
    return int(shownItems().size());
}

double SynthesisTableController::heightForRow(kit::TableView *, const kit::IndexPath &)
{
    return rowHeight();
}

kit::TableViewCell *SynthesisTableController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    // The cast is sound only because kCellId is registered with a SynthesisTableViewCell factory
    // in viewDidLoad.
    auto *cell = static_cast<SynthesisTableViewCell *>(table->dequeueReusableCell(kCellId));
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    const QList<QJsonObject> items = shownItems();
    // A row outside the current items gets a blank cell instead of reading past the list.
    if (indexPath.row < 0 || indexPath.row >= items.size())
        return cell;
    const QJsonObject &item = items.at(indexPath.row);
    cell->setItemIconUrl(TLReplyValue::text(item.value(QStringLiteral("icon"))));
    cell->setItemName(TLReplyValue::text(item.value(QStringLiteral("name"))));
    cell->setItemQuality(TLReplyValue::text(item.value(QStringLiteral("quality"))));
    return cell;
}

void SynthesisTableController::willDisplayCell(kit::TableView *, kit::TableViewCell *,
                                               const kit::IndexPath &indexPath)
{
    // Example: with 10 rows loaded and "next" non-zero, showing row 9 asks for page 1. Without
    // reload, the loading flag keeps repeated displays of that row from sending duplicate
    // requests.
    if (indexPath.row == shownItems().size() - 1 && hasNextOf(m_currentSelectedCatogory))
        requestDataWithCategoryName(m_currentSelectedCatogory, false);
}

void SynthesisTableController::didSelectRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    const QList<QJsonObject> items = shownItems();
    // An unknown row, or a controller not inside a navigation controller, ignores the tap.
    if (indexPath.row < 0 || indexPath.row >= items.size() || !navigationController())
        return;
    const QString itemId = TLReplyValue::id(items.at(indexPath.row).value(QStringLiteral("id")));
    auto *detail = new SynthesisContentController;
    detail->setItemID(itemId);
    detail->setTitle(QStringLiteral("正文"));
    ConsoleLog::write(lcArticle(), itemId);
    navigationController()->push(detail, true);
}

int SynthesisTableController::numberOfItemsInSelectionList(NXVerticalSelectionList *)
{
    return int(itemCategory().size());
}

QString SynthesisTableController::selectionListTitleForItem(NXVerticalSelectionList *, int index)
{
    return itemCategory().value(index);
}

void SynthesisTableController::selectionListDidSelectButton(NXVerticalSelectionList *, int index)
{
    // Indexes outside itemCategory() coming from the list are ignored.
    if (index >= 0 && index < itemCategory().size())
        setCurrentSelectedCatogory(itemCategory().at(index));
}
