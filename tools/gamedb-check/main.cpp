// gamedb-check DB_FILE [DAMAGE_TSV] [--pages TSV] [--figures TSV] [--runes JSON]:
// reads a built game database and names every fault a player would see: an id
// that leads nowhere, a build list longer than the four buttons of its cell, a
// recommendation naming an item its lists do not show, a tip or recommendation
// naming an item the data does not have, a skill without a name or two skills
// of one hero with one name, a recipe link stated on one side only, a support
// without a roaming item, a hero without ratings, and, given the damage table
// (tools/gamedb-data/damage.tsv), a build whose attack items do not raise the
// damage the hero's skills deal.
// Given the hero pages (tools/gamedb-data/hero-pages.tsv), a hero the pages
// have must show their partners and counters and a late build from their
// recommended sets; the rules for derived data (relations that contradict each
// other or are missing, late builds copied from hero to hero) judge only the
// heroes the pages lack. Given the effect figures (figures.tsv), an item whose
// description lacks a figure of its source; given the rune table (fwdb.json),
// colours and levels that do not hold the official list's counts.
// Exits 1 when it found any, 2 when it cannot read.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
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
    std::string builtFrom, upgradesInto;  // base_equip, skip_equip
};

// A hero page's relations (hero names) and the items of its recommended sets.
struct Page {
    std::string relations[3];
    std::set<long> setItems;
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

// Rows of a tab-separated table; lines starting with "#" are comments.
bool readTable(const char *path, std::vector<std::vector<std::string>> &rows)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Empty fields count, the last one too.
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            const size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(fields);
    }
    return true;
}

bool readDamage(const char *path, std::map<std::string, DamageRow> &rows)
{
    std::vector<std::vector<std::string>> table;
    if (!readTable(path, table))
        return false;
    for (const auto &fields : table) {
        DamageRow row;
        for (size_t slot = 1; slot < fields.size(); ++slot) {
            bool magic = false, physical = false;
            std::stringstream tokens(fields[slot]);
            std::string token;
            while (std::getline(tokens, token, '+')) {
                magic = magic || token == "法术";
                physical = physical || token == "物理" || token == "物攻法术";
            }
            row.magic += magic;
            row.physical += physical;
        }
        rows[fields[0]] = row;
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

void fault(const Item &item, const std::string &what)
{
    ++g_faults;
    std::printf("%s: %s\n", item.name.c_str(), what.c_str());
}

// The official rune list: per colour (the id's first digit, also the "type"),
// 3, 4, 6, 8 and 10 runes of levels 1 to 5. False when the file is unreadable.
bool checkRunes(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gamedb-check: cannot read %s\n", path);
        return false;
    }
    const QJsonValue data = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data"));
    if (!data.isArray()) {
        std::fprintf(stderr, "gamedb-check: %s holds no rune list\n", path);
        return false;
    }
    static const int kPerLevel[5] = {3, 4, 6, 8, 10};
    static const char *const kColours[3] = {"red", "blue", "green"};
    int counts[3][5] = {};
    std::set<QString> ids;
    for (const QJsonValue &value : data.toArray()) {
        const QJsonObject rune = value.toObject();
        const QString id = rune.value(QStringLiteral("id")).toVariant().toString();
        const QString type = rune.value(QStringLiteral("type")).toString();
        const int level = rune.value(QStringLiteral("level")).toString().toInt();
        const std::string name = rune.value(QStringLiteral("name")).toString().toStdString();
        if (!ids.insert(id).second) {
            ++g_faults;
            std::printf("rune %s: id %s appears twice\n", name.c_str(), qPrintable(id));
        }
        const int colour = type.toInt() - 1;
        if (colour < 0 || colour > 2 || level < 1 || level > 5 || !id.startsWith(type)) {
            ++g_faults;
            std::printf("rune %s (%s): colour %s or level %d is not the game's\n", name.c_str(), qPrintable(id),
                        qPrintable(type), level);
            continue;
        }
        ++counts[colour][level - 1];
    }
    for (int c = 0; c < 3; ++c) {
        for (int l = 0; l < 5; ++l) {
            if (counts[c][l] != kPerLevel[l]) {
                ++g_faults;
                std::printf("runes: %s level %d holds %d runes, the game has %d\n", kColours[c], l + 1, counts[c][l],
                            kPerLevel[l]);
            }
        }
    }
    return true;
}

}  // namespace

int usage()
{
    std::fprintf(stderr, "usage: gamedb-check DB_FILE [DAMAGE_TSV] [--pages TSV] [--figures TSV] [--runes JSON]\n");
    return 2;
}

int main(int argc, char **argv)
{
    const char *database = nullptr, *damagePath = nullptr, *pagesPath = nullptr, *figuresPath = nullptr,
               *runesPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char **option = arg == "--pages" ? &pagesPath : arg == "--figures" ? &figuresPath
                              : arg == "--runes"  ? &runesPath : nullptr;
        if (option) {
            if (++i == argc)
                return usage();
            *option = argv[i];
        } else if (!database) {
            database = argv[i];
        } else if (!damagePath) {
            damagePath = argv[i];
        } else {
            return usage();
        }
    }
    if (!database)
        return usage();
    std::map<std::string, DamageRow> damage;
    if (damagePath && !readDamage(damagePath, damage)) {
        std::fprintf(stderr, "gamedb-check: cannot read %s\n", damagePath);
        return 2;
    }
    std::vector<std::vector<std::string>> pageRows, figureRows;
    for (const auto &[path, rows] : {std::pair{pagesPath, &pageRows}, std::pair{figuresPath, &figureRows}}) {
        if (path && !readTable(path, *rows)) {
            std::fprintf(stderr, "gamedb-check: cannot read %s\n", path);
            return 2;
        }
    }
    if (runesPath && !checkRunes(runesPath))
        return 2;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "gamedb-check: cannot open %s\n", database);
        sqlite3_close(db);
        return 2;
    }
    std::map<long, Item> items;
    std::vector<Hero> heroes;
    std::map<long, std::vector<std::pair<long, std::string>>> skills;  // hero -> (skill id, name)
    const bool read =
        query(db, "SELECT id, name, equip_type, descs, base_equip, skip_equip FROM tp_wzry_tblequipment",
              [&](sqlite3_stmt *s) {
                  items[sqlite3_column_int64(s, 0)] = {column(s, 1), column(s, 2), column(s, 3), column(s, 4),
                                                       column(s, 5)};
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

    // Hero pages: "name, partners, counters, countered by, set 1, set 2".
    std::map<std::string, Page> pages;
    for (const auto &row : pageRows) {
        if (row.size() != 6) {
            std::fprintf(stderr, "gamedb-check: a hero-page row has %zu fields, not 6\n", row.size());
            return 2;
        }
        Page &page = pages[row[0]];
        for (int i = 0; i < 3; ++i)
            page.relations[i] = row[1 + i];
        for (int i = 4; i < 6; ++i) {
            std::stringstream ids(row[i]);
            std::string id;
            while (std::getline(ids, id, '|'))
                if (long n = 0; toId(id, n))
                    page.setItems.insert(n);
        }
    }

    // Recipes: a link shows on both items, so the detail of either leads to the other.
    for (const auto &[id, item] : items) {
        for (const auto &[list, otherList, label] :
             {std::tuple{&item.builtFrom, &Item::upgradesInto, "is built from"},
              std::tuple{&item.upgradesInto, &Item::builtFrom, "upgrades into"}}) {
            for (const std::string &text : split(*list)) {
                long other = 0;
                if (!toId(text, other) || !items.count(other)) {
                    fault(item, std::string(label) + " unknown item " + text);
                    continue;
                }
                const std::vector<std::string> back = split(items[other].*otherList);
                if (std::find(back.begin(), back.end(), std::to_string(id)) == back.end())
                    fault(item, std::string(label) + " " + items[other].name + ", whose recipe does not say so");
            }
        }
    }

    // Effect figures: "item name, figures joined by |"; each stands in the description.
    {
        std::map<std::string, const Item *> byName;
        for (const auto &[id, item] : items)
            byName[item.name] = &item;
        for (const auto &row : figureRows) {
            const auto item = byName.find(row[0]);
            if (item == byName.end()) {
                std::printf("figures name %s, an item the data does not have\n", row[0].c_str());
                ++g_faults;
                continue;
            }
            std::stringstream figures(row.size() > 1 ? row[1] : std::string());
            std::string figure;
            while (std::getline(figures, figure, '|'))
                if (!figure.empty() && !has(item->second->descs, figure.c_str()))
                    fault(*item->second, "description lacks the figure " + figure + " of its source");
        }
    }

    // Longest names first, so "闪电匕首" in a reason is not also read as "匕首".
    std::vector<std::pair<std::string, long>> names;
    for (const auto &[id, item] : items)
        if (!item.name.empty())
            names.emplace_back(item.name, id);
    std::sort(names.begin(), names.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });

    // "a counters b", from either side's lists; true where a hero without a
    // page states it, so the rules for derived relations judge it.
    std::map<std::pair<long, long>, bool> counters;
    std::map<long, std::map<long, bool>> partners;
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

        const auto page = pages.find(h.name);
        std::vector<std::string> late = split(h.lists[2]);
        if (page != pages.end()) {
            // The page's recommended sets are the game's own builds.
            for (const std::string &text : late)
                if (long id = 0; toId(text, id) && items.count(id) && !page->second.setItems.count(id))
                    fault(h, "late build holds " + items[id].name + ", which no recommended set of its hero page holds");
        } else {
            std::sort(late.begin(), late.end());
            std::string key;
            for (const std::string &id : late)
                key += id + ",";
            if (!late.empty())
                lateBuilds[key].push_back(&h);
        }

        const std::pair<const char *, const std::string *> relations[3] = {
            {"partner", &h.partners}, {"counter", &h.counters}, {"countered-by", &h.counteredBy}};
        if (page != pages.end()) {
            // The page's two of each, as it gives them.
            for (int i = 0; i < 3; ++i) {
                std::string shown;
                for (const std::string &text : split(*relations[i].second)) {
                    long id = 0;
                    shown += (shown.empty() ? "" : ",") + (toId(text, id) ? heroName(id) : text);
                }
                if (shown != page->second.relations[i])
                    fault(h, std::string(relations[i].first) + " list shows " + (shown.empty() ? "nothing" : shown) +
                                 ", its hero page gives " + page->second.relations[i]);
            }
        }
        const bool derived = page == pages.end();
        for (const auto &[label, list] : relations) {
            const std::vector<std::string> ids = split(*list);
            // The detail screen shows each list; an empty one reads as "none".
            if (ids.empty() && derived)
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
                    partners[h.id][id] = partners[h.id][id] || derived;
                else
                    counters[list == &h.counters ? std::pair{h.id, id} : std::pair{id, h.id}] |= derived;
            }
        }
    }

    // What the hero pages state is the game's word, contradictions and all;
    // a pair is judged when a derived list states one of its links.
    auto counterLink = [&](long a, long b) {
        const auto link = counters.find({a, b});
        return link == counters.end() ? -1 : int(link->second);
    };
    for (const Hero &h : heroes) {
        for (const auto &[other, derivedPartner] : partners[h.id]) {
            const int ab = counterLink(h.id, other), ba = counterLink(other, h.id);
            if ((ab >= 0 || ba >= 0) && (derivedPartner || ab == 1 || ba == 1))
                fault(h, "partner " + heroName(other) + " is also in a counter relation with it");
        }
    }
    for (const auto &[link, derivedLink] : counters) {
        const auto [a, b] = link;
        const int back = counterLink(b, a);
        if (a < b && back >= 0 && (derivedLink || back == 1))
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
