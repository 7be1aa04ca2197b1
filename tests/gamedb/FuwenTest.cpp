/*
 * Checks the rune-table code. groupsFromJson and getdata turn a JSON table into three colours of
 * five level slots, and getNewDataWithArray groups a flat list the same way.
 * TLFuwenTotals::hejiCellValues turns a grouping into a title row and a value row.
 * TLFuwenPlacements holds a grouping and changes copy counts through add and subtract, under a cap
 * for each colour. The rune and shape helpers build the inputs and flatten the outputs so that
 * each expectation reads as one string list.
 */
#include "rune/TLFuwenOperation.h"
#include "rune/TLFuwenPlacements.h"
#include "rune/TLFuwenTotals.h"
#include "support/GameDbFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Leaves count a null string unless one is given; the tests below tell null, meaning never placed,
// apart from "0".
TLFuwen rune(const char *type, const char *level, const char *common, const char *adven = "",
             const char *count = nullptr)
{
    TLFuwen r;
    r.type = QString::fromUtf8(type);
    r.level = QString::fromUtf8(level);
    r.common_attr = QString::fromUtf8(common);
    r.adven_attr = QString::fromUtf8(adven);
    if (count)
        r.count = QString::fromUtf8(count);
    return r;
}

// Gives one string per colour, with level slots joined by '|' and the ids in a slot joined by
// spaces; "|8|||" is a colour whose second slot holds rune 8.
QStringList shape(const TLFuwenGroups &groups)
{
    QStringList out;
    for (const TLFuwenLevels &colour : groups) {
        QStringList levels;
        for (const QList<TLFuwen> &level : colour) {
            QStringList ids;
            for (const TLFuwen &r : level)
                ids << r.Id;
            levels << ids.join(QLatin1Char(' '));
        }
        out << levels.join(QLatin1Char('|'));
    }
    return out;
}

TEST(FuwenGrouping, BlueGreenRedByLevelInFileOrder)
{
    const QByteArray json = R"({"data": [
        {"id": 1, "name": "红一", "level": "5", "type": "1", "common_attr": "物理攻击+3.2"},
        {"id": "2", "name": "蓝一", "level": "1", "type": "2"},
        {"id": 3, "level": "5", "type": "1"},
        {"id": 4, "level": 5, "type": "2"},
        {"id": 5, "level": "5", "type": 3},
        {"id": 6, "level": "6", "type": "3"},
        {"id": 7, "level": "3", "type": "4"},
        "not a rune",
        {"id": 8.0, "level": "2", "type": "3", "common_attr": null, "common": {"a": 1}}
    ]})";
    // Only string levels "1" to "5" and string colours "1" to "3" are kept: ids 4 and 5 drop out,
    // 6 has level 6, 7 has colour 4, and the bare string is skipped. Colour "2" comes first, then
    // "3", then "1", and level n goes to slot n-1.
    const TLFuwenGroups groups = TLFuwenOperation::groupsFromJson(json);
    // Numeric levels or colours match nothing: they are compared as text.
    EXPECT_EQ(shape(groups), QStringList({"2||||", "|8|||", "||||1 3"}));
    // Red, level 5, and first in file order, so it comes before rune 3; with no count in the JSON,
    // the count stays null.
    const TLFuwen &red = groups[2][4][0];
    EXPECT_EQ(red.name, QStringLiteral("红一"));
    EXPECT_EQ(red.common_attr, QStringLiteral("物理攻击+3.2"));
    EXPECT_TRUE(red.count.isNull());
    const TLFuwen &green = groups[1][1][0];
    EXPECT_EQ(green.Id, QStringLiteral("8"));  // a plain decimal for the icon address
    // A JSON null and a missing key both leave the string null rather than empty, while the nested
    // common object is carried over.
    EXPECT_TRUE(green.common_attr.isNull());
    EXPECT_TRUE(green.name.isNull());
    EXPECT_EQ(green.common.value(QStringLiteral("a")).toInt(), 1);
}

TEST(FuwenGrouping, UnreadableTableGivesEmptyGrouping)
{
    // Even when nothing is read, there are three colours, each with five empty slots.
    const QStringList empty = {"||||", "||||", "||||"};
    for (const QByteArray &json : {QByteArray(), QByteArray("not json"), QByteArray(R"({"other": []})"),
                                   QByteArray(R"([{"id": 1}])"), QByteArray(R"({"data": {"id": 1}})")})
        EXPECT_EQ(shape(TLFuwenOperation::groupsFromJson(json)), empty) << json.constData();

    ResourceFolder folder;  // no fwdb.json in it
    // getdata reads its table from the folder, and when the file is absent it gives the same empty
    // shape.
    EXPECT_EQ(shape(TLFuwenOperation::getdata()), empty);
}

TLFuwenGroups place(const QList<TLFuwen> &runes) { return TLFuwenOperation::getNewDataWithArray(runes); }

TEST(FuwenTotals, TitlesAndValuesForPlacements)
{
    // In each case, title1 is the first title cell, value1 the level summary, value2 the common
    // attributes and value3 the adventure ones. For example, 0.9 × 2 copies shows +1.8. Alias
    // names merge, so 2 + 3 shows +5.0. Adventure values drop their fraction per copy, so 2.5 over
    // 2 copies shows 4.
    const struct {
        const char *name;
        QList<TLFuwen> runes;
        const char *title1;
        const char *value1;
        const char *value2;
        const char *value3;
    } cases[] = {
        {"nothing placed",
         {rune("2", "5", "物理攻击+0.9")},
         "符文等级：0", "蓝色等级：0/50\n绿色等级：0/50\n红色等级：0/50", "",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"two level-5 blue copies",
         {rune("2", "5", "物理攻击+0.9", "", "2")},
         "符文等级：10", "蓝色等级：10/50\n绿色等级：0/50\n红色等级：0/50", "物理攻击：+1.8",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"alias names share one line",
         {rune("3", "4", "法术穿透+2/生命回复5秒+1.5", "", "1"), rune("1", "2", "法术护甲穿透+3/每5秒回血+2", "", "1")},
         "符文等级：6", "蓝色等级：0/50\n绿色等级：4/50\n红色等级：2/50", "法术穿透：+5.0\n每5秒回血：+3.5",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"percent lines end in %, in table order",
         {rune("1", "5", "移速+1%/暴击率+1.6%/冷却缩减+0.6%", "", "1"), rune("2", "1", "最大生命+10/物理吸血+1%", "", "3")},
         "符文等级：8", "蓝色等级：3/50\n绿色等级：0/50\n红色等级：5/50",
         "最大生命值：+30.0\n物理吸血：+3.0%\n暴击率：+1.6%\n移速：+1.0%\n冷却缩减：+0.6%",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"count 0 and unset count add nothing",
         {rune("1", "5", "物理攻击+3", "物理攻击+9", "0"), rune("3", "5", "物理攻击+3", "物理攻击+9")},
         "符文等级：0", "蓝色等级：0/50\n绿色等级：0/50\n红色等级：0/50", "",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"unknown names and entries without + are skipped",
         {rune("1", "3", "韧性+1/坏数据//法术攻击+2", "金币+5/最大生命", "1"), rune("2", "3", "", "", "1")},
         "符文等级：6", "蓝色等级：3/50\n绿色等级：0/50\n红色等级：3/50", "法术攻击：+2.0",
         "最大生命值：0\n物理攻击：0\n法术攻击：0"},
        {"adventure values sum as integers",
         {rune("3", "1", "", "物理攻击+6/最大生命+40/法术攻击+2.5", "2")},
         "符文等级：2", "蓝色等级：0/50\n绿色等级：2/50\n红色等级：0/50", "",
         "最大生命值：80\n物理攻击：12\n法术攻击：4"},
    };
    for (const auto &c : cases) {
        // The first row holds one variable title followed by two fixed labels.
        const QList<QStringList> totals = TLFuwenTotals::hejiCellValues(place(c.runes));
        ASSERT_EQ(totals.size(), 2) << c.name;
        EXPECT_EQ(totals[0], QStringList({QString::fromUtf8(c.title1), "通用属性：", "冒险专属："})) << c.name;
        EXPECT_EQ(totals[1], QStringList({QString::fromUtf8(c.value1), QString::fromUtf8(c.value2),
                                          QString::fromUtf8(c.value3)}))
            << c.name;
    }
}

// Three blue runes (levels 5, 5, 1), one green, one red.
const QByteArray kTable = R"({"data": [
    {"id": 201, "name": "长生", "level": "5", "type": "2", "common_attr": "最大生命+75"},
    {"id": 202, "name": "夺萃", "level": "5", "type": "2", "common_attr": "物理吸血+1.6%"},
    {"id": 203, "name": "坚壁", "level": "1", "type": "2", "common_attr": "最大生命+15"},
    {"id": 301, "name": "鹰眼", "level": "5", "type": "3", "common_attr": "物理攻击+0.9/物理护甲穿透+6.4"},
    {"id": 101, "name": "祸源", "level": "5", "type": "1", "common_attr": "暴击率+1.6%"}
]})";

TEST(FuwenPlacements, TenCopiesPerColourWhateverTheLevels)
{
    // Placements list levels in reverse: section 0 is slot 4 (level 5) and section 4 is slot 0
    // (level 1).
    TLFuwenPlacements p(TLFuwenOperation::groupsFromJson(kTable));
    // Header 0 shows level 5, header 4 level 1.
    ASSERT_EQ(p.levelList(0, 0).size(), 2);
    ASSERT_EQ(p.levelList(0, 4).size(), 1);
    EXPECT_EQ(p.levelList(0, 4)[0].name, QStringLiteral("坚壁"));

    // The cap counts copies, not levels: 6 level-5 copies plus 4 level-1 copies reach the blue
    // limit of 10.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(p.add(0, 0, 0));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(p.add(0, 4, 0));
    EXPECT_EQ(p.colourSum(0), 10);
    EXPECT_FALSE(p.add(0, 0, 1));  // the eleventh blue copy is refused
    EXPECT_FALSE(p.add(0, 4, 0));
    // A refused add does not touch the count.
    EXPECT_TRUE(p.levelList(0, 0)[1].count.isNull());

    // Other colours keep their own limit.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(p.add(1, 0, 0));
    EXPECT_FALSE(p.add(1, 0, 0));
    EXPECT_TRUE(p.add(2, 0, 0));

    // After a minus the colour accepts one more again.
    EXPECT_TRUE(p.subtract(0, 0, 0));
    EXPECT_TRUE(p.add(0, 0, 1));
    EXPECT_EQ(p.levelList(0, 0)[0].count, QStringLiteral("5"));
    EXPECT_EQ(p.levelList(0, 0)[1].count, QStringLiteral("1"));

    const QList<QStringList> totals = TLFuwenTotals::hejiCellValues(p.data());
    // Blue comes to 5×5 + 1×5 + 4×1 = 34, green to 10×5 = 50 and red to 1×5 = 5.
    EXPECT_EQ(totals[1][0], QStringLiteral("蓝色等级：34/50\n绿色等级：50/50\n红色等级：5/50"));
}

TEST(FuwenPlacements, MinusStopsAtZeroAndBadIndexesChangeNothing)
{
    TLFuwenPlacements p(TLFuwenOperation::groupsFromJson(kTable));
    // With no copies, subtract refuses and leaves the null count as it is, rather than writing
    // "0".
    EXPECT_FALSE(p.subtract(2, 0, 0));  // no copies yet
    EXPECT_TRUE(p.levelList(2, 0)[0].count.isNull());
    EXPECT_TRUE(p.add(2, 0, 0));
    EXPECT_TRUE(p.subtract(2, 0, 0));
    EXPECT_EQ(p.levelList(2, 0)[0].count, QStringLiteral("0"));  // visited, hidden minus, adds nothing
    EXPECT_FALSE(p.subtract(2, 0, 0));
    EXPECT_EQ(p.levelList(2, 0)[0].count, QStringLiteral("0"));

    // Each triple is (colour, section, row): a colour past red or negative, a section past 4 or
    // negative, a row past the two level-5 blue runes, the empty level-4 blue section, and a
    // negative row.
    const std::tuple<int, int, int> outside[] = {{3, 0, 0}, {-1, 0, 0}, {0, 5, 0}, {0, -1, 0},
                                                 {0, 0, 2}, {0, 1, 0}, {0, 0, -1}};
    for (const auto &[colour, section, row] : outside) {
        EXPECT_FALSE(p.add(colour, section, row));
        EXPECT_FALSE(p.subtract(colour, section, row));
        EXPECT_TRUE(p.levelList(colour, section).size() <= 2);
    }
    EXPECT_EQ(p.colourSum(0) + p.colourSum(1) + p.colourSum(2), 0);
}

TEST(FuwenPlacements, ClearAllReadsTheTableAnew)
{
    ResourceFolder folder;
    folder.writeFile(QStringLiteral("fwdb.json"), kTable);
    // The default constructor reads fwdb.json from the folder, as clearAll does again later.
    TLFuwenPlacements p;
    ASSERT_TRUE(p.add(0, 0, 0));
    ASSERT_TRUE(p.add(2, 0, 0));
    p.clearAll();
    // After clearAll every count is null again, not "0", and the full table is back.
    for (const TLFuwenLevels &colour : p.data())
        for (const QList<TLFuwen> &level : colour)
            for (const TLFuwen &r : level)
                EXPECT_TRUE(r.count.isNull()) << r.name.toStdString();
    EXPECT_EQ(p.levelList(0, 0).size(), 2);
    EXPECT_EQ(TLFuwenTotals::hejiCellValues(p.data())[0][0], QStringLiteral("符文等级：0"));
}

}  // namespace
