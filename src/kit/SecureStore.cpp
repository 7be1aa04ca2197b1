/*
 * Keeps secrets by key, either in the session's secret service through QtKeychain or in a JSON
 * file in the app data directory; the backend is fixed for each store. instance() creates the
 * shared store on first use and picks the keyring when the secrets service is registered on the
 * session bus. configure() replaces the shared store and destroys the previous one. Keyring calls
 * block in a local event loop until the job finishes or 5 seconds pass.
 */
#include "kit/SecureStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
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
    // The jobs are objects on the caller's stack, so they must not delete themselves after
    // finishing.
    job->setAutoDelete(false);
    job->start();
    // Timers and D-Bus replies still run here, but user input waits until the loop returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job->error() == QKeychain::NoError;
}

QJsonObject readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A missing file, an unreadable file or JSON that is not an object all give an empty object,
    // so each key reads as absent.
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool writeFile(const QString &path, const QJsonObject &values)
{
    // The parent directory is created first, because QSaveFile does not create directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(values).toJson(QJsonDocument::Compact));
    // QSaveFile writes to a temporary file and only replaces the real one on commit, so a failed
    // write leaves the previous contents in place.
    return f.commit();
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
    // The backend is chosen once, on first use, and is not checked again.
    if (!g_store)
        g_store.reset(new SecureStore(keyringAvailable() ? Backend::Keyring : Backend::File, defaultFilePath()));
    return *g_store;
}

void SecureStore::configure(Backend backend, const QString &filePath)
{
    // An empty path falls back to the same default file as instance().
    g_store.reset(new SecureStore(backend, filePath.isEmpty() ? defaultFilePath() : filePath));
}

SecureStore::SecureStore(Backend backend, const QString &filePath) : m_backend(backend), m_filePath(filePath) {}

std::optional<QString> SecureStore::read(const QString &key) const
{
    if (m_backend == Backend::File) {
        const QJsonValue v = readFile(m_filePath).value(key);
        // A value stored as anything other than a string counts as absent.
        if (!v.isString())
            return std::nullopt;
        return v.toString();
    }
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    if (!waitFor(&job))
        return std::nullopt;
    return job.textData();
}

bool SecureStore::write(const QString &key, const QString &secret)
{
    if (m_backend == Backend::File) {
        QJsonObject values = readFile(m_filePath);
        values.insert(key, secret);
        return writeFile(m_filePath, values);
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(secret);
    return waitFor(&job);
}

bool SecureStore::remove(const QString &key)
{
    if (m_backend == Backend::File) {
        QJsonObject values = readFile(m_filePath);
        // Removing a key that is not there succeeds and leaves the file untouched.
        if (!values.contains(key))
            return true;
        values.remove(key);
        return writeFile(m_filePath, values);
    }
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    // As with the file backend, removing an entry the keyring does not have still counts as
    // success.
    return waitFor(&job) || job.error() == QKeychain::EntryNotFound;
}

}  // namespace kit
