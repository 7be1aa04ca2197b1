#pragma once

#include "core/Resources.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

// Readable failure messages for texts (Chinese included).
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A private resource folder for one test; the app's folder comes back after.
class ResourceFolder {
public:
    ResourceFolder() { kit::Resources::setDir(m_dir.path()); }
    ~ResourceFolder() { kit::Resources::setDir(QString()); }
    ResourceFolder(const ResourceFolder &) = delete;
    ResourceFolder &operator=(const ResourceFolder &) = delete;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Creates (or replaces) a database file from SQL text.
    void writeDatabase(const QString &name, const char *sql) const
    {
        QFile::remove(file(name));
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(file(name).toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};
