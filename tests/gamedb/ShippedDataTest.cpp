// Checks on the game data that ships with the app (wzry.db built from
// resources/gamedb/wzry.sql, and fwdb.json).
#include "core/Resources.h"
#include "gamedb/TLHeroOperation.h"
#include "gamedb/TLNumberText.h"
#include "rune/TLFuwenOperation.h"
#include "support/GameDbFixture.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// True only for a non-empty path that does not begin with '/', so an empty column fails;
// "uploads/x.png" passes and "/uploads/x.png" fails.
bool isRelativePath(const QString &path) { return !path.isEmpty() && !path.startsWith(QLatin1Char('/')); }

// An empty search text matches every hero whose name is not NULL, in the table's row order, so
// this is the full named hero list.
QList<TLHero> allHeroes()
{
    return TLHeroOperation::SelectWZRYTableViewWithsearchStr(QString());
}

TEST(ShippedData, HeroesCoverEveryTypeWithSkillsAndPictures)
{
    // Stops the test when wzry.db is not found in the resources folder; without a database every
    // query below returns an empty list, and the later failures would not point to the cause.
    ASSERT_FALSE(TLHeroOperation::databasePath().isEmpty()) << "wzry.db missing from " << kit::Resources::dir().toStdString();
    const QList<TLHero> heroes = allHeroes();
    // The official hero list the data follows (resources/gamedb/SOURCES.md).
    EXPECT_EQ(heroes.size(), 114);

    // Keys are herotype ids as they appear in a hero's comma list; values are the names in the
    // type table. A type id not listed here fails the check at the split below.
    const QHash<QString, QString> typeNames = {{"1", "战士"}, {"2", "法师"}, {"3", "坦克"},
                                               {"4", "刺客"}, {"5", "射手"}, {"7", "辅助"}};
    for (auto it = typeNames.cbegin(); it != typeNames.cend(); ++it) {
        // Type matching is by whole list member, so a hero with "1,4" counts toward both type 1
        // and type 4.
        EXPECT_GE(TLHeroOperation::SelectWZRYTableViewWithHerotype(it.key()).size(), 3) << "type " << it.key().toStdString();
        const QList<TLHeroType> rows = TLHeroOperation::selectWZRYTableViewWithName(it.value());
        ASSERT_EQ(rows.size(), 1) << it.value().toStdString();
        // The type row's integer id, printed in decimal, must equal the key; for example, id 7
        // gives "7".
        EXPECT_EQ(QString::number(rows[0].Id), it.key());
        EXPECT_TRUE(isRelativePath(rows[0].type_ossdata));
    }

    // All ids are collected before the main loop so that a relation naming a hero later in the
    // list is still found.
    QSet<qint32> ids;
    for (const TLHero &h : heroes)
        ids.insert(h.Id);
    int twoTypes = 0;
    int named = 0;
    int unrated = 0;
    int unpriced = 0;
    for (const TLHero &h : heroes) {
        SCOPED_TRACE(h.name.toStdString());
        // "1,4" splits into two entries and bumps twoTypes; an empty herotype splits into one
        // empty entry, which is not a key and fails.
        const QStringList types = h.herotype.split(QLatin1Char(','));
        twoTypes += types.size() > 1;
        for (const QString &t : types)
            EXPECT_TRUE(typeNames.contains(t)) << t.toStdString();
        EXPECT_FALSE(h.nickname.isEmpty());
        for (const QString *text : {&h.describes, &h.suggest_reason, &h.use_tips, &h.against_tips})
            EXPECT_FALSE(text->isEmpty());
        for (const QString *path : {&h.icom_ossdata, &h.icon_small_ossdata, &h.icon_big_ossdata, &h.videoimg_ossdata})
            EXPECT_TRUE(isRelativePath(*path)) << path->toStdString();
        EXPECT_TRUE(h.video_ossdata.startsWith(QLatin1String("https://")));
        // Ratings and prices are given whole or left out whole, never in part.
        const QList<const QString *> ratings = {&h.life, &h.attack, &h.skill_effect, &h.hard_degree};
        const bool rated = !h.life.isEmpty();
        for (const QString *rating : ratings) {
            EXPECT_EQ(rating->isEmpty(), !rated);
            if (!rating->isEmpty()) {
                // floatValue reads the leading number, so "6.5" gives 6.5; the range 0 to 10 is
                // inclusive at both ends.
                const float v = TLNumberText::floatValue(*rating);
                EXPECT_TRUE(v >= 0 && v <= 10) << rating->toStdString();
            }
        }
        // A gold price alone counts as priced and then needs a diamond price, but not a "0"
        // diamond with an empty count. Unpriced heroes must leave those two empty as well.
        const bool priced = !h.price_text.isEmpty() || !h.price_gold.isEmpty();
        if (priced && h.price_text.isEmpty()) {
            EXPECT_FALSE(h.price_diamond.isEmpty());
            EXPECT_FALSE(h.price_countout.isEmpty() && h.price_diamond == QLatin1String("0"));
        }
        if (!priced) {
            EXPECT_TRUE(h.price_diamond.isEmpty() && h.price_countout.isEmpty());
        }
        unrated += !rated;
        unpriced += !priced;
        // Every id in a relation list must be another hero in this list. A broken piece reads 0,
        // which no hero has, so it fails too.
        for (const QString *list : {&h.bestpartner, &h.conterhero, &h.beconteredhero})
            for (qint32 id : TLNumberText::idList(*list))
                EXPECT_TRUE(ids.contains(id) && id != h.Id) << id;
        // Build lists may not be empty, and each id must match exactly one equipment row.
        for (const QString *list : {&h.base_equip_list, &h.middle_equip_list, &h.later_euip_list}) {
            EXPECT_FALSE(list->isEmpty());
            for (qint32 id : TLNumberText::idList(*list))
                EXPECT_EQ(TLHeroOperation::selectWZRYTableViewWithequipID(id).size(), 1) << id;
        }

        // Four skills, passive first, each with its own name and a text that
        // says what it does.
        const QList<TLHeroType> skills = TLHeroOperation::selectWZRYTableViewWithHero_ID(QString::number(h.Id));
        // ASSERT leaves the whole test at the first hero without exactly four skills, so the
        // indexing below never reads past the list.
        ASSERT_EQ(skills.size(), 4);
        QSet<QString> skillNames;
        for (int i = 0; i < 4; ++i) {
            const TLHeroType &s = skills[i];
            // Skills follow the query's row order, so for hero 12 they must be stored as 121, 122,
            // 123, 124 in that order.
            EXPECT_EQ(s.Id, h.Id * 10 + i + 1);
            EXPECT_TRUE(isRelativePath(s.icon_ossdata));
            EXPECT_FALSE(s.skill_desc.isEmpty()) << s.name.toStdString();
            // Only the first skill's text starts with the passive marker; a later skill that has
            // it fails, and so does a first skill that lacks it.
            EXPECT_EQ(s.skill_desc.startsWith(QStringLiteral("被动：")), i == 0) << s.name.toStdString();
            named += !s.name.trimmed().isEmpty();
            skillNames.insert(s.name);
        }
        // The set drops duplicates, so two skills sharing a name leave fewer than four entries.
        EXPECT_EQ(skillNames.size(), 4) << "two skills share a name";
    }
    EXPECT_GE(twoTypes, 30);
    // Ratings come from one copy of the official pages' bars that has every
    // hero; no source gives prices, so none is shown.
    EXPECT_EQ(unrated, 0);
    // Every hero must be unpriced, so the priced branches above only come into play if price data
    // is added.
    EXPECT_EQ(unpriced, heroes.size());
    EXPECT_EQ(named, 4 * heroes.size()) << "every skill carries its name";
}

// Turns an id list into readable names joined by '/'. A hero row is tried before an equipment row,
// and an id with neither shows as its digits. The list order is kept, so the comparisons below
// also check order.
QString names(const QString &ids)
{
    QStringList shown;
    for (qint32 id : TLNumberText::idList(ids)) {
        const QList<TLHero> hero = TLHeroOperation::SelectWZRYTableViewWithHeroId(id);
        const QList<TLEquipment> item = TLHeroOperation::selectWZRYTableViewWithequipID(id);
        shown << (hero.isEmpty() ? item.isEmpty() ? QString::number(id) : item[0].name : hero[0].name);
    }
    return shown.join(QLatin1Char('/'));
}

// Each of the six listed heroes must carry its title; titled counts the matches, so a hero missing
// from the data fails at the end of the test.
TEST(ShippedData, TitlesAndBuildsThatFitTheirCells)
{
    const QHash<QString, QString> titles = {{"安琪拉", "暗夜萝莉"}, {"曹操", "鲜血枭雄"}, {"赵云", "苍天翔龙"},
                                            {"廉颇", "正义爆轰"}, {"庄周", "逍遥梦幻"}, {"姬小满", "武道奇才"}};
    int titled = 0;
    for (const TLHero &h : allHeroes()) {
        if (titles.contains(h.name)) {
            EXPECT_EQ(h.nickname, titles[h.name]) << h.name.toStdString();
            ++titled;
        }
        for (const QString *list : {&h.base_equip_list, &h.middle_equip_list, &h.later_euip_list})
            EXPECT_LE(TLNumberText::idList(*list).size(), 4) << h.name.toStdString() << ": the cell has four buttons";
    }
    // A name that appears twice in the data would be counted twice and also fail this equality.
    EXPECT_EQ(titled, titles.size());
}

TEST(ShippedData, HeroPagesGiveRelationsAndLateBuilds)
{
    // As the official hero pages give them: two partners, two heroes it
    // counters, two that counter it; the late build from the first
    // recommended set without its boots.
    const QList<TLHero> libai = TLHeroOperation::SelectWZRYTableViewWithsearchStr(QStringLiteral("李白"));
    // The search matches names that start or end with the text, so it must find exactly one hero
    // here.
    ASSERT_EQ(libai.size(), 1);
    EXPECT_EQ(names(libai[0].bestpartner), QStringLiteral("鬼谷子/黄忠"));
    EXPECT_EQ(names(libai[0].conterhero), QStringLiteral("妲己/诸葛亮"));
    EXPECT_EQ(names(libai[0].beconteredhero), QStringLiteral("孙膑/张良"));
    EXPECT_EQ(names(libai[0].later_euip_list), QStringLiteral("追击刀锋/泣血之刃/暗影战斧/破军"));
    // What the late items are built from: the jungle starter first, then the cheapest.
    EXPECT_TRUE(names(libai[0].base_equip_list).startsWith(QStringLiteral("狩猎宽刃/"))) << names(libai[0].base_equip_list).toStdString();

    const QList<TLHero> zhuangzhou = TLHeroOperation::SelectWZRYTableViewWithsearchStr(QStringLiteral("庄周"));
    ASSERT_EQ(zhuangzhou.size(), 1);
    EXPECT_EQ(names(zhuangzhou[0].later_euip_list), QStringLiteral("近卫荣耀/魔女斗篷/极寒风暴/霸者重装"));
    // A support starts its roaming line and raises it in the middle.
    EXPECT_TRUE(names(zhuangzhou[0].base_equip_list).startsWith(QStringLiteral("学识宝石/")));
    EXPECT_TRUE(names(zhuangzhou[0].middle_equip_list).startsWith(QStringLiteral("鼓舞之盾/")));
}

// Items are keyed by Id, so an item returned under two kinds is counted once in items.
TEST(ShippedData, EquipmentKindsAndRecipesAgree)
{
    // The five kinds with a tab, and roaming items (7), which open from a build.
    QHash<qint32, TLEquipment> items;
    for (const char *kind : {"1", "2", "3", "4", "5", "7"}) {
        const QList<TLEquipment> ofKind = TLHeroOperation::selectWZRYTableViewWithequiptype(QString::fromUtf8(kind));
        EXPECT_GE(ofKind.size(), 5) << "kind " << kind;
        for (const TLEquipment &e : ofKind)
            items.insert(e.Id, e);
    }
    EXPECT_GE(items.size(), 60);
    // An empty search returns every named item, so equality means no named item lies outside the
    // six kinds.
    EXPECT_EQ(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QString()).size(), items.size())
        << "every item has one of the six kinds";

    int recipes = 0;
    // std::as_const keeps the range loop from detaching the non-const QHash.
    for (const TLEquipment &e : std::as_const(items)) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_TRUE(isRelativePath(e.icon_ossdata));
        // intValue reads the leading integer, so "620" gives 620; an empty or non-numeric gold
        // reads 0 and fails.
        EXPECT_GT(TLNumberText::intValue(e.gold), 0);
        EXPECT_FALSE(e.descs.isEmpty());
        recipes += !e.base_equip.isEmpty();
        // A builds from B exactly when B upgrades into A.
        for (qint32 from : TLNumberText::idList(e.base_equip)) {
            // The ASSERT returns before items[from] on a missing key could insert a default entry
            // into the hash being iterated.
            ASSERT_TRUE(items.contains(from)) << from;
            EXPECT_TRUE(TLNumberText::idList(items[from].skip_equip).contains(e.Id)) << from;
        }
        for (qint32 into : TLNumberText::idList(e.skip_equip)) {
            ASSERT_TRUE(items.contains(into)) << into;
            EXPECT_TRUE(TLNumberText::idList(items[into].base_equip).contains(e.Id)) << into;
        }
    }
    // The recipe table names nearly every finished item's parts.
    EXPECT_GE(recipes, 90);
    const QList<TLEquipment> axe = TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QStringLiteral("暗影战斧"));
    ASSERT_EQ(axe.size(), 1);
    EXPECT_EQ(names(axe[0].base_equip), QStringLiteral("日冕/陨星"));
    // An effect keeps its figures.
    const QList<TLEquipment> wings = TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QStringLiteral("救赎之翼"));
    ASSERT_EQ(wings.size(), 1);
    // The effect text must keep its range figures as written, not rounded or cut down.
    EXPECT_TRUE(wings[0].descs.contains(QStringLiteral("680~1800"))) << wings[0].descs.toStdString();
}

TEST(ShippedData, RuneTableIsTheOfficialList)
{
    // Groups are indexed as colour, then level, then rune.
    const TLFuwenGroups groups = TLFuwenOperation::getdata();
    ASSERT_EQ(groups.size(), 3);
    // Colour groups blue, green, red; levels 1 to 5 hold 3, 4, 6, 8 and 10 runes.
    const QString colours[3] = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")};
    const int perLevel[5] = {3, 4, 6, 8, 10};
    const QSet<QString> totalled = {"最大生命", "物理攻击", "法术攻击", "物理护甲穿透", "法术护甲穿透", "法术穿透",
                                    "物理防御", "法术防御", "物理吸血", "法术吸血", "暴击率", "暴击效果",
                                    "攻击速度", "移速", "冷却缩减", "每5秒回血", "生命回复5秒"};
    QHash<QString, QString> byName;
    QSet<QString> ids;
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(groups[c].size(), 5);
        for (int l = 0; l < 5; ++l) {
            EXPECT_EQ(groups[c][l].size(), perLevel[l]) << "colour " << c << " level " << l + 1;
            for (const TLFuwen &r : groups[c][l]) {
                SCOPED_TRACE(r.name.toStdString());
                EXPECT_TRUE(r.Id.startsWith(colours[c])) << "the id's first digit is its colour";
                ids.insert(r.Id);
                // insert replaces an earlier entry, so with a repeated rune name only the last
                // one's attributes are kept.
                byName.insert(r.name, r.common_attr);
                // Every attribute adds into a line of the totals; no source gives adventure values.
                for (const QString &entry : r.common_attr.split(QLatin1Char('/')))
                    EXPECT_TRUE(totalled.contains(entry.section(QLatin1Char('+'), 0, 0))) << entry.toStdString();
                EXPECT_TRUE(r.adven_attr.isEmpty());
            }
        }
    }
    EXPECT_EQ(ids.size(), 93);
    EXPECT_EQ(byName.value(QStringLiteral("异变")), QStringLiteral("物理攻击+2/物理护甲穿透+3.6"));
    EXPECT_EQ(byName.value(QStringLiteral("隐匿")), QStringLiteral("物理攻击+1.6/移速+1%"));
    EXPECT_EQ(byName.value(QStringLiteral("鹰眼")), QStringLiteral("物理攻击+0.9/物理护甲穿透+6.4"));
    EXPECT_EQ(byName.value(QStringLiteral("献祭")), QStringLiteral("法术攻击+2.4/冷却缩减+0.7%"));
}

}  // namespace
