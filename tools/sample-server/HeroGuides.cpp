/*
 * Writes guide articles from the game catalog. Each hero with a name gets, in ascending id order,
 * a build guide (n 1) made from its role and late items. A matchup guide (n 2) follows when its
 * matchups name known heroes. Each guide is an article object with typeid kTypeId, weight 0 and
 * its text in body, which the article lists append after the hand-written articles. Ids missing
 * from the data are left out of the text rather than shown.
 */
#include "HeroGuides.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>

namespace {
// What to mind when playing a role, by the role's id.
QString roleTip(int role)
{
    // Uses the same role ids as GameCatalog::roleColour, and any other id gets the general tip.
    switch (role) {
    case 1:  // 战士
        return QStringLiteral("对线时找准换血的时机，中期带线牵制，团战跟紧队友冲进人群。");
    case 2:  // 法师
        return QStringLiteral("先清兵线再去支援，团战站在队友身后，看准时机打出一轮爆发。");
    case 3:  // 坦克
        return QStringLiteral("团战站在最前面替队友吃下伤害，找机会先手开团。");
    case 4:  // 刺客
        return QStringLiteral("前期多刷野区发育，团战等对面交出关键技能后再切入后排。");
    case 5:  // 射手
        return QStringLiteral("安心补刀发育，团战保持安全距离持续输出，留意走位。");
    case 7:  // 辅助
        return QStringLiteral("跟着核心输出走，帮队友看好视野，关键时刻替队友挡下控制。");
    default:
        return QStringLiteral("先熟悉技能的距离和冷却，再去排位。");
    }
}

// The names of `ids` the data holds, each once, in list order: an id the
// data lacks is left out, as the hero detail shows no button for it.
QStringList namesOf(const QList<int> &ids, const QHash<int, QString> &names)
{
    // Duplicates are dropped by name, so two ids sharing a name give it once; ids [3, 9, 3] with
    // only 3 named give that name alone.
    QStringList out;
    for (int id : ids) {
        const QString name = names.value(id);
        if (!name.isEmpty() && !out.contains(name))
            out.append(name);
    }
    return out;
}

QJsonObject guide(int heroId, int n, const QString &title, const QString &shortTitle, const QString &description,
                  const QStringList &body, const QDateTime &date)
{
    // pubdate is formatted yyyy-MM-dd HH:mm:ss, and weight 0 places guides below any article of
    // higher weight when a list asks for order=weight.
    return QJsonObject{{QStringLiteral("aid"), QString::number(HeroGuides::aidOf(heroId, n))},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("shorttitle"), shortTitle},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("pubdate"), date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("typeid"), HeroGuides::kTypeId},
                       {QStringLiteral("weight"), 0},
                       {QStringLiteral("heroid"), QString::number(heroId)},
                       {QStringLiteral("body"), QJsonArray::fromStringList(body)}};
}
}  // namespace

QList<QJsonObject> HeroGuides::make(const GameCatalog &game)
{
    // Flattened to id-to-name maps so namesOf serves heroes and items alike.
    QHash<int, QString> heroNames;
    for (auto it = game.heroes.cbegin(); it != game.heroes.cend(); ++it)
        heroNames.insert(it.key(), it->name);
    QHash<int, QString> itemNames;
    for (auto it = game.items.cbegin(); it != game.items.cend(); ++it)
        itemNames.insert(it.key(), it->name);
    // Sorted because QHash order is arbitrary; this way the guides come out in the same order on
    // every run.
    QList<int> ids = game.heroes.keys();
    std::sort(ids.begin(), ids.end());

    QList<QJsonObject> out;
    for (int id : ids) {
        const GameCatalog::Hero &hero = game.heroes[id];
        // A hero without a name gets no guides at all.
        if (hero.name.isEmpty())
            continue;
        const QString &name = hero.name;
        const QStringList roleNames = namesOf(hero.roles, game.roles);
        const QString roles = roleNames.isEmpty() ? QStringLiteral("多面手") : roleNames.join(QStringLiteral("、"));
        // Spread over the weeks before the hand-written ones, apart by hero.
        const QDateTime date(QDate(2016, 6, 11).addDays(-(id % 40)), QTime(9 + id % 10, id * 7 % 60));

        const QStringList items = namesOf(hero.lateItems, itemNames);
        // The tip follows the first type only, while the sentence names all of the hero's types.
        QStringList build = {QStringLiteral("%1的定位是%2。%3").arg(name, roles, roleTip(hero.role))};
        if (items.isEmpty()) {
            build << QStringLiteral("后期装备没有固定答案，按局势补输出或保命装即可。");
        } else {
            build << QStringLiteral("后期装备推荐：%1。顺风时先补输出，逆风时先补保命装，顺序按局势调换。")
                         .arg(items.join(QStringLiteral("、")));
        }
        build << QStringLiteral("出装之外，熟悉技能的距离和冷却同样重要，多打几局自然上手。");
        out.append(guide(id, 1, QStringLiteral("%1攻略：后期出装思路").arg(name), QStringLiteral("%1出装").arg(name),
                         QStringLiteral("%1定位%2，后期装备怎么选、先补哪件，一篇说清。").arg(name, roles), build, date));

        const QStringList counters = namesOf(hero.counters, heroNames);
        const QStringList counteredBy = namesOf(hero.counteredBy, heroNames);
        // Such a hero keeps its build guide only.
        if (counters.isEmpty() && counteredBy.isEmpty())
            continue;
        QStringList matchups;
        if (!counters.isEmpty())
            matchups << QStringLiteral("%1擅长对付%2，遇到他们可以大胆找机会。").arg(name, counters.join(QStringLiteral("、")));
        if (!counteredBy.isEmpty()) {
            matchups << QStringLiteral("%1是%2的难缠对手，遇上时稳住发育，等队友一起出手。")
                            .arg(counteredBy.join(QStringLiteral("、")), name);
        }
        matchups << QStringLiteral("克制关系只是参考，熟练度和队友配合同样重要。");
        // Published 9 h 21 min after the build guide, so hero 12's 11:24 gives 20:45. A late start
        // can roll over to the next day, as hero 19's 18:13 gives 03:34.
        out.append(guide(id, 2, QStringLiteral("%1攻略：克制与被克制").arg(name), QStringLiteral("%1对抗").arg(name),
                         QStringLiteral("%1克制谁、怕谁，开局前先看一眼，选人和对线都有数。").arg(name), matchups,
                         date.addSecs(9 * 3600 + 1260)));
    }
    return out;
}
