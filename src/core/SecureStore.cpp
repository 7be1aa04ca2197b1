#include "core/SecureStore.h"

#include "core/StoredFile.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <memory>
#include <qt6keychain/keychain.h>

namespace kit {

namespace {
const QString kService = QStringLiteral("canyon-guide");
std::unique_ptr<SecureStore> g_store;

QString defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/secrets.json");
}

// The keyring answers over D-Bus asynchronously; the callers need the answer
// now, and the answer takes a few milliseconds, so wait for it with a bound.
bool waitFor(QKeychain::Job *job)
{
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job->setAutoDelete(false);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job->error() == QKeychain::NoError;
}

QJsonObject readFile(const QString &path, bool *locked = nullptr)
{
    const StoredFile::Contents contents = StoredFile::read(path);
    if (locked)
        *locked = contents.state == StoredFile::State::Locked;
    return contents.values;
}

// Drops a key from the file, wherever the store now keeps it.
bool removeFromFile(const QString &path, const QString &key)
{
    bool locked = false;
    QJsonObject values = readFile(path, &locked);
    if (locked)
        return false;
    if (!values.contains(key))
        return true;
    values.remove(key);
    return StoredFile::write(path, values, QJsonDocument::Compact);
}

std::optional<QString> keyringRead(const QString &key)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    if (!waitFor(&job))
        return std::nullopt;
    return job.textData();
}

bool keyringWrite(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(secret);
    return waitFor(&job);
}

bool keyringRemove(const QString &key)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    return waitFor(&job) || job.error() == QKeychain::EntryNotFound;
}

// A keyring whose bus name is there may still refuse to store (locked, no
// collection): only a value written and read back proves it works.
bool keyringWorks()
{
    const QString key = QStringLiteral("probe");
    const QString value = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool works = keyringWrite(key, value) && keyringRead(key) == value;
    keyringRemove(key);
    return works;
}
}  // namespace

bool SecureStore::keyringAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

SecureStore &SecureStore::instance()
{
    if (!g_store)
        g_store.reset(new SecureStore(keyringAvailable() && keyringWorks() ? Backend::Keyring : Backend::File,
                                      defaultFilePath()));
    return *g_store;
}

void SecureStore::configure(Backend backend, const QString &filePath)
{
    g_store.reset(new SecureStore(backend, filePath.isEmpty() ? defaultFilePath() : filePath));
}

SecureStore::SecureStore(Backend backend, const QString &filePath) : m_backend(backend), m_filePath(filePath) {}

std::optional<QString> SecureStore::read(const QString &key) const
{
    if (m_backend == Backend::File) {
        const QJsonValue v = readFile(m_filePath).value(key);
        if (!v.isString())
            return std::nullopt;
        return v.toString();
    }
    if (auto stored = keyringRead(key))
        return stored;
    // A run without a keyring left it in the file: move it into the keyring,
    // and out of the clear file once the keyring holds it.
    const QJsonValue left = readFile(m_filePath).value(key);
    if (!left.isString())
        return std::nullopt;
    if (keyringWrite(key, left.toString()))
        removeFromFile(m_filePath, key);
    return left.toString();
}

bool SecureStore::write(const QString &key, const QString &secret)
{
    if (m_backend == Backend::File) {
        bool locked = false;
        QJsonObject values = readFile(m_filePath, &locked);
        if (locked)
            return false;
        values.insert(key, secret);
        return StoredFile::write(m_filePath, values, QJsonDocument::Compact);
    }
    if (!keyringWrite(key, secret))
        return false;
    removeFromFile(m_filePath, key);
    return true;
}

// Removed from every place a secret may be: the keyring and the file.
bool SecureStore::remove(const QString &key)
{
    const bool fromFile = removeFromFile(m_filePath, key);
    if (m_backend == Backend::File)
        return fromFile;
    return keyringRemove(key) && fromFile;
}

}  // namespace kit
