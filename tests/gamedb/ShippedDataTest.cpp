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

bool isRelativePath(const QString &path) { return !path.isEmpty() && !path.startsWith(QLatin1Char('/')); }

QList<TLHero> allHeroes()
{
    return TLHeroOperation::SelectWZRYTableViewWithsearchStr(QString());
}

TEST(ShippedData, HeroesCoverEveryTypeWithSkillsAndPictures)
{
    ASSERT_FALSE(TLHeroOperation::databasePath().isEmpty()) << "wzry.db missing from " << kit::Resources::dir().toStdString();
    const QList<TLHero> heroes = allHeroes();
    // The official hero list the data follows (resources/gamedb/SOURCES.md).
    EXPECT_EQ(heroes.size(), 114);

    const QHash<QString, QString> typeNames = {{"1", "战士"}, {"2", "法师"}, {"3", "坦克"},
                                               {"4", "刺客"}, {"5", "射手"}, {"7", "辅助"}};
    for (auto it = typeNames.cbegin(); it != typeNames.cend(); ++it) {
        EXPECT_GE(TLHeroOperation::SelectWZRYTableViewWithHerotype(it.key()).size(), 3) << "type " << it.key().toStdString();
        const QList<TLHeroType> rows = TLHeroOperation::selectWZRYTableViewWithName(it.value());
        ASSERT_EQ(rows.size(), 1) << it.value().toStdString();
        EXPECT_EQ(QString::number(rows[0].Id), it.key());
        EXPECT_TRUE(isRelativePath(rows[0].type_ossdata));
    }

    QSet<qint32> ids;
    for (const TLHero &h : heroes)
        ids.insert(h.Id);
    int twoTypes = 0;
    int named = 0;
    int unrated = 0;
    int unpriced = 0;
    for (const TLHero &h : heroes) {
        SCOPED_TRACE(h.name.toStdString());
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
                const float v = TLNumberText::floatValue(*rating);
                EXPECT_TRUE(v >= 0 && v <= 10) << rating->toStdString();
            }
        }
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
        for (const QString *list : {&h.bestpartner, &h.conterhero, &h.beconteredhero})
            for (qint32 id : TLNumberText::idList(*list))
                EXPECT_TRUE(ids.contains(id) && id != h.Id) << id;
        for (const QString *list : {&h.base_equip_list, &h.middle_equip_list, &h.later_euip_list}) {
            EXPECT_FALSE(list->isEmpty());
            for (qint32 id : TLNumberText::idList(*list))
                EXPECT_EQ(TLHeroOperation::selectWZRYTableViewWithequipID(id).size(), 1) << id;
        }

        // Four skills, passive first, each with its own name and a text that
        // says what it does.
        const QList<TLHeroType> skills = TLHeroOperation::selectWZRYTableViewWithHero_ID(QString::number(h.Id));
        ASSERT_EQ(skills.size(), 4);
        QSet<QString> skillNames;
        for (int i = 0; i < 4; ++i) {
            const TLHeroType &s = skills[i];
            EXPECT_EQ(s.Id, h.Id * 10 + i + 1);
            EXPECT_TRUE(isRelativePath(s.icon_ossdata));
            EXPECT_FALSE(s.skill_desc.isEmpty()) << s.name.toStdString();
            EXPECT_EQ(s.skill_desc.startsWith(QStringLiteral("被动：")), i == 0) << s.name.toStdString();
            named += !s.name.trimmed().isEmpty();
            skillNames.insert(s.name);
        }
        EXPECT_EQ(skillNames.size(), 4) << "two skills share a name";
    }
    EXPECT_GE(twoTypes, 30);
    // Ratings come from one copy of the official pages' bars that has every
    // hero; no source gives prices, so none is shown.
    EXPECT_EQ(unrated, 0);
    EXPECT_EQ(unpriced, heroes.size());
    EXPECT_EQ(named, 4 * heroes.size()) << "every skill carries its name";
}

TEST(ShippedData, TitlesAndOneBuildPerHero)
{
    const QHash<QString, QString> titles = {{"安琪拉", "暗夜萝莉"}, {"曹操", "鲜血枭雄"}, {"赵云", "苍天翔龙"},
                                            {"廉颇", "正义爆轰"}, {"庄周", "逍遥梦幻"}, {"姬小满", "武道奇才"}};
    int titled = 0;
    QSet<QString> lateBuilds;
    int heroes = 0;
    for (const TLHero &h : allHeroes()) {
        if (titles.contains(h.name)) {
            EXPECT_EQ(h.nickname, titles[h.name]) << h.name.toStdString();
            ++titled;
        }
        for (const QString *list : {&h.base_equip_list, &h.middle_equip_list, &h.later_euip_list})
            EXPECT_LE(TLNumberText::idList(*list).size(), 4) << h.name.toStdString() << ": the cell has four buttons";
        lateBuilds.insert(h.later_euip_list);
        ++heroes;
    }
    EXPECT_EQ(lateBuilds.size(), heroes) << "every hero its own late build";
    EXPECT_EQ(titled, titles.size());
}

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
    EXPECT_EQ(TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(QString()).size(), items.size())
        << "every item has one of the six kinds";

    for (const TLEquipment &e : std::as_const(items)) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_TRUE(isRelativePath(e.icon_ossdata));
        EXPECT_GT(TLNumberText::intValue(e.gold), 0);
        EXPECT_FALSE(e.descs.isEmpty());
        // A builds from B exactly when B upgrades into A.
        for (qint32 from : TLNumberText::idList(e.base_equip)) {
            ASSERT_TRUE(items.contains(from)) << from;
            EXPECT_TRUE(TLNumberText::idList(items[from].skip_equip).contains(e.Id)) << from;
        }
        for (qint32 into : TLNumberText::idList(e.skip_equip)) {
            ASSERT_TRUE(items.contains(into)) << into;
            EXPECT_TRUE(TLNumberText::idList(items[into].base_equip).contains(e.Id)) << into;
        }
    }
}

TEST(ShippedData, RuneTableFillsEveryColourAndLevel)
{
    const TLFuwenGroups groups = TLFuwenOperation::getdata();
    ASSERT_EQ(groups.size(), 3);
    int total = 0;
    QSet<QString> names;
    QSet<QString> adventure;
    for (const TLFuwenLevels &colour : groups) {
        ASSERT_EQ(colour.size(), 5);
        for (const QList<TLFuwen> &level : colour) {
            EXPECT_FALSE(level.isEmpty());
            total += level.size();
            for (const TLFuwen &r : level) {
                EXPECT_FALSE(r.Id.isEmpty());
                EXPECT_FALSE(r.name.isEmpty());
                for (const QString &entry : r.common_attr.split(QLatin1Char('/')))
                    names.insert(entry.section(QLatin1Char('+'), 0, 0));
                for (const QString &entry : r.adven_attr.split(QLatin1Char('/')))
                    adventure.insert(entry.section(QLatin1Char('+'), 0, 0));
            }
        }
    }
    EXPECT_GE(total, 60);
    for (const char *name : {"最大生命", "物理攻击", "法术攻击", "物理护甲穿透", "法术护甲穿透", "法术穿透", "物理防御",
                             "法术防御", "物理吸血", "法术吸血", "暴击率", "暴击效果", "攻击速度", "移速", "冷却缩减",
                             "每5秒回血", "生命回复5秒"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    for (const char *name : {"最大生命", "物理攻击", "法术攻击"})
        EXPECT_TRUE(adventure.contains(QString::fromUtf8(name))) << name;
}

}  // namespace
