// Which grid sections an item's detail shows, from a small private database.
#include "core/Device.h"
#include "equipment/TLEquipDetailViewController.h"
#include "equipment/TLEquipUpCell.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"
#include "support/GameDbFixture.h"

namespace {

// Item 3 is built from items 1 and 2, and item 4 is built from 3 and from 99, an id with no row.
const char *kItems = R"SQL(
CREATE TABLE tp_wzry_tblequipment (id INTEGER, name TEXT, icon_ossdata TEXT, gold TEXT, descs TEXT,
  base_equip TEXT, skip_equip TEXT, equip_type TEXT);
INSERT INTO tp_wzry_tblequipment VALUES (1, '铁剑', 'e/1.png', '250', 'a', '', '3', '1');
INSERT INTO tp_wzry_tblequipment VALUES (2, '匕首', 'e/2.png', '290', 'b', '', '3,4', '1');
INSERT INTO tp_wzry_tblequipment VALUES (3, '吸血之镰', 'e/3.png', '410', 'c', '1,2', '4', '1');
INSERT INTO tp_wzry_tblequipment VALUES (4, '无尽战刃', 'e/4.png', '2140', 'd', '3,99', '', '1');
)SQL";

// base and skip hold comma-separated ids; titles and ids give the expected sections in order.
struct SectionCase {
    const char *what;
    QString base;
    QString skip;
    QStringList titles;
    QList<QList<qint32>> ids;
};

TEST(EquipDetailSections, EachRelationCase)
{
    ResourceFolder folder;
    folder.writeDatabase(QStringLiteral("wzry.db"), kItems);
    // The titles keep their three leading spaces.
    const QString base = QStringLiteral("   基础装备");
    const QString up = QStringLiteral("   升级装备");
    // Unknown ids are dropped, a list made only of unknown ids gives no section, the build-from
    // section comes before upgrades, and list order is kept, so "4,1,3" stays 4, 1, 3.
    const QList<SectionCase> cases = {
        {"neither list", "", "", {}, {}},
        {"upgrades only", "", "3,4", {up}, {{3, 4}}},
        {"built from only", "1,2", "", {base}, {{1, 2}}},
        {"both, build-from first", "1,2", "4", {base, up}, {{1, 2}, {4}}},
        {"unknown ids left out", "3,99", "", {base}, {{3}}},
        {"only unknown ids: no section", "98,99", "97", {}, {}},
        {"list order kept", "", "4,1,3", {up}, {{4, 1, 3}}},
    };
    for (const SectionCase &c : cases) {
        SCOPED_TRACE(c.what);
        TLEquipment item;
        item.base_equip = c.base;
        item.skip_equip = c.skip;
        const auto sections = TLEquipDetailViewController::gridSections(item);
        ASSERT_EQ(sections.size(), c.titles.size());
        for (int s = 0; s < sections.size(); ++s) {
            EXPECT_EQ(sections[s].title, c.titles[s]);
            QList<qint32> ids;
            for (const TLEquipment &e : sections[s].items)
                ids.append(e.Id);
            EXPECT_EQ(ids, c.ids[s]);
        }
    }
}

TEST(EquipDetailSections, GridRowHeightGrowsByALinePerFourItems)
{
    struct Case {
        const char *device;
        int items;
        double widths;  // the height as a fraction of the screen width
    };
    // On a phone one row of up to four items is 0.32 of the width, and each further row adds 0.25:
    // 5 items give 0.57 and 9 give 0.82. A tablet starts at 0.30 and adds 0.23. Zero items still
    // take one row.
    const Case cases[] = {
        {"iphone6", 1, 0.32}, {"iphone6", 4, 0.32}, {"iphone6", 5, 0.57}, {"iphone6", 9, 0.82},
        {"ipad", 4, 0.30},    {"ipad", 5, 0.53},    {"iphone5", 8, 0.57}, {"iphone6plus", 0, 0.32},
    };
    for (const Case &c : cases) {
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.items));
        // The tolerance absorbs rounding in the product of fraction and width.
        EXPECT_NEAR(TLEquipUpCell::rowHeight(c.items), c.widths * kit::Device::screenWidth(), 1e-9);
    }
}

TEST(EquipDetailSections, GridCellTagsAndFramesPerItem)
{
    kit::testing::DeviceScope device(QStringLiteral("iphone6"));
    QList<TLEquipment> items(6);
    for (int i = 0; i < items.size(); ++i)
        items[i].name = QStringLiteral("item %1").arg(i);
    TLEquipUpCell cell(QStringLiteral("TLEquipUpCell"), items);
    // The width the iphone6 profile is expected to give.
    const double W = 375;
    QWidget *sixth = kit::viewWithTag(&cell, 6);
    ASSERT_NE(sixth, nullptr);
    // The sixth button (tag 6) is item 5, in column 1 of row 1 with four per row: x = 0.05W +
    // 0.25W, y = 0.06W + 0.25W, and each side is 0.15W.
    EXPECT_EQ(kit::frameOf(sixth), QRectF(0.05 * W + 0.25 * W, 0.06 * W + 0.25 * W, 0.15 * W, 0.15 * W));
    // Label tags start at 100, so item 5's label has tag 105 and reads "item 5".
    QWidget *label = kit::viewWithTag(&cell, 105);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(kit::testing::textOf(label), QStringLiteral("item 5"));
    // Six items make only six buttons, so there is no tag 7.
    EXPECT_EQ(kit::viewWithTag(&cell, 7), nullptr);
    // equipBtn and equipLabel hold the last button and label made.
    EXPECT_EQ(cell.equipBtn->tag(), 6);
    EXPECT_EQ(cell.equipLabel->tag(), 105);

    // With no items no button is made and equipBtn stays null.
    TLEquipUpCell empty(QStringLiteral("TLEquipUpCell"), {});
    EXPECT_EQ(empty.equipBtn, nullptr);
}

}  // namespace
