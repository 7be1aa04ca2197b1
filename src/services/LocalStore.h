#pragma once

#include "services/LocalDatabase.h"

#include <QString>
#include <QStringList>

// The SQLite file a local stand-in keeps its data in, with its schema. It
// is opened on first use, and a store that cannot be used is reported one
// way: a warning naming the store, and a short text for the caller.
class LocalStore {
public:
    // `fileName` in the user's data folder.
    static QString pathInDataFolder(const QString &fileName);

    // `name` says whose store it is in warnings ("comment", "feedback").
    LocalStore(const QString &path, QStringList schema, QString name);

    // Opened with its schema; answers whether that worked (tried once).
    bool ready() { return m_db.open(m_schema); }
    LocalDatabase &db() { return m_db; }

    // "<name> store unavailable", after a warning with the database's error
    // unless `warn` is off.
    QString unavailable(bool warn = true) const;

private:
    LocalDatabase m_db;
    QStringList m_schema;
    QString m_name;
};
