#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace kit {

// The user-defaults store: one JSON object in a file under the user's data
// folder, rewritten atomically after every change, so a crash between two
// writes leaves the previous whole file behind. A file that cannot be read is
// moved aside, not overwritten (see StoredFile).
class UserDefaults {
public:
    static UserDefaults &standard();
    // Where the standard store lives; tests point it elsewhere. Resets the
    // standard store so the next use reads the new file.
    static QString defaultPath();
    static void setPath(const QString &path);

    explicit UserDefaults(const QString &path);

    bool contains(const QString &key) const { return m_values.contains(key); }
    QJsonValue value(const QString &key) const { return m_values.value(key); }
    // Typed reads: a missing key or another type gives the default.
    QString string(const QString &key) const;
    bool boolean(const QString &key, bool fallback = false) const;
    qint64 integer(const QString &key, qint64 fallback = 0) const;
    QJsonArray array(const QString &key) const;

    // Each write is saved at once; false when the file could not be written,
    // and then the store keeps what it held before.
    bool setValue(const QString &key, const QJsonValue &value);
    bool remove(const QString &key);

    void reload();
    QString path() const { return m_path; }

private:
    bool commit(const QJsonObject &next);

    QString m_path;
    QJsonObject m_values;
    bool m_locked = false;  // unreadable and not movable: never overwrite it
};

}  // namespace kit
