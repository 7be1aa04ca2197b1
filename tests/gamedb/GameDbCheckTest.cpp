// The data check (tools/gamedb-check) on small databases: a sound one passes,
// a bad one fails naming each hero and its fault.
#include "support/GameDbFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Hero rows give the eleven columns below; a hero is a warrior (type 1) rated
// 5 in every bar unless a case says otherwise.
const char *kSchema = R"sql(
CREATE TABLE tp_wzry_hero (id INTEGER PRIMARY KEY, name TEXT, base_equip_list TEXT, middle_equip_list TEXT,
  later_euip_list TEXT, suggest_reason TEXT, bestpartner TEXT, conterhero TEXT, beconteredhero TEXT, use_tips TEXT,
  against_tips TEXT, herotype TEXT DEFAULT '1', life TEXT DEFAULT '5', attack TEXT DEFAULT '5',
  skill_effect TEXT DEFAULT '5', hard_degree TEXT DEFAULT '5');
CREATE TABLE tp_wzry_heroskill (id INTEGER PRIMARY KEY, name TEXT, hero_id TEXT);
CREATE TABLE tp_wzry_tblequipment (id INTEGER PRIMARY KEY, name TEXT, equip_type TEXT, descs TEXT,
  base_equip TEXT DEFAULT '', skip_equip TEXT DEFAULT '');
INSERT INTO tp_wzry_tblequipment (id, name, equip_type, descs) VALUES (1, '匕首', '1', '+10%攻击速度'), (2, '闪电匕首', '1', '+35%攻击速度'),
  (3, '铁剑', '1', '+20物理攻击'), (4, '布甲', '3', '+90物理防御'), (5, '红玛瑙', '3', '+300最大生命'),
  (6, '神速之靴', '4', '+30移动速度'), (7, '破军', '1', '+180物理攻击'), (8, '咒术典籍', '2', '+40法术攻击'),
  (9, '学识宝石', '7', '+5%移动速度'), (10, '救赎之翼', '7', '+1200最大生命'),
  (11, '桂影', '1', '+15%攻击速度
+40法术攻击');
CREATE VIEW hero_rows AS SELECT id, name, base_equip_list, middle_equip_list, later_euip_list, suggest_reason,
  bestpartner, conterhero, beconteredhero, use_tips, against_tips FROM tp_wzry_hero;
CREATE TRIGGER hero_rows_insert INSTEAD OF INSERT ON hero_rows BEGIN
  INSERT INTO tp_wzry_hero (id, name, base_equip_list, middle_equip_list, later_euip_list, suggest_reason,
    bestpartner, conterhero, beconteredhero, use_tips, against_tips)
  VALUES (NEW.id, NEW.name, NEW.base_equip_list, NEW.middle_equip_list, NEW.later_euip_list, NEW.suggest_reason,
    NEW.bestpartner, NEW.conterhero, NEW.beconteredhero, NEW.use_tips, NEW.against_tips);
END;
)sql";

// Four heroes that break no rule: each counters the next (the fourth the
// first) and partners the one across; 丙 deals magic damage with magic items
// (桂影 is an attack item giving magic attack), 丁 is a support with one
// roaming item per list.
const char *kTeam = R"sql(
INSERT INTO hero_rows VALUES (1, '关羽', '3', '4', '7,3', '破军收割。', '3', '2', '4', '先出铁剑。', '小心破军。');
INSERT INTO hero_rows VALUES (2, '乙', '1,6', '3', '2,7,4,5', '闪电匕首和破军打伤害。', '4', '3', '1', '', '');
INSERT INTO hero_rows VALUES (3, '丙', '8', '5', '11,8,4', '咒术典籍。', '1', '4', '2', '', '');
INSERT INTO hero_rows VALUES (4, '丁', '9,5', '10', '10,4,5', '救赎之翼护住队友。', '2', '1', '3', '', '');
UPDATE tp_wzry_hero SET herotype = '7' WHERE id = 4;
)sql";

const char *kTeamDamage = "# cname\tpassive\tskill 1\tskill 2\tskill 3\n"
                          "关羽\t-\t物理\t物理\t物理\n"
                          "乙\t物理\t物理\t-\t物理+真实\n"
                          "丙\t-\t法术\t法术\t物理\n"
                          "丁\t-\t法术\t-\t-\n";

struct Outcome {
    int exitCode = -1;
    QString output;
};

// Tables handed to the check beside the database.
struct Extras {
    const char *pages = nullptr;
    const char *figures = nullptr;
    const char *runes = nullptr;
};

// Runs the check on a database made of the rows, with the damage table and
// the other tables when given.
Outcome check(const std::string &rows, const char *damage = nullptr, const Extras &extras = {})
{
    ResourceFolder folder;
    folder.writeDatabase(QStringLiteral("check.db"), (std::string(kSchema) + rows).c_str());
    QStringList arguments{folder.file(QStringLiteral("check.db"))};
    if (damage) {
        folder.writeFile(QStringLiteral("damage.tsv"), QByteArray(damage));
        arguments << folder.file(QStringLiteral("damage.tsv"));
    }
    for (const auto &[option, name, text] : {std::tuple{"--pages", "pages.tsv", extras.pages},
                                             std::tuple{"--figures", "figures.tsv", extras.figures},
                                             std::tuple{"--runes", "fwdb.json", extras.runes}}) {
        if (!text)
            continue;
        folder.writeFile(QString::fromUtf8(name), QByteArray(text));
        arguments << QString::fromUtf8(option) << folder.file(QString::fromUtf8(name));
    }
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gamedb-check"), arguments);
    if (!tool.waitForFinished(60000))
        return {};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput())};
}

TEST(GameDbCheck, SoundDataPasses)
{
    // 乙's reason names 闪电匕首, which the list shows; 匕首 inside it is not a
    // second name. Partners are not counters; each counter runs one way.
    const Outcome out = check(kTeam, kTeamDamage);
    EXPECT_EQ(out.exitCode, 0) << out.output.toStdString();
}

TEST(GameDbCheck, NamesEachHeroAndFault)
{
    const Outcome out = check(R"sql(
INSERT INTO hero_rows VALUES (1, '长列', '1,2,3,4,5', '99', '2,3', '', '', '', '', '', '');
INSERT INTO hero_rows VALUES (2, '错理由', '3', '4', '5', '铁剑之后出破军和闪电匕首。', '', '', '', '', '');
INSERT INTO hero_rows VALUES (3, '悬空', '3', '4', '6', '', '42', '2,x', '', '', '');
INSERT INTO hero_rows VALUES (4, '敌友', '3', '4', '7', '', '5', '5', '', '', '');
INSERT INTO hero_rows VALUES (5, '互克', '3', '4', '4', '', '', '6', '6', '', '');
INSERT INTO hero_rows VALUES (6, '甲', '1', '1', '7,6,5', '', '', '', '', '', '');
INSERT INTO hero_rows VALUES (7, '乙', '1', '1', '5,6,7', '', '', '', '', '', '');
INSERT INTO hero_rows VALUES (8, '丙', '1', '1', '6,7,5', '', '', '', '', '', '');
)sql");
    EXPECT_EQ(out.exitCode, 1);
    const QString &o = out.output;
    const struct {
        const char *line;
    } expected[] = {
        {"长列 (1): initial list holds 5 items, its cell shows 4"},
        {"长列 (1): middle list names unknown item 99"},
        {"错理由 (2): recommendation names 破军, which none of its lists shows"},
        {"错理由 (2): recommendation names 闪电匕首, which none of its lists shows"},
        {"悬空 (3): partner list names unknown hero 42"},
        {"悬空 (3): counter list names unknown hero x"},
        {"敌友 (4): partner 互克 is also in a counter relation with it"},
        {"互克 (5): counters 甲 and is countered by 甲"},
        {"shares its late build with 2 other heroes: 甲, 乙, 丙"},
    };
    for (const auto &e : expected)
        EXPECT_TRUE(o.contains(QString::fromUtf8(e.line))) << e.line << "\nin:\n" << o.toStdString();
    // 铁剑 is in 错理由's lists, and 匕首 is only part of 闪电匕首.
    EXPECT_FALSE(o.contains(QStringLiteral("names 铁剑")));
    EXPECT_FALSE(o.contains(QStringLiteral("names 匕首")));
}

TEST(GameDbCheck, SkillsAndTextsNameOnlyWhatTheDataHas)
{
    // One sound hero; each case adds one fault to it. A skill may share its
    // hero's title, and a tip may name an item the data holds.
    const std::string sound = std::string(kTeam) + R"sql(
INSERT INTO tp_wzry_heroskill VALUES (11, '一骑当千', '1'), (12, '单刀赴会', '1'), (13, '青龙偃月', '1');
)sql";
    const Outcome soundOut = check(sound);
    EXPECT_EQ(soundOut.exitCode, 0) << soundOut.output.toStdString();

    const struct {
        const char *rows;
        const char *line;
    } cases[] = {
        {"INSERT INTO tp_wzry_heroskill VALUES (14, NULL, '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '  ', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '三技能', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '单刀赴会', '1');", "关羽 (1): two skills are named 单刀赴会"},
        {"UPDATE tp_wzry_hero SET use_tips = '先出破甲弓。' WHERE id = 1;", "关羽 (1): use tip names 破甲弓, an item the data does not have"},
        {"UPDATE tp_wzry_hero SET against_tips = '他常带冰脉护手。' WHERE id = 1;",
         "关羽 (1): counter tip names 冰脉护手, an item the data does not have"},
        {"UPDATE tp_wzry_hero SET suggest_reason = '三圣之力和破军。' WHERE id = 1;",
         "关羽 (1): recommendation names 三圣之力, an item the data does not have"},
    };
    for (const auto &c : cases) {
        const Outcome out = check(sound + c.rows);
        EXPECT_EQ(out.exitCode, 1) << c.rows;
        EXPECT_TRUE(out.output.contains(QString::fromUtf8(c.line))) << c.line << "\nin:\n" << out.output.toStdString();
    }
}

TEST(GameDbCheck, BuildsFitTheHeroAndListsAreWhole)
{
    // Each case breaks one rule of the sound team; cases without a damage
    // table check what needs none.
    const char *noDing = "关羽\t-\t物理\t物理\t物理\n乙\t物理\t物理\t-\t物理\n丙\t-\t法术\t法术\t物理\n";
    const char *tie = "关羽\t法术\t物理\t物理\t法术\n乙\t物理\t物理\t-\t物理\n丙\t-\t法术\t法术\t物理\n"
                      "丁\t-\t法术\t-\t-\n";
    const char *grows = "关羽\t-\t物理\t物理\t物理\n乙\t物攻法术\t物攻法术\t-\t法术\n丙\t-\t法术\t法术\t物理\n"
                        "丁\t-\t法术\t-\t-\n";
    const struct {
        const char *rows;
        const char *damage;
        const char *line;
    } cases[] = {
        {"UPDATE tp_wzry_hero SET later_euip_list = '7,8,4' WHERE id = 3;", kTeamDamage,
         "丙 (3): build holds 破军, a physical item, but its skills deal magic damage"},
        {"UPDATE tp_wzry_hero SET base_equip_list = '8' WHERE id = 1;", kTeamDamage,
         "关羽 (1): build holds 咒术典籍, a magic item, but its skills deal physical damage"},
        // Two skills each way: a warrior's tie counts as physical damage.
        {"UPDATE tp_wzry_hero SET base_equip_list = '8' WHERE id = 1;", tie,
         "关羽 (1): build holds 咒术典籍, a magic item, but its skills deal physical damage"},
        // Magic damage that grows with physical attack wants physical items.
        {"UPDATE tp_wzry_hero SET base_equip_list = '8' WHERE id = 2;", grows,
         "乙 (2): build holds 咒术典籍, a magic item, but its skills deal physical damage"},
        {"", noDing, "丁 (4): has no row in the damage table"},
        {"UPDATE tp_wzry_hero SET bestpartner = '' WHERE id = 2;", nullptr, "乙 (2): partner list is empty"},
        {"UPDATE tp_wzry_hero SET conterhero = NULL WHERE id = 3;", nullptr, "丙 (3): counter list is empty"},
        {"UPDATE tp_wzry_hero SET beconteredhero = '' WHERE id = 2;", nullptr, "乙 (2): countered-by list is empty"},
        {"UPDATE tp_wzry_hero SET later_euip_list = '4,5' WHERE id = 4;", nullptr,
         "丁 (4): a support whose late build holds no roaming item"},
        {"UPDATE tp_wzry_hero SET base_equip_list = '9,10' WHERE id = 4;", nullptr,
         "丁 (4): initial list holds 2 roaming items"},
        {"UPDATE tp_wzry_hero SET attack = '' WHERE id = 2;", nullptr, "乙 (2): has no rating"},
        {"UPDATE tp_wzry_hero SET hard_degree = NULL WHERE id = 1;", nullptr, "关羽 (1): has no rating"},
    };
    for (const auto &c : cases) {
        const Outcome out = check(std::string(kTeam) + c.rows, c.damage);
        EXPECT_EQ(out.exitCode, 1) << c.rows;
        EXPECT_TRUE(out.output.contains(QString::fromUtf8(c.line))) << c.line << "\nin:\n" << out.output.toStdString();
    }
    // The tie and the physically grown magic damage pass with their own items.
    EXPECT_EQ(check(kTeam, tie).exitCode, 0);
    EXPECT_EQ(check(kTeam, grows).exitCode, 0);
}

TEST(GameDbCheck, HeroPagesAreTheGamesWord)
{
    // 关羽 and 乙 have pages: their lists are the pages' as they stand, even
    // where a page contradicts itself; the rules judge only 丙 and 丁.
    const char *pages = "# cname\tpartners\tcounters\tcountered by\tset 1\tset 2\n"
                        "关羽\t丙\t乙\t丁\t7|3|6\t4\n"
                        "乙\t丁\t丙\t关羽\t2|7|4|6\t5|91040\n";
    EXPECT_EQ(check(kTeam, nullptr, {pages}).exitCode, 0);
    // 乙's page says it partners and counters 丁 and 丙: shown as it stands.
    const char *others = "关羽\t丙\t乙\t丁\t7|3\t4\n"
                         "丙\t关羽\t丁\t乙\t11|8|4\t\n"
                         "丁\t乙\t关羽\t丙\t10|4|5\t\n";
    const std::string both = std::string(others) + "乙\t丁,丙\t丁,丙\t关羽\t2|7|4|5\t\n";
    const std::string sameAsPage = std::string(kTeam) +
                                   "UPDATE tp_wzry_hero SET bestpartner = '4,3', conterhero = '4,3' WHERE id = 2;";
    const Outcome asItStands = check(sameAsPage, nullptr, {both.c_str()});
    EXPECT_EQ(asItStands.exitCode, 0) << asItStands.output.toStdString();
    // The same lists in a hero the pages lack break the rules.
    const Outcome derived = check(sameAsPage, nullptr, {others});
    EXPECT_TRUE(derived.output.contains(QStringLiteral("乙 (2): partner 丁 is also in a counter relation with it")))
        << derived.output.toStdString();

    const struct {
        const char *rows;
        const char *line;
    } cases[] = {
        {"UPDATE tp_wzry_hero SET bestpartner = '4' WHERE id = 1;",
         "关羽 (1): partner list shows 丁, its hero page gives 丙"},
        {"UPDATE tp_wzry_hero SET conterhero = '' WHERE id = 2;",
         "乙 (2): counter list shows nothing, its hero page gives 丙"},
        {"UPDATE tp_wzry_hero SET later_euip_list = '7,3,1' WHERE id = 1;",
         "关羽 (1): late build holds 匕首, which no recommended set of its hero page holds"},
    };
    for (const auto &c : cases) {
        const Outcome out = check(std::string(kTeam) + c.rows, nullptr, {pages});
        EXPECT_EQ(out.exitCode, 1) << c.rows;
        EXPECT_TRUE(out.output.contains(QString::fromUtf8(c.line))) << c.line << "\nin:\n" << out.output.toStdString();
    }
    // Three heroes with one late build: a template where the rules made it,
    // the game's own sets where the pages give it.
    const std::string shared = std::string(kTeam) + "UPDATE tp_wzry_hero SET later_euip_list = '7,3' WHERE id IN (1, 2, 3);";
    EXPECT_TRUE(check(shared).output.contains(QStringLiteral("shares its late build with 2 other heroes")));
    const char *threePages = "关羽\t丙\t乙\t丁\t7|3\t\n乙\t丁\t丙\t关羽\t7|3\t\n丙\t关羽\t丁\t乙\t7|3\t\n";
    EXPECT_FALSE(check(shared, nullptr, {threePages}).output.contains(QStringLiteral("shares its late build")));
}

TEST(GameDbCheck, RecipesFiguresAndRunes)
{
    // 闪电匕首 is built from 匕首 and 铁剑, and both say so.
    const std::string recipes = std::string(kTeam) + R"sql(
UPDATE tp_wzry_tblequipment SET base_equip = '1,3' WHERE id = 2;
UPDATE tp_wzry_tblequipment SET skip_equip = '2' WHERE id IN (1, 3);
)sql";
    const char *figures = "# item_name\tfigures\n闪电匕首\t35\n铁剑\t20\n";
    // Three colours, levels 1 to 5 with 3, 4, 6, 8 and 10 runes each.
    auto runes = [](int skipId) {
        QByteArray json = "{\"data\": [";
        const int perLevel[5] = {3, 4, 6, 8, 10};
        for (int colour = 1; colour <= 3; ++colour)
            for (int level = 1; level <= 5; ++level)
                for (int i = 1; i <= perLevel[level - 1]; ++i) {
                    const int id = colour * 1000 + level * 100 + i;
                    if (id != skipId)
                        json += QByteArray("{\"id\": ") + QByteArray::number(id) + ", \"name\": \"r\", \"level\": \"" +
                                QByteArray::number(level) + "\", \"type\": \"" + QByteArray::number(colour) + "\"},";
                }
        json.chop(1);
        return json + "]}";
    };
    const QByteArray official = runes(0);
    const Outcome sound = check(recipes, nullptr, {nullptr, figures, official.constData()});
    EXPECT_EQ(sound.exitCode, 0) << sound.output.toStdString();

    const QByteArray short5 = runes(3510);
    const struct {
        const char *rows;
        const char *figures;
        const char *runes;
        const char *line;
    } cases[] = {
        {"UPDATE tp_wzry_tblequipment SET skip_equip = '' WHERE id = 3;", figures, official.constData(),
         "闪电匕首: is built from 铁剑, whose recipe does not say so"},
        {"UPDATE tp_wzry_tblequipment SET skip_equip = '2,7' WHERE id = 3;", figures, official.constData(),
         "铁剑: upgrades into 破军, whose recipe does not say so"},
        {"UPDATE tp_wzry_tblequipment SET base_equip = '1,42' WHERE id = 2;", figures, official.constData(),
         "闪电匕首: is built from unknown item 42"},
        {"", "闪电匕首\t35|680~1800\n", official.constData(), "闪电匕首: description lacks the figure 680~1800 of its source"},
        {"", "破晓\t50\n", official.constData(), "figures name 破晓, an item the data does not have"},
        {"", figures, short5.constData(), "runes: green level 5 holds 9 runes, the game has 10"},
        {"", figures, "{\"data\": [{\"id\": 2501, \"name\": \"长生\", \"level\": \"5\", \"type\": \"3\"}]}",
         "rune 长生 (2501): colour 3 or level 5 is not the game's"},
    };
    for (const auto &c : cases) {
        const Outcome out = check(recipes + c.rows, nullptr, {nullptr, c.figures, c.runes});
        EXPECT_EQ(out.exitCode, 1) << c.line;
        EXPECT_TRUE(out.output.contains(QString::fromUtf8(c.line))) << c.line << "\nin:\n" << out.output.toStdString();
    }
    // A rune table that is no rune table is no pass.
    EXPECT_EQ(check(recipes, nullptr, {nullptr, nullptr, "[1, 2]"}).exitCode, 2);
}

TEST(GameDbCheck, UnreadableDatabaseIsNotAPass)
{
    const Outcome out = check("DROP TABLE tp_wzry_hero;");
    EXPECT_EQ(out.exitCode, 2);
    // A damage table that cannot be read is no pass either.
    ResourceFolder folder;
    folder.writeDatabase(QStringLiteral("check.db"), (std::string(kSchema) + kTeam).c_str());
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gamedb-check"),
               {folder.file(QStringLiteral("check.db")), folder.file(QStringLiteral("missing.tsv"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 2);
}

}  // namespace
