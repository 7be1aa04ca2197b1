// The equipment pages and the item detail on screen, with the shipped data:
// the grid, the page's search text and the shipped build trees; following a
// tree both ways and reused grid rows run on a small tree of their own.
#include "common/TLScreenSize.h"
#include "equipment/TLEquipDetailViewController.h"
#include "equipment/TLEquipHeadView.h"
#include "equipment/TLEquipListCell.h"
#include "equipment/TLEquipListViewController.h"
#include "equipment/TLHeroStoryCell.h"
#include "gamedb/TLHeroOperation.h"
#include "hero/TLSearchViewController.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "support/ScreenStage.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

using kit::IndexPath;
using kit::testing::findByText;
using kit::testing::tap;

namespace {

// Returns the first row for the id, or a default TLEquipment when the lookup finds none.
TLEquipment item(qint32 id)
{
    const QList<TLEquipment> rows = TLHeroOperation::selectWZRYTableViewWithequipID(id);
    return rows.isEmpty() ? TLEquipment{} : rows.first();
}

// Equipment type "1" is the attack list.
TLEquipListViewController *attackPage()
{
    auto *page = new TLEquipListViewController;
    page->setTitleName(QStringLiteral("攻击"));
    page->setEquipType(QStringLiteral("1"));
    return page;
}

// The app's resources with a small build tree as the game database:
// 铁剑 upgrades into 吸血之镰, which upgrades into 陨星, 名刀·司命 and 宗师之力.
class ItemTreeResources {
public:
    // Links every shipped resource except wzry.db into a temporary folder, writes a new five-item
    // wzry.db there, and points the resource lookup at that folder.
    ItemTreeResources()
    {
        const QDir shipped(kit::Resources::dir());
        for (const QFileInfo &entry : shipped.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            // Skipping wzry.db leaves its name free for the database created below.
            if (entry.fileName() != QLatin1String("wzry.db"))
                QFile::link(entry.absoluteFilePath(), m_dir.filePath(entry.fileName()));
        }
        sqlite3 *db = nullptr;
        // gtest ASSERT macros cannot be used in a constructor, so failures here are only recorded.
        EXPECT_EQ(sqlite3_open(m_dir.filePath(QStringLiteral("wzry.db")).toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, R"sql(
CREATE TABLE tp_wzry_tblequipment (id INTEGER PRIMARY KEY, name TEXT, icon_ossdata TEXT, gold TEXT, descs TEXT,
  base_equip TEXT, skip_equip TEXT, equip_type TEXT);
INSERT INTO tp_wzry_tblequipment VALUES (1111, '铁剑', 'uploads/wzry/equip/1111.png', '250', '+20物理攻击', '',
  '1114', '1');
INSERT INTO tp_wzry_tblequipment VALUES (1114, '吸血之镰', 'uploads/wzry/equip/1114.png', '410', '+10物理攻击', '1111',
  '1124,1127,1134', '1');
INSERT INTO tp_wzry_tblequipment VALUES (1124, '陨星', 'uploads/wzry/equip/1124.png', '1080', '+45物理攻击', '1114', '',
  '1');
INSERT INTO tp_wzry_tblequipment VALUES (1127, '名刀·司命', 'uploads/wzry/equip/1127.png', '1900', '+60物理攻击',
  '1114', '', '1');
INSERT INTO tp_wzry_tblequipment VALUES (1134, '宗师之力', 'uploads/wzry/equip/1134.png', '2100', '+80物理攻击',
  '1114', '', '1');
)sql",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // The folder is switched only after the database is closed.
        kit::Resources::setDir(m_dir.path());
    }
    // The setting is cleared in the destructor body, before m_dir and its temporary folder are
    // destroyed.
    ~ItemTreeResources() { kit::Resources::setDir(QString()); }
    // Copies are deleted so that only one object ever clears the setting.
    ItemTreeResources(const ItemTreeResources &) = delete;
    ItemTreeResources &operator=(const ItemTreeResources &) = delete;

private:
    QTemporaryDir m_dir;
};

QString headerText(kit::TableView *table, int section)
{
    return kit::testing::textOf(table->headerView(section));
}

TEST(EquipmentScreens, ListPageShowsItsKindAndOpensTheTappedItem)
{
    ScreenStage stage;
    auto *page = attackPage();
    stage.show(page);
    EXPECT_EQ(page->titleName(), QStringLiteral("攻击"));
    const QList<TLEquipment> expected = TLHeroOperation::selectWZRYTableViewWithequiptype(QStringLiteral("1"));
    ASSERT_FALSE(expected.isEmpty());
    // The grid holds exactly the rows of type "1".
    ASSERT_EQ(page->collectionView()->numberOfItems(0), expected.size());
    auto *cell = qobject_cast<TLEquipListCell *>(page->collectionView()->cellForItem(IndexPath::forItem(1, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nameLabel->text(), expected[1].name);
    EXPECT_EQ(cell->goldLabel->text(), expected[1].gold);
    EXPECT_FALSE(cell->goldImage->image().isNull());

    tap(cell);
    auto *detail = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->equipment().Id, expected[1].Id);
    EXPECT_EQ(detail->headView()->nameLabel->text(), expected[1].name);
    EXPECT_EQ(detail->title(), QString());
}

TEST(EquipmentScreens, FollowsTheBuildTreeUpAndDown)
{
    ItemTreeResources tree;
    ScreenStage stage;
    stage.show(attackPage());
    // openEquipment pushes the detail on top of the given controller.
    TLEquipListViewController::openEquipment(stage.top(), item(1111));  // 铁剑: upgrades only
    auto *sword = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(sword, nullptr);
    kit::TableView *table = sword->tableView();
    // 铁剑 has a description section and one upgrade grid.
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(headerText(table, 0), QStringLiteral("   描述"));
    EXPECT_EQ(headerText(table, 1), QStringLiteral("   升级装备"));
    auto *story = qobject_cast<TLHeroStoryCell *>(table->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->textlabel->text(), item(1111).descs);

    // Up: the first upgrade, 吸血之镰, is built from 铁剑 and upgrades further.
    auto *grid = qobject_cast<TLEquipUpCell *>(table->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(grid, nullptr);
    // A grid row's tag is 123456 plus its section, here section 1.
    EXPECT_EQ(grid->tag(), 123457);
    // Item buttons are tagged from 1, so this taps the first upgrade, 吸血之镰.
    tap(kit::viewWithTag(grid, 1));
    auto *scythe = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(scythe, sword);
    EXPECT_EQ(scythe->equipment().Id, 1114);
    ASSERT_EQ(scythe->tableView()->numberOfSections(), 3);
    EXPECT_EQ(headerText(scythe->tableView(), 1), QStringLiteral("   基础装备"));
    EXPECT_EQ(headerText(scythe->tableView(), 2), QStringLiteral("   升级装备"));

    // Down again through its build-from grid, then back through the stack.
    auto *from = qobject_cast<TLEquipUpCell *>(scythe->tableView()->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(from, nullptr);
    tap(kit::viewWithTag(from, 1));
    EXPECT_EQ(stage.topAs<TLEquipDetailViewController>()->equipment().Id, 1111);
    // The stack grows rather than reusing controllers: the list, 铁剑, 吸血之镰, then 铁剑 again.
    EXPECT_EQ(stage.nav->viewControllers().size(), 4);
    stage.nav->pop(false);
    kit::testing::flush();
    EXPECT_EQ(stage.top(), scythe);
    auto *upgrades = qobject_cast<TLEquipUpCell *>(scythe->tableView()->cellForRow(IndexPath::forRow(0, 2)));
    ASSERT_NE(upgrades, nullptr);
    // Section 2 gives tag 123458, and button 2 is the second upgrade, 1127.
    EXPECT_EQ(upgrades->tag(), 123458);
    tap(kit::viewWithTag(upgrades, 2));
    EXPECT_EQ(stage.topAs<TLEquipDetailViewController>()->equipment().Id, 1127);
}

TEST(EquipmentScreens, ShippedTreeOfShadowAxe)
{
    ScreenStage stage(QStringLiteral("iphone6"));
    stage.show(attackPage());
    // No ItemTreeResources here, so this reads the shipped database.
    TLEquipListViewController::openEquipment(stage.top(), item(1137));  // 暗影战斧: built from 日冕 and 陨星
    auto *axe = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(axe, nullptr);
    ASSERT_EQ(axe->tableView()->numberOfSections(), 2) << "the game's recipes upgrade it into nothing";
    EXPECT_EQ(headerText(axe->tableView(), 1), QStringLiteral("   基础装备"));
    auto *parts = qobject_cast<TLEquipUpCell *>(axe->tableView()->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(parts, nullptr);
    // Name labels are tagged from 100, so 100 and 101 are the first two parts.
    EXPECT_EQ(qobject_cast<kit::Label *>(kit::viewWithTag(parts, 100))->text(), QStringLiteral("日冕"));
    EXPECT_EQ(qobject_cast<kit::Label *>(kit::viewWithTag(parts, 101))->text(), QStringLiteral("陨星"));
    stage.shot(QStringLiteral("Equipment"), QStringLiteral("shadow-axe"));

    // 日冕 is built from 迅捷长矛 and upgrades into 暗影战斧 among others.
    tap(kit::viewWithTag(parts, 1));
    auto *corona = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(corona, axe);
    ASSERT_EQ(corona->tableView()->numberOfSections(), 3);
    EXPECT_EQ(headerText(corona->tableView(), 1), QStringLiteral("   基础装备"));
    EXPECT_EQ(headerText(corona->tableView(), 2), QStringLiteral("   升级装备"));
    auto *upgrades = qobject_cast<TLEquipUpCell *>(corona->tableView()->cellForRow(IndexPath::forRow(0, 2)));
    ASSERT_NE(upgrades, nullptr);
    EXPECT_NE(kit::testing::findByText(upgrades, QStringLiteral("暗影战斧")), nullptr);
    stage.shot(QStringLiteral("Equipment"), QStringLiteral("corona"));
}

TEST(EquipmentScreens, ReusedGridRowsKeepTheirOwnSection)
{
    ItemTreeResources tree;
    ScreenStage stage(QStringLiteral("iphone5"));
    stage.show(attackPage());
    TLEquipListViewController::openEquipment(stage.top(), item(1114));  // built from 1111, upgrades 1124,1127,1134
    auto *detail = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(detail, nullptr);
    kit::TableView *table = detail->tableView();
    // Scrolling the grids out of view and back three times makes the table reuse their rows.
    for (int pass = 0; pass < 3; ++pass) {
        table->scrollToRow(IndexPath::forRow(0, 2), kit::TableView::ScrollPosition::Bottom, false);
        kit::testing::flush();
        table->scrollToRow(IndexPath::forRow(0, 0), kit::TableView::ScrollPosition::Top, false);
        kit::testing::flush();
    }
    for (int section : {1, 2}) {
        table->scrollToRow(IndexPath::forRow(0, section), kit::TableView::ScrollPosition::Top, false);
        kit::testing::flush();
        auto *grid = qobject_cast<TLEquipUpCell *>(table->cellForRow(IndexPath::forRow(0, section)));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->tag(), 123456 + section);
        // Section 1 holds only 1111; section 2 holds the three upgrades, starting with 1124.
        EXPECT_EQ(grid->dataArray().size(), section == 1 ? 1 : 3);
        EXPECT_EQ(grid->dataArray().first().Id, section == 1 ? 1111 : 1124);
    }
}

TEST(EquipmentScreens, PageSearchTextOpensTheEquipmentSearchUnlessEmpty)
{
    ScreenStage stage;
    auto *page = attackPage();
    stage.show(page);
    EXPECT_TRUE(page->takesSearchBarText());
    // Empty text leaves the page on top, while non-empty text pushes an equipment search carrying
    // that text.
    page->searchBarText(QString());
    kit::testing::flush();
    EXPECT_EQ(stage.top(), page);
    page->searchBarText(QStringLiteral("剑"));
    kit::testing::flush();
    auto *search = stage.topAs<TLSearchViewController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->searchStr(), QStringLiteral("剑"));
    EXPECT_EQ(search->searchType(), TLSearchViewController::Equipment);
}

// Every item's name and price show whole in the detail header and in the
// list grid, on the smallest phone, a middle one and the largest tablet.
TEST(EquipmentScreens, NamesAndPricesShowWholeOnEveryProfile)
{
    for (const char *device : {"iphone4", "iphone5", "iphone6", "ipadpro"}) {
        SCOPED_TRACE(device);
        ScreenStage stage(QString::fromLatin1(device));
        const double W = TLScreenSize::width();
        for (const char *kind : {"1", "2", "3", "4", "5"}) {
            for (const TLEquipment &e : TLHeroOperation::selectWZRYTableViewWithequiptype(QString::fromLatin1(kind))) {
                SCOPED_TRACE(e.name.toStdString());
                // The host is W wide and 0.307W tall; the head sits at 0.05W and is 0.44W by 0.2W.
                kit::View host(QRectF(0, 0, W, 0.307 * W));
                auto *head = new TLEquipHeadView(QRectF(0, 0.05 * W, 0.44 * W, 0.2 * W), e, &host);
                // An empty list from cutText means no text in the host is cut short.
                EXPECT_EQ(kit::testing::cutText(&host), QStringList());
                for (kit::Label *label : {head->nameLabel, head->goldLabel})
                    EXPECT_TRUE(QRectF(head->rect()).contains(label->frame())) << label->text().toStdString();
            }
            auto *page = new TLEquipListViewController;
            page->setEquipType(QString::fromLatin1(kind));
            stage.show(page);
            kit::CollectionView *grid = page->collectionView();
            // Checks the top and then the bottom of the grid; the offset is clamped at 0 when the
            // content is shorter than the grid.
            for (double y : {0.0, grid->contentSize().height()}) {
                grid->setContentOffset({0, qMax(0.0, y - grid->height())});
                kit::testing::flush();
                EXPECT_EQ(kit::testing::cutText(grid), QStringList()) << "kind " << kind;
            }
        }
    }
}

// Runs once for each device in kShotDevices.
class EquipmentShots : public ::testing::TestWithParam<const char *> {};

TEST_P(EquipmentShots, ListAndDetail)
{
    ScreenStage stage(QString::fromLatin1(GetParam()));
    stage.show(attackPage());
    stage.shot(QStringLiteral("Equipment"), QStringLiteral("list"));
    // Opens item 1115 from the shipped database.
    TLEquipListViewController::openEquipment(stage.top(), item(1115));
    kit::testing::flush();
    stage.shot(QStringLiteral("Equipment"), QStringLiteral("detail"));
}

INSTANTIATE_TEST_SUITE_P(Devices, EquipmentShots, ::testing::ValuesIn(kShotDevices));

}  // namespace
