// The data check (tools/gamedb-check) on small databases: a sound one passes,
// a bad one fails naming each hero and its fault.
#include "support/GameDbFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const char *kSchema = R"sql(
CREATE TABLE tp_wzry_hero (id INTEGER PRIMARY KEY, name TEXT, base_equip_list TEXT, middle_equip_list TEXT,
  later_euip_list TEXT, suggest_reason TEXT, bestpartner TEXT, conterhero TEXT, beconteredhero TEXT, use_tips TEXT,
  against_tips TEXT);
CREATE TABLE tp_wzry_heroskill (id INTEGER PRIMARY KEY, name TEXT, hero_id TEXT);
CREATE TABLE tp_wzry_tblequipment (id INTEGER PRIMARY KEY, name TEXT);
INSERT INTO tp_wzry_tblequipment VALUES (1, '匕首'), (2, '闪电匕首'), (3, '铁剑'), (4, '布甲'), (5, '红玛瑙'),
  (6, '神速之靴'), (7, '破军');
)sql";

struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome check(const char *rows)
{
    ResourceFolder folder;
    folder.writeDatabase(QStringLiteral("check.db"), (std::string(kSchema) + rows).c_str());
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/gamedb-check"), {folder.file("check.db")});
    if (!tool.waitForFinished(60000))
        return {};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput())};
}

TEST(GameDbCheck, SoundDataPasses)
{
    // The reason names 闪电匕首, which the list shows; 匕首 inside it is not a
    // second name. Partners are not counters; A counters B only one way.
    const Outcome out = check(R"sql(
INSERT INTO tp_wzry_hero VALUES (1, '甲', '1,6', '3', '2,7,4,5', '闪电匕首和破军打伤害。', '2', '3', '', '', '');
INSERT INTO tp_wzry_hero VALUES (2, '乙', '3', '1', '2,7,4,6', '', '1', '3', '', '', '');
INSERT INTO tp_wzry_hero VALUES (3, '丙', '4', '5', '4,5,6', '布甲。', '', '', '1,2', '', '');
)sql");
    EXPECT_EQ(out.exitCode, 0) << out.output.toStdString();
}

TEST(GameDbCheck, NamesEachHeroAndFault)
{
    const Outcome out = check(R"sql(
INSERT INTO tp_wzry_hero VALUES (1, '长列', '1,2,3,4,5', '99', '2,3', '', '', '', '', '', '');
INSERT INTO tp_wzry_hero VALUES (2, '错理由', '3', '4', '5', '铁剑之后出破军和闪电匕首。', '', '', '', '', '');
INSERT INTO tp_wzry_hero VALUES (3, '悬空', '3', '4', '6', '', '42', '2,x', '', '', '');
INSERT INTO tp_wzry_hero VALUES (4, '敌友', '3', '4', '7', '', '5', '5', '', '', '');
INSERT INTO tp_wzry_hero VALUES (5, '互克', '3', '4', '4', '', '', '6', '6', '', '');
INSERT INTO tp_wzry_hero VALUES (6, '甲', '1', '1', '7,6,5', '', '', '', '', '', '');
INSERT INTO tp_wzry_hero VALUES (7, '乙', '1', '1', '5,6,7', '', '', '', '', '', '');
INSERT INTO tp_wzry_hero VALUES (8, '丙', '1', '1', '6,7,5', '', '', '', '', '', '');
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
    const char *sound = R"sql(
INSERT INTO tp_wzry_hero VALUES (1, '关羽', '3', '4', '7,3', '破军收割。', '', '', '', '先出铁剑。', '小心破军。');
INSERT INTO tp_wzry_heroskill VALUES (11, '一骑当千', '1'), (12, '单刀赴会', '1'), (13, '青龙偃月', '1');
)sql";
    EXPECT_EQ(check(sound).exitCode, 0) << check(sound).output.toStdString();

    const struct {
        const char *rows;
        const char *line;
    } cases[] = {
        {"INSERT INTO tp_wzry_heroskill VALUES (14, NULL, '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '  ', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '三技能', '1');", "关羽 (1): skill 14 has no name"},
        {"INSERT INTO tp_wzry_heroskill VALUES (14, '单刀赴会', '1');", "关羽 (1): two skills are named 单刀赴会"},
        {"UPDATE tp_wzry_hero SET use_tips = '先出破甲弓。';", "关羽 (1): use tip names 破甲弓, an item the data does not have"},
        {"UPDATE tp_wzry_hero SET against_tips = '辅助带救赎之翼。';",
         "关羽 (1): counter tip names 救赎之翼, an item the data does not have"},
        {"UPDATE tp_wzry_hero SET suggest_reason = '三圣之力和破军。';",
         "关羽 (1): recommendation names 三圣之力, an item the data does not have"},
    };
    for (const auto &c : cases) {
        const Outcome out = check((std::string(sound) + c.rows).c_str());
        EXPECT_EQ(out.exitCode, 1) << c.rows;
        EXPECT_TRUE(out.output.contains(QString::fromUtf8(c.line))) << c.line << "\nin:\n" << out.output.toStdString();
    }
}

TEST(GameDbCheck, UnreadableDatabaseIsNotAPass)
{
    const Outcome out = check("DROP TABLE tp_wzry_hero;");
    EXPECT_EQ(out.exitCode, 2);
}

}  // namespace
