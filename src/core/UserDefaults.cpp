/*
 * Holds one JSON object in memory, loaded through StoredFile, and serves typed reads from it. Each
 * change builds the next object, writes all of it, and replaces the copy only after the write
 * succeeds; the standard instance is made on first use and dropped by setPath.
 */
#include "core/UserDefaults.h"

#include "core/StoredFile.h"

#include <QStandardPaths>
#include <cmath>
#include <memory>

namespace kit {

namespace {
QString g_path;
std::unique_ptr<UserDefaults> g_standard;
}  // namespace

QString UserDefaults::defaultPath()
{
    if (!g_path.isEmpty())
        return g_path;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/defaults.json");
}

void UserDefaults::setPath(const QString &path)
{
    g_path = path;
    // Destroys the previous standard store, so a reference taken from standard() must not be kept
    // across this call.
    g_standard.reset();
}

UserDefaults &UserDefaults::standard()
{
    if (!g_standard)
        g_standard = std::make_unique<UserDefaults>(defaultPath());
    return *g_standard;
}

UserDefaults::UserDefaults(const QString &path) : m_path(path)
{
    reload();
}

void UserDefaults::reload()
{
    const StoredFile::Contents contents = StoredFile::read(m_path);
    m_values = contents.values;
    // A missing or moved-aside file loads as empty and stays writable; only a Locked one blocks
    // commits.
    m_locked = contents.state == StoredFile::State::Locked;
}

QString UserDefaults::string(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    return v.isString() ? v.toString() : QString();
}

bool UserDefaults::boolean(const QString &key, bool fallback) const
{
    const QJsonValue v = m_values.value(key);
    if (v.isBool())
        return v.toBool();
    // Numbers count too: 0 is false, and any other number, 0.5 included, is true.
    if (v.isDouble())
        return v.toDouble() != 0;
    return fallback;
}

qint64 UserDefaults::integer(const QString &key, qint64 fallback) const
{
    const QJsonValue v = m_values.value(key);
    if (v.isDouble()) {
        // Whole part of a fractional number; a number beyond the integer
        // range is no integer at all.
        const double d = std::trunc(v.toDouble());
        // ±9.2e18 lies inside qint64's ±9.22e18, so the cast cannot overflow; 3.7 gives 3, -3.7
        // gives -3, and 1e19 gives the fallback.
        if (std::isfinite(d) && d >= -9.2e18 && d <= 9.2e18)
            return qint64(d);
        return fallback;
    }
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return fallback;
}

QJsonArray UserDefaults::array(const QString &key) const
{
    return m_values.value(key).toArray();
}

bool UserDefaults::setValue(const QString &key, const QJsonValue &value)
{
    // An undefined value, such as value() of an absent key passed back in, removes the key.
    if (value.isUndefined())
        return remove(key);
    QJsonObject next = m_values;
    next.insert(key, value);
    return commit(next);
}

bool UserDefaults::remove(const QString &key)
{
    // Removing an absent key writes nothing and succeeds, even on a locked store.
    if (!m_values.contains(key))
        return true;
    QJsonObject next = m_values;
    next.remove(key);
    return commit(next);
}

// What is read back is what the file holds: a failed write changes nothing.
bool UserDefaults::commit(const QJsonObject &next)
{
    if (m_locked || !StoredFile::write(m_path, next))
        return false;
    m_values = next;
    return true;
}

}  // namespace kit
