// gamedb-check DB_FILE: reads a built game database and names every fault a
// player would see: an id that leads nowhere, a build list longer than the
// four buttons of its cell, a recommendation naming an item its lists do not
// show, a tip or recommendation naming an item the data does not have, a
// skill without a name or two skills of one hero with one name, partners and
// counters that contradict each other, and builds copied from hero to hero.
// Exits 1 when it found any, 2 when it cannot read.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kCellButtons = 4;
// More heroes than this with one and the same late build is a template.
constexpr int kMostSharingOneBuild = 2;

struct Hero {
    long id = 0;
    std::string name;
    std::string lists[3];  // initial, middle, late
    std::string reason;
    std::string useTips, againstTips;
    std::string partners, counters, counteredBy;
};

const char *const kListNames[3] = {"initial", "middle", "late"};

// Items of the game that the data does not hold: earlier versions' items and
// the roaming (游走) kind, which has no tab. A text naming one of them sends the
// player looking for something the app cannot show.
const char *const kItemsElsewhere[] = {
    "破甲弓", "三圣之力", "破灭君主", "冰脉护手", "冰霜法杖",
    "学识宝石", "凤鸣指环", "风之轻语", "风灵纹章", "鼓舞之盾", "出影晶石", "极影", "救赎之翼", "奔狼纹章",
    "近卫荣耀", "星泉", "星之佩饰", "形昭之鉴",
};

std::vector<std::string> split(const std::string &text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

bool toId(const std::string &text, long &id)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    id = std::stol(text);
    return true;
}

std::string column(sqlite3_stmt *statement, int i)
{
    const unsigned char *text = sqlite3_column_text(statement, i);
    return text ? reinterpret_cast<const char *>(text) : std::string();
}

bool query(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "gamedb-check: %s\n", sqlite3_errmsg(db));
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        row(statement);
    sqlite3_finalize(statement);
    return true;
}

int g_faults = 0;

void fault(const Hero &hero, const std::string &what)
{
    ++g_faults;
    std::printf("%s (%ld): %s\n", hero.name.c_str(), hero.id, what.c_str());
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gamedb-check DB_FILE\n");
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "gamedb-check: cannot open %s\n", argv[1]);
        sqlite3_close(db);
        return 2;
    }
    std::map<long, std::string> items;
    std::vector<Hero> heroes;
    std::map<long, std::vector<std::pair<long, std::string>>> skills;  // hero -> (skill id, name)
    const bool read =
        query(db, "SELECT id, name FROM tp_wzry_tblequipment",
              [&](sqlite3_stmt *s) { items[sqlite3_column_int64(s, 0)] = column(s, 1); }) &&
        query(db,
              "SELECT id, name, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, bestpartner, "
              "conterhero, beconteredhero, use_tips, against_tips FROM tp_wzry_hero ORDER BY id",
              [&](sqlite3_stmt *s) {
                  Hero h;
                  h.id = sqlite3_column_int64(s, 0);
                  h.name = column(s, 1);
                  for (int i = 0; i < 3; ++i)
                      h.lists[i] = column(s, 2 + i);
                  h.reason = column(s, 5);
                  h.partners = column(s, 6);
                  h.counters = column(s, 7);
                  h.counteredBy = column(s, 8);
                  h.useTips = column(s, 9);
                  h.againstTips = column(s, 10);
                  heroes.push_back(h);
              }) &&
        query(db, "SELECT id, hero_id, name FROM tp_wzry_heroskill ORDER BY id", [&](sqlite3_stmt *s) {
            long heroId = 0;
            if (toId(column(s, 1), heroId))
                skills[heroId].emplace_back(sqlite3_column_int64(s, 0), column(s, 2));
        });
    sqlite3_close(db);
    if (!read)
        return 2;

    std::map<long, const Hero *> byId;
    for (const Hero &h : heroes)
        byId[h.id] = &h;
    auto heroName = [&](long id) { return byId.count(id) ? byId[id]->name : std::to_string(id); };

    // Longest names first, so "闪电匕首" in a reason is not also read as "匕首".
    std::vector<std::pair<std::string, long>> names;
    for (const auto &[id, name] : items)
        if (!name.empty())
            names.emplace_back(name, id);
    std::sort(names.begin(), names.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });

    // "a counters b", from either side's lists.
    std::set<std::pair<long, long>> counters;
    std::map<long, std::set<long>> partners;
    std::map<std::string, std::vector<const Hero *>> lateBuilds;

    for (const Hero &h : heroes) {
        std::set<long> shown;
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> ids = split(h.lists[i]);
            if (ids.size() > kCellButtons)
                fault(h, std::string(kListNames[i]) + " list holds " + std::to_string(ids.size()) +
                             " items, its cell shows " + std::to_string(kCellButtons));
            for (const std::string &text : ids) {
                long id = 0;
                if (!toId(text, id) || !items.count(id))
                    fault(h, std::string(kListNames[i]) + " list names unknown item " + text);
                else
                    shown.insert(id);
            }
        }
        std::string reason = h.reason;
        for (const auto &[name, id] : names) {
            bool named = false;
            for (size_t at = reason.find(name); at != std::string::npos; at = reason.find(name, at)) {
                named = true;
                reason.replace(at, name.size(), "\x01");
            }
            if (named && !shown.count(id))
                fault(h, "recommendation names " + name + ", which none of its lists shows");
        }
        // A name the data holds is never reported, whatever list it is on.
        const std::pair<const char *, const std::string *> texts[3] = {
            {"use tip", &h.useTips}, {"counter tip", &h.againstTips}, {"recommendation", &h.reason}};
        for (const auto &[label, text] : texts) {
            for (const char *name : kItemsElsewhere) {
                bool held = false;
                for (const auto &[id, itemName] : items)
                    held = held || itemName == name;
                if (!held && text->find(name) != std::string::npos)
                    fault(h, std::string(label) + " names " + name + ", an item the data does not have");
            }
        }
        std::set<std::string> skillNames;
        for (const auto &[skillId, name] : skills[h.id]) {
            // A slot's label (被动, 一技能, ...) stands where the name is unknown.
            static const std::set<std::string> kSlotLabels = {"被动", "一技能", "二技能", "三技能", "四技能"};
            if (name.find_first_not_of(" \t") == std::string::npos || kSlotLabels.count(name))
                fault(h, "skill " + std::to_string(skillId) + " has no name");
            else if (!skillNames.insert(name).second)
                fault(h, "two skills are named " + name);
        }

        std::vector<std::string> late = split(h.lists[2]);
        std::sort(late.begin(), late.end());
        std::string key;
        for (const std::string &id : late)
            key += id + ",";
        if (!late.empty())
            lateBuilds[key].push_back(&h);

        const std::pair<const char *, const std::string *> relations[3] = {
            {"partner", &h.partners}, {"counter", &h.counters}, {"countered-by", &h.counteredBy}};
        for (const auto &[label, list] : relations) {
            const std::vector<std::string> ids = split(*list);
            if (ids.size() > 3)
                fault(h, std::string(label) + " list holds " + std::to_string(ids.size()) + " heroes, at most 3 show");
            for (const std::string &text : ids) {
                long id = 0;
                if (!toId(text, id) || !byId.count(id) || id == h.id) {
                    fault(h, std::string(label) + " list names unknown hero " + text);
                    continue;
                }
                if (list == &h.partners)
                    partners[h.id].insert(id);
                else if (list == &h.counters)
                    counters.insert({h.id, id});
                else
                    counters.insert({id, h.id});
            }
        }
    }

    for (const Hero &h : heroes) {
        for (long other : partners[h.id]) {
            if (counters.count({h.id, other}) || counters.count({other, h.id}))
                fault(h, "partner " + heroName(other) + " is also in a counter relation with it");
        }
    }
    for (const auto &[a, b] : counters) {
        if (a < b && counters.count({b, a}))
            fault(*byId[a], "counters " + heroName(b) + " and is countered by " + heroName(b));
    }
    for (const auto &[key, sharing] : lateBuilds) {
        if (static_cast<int>(sharing.size()) > kMostSharingOneBuild) {
            std::string who;
            for (const Hero *h : sharing)
                who += (who.empty() ? "" : ", ") + h->name;
            fault(*sharing.front(), "shares its late build with " + std::to_string(sharing.size() - 1) +
                                        " other heroes: " + who);
        }
    }
    if (g_faults) {
        std::printf("%d faults\n", g_faults);
        return 1;
    }
    std::printf("%zu heroes, %zu items: no faults\n", heroes.size(), items.size());
    return 0;
}
