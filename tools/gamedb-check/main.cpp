// gamedb-check DB_FILE [DAMAGE_TSV]: reads a built game database and names
// every fault a player would see: an id that leads nowhere, a build list longer
// than the four buttons of its cell, a recommendation naming an item its lists
// do not show, a tip or recommendation naming an item the data does not have, a
// skill without a name or two skills of one hero with one name, partners and
// counters that contradict each other or are missing, builds copied from hero
// to hero, a support without a roaming item, a hero without ratings, and, given
// the damage table (tools/gamedb-data/damage.tsv), a build whose attack items
// do not raise the damage the hero's skills deal.
// Exits 1 when it found any, 2 when it cannot read.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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
    std::string types;  // "7,3": the first is the role the hero is listed under
    std::string ratings[4];
    std::string lists[3];  // initial, middle, late
    std::string reason;
    std::string useTips, againstTips;
    std::string partners, counters, counteredBy;
};

struct Item {
    std::string name, kind, descs;
};

const char *const kListNames[3] = {"initial", "middle", "late"};
const char *const kRoaming = "7";  // item kind 游走
const char *const kSupport = "7";  // hero type 辅助

// Items of earlier versions of the game that the data does not hold. A text
// naming one of them sends the player looking for something the app cannot show.
const char *const kItemsElsewhere[] = {"破甲弓", "三圣之力", "破灭君主", "冰脉护手", "冰霜法杖"};

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

// What an attack item raises: attack and jungle items that give physical and
// no magic attack raise physical damage; magic items, and jungle items giving
// magic attack, raise magic damage. Defence items count as neither.
bool raisesPhysical(const Item &item)
{
    return (item.kind == "1" || item.kind == "5") && has(item.descs, "物理攻击") && !has(item.descs, "法术攻击");
}

bool raisesMagic(const Item &item)
{
    return item.kind == "2" || (item.kind == "5" && has(item.descs, "法术攻击"));
}

// The damage table: per hero, per skill, the damage its text names (物理,
// 法术, 物攻法术 for 法术伤害 growing only with physical attack, 真实; "-"
// none). A hero deals magic damage when more of its skills name magic than
// physical damage; a tie goes to magic for mages and supports.
struct DamageRow {
    int magic = 0, physical = 0;
};

bool readDamage(const char *path, std::map<std::string, DamageRow> &rows)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        std::string name, slot;
        std::getline(fields, name, '\t');
        DamageRow row;
        while (std::getline(fields, slot, '\t')) {
            bool magic = false, physical = false;
            std::stringstream tokens(slot);
            std::string token;
            while (std::getline(tokens, token, '+')) {
                magic = magic || token == "法术";
                physical = physical || token == "物理" || token == "物攻法术";
            }
            row.magic += magic;
            row.physical += physical;
        }
        rows[name] = row;
    }
    return true;
}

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
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: gamedb-check DB_FILE [DAMAGE_TSV]\n");
        return 2;
    }
    std::map<std::string, DamageRow> damage;
    if (argc == 3 && !readDamage(argv[2], damage)) {
        std::fprintf(stderr, "gamedb-check: cannot read %s\n", argv[2]);
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "gamedb-check: cannot open %s\n", argv[1]);
        sqlite3_close(db);
        return 2;
    }
    std::map<long, Item> items;
    std::vector<Hero> heroes;
    std::map<long, std::vector<std::pair<long, std::string>>> skills;  // hero -> (skill id, name)
    const bool read =
        query(db, "SELECT id, name, equip_type, descs FROM tp_wzry_tblequipment",
              [&](sqlite3_stmt *s) {
                  items[sqlite3_column_int64(s, 0)] = {column(s, 1), column(s, 2), column(s, 3)};
              }) &&
        query(db,
              "SELECT id, name, base_equip_list, middle_equip_list, later_euip_list, suggest_reason, bestpartner, "
              "conterhero, beconteredhero, use_tips, against_tips, herotype, life, attack, skill_effect, hard_degree "
              "FROM tp_wzry_hero ORDER BY id",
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
                  h.types = column(s, 11);
                  for (int i = 0; i < 4; ++i)
                      h.ratings[i] = column(s, 12 + i);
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
    for (const auto &[id, item] : items)
        if (!item.name.empty())
            names.emplace_back(item.name, id);
    std::sort(names.begin(), names.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });

    // "a counters b", from either side's lists.
    std::set<std::pair<long, long>> counters;
    std::map<long, std::set<long>> partners;
    std::map<std::string, std::vector<const Hero *>> lateBuilds;

    for (const Hero &h : heroes) {
        std::set<long> shown;
        int lateRoaming = 0;
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> ids = split(h.lists[i]);
            if (ids.size() > kCellButtons)
                fault(h, std::string(kListNames[i]) + " list holds " + std::to_string(ids.size()) +
                             " items, its cell shows " + std::to_string(kCellButtons));
            int roaming = 0;
            for (const std::string &text : ids) {
                long id = 0;
                if (!toId(text, id) || !items.count(id)) {
                    fault(h, std::string(kListNames[i]) + " list names unknown item " + text);
                    continue;
                }
                shown.insert(id);
                roaming += items[id].kind == kRoaming;
            }
            // One roaming item at a time: a second one's gold and stacks go to waste.
            if (roaming > 1)
                fault(h, std::string(kListNames[i]) + " list holds " + std::to_string(roaming) + " roaming items");
            if (i == 2)
                lateRoaming = roaming;
        }
        const std::string role = h.types.substr(0, h.types.find(','));
        if (role == kSupport && lateRoaming == 0)
            fault(h, "a support whose late build holds no roaming item");
        for (const std::string &rating : h.ratings) {
            if (rating.empty()) {
                fault(h, "has no rating");
                break;
            }
        }
        if (!damage.empty()) {
            const auto row = damage.find(h.name);
            if (row == damage.end()) {
                fault(h, "has no row in the damage table");
            } else {
                const DamageRow &d = row->second;
                const bool magic = d.magic != d.physical ? d.magic > d.physical : role == "2" || role == kSupport;
                for (long id : shown) {
                    if (magic && raisesPhysical(items[id]))
                        fault(h, "build holds " + items[id].name + ", a physical item, but its skills deal magic damage");
                    if (!magic && raisesMagic(items[id]))
                        fault(h, "build holds " + items[id].name + ", a magic item, but its skills deal physical damage");
                }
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
                for (const auto &[id, item] : items)
                    held = held || item.name == name;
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
            // The detail screen shows each list; an empty one reads as "none".
            if (ids.empty())
                fault(h, std::string(label) + " list is empty");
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
