#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

struct sqlite3;

// A small SQLite file the local stand-ins keep their data in. Every
// statement takes positional parameters; nothing is spliced into SQL text.
class LocalDatabase {
public:
    using Row = QVariantList;

    explicit LocalDatabase(QString path);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase &) = delete;
    LocalDatabase &operator=(const LocalDatabase &) = delete;

    // Opens the file (creating its folder) and runs the schema statements,
    // once; later calls answer whether that worked. A file that is not a
    // database, or a damaged one, is moved aside (the user is told through
    // kit::StoredFile) and a fresh one is made.
    bool open(const QStringList &schema);
    QString path() const { return m_path; }
    QString errorMessage() const { return m_error; }

    // Rows of one statement: integers as qint64, text as QString, NULL as an
    // invalid QVariant. Null on error.
    std::optional<QList<Row>> query(const char *sql, const QVariantList &params = {});
    bool exec(const char *sql, const QVariantList &params = {});
    qint64 lastInsertId() const;
    int changes() const;

private:
    int openAndSetUp(const QStringList &schema);
    bool setAsideAndReopen(const QStringList &schema);

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_tried = false;
    QString m_error;
};
