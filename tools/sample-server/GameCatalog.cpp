/*
 * Loads the game data into the catalog's hash tables once, at construction. Heroes, skills, items
 * and roles come from a read-only SQLite database and runes from a JSON file, each keyed by id. A
 * source that cannot be opened or read leaves its tables empty, and a repeated id keeps the last
 * row read. shared() holds one catalog built from the build's paths.
 */
#include "GameCatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <sqlite3.h>

namespace {
QString text(sqlite3_stmt *statement, int i)
{
    // A NULL column gives a null pointer, which reads as an empty string.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)));
}

// "105,108": the ids of a list column, skipping what is no number.
QList<int> ids(const QString &list)
{
    QList<int> out;
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            out.append(id);
    }
    return out;
}

// Calls row on each result row. A statement that fails to prepare runs nothing, and a step error
// ends the loop just as the last row does.
void each(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
    }
    sqlite3_finalize(statement);
}
}  // namespace

GameCatalog::GameCatalog(const QString &databasePath, const QString &runesPath)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        each(db,
             "SELECT id, name, nickname, herotype, later_euip_list, conterhero, beconteredhero FROM tp_wzry_hero",
             [this](sqlite3_stmt *s) {
                 const QList<int> roles = ids(text(s, 3));
                 // role is the first listed type, or 0 when the list is empty or holds no number.
                 heroes.insert(sqlite3_column_int(s, 0), {text(s, 1), text(s, 2), roles.value(0), roles,
                                                          ids(text(s, 4)), ids(text(s, 5)), ids(text(s, 6))});
             });
        each(db, "SELECT id, name, hero_id FROM tp_wzry_heroskill", [this](sqlite3_stmt *s) {
            // hero_id is read as text, so a non-number gives hero 0.
            skills.insert(sqlite3_column_int(s, 0), {text(s, 1), text(s, 2).toInt()});
        });
        each(db, "SELECT id, name, gold FROM tp_wzry_tblequipment", [this](sqlite3_stmt *s) {
            items.insert(sqlite3_column_int(s, 0), {text(s, 1), text(s, 2)});
        });
        each(db, "SELECT id, name FROM tp_wzry_herotype",
             [this](sqlite3_stmt *s) { roles.insert(sqlite3_column_int(s, 0), text(s, 1)); });
    }
    // Closed even when opening failed, since sqlite can hand back a handle in that case too.
    sqlite3_close(db);

    // Without a runes file (the clip maker needs heroes only) nothing is opened.
    QFile file(runesPath);
    if (!runesPath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Expects a top-level object whose data array holds rows with an id and a name; broken
        // JSON gives no rows.
        const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toArray();
        for (const QJsonValue &row : rows)
            runes.insert(row[QStringLiteral("id")].toInt(), row[QStringLiteral("name")].toString());
    }
}

const GameCatalog &GameCatalog::shared()
{
    static const GameCatalog catalog(QStringLiteral(SAMPLE_SERVER_GAMEDB), QStringLiteral(SAMPLE_SERVER_RUNES));
    return catalog;
}

QColor GameCatalog::roleColour(int role)
{
    // Roles 1 to 5 and 7 have their own colour, while 6, 0 and any other id get the default.
    switch (role) {
    case 1:  // 战士
        return QColor(0xA8, 0x3A, 0x2C);
    case 2:  // 法师
        return QColor(0x5B, 0x3F, 0x9E);
    case 3:  // 坦克
        return QColor(0x4E, 0x6B, 0x2F);
    case 4:  // 刺客
        return QColor(0x2B, 0x2D, 0x42);
    case 5:  // 射手
        return QColor(0xC2, 0x6A, 0x14);
    case 7:  // 辅助
        return QColor(0x1E, 0x7F, 0x86);
    default:
        return QColor(0x16, 0x48, 0x79);
    }
}
