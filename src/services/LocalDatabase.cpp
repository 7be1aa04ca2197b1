#include "services/LocalDatabase.h"

#include "core/PrivateFiles.h"
#include "core/StoredFile.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
// What SQLite keeps beside the database file.
const QStringList kCompanions = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Missing and empty files are new stores (an empty one may have its pages in
// the WAL still); anything else starts with SQLite's header.
bool looksLikeDatabase(const QString &path)
{
    QFile f(path);
    if (!f.exists() || f.size() == 0)
        return true;
    static const QByteArray kHeader("SQLite format 3", 16);
    // One that cannot be read is left to SQLite to report.
    return !f.open(QIODevice::ReadOnly) || f.read(kHeader.size()) == kHeader;
}
}  // namespace

LocalDatabase::LocalDatabase(QString path) : m_path(std::move(path)) {}

LocalDatabase::~LocalDatabase()
{
    if (m_db)
        sqlite3_close(m_db);
}

bool LocalDatabase::open(const QStringList &schema)
{
    if (m_tried)
        return m_db != nullptr;
    m_tried = true;
    // A file that is not a database, or is a damaged one, would fail every
    // call from now on: it is kept aside for the user and a fresh store is
    // made in its place. Anything else (no room, no rights) is left as it is.
    // A foreign file is found before SQLite opens it, as SQLite would drop
    // the journal files beside it on the way.
    if (!looksLikeDatabase(m_path)) {
        m_error = QStringLiteral("file is not a database");
        return setAsideAndReopen(schema);
    }
    const int rc = openAndSetUp(schema);
    if (rc == SQLITE_OK)
        return true;
    if (rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT)
        return false;
    return setAsideAndReopen(schema);
}

bool LocalDatabase::setAsideAndReopen(const QStringList &schema)
{
    if (kit::StoredFile::moveAside(m_path, kCompanions).isEmpty())
        return false;
    return openAndSetUp(schema) == SQLITE_OK;
}

int LocalDatabase::openAndSetUp(const QStringList &schema)
{
    // SQLite makes its journal, WAL and shared-memory files with the mode
    // of the database file: the database is made 0600 before SQLite opens
    // it, and files an earlier run left open are put right.
    if (!kit::PrivateFiles::makeFolder(QFileInfo(m_path).absolutePath()) || !kit::PrivateFiles::makeFile(m_path)) {
        m_error = QStringLiteral("cannot create %1").arg(m_path);
        return SQLITE_CANTOPEN;
    }
    for (const QString &suffix : kCompanions)
        kit::PrivateFiles::restrict(m_path + suffix);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        m_error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        return rc;
    }
    m_db = db;
    sqlite3_busy_timeout(m_db, 200);
    const auto fail = [this] {
        const int error = sqlite3_errcode(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        return error == SQLITE_OK ? SQLITE_ERROR : error;
    };
    // The stand-ins write one row per user action on the main thread: keep
    // each commit cheap. This is the first read of the file, so a damaged
    // one shows here; a mode SQLite cannot switch to is no reason to stop.
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        if (!exec(pragma) && (sqlite3_errcode(m_db) == SQLITE_NOTADB || sqlite3_errcode(m_db) == SQLITE_CORRUPT))
            return fail();
    }
    for (const QString &statement : schema) {
        if (!exec(statement.toUtf8().constData()))
            return fail();
    }
    return SQLITE_OK;
}

std::optional<QList<LocalDatabase::Row>> LocalDatabase::query(const char *sql, const QVariantList &params)
{
    if (!m_db) {
        m_error = QStringLiteral("database not open");
        return std::nullopt;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return std::nullopt;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &p = params.at(i);
        int rc;
        if (!p.isValid() || p.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong
                   || p.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(stmt, i + 1, p.toLongLong());
        } else {
            const QByteArray text = p.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_finalize(stmt);
            return std::nullopt;
        }
    }
    QList<Row> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row.append(qint64(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                             sqlite3_column_bytes(stmt, c)));
            }
        }
        rows.append(row);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return std::nullopt;
    }
    return rows;
}

bool LocalDatabase::exec(const char *sql, const QVariantList &params)
{
    return query(sql, params).has_value();
}

qint64 LocalDatabase::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int LocalDatabase::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}
