#include "gamedb/TLHeroOperation.h"
#include "support/GameDbFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Rows in an order that differs from the names' order, so the tests see that
// results keep SQLite's row order. The hero table lacks `nickname` on purpose.
const char *kFixture = R"sql(
CREATE TABLE tp_wzry_hero (id INTEGER PRIMARY KEY, name TEXT, icom_ossdata TEXT, icon_small_ossdata TEXT,
  icon_big_ossdata TEXT, herotype TEXT, life TEXT, attack REAL, skill_effect TEXT, hard_degree TEXT,
  describes TEXT, base_equip_list TEXT, middle_equip_list TEXT, later_euip_list TEXT, suggest_reason TEXT,
  use_tips TEXT, against_tips TEXT, videoimg_ossdata TEXT, video_ossdata TEXT, price_diamond TEXT,
  price_gold TEXT, price_countout TEXT, price_text TEXT, bestpartner TEXT, conterhero TEXT, beconteredhero TEXT);
INSERT INTO tp_wzry_hero (id, name, herotype, life, attack, price_text, icon_big_ossdata)
  VALUES (1, '亚瑟', '1', '6.5', 6.5, '', 'uploads/wzry/hero/1.jpg');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (2, '赵云', '1,4');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (3, '孙悟空', '4,1');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (4, '达摩', '1,3,4');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (5, '廉颇', '3');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (6, '蔡文姬', '7');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (7, '小乔', '2');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (8, '大乔', '7');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (9, '乔装者', '12');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (10, NULL, '1');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (11, 'Arthur', '5');
INSERT INTO tp_wzry_hero (id, name, herotype) VALUES (12, '50%_off', '5');

CREATE TABLE tp_wzry_heroskill (id INTEGER, name TEXT, hero_id TEXT, icon_ossdata TEXT, skill_desc TEXT);
INSERT INTO tp_wzry_heroskill VALUES (124, '三', '12', 's/124.png', 'third');
INSERT INTO tp_wzry_heroskill VALUES (121, '一', '12', 's/121.png', 'first');
INSERT INTO tp_wzry_heroskill VALUES (11, '其他', '1', 's/11.png', 'other hero');
INSERT INTO tp_wzry_heroskill VALUES (NULL, NULL, '12', NULL, '');

CREATE TABLE tp_wzry_herotype (id INTEGER PRIMARY KEY, name TEXT, type_ossdata TEXT);
INSERT INTO tp_wzry_herotype VALUES (1, '战士', 'uploads/wzry/herotype/1.png');
INSERT INTO tp_wzry_herotype VALUES (7, '辅助', 'uploads/wzry/herotype/7.png');

CREATE TABLE tp_wzry_tblequipment (id INTEGER PRIMARY KEY, name TEXT, icon_ossdata TEXT, gold TEXT, descs TEXT,
  base_equip TEXT, skip_equip TEXT, equip_type TEXT);
INSERT INTO tp_wzry_tblequipment VALUES (1115, '雷鸣刃', 'e/1115.png', '620', '+40物理攻击', '1111', '1119', '1');
INSERT INTO tp_wzry_tblequipment VALUES (1111, '铁剑', 'e/1111.png', '250', '+20物理攻击', '', '1115', '1');
INSERT INTO tp_wzry_tblequipment VALUES (1311, '红玛瑙', 'e/1311.png', '300', '+300最大生命', NULL, '', '3');
INSERT INTO tp_wzry_tblequipment VALUES (1119, '陨星', 'e/1119.png', '1000', NULL, '1115', '', '1');
)sql";

class HeroOperationTest : public ::testing::Test {
protected:
    void SetUp() override { folder.writeDatabase(QStringLiteral("wzry.db"), kFixture); }
    ResourceFolder folder;
};

template <typename Record>
QStringList names(const QList<Record> &records)
{
    QStringList out;
    for (const Record &r : records)
        out << (r.name.isNull() ? QStringLiteral("<null>") : r.name);
    return out;
}

TEST_F(HeroOperationTest, TypeListsEveryHeroWhoseCommaListHoldsTheId)
{
    // A type id is matched as a whole list member: first, middle or last,
    // never as part of a longer id ("12" is not type 1 or 2).
    const struct {
        const char *type;
        QStringList expected;
    } cases[] = {
        {"1", {"亚瑟", "赵云", "孙悟空", "达摩", "<null>"}},
        {"3", {"达摩", "廉颇"}},
        {"4", {"赵云", "孙悟空", "达摩"}},
        {"2", {"小乔"}},
        {"7", {"蔡文姬", "大乔"}},
        {"6", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(TLHeroOperation::SelectWZRYTableViewWithHerotype(QString::fromUtf8(c.type))), c.expected)
            << "type " << c.type;
}

TEST_F(HeroOperationTest, SearchMatchesNamesThatStartOrEndWithTheText)
{
    const struct {
        const char *text;
        QStringList heroes;
    } cases[] = {
        {"乔", {"小乔", "大乔", "乔装者"}},  // suffix twice, prefix once
        {"小", {"小乔"}},
        {"悟", {}},                          // only in the middle of 孙悟空
        {"arthur", {"Arthur"}},              // like ignores ASCII case
        {"亚瑟", {"亚瑟"}},
        // Wildcards in the text act as wildcards; the text is still a bound
        // value, so quotes cannot change the statement.
        {"_off", {"50%_off"}},
        {"' or '1'='1", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(TLHeroOperation::SelectWZRYTableViewWithsearchStr(QString::fromUtf8(c.text))), c.heroes)
            << "text " << c.text;

    // The empty text gives "%" twice: every hero with a name.
    EXPECT_EQ(TLHeroOperation::SelectWZRYTableViewWithsearchStr(QString()).size(), 11);
}

TEST_F(HeroOperationTest, EquipmentSearchUsesTheSameStartOrEndRule)
{
    EXPECT_EQ(names(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QStringLiteral("剑"))),
              QStringList({"铁剑"}));
    EXPECT_EQ(names(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QStringLiteral("红"))),
              QStringList({"红玛瑙"}));
    EXPECT_TRUE(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QStringLiteral("玛")).isEmpty());
}

TEST_F(HeroOperationTest, NullsStayUnsetAndNumbersReadAsText)
{
    const QList<TLHero> heroes = TLHeroOperation::SelectWZRYTableViewWithHeroId(1);
    ASSERT_EQ(heroes.size(), 1);
    const TLHero &h = heroes.first();
    EXPECT_EQ(h.Id, 1);
    EXPECT_EQ(h.life, QStringLiteral("6.5"));
    EXPECT_EQ(h.attack, QStringLiteral("6.5"));  // a REAL column reads as its text
    EXPECT_TRUE(h.price_text.isEmpty());
    EXPECT_FALSE(h.price_text.isNull());  // empty is not unset
    EXPECT_TRUE(h.describes.isNull());    // NULL
    EXPECT_TRUE(h.nickname.isNull());     // column missing from the table
    EXPECT_EQ(h.icon_big_ossdata, QStringLiteral("uploads/wzry/hero/1.jpg"));

    // A NULL id reads 0; the row is still returned, in SQLite's order.
    const QList<TLHeroType> skills = TLHeroOperation::selectWZRYTableViewWithHero_ID(QStringLiteral("12"));
    ASSERT_EQ(skills.size(), 3);
    EXPECT_EQ(skills[0].Id, 124);
    EXPECT_EQ(skills[1].Id, 121);
    EXPECT_EQ(skills[1].skill_desc, QStringLiteral("first"));
    EXPECT_EQ(skills[2].Id, 0);
    EXPECT_TRUE(skills[2].name.isNull());
    EXPECT_TRUE(skills[0].type_ossdata.isNull());  // a skill row has no badge
}

TEST_F(HeroOperationTest, LookupsByIdNameAndKind)
{
    EXPECT_TRUE(TLHeroOperation::SelectWZRYTableViewWithHeroId(99).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithHero_ID(QStringLiteral("1")).size() == 1);

    const QList<TLHeroType> types = TLHeroOperation::selectWZRYTableViewWithName(QStringLiteral("辅助"));
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types[0].Id, 7);
    EXPECT_EQ(types[0].type_ossdata, QStringLiteral("uploads/wzry/herotype/7.png"));
    EXPECT_TRUE(types[0].hero_id.isNull());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithName(QStringLiteral("坦克")).isEmpty());

    EXPECT_EQ(names(TLHeroOperation::selectWZRYTableViewWithequiptype(QStringLiteral("1"))),
              QStringList({"铁剑", "雷鸣刃", "陨星"}));
    const QList<TLEquipment> ruby = TLHeroOperation::selectWZRYTableViewWithequipID(1311);
    ASSERT_EQ(ruby.size(), 1);
    EXPECT_EQ(ruby[0].gold, QStringLiteral("300"));
    EXPECT_TRUE(ruby[0].base_equip.isNull());
    EXPECT_EQ(ruby[0].skip_equip, QStringLiteral(""));
    EXPECT_EQ(ruby[0].equip_type, QStringLiteral("3"));
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithequipID(0).isEmpty());
}

TEST_F(HeroOperationTest, EveryCallReadsTheFileAnew)
{
    EXPECT_EQ(TLHeroOperation::SelectWZRYTableViewWithHeroId(2).size(), 1);
    EXPECT_EQ(TLHeroOperation::SelectWZRYTableViewWithHeroId(2).size(), 1);
    // A file replaced on disk must be read afresh, not through a kept handle.
    folder.writeDatabase(QStringLiteral("wzry.db"),
                         "CREATE TABLE tp_wzry_hero (id INTEGER PRIMARY KEY, name TEXT, herotype TEXT);"
                         "INSERT INTO tp_wzry_hero VALUES (2, '新赵云', '1');");
    const QList<TLHero> after = TLHeroOperation::SelectWZRYTableViewWithHeroId(2);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].name, QStringLiteral("新赵云"));
    // Tables the new file lacks give empty lists.
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithequiptype(QStringLiteral("1")).isEmpty());
}

void expectAllEmpty()
{
    EXPECT_TRUE(TLHeroOperation::SelectWZRYTableViewWithHerotype(QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(TLHeroOperation::SelectWZRYTableViewWithsearchStr(QString()).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithHero_ID(QStringLiteral("12")).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithName(QStringLiteral("战士")).isEmpty());
    EXPECT_TRUE(TLHeroOperation::SelectWZRYTableViewWithHeroId(1).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithequiptype(QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QString()).isEmpty());
    EXPECT_TRUE(TLHeroOperation::selectWZRYTableViewWithequipID(1111).isEmpty());
}

TEST(HeroOperationWithoutData, MissingOrBrokenDatabaseGivesEmptyLists)
{
    ResourceFolder folder;
    {
        SCOPED_TRACE("no file");
        expectAllEmpty();
        // Nothing may be created in its place by a read.
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("wzry.db"))));
    }
    {
        SCOPED_TRACE("not a database");
        folder.writeFile(QStringLiteral("wzry.db"), "this is no sqlite file at all, just text\n");
        expectAllEmpty();
    }
    {
        SCOPED_TRACE("no tables");
        folder.writeDatabase(QStringLiteral("wzry.db"), "CREATE TABLE unrelated (x);");
        expectAllEmpty();
    }
}

// A damaged page in the middle of the hero table: the rows before it must not
// come back as if they were the whole list.
TEST(HeroOperationWithoutData, DamagedTableGivesNoPartialList)
{
    ResourceFolder folder;
    QString sql = QStringLiteral(
        "PRAGMA page_size=4096; BEGIN;"
        "CREATE TABLE tp_wzry_hero (id INTEGER PRIMARY KEY, name TEXT, herotype TEXT, describes TEXT);");
    for (int i = 1; i <= 300; ++i)
        sql += QStringLiteral("INSERT INTO tp_wzry_hero VALUES (%1, 'hero%1', '1', '%2');")
                   .arg(i)
                   .arg(QString(600, QLatin1Char('x')));
    sql += QStringLiteral("COMMIT;");
    folder.writeDatabase(QStringLiteral("wzry.db"), sql.toUtf8().constData());
    ASSERT_EQ(TLHeroOperation::SelectWZRYTableViewWithHerotype(QStringLiteral("1")).size(), 300);

    QFile file(folder.file(QStringLiteral("wzry.db")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 40 * 4096);
    file.seek(20 * 4096);
    file.write(QByteArray(4096, '\0'));
    file.close();

    EXPECT_TRUE(TLHeroOperation::SelectWZRYTableViewWithHerotype(QStringLiteral("1")).isEmpty());
    // Rows on sound pages are still found by a lookup that does not cross the damage.
    EXPECT_EQ(TLHeroOperation::SelectWZRYTableViewWithHeroId(1).size(), 1);
}

}  // namespace
