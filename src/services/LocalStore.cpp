/*
 * Joins file names to the app's writable data folder, and turns an unusable database into one
 * warning and one short message for callers.
 */
#include "services/LocalStore.h"

#include <QDebug>
#include <QStandardPaths>

QString LocalStore::pathInDataFolder(const QString &fileName)
{
    // The folder is not created here; LocalDatabase::open creates it when the file is opened.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + fileName;
}

LocalStore::LocalStore(const QString &path, QStringList schema, QString name)
    : m_db(path), m_schema(std::move(schema)), m_name(std::move(name))
{
}

QString LocalStore::unavailable(bool warn) const
{
    if (warn)
        qWarning("%s store: %s", qPrintable(m_name), qPrintable(m_db.errorMessage()));
    return m_name + QStringLiteral(" store unavailable");
}
