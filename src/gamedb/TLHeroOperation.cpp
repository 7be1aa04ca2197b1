#include "gamedb/TLHeroOperation.h"

#include "common/TLTextBlock.h"
#include "core/Resources.h"

#include <QHash>
#include <QLoggingCategory>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcGameDb, "canyon.gamedb", QtWarningMsg)

using Parameter = std::variant<QString, qint32>;

template <typename Record>
using Column = std::pair<const char *, QString Record::*>;

// Column names in the order the records list them; "id" is read apart.
const std::vector<Column<TLHero>> kHeroColumns = {
    {"name", &TLHero::name},
    {"icom_ossdata", &TLHero::icom_ossdata},
    {"icon_small_ossdata", &TLHero::icon_small_ossdata},
    {"icon_big_ossdata", &TLHero::icon_big_ossdata},
    {"herotype", &TLHero::herotype},
    {"life", &TLHero::life},
    {"attack", &TLHero::attack},
    {"skill_effect", &TLHero::skill_effect},
    {"hard_degree", &TLHero::hard_degree},
    {"describes", &TLHero::describes},
    {"base_equip_list", &TLHero::base_equip_list},
    {"middle_equip_list", &TLHero::middle_equip_list},
    {"later_euip_list", &TLHero::later_euip_list},
    {"suggest_reason", &TLHero::suggest_reason},
    {"use_tips", &TLHero::use_tips},
    {"against_tips", &TLHero::against_tips},
    {"videoimg_ossdata", &TLHero::videoimg_ossdata},
    {"video_ossdata", &TLHero::video_ossdata},
    {"price_diamond", &TLHero::price_diamond},
    {"price_gold", &TLHero::price_gold},
    {"price_countout", &TLHero::price_countout},
    {"price_text", &TLHero::price_text},
    {"bestpartner", &TLHero::bestpartner},
    {"conterhero", &TLHero::conterhero},
    {"beconteredhero", &TLHero::beconteredhero},
    {"nickname", &TLHero::nickname},
};

const std::vector<Column<TLHeroType>> kHeroTypeColumns = {
    {"name", &TLHeroType::name},
    {"hero_id", &TLHeroType::hero_id},
    {"icon_ossdata", &TLHeroType::icon_ossdata},
    {"skill_desc", &TLHeroType::skill_desc},
    {"type_ossdata", &TLHeroType::type_ossdata},
};

const std::vector<Column<TLEquipment>> kEquipmentColumns = {
    {"name", &TLEquipment::name},
    {"icon_ossdata", &TLEquipment::icon_ossdata},
    {"gold", &TLEquipment::gold},
    {"descs", &TLEquipment::descs},
    {"base_equip", &TLEquipment::base_equip},
    {"skip_equip", &TLEquipment::skip_equip},
    {"equip_type", &TLEquipment::equip_type},
};

// One column's value as the reader sees it: null for NULL, otherwise
// SQLite's text of it (a REAL 6.5 reads "6.5").
struct ColumnBytes {
    const char *text = nullptr;
    int bytes = 0;
    bool isNull = true;
};

ColumnBytes columnBytes(sqlite3_stmt *stmt, int index)
{
    ColumnBytes c;
    if (index < 0)
        return c;
    c.text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, index));
    if (c.text) {
        c.isNull = false;
        c.bytes = sqlite3_column_bytes(stmt, index);
    } else {
        // No text: a NULL, or a value without one (an empty blob) that reads "".
        c.isNull = sqlite3_column_type(stmt, index) == SQLITE_NULL;
    }
    return c;
}

// A NULL stays a null QString; an empty text stays empty, not null.
QString columnText(const ColumnBytes &c, TLTextBlock &block)
{
    if (c.isNull)
        return QString();
    if (c.bytes == 0)
        return QStringLiteral("");
    return block.fromUtf8(c.text, c.bytes);
}

bool bind(sqlite3_stmt *stmt, int index, const Parameter &parameter)
{
    if (const auto *text = std::get_if<QString>(&parameter)) {
        const QByteArray utf8 = text->toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    return sqlite3_bind_int(stmt, index, std::get<qint32>(parameter)) == SQLITE_OK;
}

// One read-only connection for the run, with each statement prepared once.
// The file is checked by identity on every call, so a database replaced on
// disk (an update, a test's fixture) is opened afresh rather than read stale.
class Connection {
public:
    struct Statement {
        sqlite3_stmt *stmt = nullptr;
        QHash<QByteArray, int> byName;  // column name -> index, resolved once
        int idIndex = -1;
        qsizetype lastRows = 0;  // how many rows the last run gave, to size the next list
        // Per column list (by address): each column's index, resolved once.
        std::map<const void *, std::vector<int>> indexes;
    };

    static Connection &shared()
    {
        static Connection connection;
        return connection;
    }

    ~Connection() { close(); }

    // The prepared statement for sql on the current file, or null.
    Statement *statement(const char *sql)
    {
        if (!ensureOpen())
            return nullptr;
        auto it = m_statements.find(sql);
        if (it != m_statements.end())
            return &it->second;
        Statement prepared;
        if (sqlite3_prepare_v2(m_db, sql, -1, &prepared.stmt, nullptr) != SQLITE_OK) {
            qCWarning(lcGameDb, "game database: cannot prepare a query: %s", sqlite3_errmsg(m_db));
            sqlite3_finalize(prepared.stmt);
            return nullptr;
        }
        const int count = sqlite3_column_count(prepared.stmt);
        for (int i = 0; i < count; ++i)
            prepared.byName.insert(QByteArray(sqlite3_column_name(prepared.stmt, i)), i);
        prepared.idIndex = prepared.byName.value(QByteArrayLiteral("id"), -1);
        return &m_statements.emplace(sql, std::move(prepared)).first->second;
    }

    const char *lastError() const { return m_db ? sqlite3_errmsg(m_db) : "not open"; }

    // After an error the file may be damaged or replaced: start afresh next time.
    void close()
    {
        for (auto &entry : m_statements)
            sqlite3_finalize(entry.second.stmt);
        m_statements.clear();
        if (m_db)
            sqlite3_close(m_db);
        m_db = nullptr;
        m_identity = {};
    }

private:
    struct Identity {
        QByteArray path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Identity &) const = default;
    };

    bool ensureOpen()
    {
        // The file's name is formed once per resource folder; a missing file
        // fails the stat below, as databasePath() would give no path.
        const QString dir = kit::Resources::dir();
        if (dir.isEmpty()) {
            close();
            return false;
        }
        if (dir != m_dir) {
            m_dir = dir;
            m_path = QString(dir + QStringLiteral("/wzry.db")).toUtf8();
        }
        Identity now;
        now.path = m_path;
        struct stat info {};
        if (::stat(now.path.constData(), &info) != 0) {
            close();
            return false;
        }
        now.device = info.st_dev;
        now.inode = info.st_ino;
        now.size = info.st_size;
        now.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        if (m_db && now == m_identity)
            return true;
        close();
        // Used from the main thread only (nothing here locks either), so
        // SQLite's own per-call mutex is not needed.
        if (sqlite3_open_v2(now.path.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            // A failed open still hands back a handle that must be closed.
            close();
            return false;
        }
        // Nothing writes the game data while the app runs, so the shared
        // lock is taken once and kept rather than taken and dropped (two
        // system calls and a journal check) on every query. A file replaced
        // or rewritten is still caught by the identity check above.
        sqlite3_exec(m_db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        m_identity = now;
        return true;
    }

    sqlite3 *m_db = nullptr;
    QString m_dir;
    QByteArray m_path;
    Identity m_identity;
    std::map<const char *, Statement> m_statements;
};

// Runs one statement and maps every row. A statement that ends in an error
// gives the empty list: rows read before a damaged page are not the answer.
template <typename Record>
QList<Record> select(const char *sql, std::initializer_list<Parameter> parameters,
                     const std::vector<Column<Record>> &columns)
{
    QList<Record> result;
    Connection &connection = Connection::shared();
    Connection::Statement *statement = connection.statement(sql);
    if (!statement)
        return result;
    sqlite3_stmt *stmt = statement->stmt;

    int index = 1;
    for (const Parameter &p : parameters) {
        if (!bind(stmt, index++, p)) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            return result;
        }
    }

    const int idIndex = statement->idIndex;
    std::vector<int> &indexes = statement->indexes[&columns];
    if (indexes.size() != columns.size()) {
        indexes.clear();
        for (const auto &column : columns)
            indexes.push_back(statement->byName.value(QByteArray(column.first), -1));
    }

    // All texts of a row go into one block: one allocation per record
    // rather than one per column.
    std::vector<ColumnBytes> values(columns.size());
    result.reserve(std::min<qsizetype>(statement->lastRows, 256));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        qsizetype units = 0;
        qsizetype texts = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            values[i] = columnBytes(stmt, indexes[i]);
            if (values[i].bytes > 0) {
                units += TLTextBlock::unitsForUtf8(values[i].bytes);
                ++texts;
            }
        }
        TLTextBlock block(units, texts);
        Record &record = result.emplaceBack();
        record.Id = idIndex < 0 ? 0 : sqlite3_column_int(stmt, idIndex);
        for (std::size_t i = 0; i < columns.size(); ++i)
            record.*(columns[i].second) = columnText(values[i], block);
    }
    if (rc != SQLITE_DONE) {
        qCWarning(lcGameDb, "game database: a query failed: %s", connection.lastError());
        connection.close();
        return {};
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    statement->lastRows = result.size();
    return result;
}

QString prefix(const QString &text) { return QStringLiteral("%1%2").arg(text, QStringLiteral("%")); }
QString suffix(const QString &text) { return QStringLiteral("%1%2").arg(QStringLiteral("%"), text); }

}  // namespace

QString TLHeroOperation::databasePath()
{
    return kit::Resources::path(QStringLiteral("wzry.db"));
}

QList<TLHero> TLHeroOperation::SelectWZRYTableViewWithHerotype(const QString &type)
{
    // Exact membership in the comma list: a prefix/suffix match would drop a
    // hero whose id stands in the middle of three, and would let "1" match "12".
    return select<TLHero>("select * from tp_wzry_hero where instr(',' || herotype || ',', ?) > 0",
                          {QStringLiteral(",%1,").arg(type)}, kHeroColumns);
}

QList<TLHero> TLHeroOperation::SelectWZRYTableViewWithsearchStr(const QString &searchStr)
{
    return select<TLHero>("select * from tp_wzry_hero where name like ? or name like ?",
                          {prefix(searchStr), suffix(searchStr)}, kHeroColumns);
}

QList<TLHeroType> TLHeroOperation::selectWZRYTableViewWithHero_ID(const QString &heroId)
{
    return select<TLHeroType>("select * from tp_wzry_heroskill where hero_id = ?", {heroId}, kHeroTypeColumns);
}

QList<TLHeroType> TLHeroOperation::selectWZRYTableViewWithName(const QString &name)
{
    return select<TLHeroType>("select * from tp_wzry_herotype where name = ?", {name}, kHeroTypeColumns);
}

QList<TLHero> TLHeroOperation::SelectWZRYTableViewWithHeroId(qint32 heroId)
{
    return select<TLHero>("select * from tp_wzry_hero where id=?", {heroId}, kHeroColumns);
}

QList<TLEquipment> TLHeroOperation::selectWZRYTableViewWithequiptype(const QString &equipType)
{
    return select<TLEquipment>("select * from tp_wzry_tblequipment where equip_type=?", {equipType},
                               kEquipmentColumns);
}

QList<TLEquipment> TLHeroOperation::selectWZRYEquipmentTableViewWithsearchText(const QString &searchText)
{
    return select<TLEquipment>("select * from tp_wzry_tblequipment where name like ? or name like ?",
                               {prefix(searchText), suffix(searchText)}, kEquipmentColumns);
}

QList<TLEquipment> TLHeroOperation::selectWZRYTableViewWithequipID(qint32 equipId)
{
    return select<TLEquipment>("select * from tp_wzry_tblequipment where id=?", {equipId}, kEquipmentColumns);
}
