/*
 * Searches heroes or equipment through TLHeroOperation, choosing the list by m_searchType, first
 * with the preset m_searchStr when the view loads and then with the bar's text each time the
 * search key or the search item fires. viewDidLoad builds the backdrop, the grid, the search bar
 * as the title view and the no-result picture and label, then calls searchResult. searchResult
 * shows either the grid or the picture and label, depending on resultCount. The bar's right item
 * switches between cancel and search. The data-source and delegate methods read the same list that
 * m_searchType picks.
 */
#include "hero/TLSearchViewController.h"

#include "common/Palette.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "equipment/TLEquipListCell.h"
#include "equipment/TLEquipListViewController.h"
#include "gamedb/TLHeroOperation.h"
#include "hero/TLHeroDetailViewController.h"
#include "hero/TLHeroListCell.h"
#include "hero/TLHeroListViewController.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "screen/CustomBarButtonItem.h"

namespace {
const QString kPlaceholder = QStringLiteral("请输入搜索内容");

struct Metrics {
    double noResultFont;
};
const TLScreenSize::PerDevice<Metrics> kMetrics{.pad = {.noResultFont = 25},
                                                .phone568 = {.noResultFont = 18},
                                                .phone667 = {.noResultFont = 19},
                                                .phone736 = {.noResultFont = 20},
                                                .phoneOther = {.noResultFont = 18}};
}  // namespace

TLSearchViewController::TLSearchViewController(QObject *parent) : TLBasicViewController(parent) {}

QString TLSearchViewController::badgeTypeName(const QString &herotype)
{
    // Only the text before the first comma counts, trimmed: "3, 5" gives "3", and an empty string
    // gives an empty id.
    const QString first = herotype.section(QLatin1Char(','), 0, 0).trimmed();
    static const QHash<QString, QString> names = {
        {QStringLiteral("1"), QStringLiteral("战士")}, {QStringLiteral("2"), QStringLiteral("法师")},
        {QStringLiteral("3"), QStringLiteral("坦克")}, {QStringLiteral("4"), QStringLiteral("刺客")},
        {QStringLiteral("5"), QStringLiteral("射手")},
    };
    // Any id not in the table, the empty one included, gets the default name.
    return names.value(first, QStringLiteral("辅助"));
}

QString TLSearchViewController::noResultText(const QString &text)
{
    // The text goes in as typed, so an empty search shows empty quotes.
    return QStringLiteral("对不起，没有“%1”的搜索结果，请尝试搜索其他内容").arg(text);
}

int TLSearchViewController::resultCount() const
{
    // Any type other than Heroes counts the equipment list, even a value that runSearch ignores.
    return int(m_searchType == Heroes ? m_heroes.size() : m_equipment.size());
}

void TLSearchViewController::runSearch(const QString &text)
{
    // A type other than 0 or 1 leaves both lists as they were.
    if (m_searchType == Heroes)
        m_heroes = TLHeroOperation::SelectWZRYTableViewWithsearchStr(text);
    else if (m_searchType == Equipment)
        m_equipment = TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(text);
}

void TLSearchViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    // Covers the full width and the height less 64 points, the same height the equipment grid
    // gets.
    m_backdrop = new kit::View(QRectF(0, 0, W, H - 64), view());
    m_backdrop->setBackgroundColor(Qt::white);

    // Runs before the grid exists, so the lists are already filled when the grid gets its data
    // source.
    runSearch(m_searchStr);

    if (m_searchType == Equipment) {
        m_collectionView = TLEquipListViewController::makeGrid(QRectF(0, 0, W, H - 64), view());
    } else {
        m_collectionView = TLHeroListViewController::makeGrid(view());
        // Fits inside the page below the bar.
        m_collectionView->setFrame({8, 8, W - 16, H - 64 - 16});
    }
    // Both cell kinds are registered whatever the type, since cellForItem dequeues by identifier.
    m_collectionView->registerCell(QStringLiteral("TLHeroListCell"), [] { return new TLHeroListCell; });
    m_collectionView->registerCell(QStringLiteral("TLEquipListCell"), [] { return new TLEquipListCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);

    // Must come before searchResult, which reads the bar's text.
    getsearchBar();

    // The screen's centre: the view is not yet laid out while it loads.
    const QPointF centre(W / 2, H / 2);
    m_noResultImage = new kit::ImageView(view());
    m_noResultImage->setImage(kit::Resources::image(QStringLiteral("搜索无结果")));
    m_noResultImage->setContentMode(kit::ContentMode::AspectFit);
    // A square of 0.7 W centred 64 points above the screen's centre; for W 375 and H 667 that is x
    // 56.25, y 138.25, side 262.5.
    m_noResultImage->setFrame({centre.x() - W * 0.35, centre.y() - 64 - W * 0.35, W * 0.7, W * 0.7});

    m_noResultLabel = new kit::Label(view());
    m_noResultLabel->setNumberOfLines(0);
    m_noResultLabel->setTextAlignment(kit::TextAlignment::Center);
    m_noResultLabel->setTextColor(Palette::placeholderText());
    m_noResultLabel->setFont(kit::Font::system(kMetrics.current().noResultFont));
    // A square of 0.8 W whose top sits 0.2 W above the centre; for W 375 and H 667 that is x 37.5,
    // y 258.5, side 300.
    m_noResultLabel->setFrame({centre.x() - W * 0.4, centre.y() + W * 0.2 - W * 0.4, W * 0.8, W * 0.8});

    // Last, because it needs the grid, the bar, the picture and the label.
    searchResult();
}

void TLSearchViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    // The bar is null until viewDidLoad has run getsearchBar.
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLSearchViewController::showCancelItem()
{
    // Each call replaces the right item, so it can be called again after deleteClicked has swapped
    // in the search item.
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { deleteClicked(); },
                                                BarTitle{QStringLiteral("取消")});
}

void TLSearchViewController::getsearchBar()
{
    showCancelItem();
    m_searchBar = new kit::SearchBar(QRectF(0, 0, TLScreenSize::width() - 80, 40));
    m_searchBar->setText(m_searchStr);
    m_searchBar->setPlaceholder(kPlaceholder);
    connect(m_searchBar, &kit::SearchBar::textDidBeginEditing, this, [this] { searchBarTextDidBeginEditing(); });
    connect(m_searchBar, &kit::SearchBar::searchButtonClicked, this, [this] { searchBarSearchButtonClicked(); });
    navigationItem()->setTitleView(m_searchBar);
}

void TLSearchViewController::searchBarTextDidBeginEditing()
{
    // Puts the cancel item back in case deleteClicked has left the search item there.
    m_searchBar->setPlaceholder(QString());
    showCancelItem();
}

void TLSearchViewController::searchBarSearchButtonClicked()
{
    m_searchBar->resignFirstResponder();
    // Uses the bar's current text; m_searchStr keeps the text the page opened with.
    runSearch(m_searchBar->text());
    m_collectionView->reloadData();
    searchResult();
}

void TLSearchViewController::deleteClicked()
{
    m_searchBar->resignFirstResponder();
    // Clears only the bar; the shown results stay until the next search.
    m_searchBar->setText(QString());
    m_searchBar->setPlaceholder(kPlaceholder);
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { searchClicked(); },
                                                BarTitle{QStringLiteral("搜索")});
}

void TLSearchViewController::searchClicked()
{
    // The item runs the same search as the keyboard's search key.
    searchBarSearchButtonClicked();
}

void TLSearchViewController::searchResult()
{
    const bool empty = resultCount() == 0;
    m_noResultImage->setVisible(empty);
    m_noResultLabel->setVisible(empty);
    m_collectionView->setVisible(!empty);
    if (empty)
        m_noResultLabel->setText(noResultText(m_searchBar->text()));
}

int TLSearchViewController::numberOfItems(kit::CollectionView *, int)
{
    return resultCount();
}

kit::CollectionViewCell *TLSearchViewController::cellForItem(kit::CollectionView *view,
                                                             const kit::IndexPath &indexPath)
{
    if (m_searchType == Heroes) {
        auto *cell = static_cast<TLHeroListCell *>(view->dequeueReusableCell(QStringLiteral("TLHeroListCell")));
        const TLHero &hero = m_heroes.at(indexPath.item());
        // The first matching type row's type_ossdata becomes the badge, or empty when no row
        // matches.
        const QList<TLHeroType> types = TLHeroOperation::selectWZRYTableViewWithName(badgeTypeName(hero.herotype));
        cell->fill(hero, types.isEmpty() ? QString() : types.first().type_ossdata);
        return cell;
    }
    auto *cell = static_cast<TLEquipListCell *>(view->dequeueReusableCell(QStringLiteral("TLEquipListCell")));
    cell->fill(m_equipment.at(indexPath.item()));
    return cell;
}

void TLSearchViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    const int i = indexPath.item();
    // Indices outside the current list are ignored.
    if (m_searchType == Heroes && i >= 0 && i < m_heroes.size())
        TLHeroDetailViewController::openHeroDetail(this, m_heroes.at(i));
    else if (m_searchType == Equipment && i >= 0 && i < m_equipment.size())
        TLEquipListViewController::openEquipment(this, m_equipment.at(i));
}
