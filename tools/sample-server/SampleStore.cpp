/*
 * Loads the sample server's JSON data from a data folder into in-memory lists. Once keepIn names a
 * state folder, it merges registered users and board players kept there and rewrites those files
 * after each change. Clear-text passwords are replaced by PasswordHash records. Seed users are
 * hashed once per process and cached by content, and their uids are remembered so saveUsers leaves
 * them out of the state file. Lookups return pointers into the lists, which a later change to that
 * list can leave dangling. Until keepIn sets a folder, boardChanged and saveUsers write nothing.
 */
#include "SampleStore.h"

#include "GameCatalog.h"
#include "HeroGuides.h"
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QSaveFile>
#include <QtDebug>

namespace {
const QString kUsersFile = QStringLiteral("users.json");
const QString kPlayersFile = QStringLiteral("players.json");

// Returns an empty object when the file cannot be opened or holds no JSON object, so the callers'
// value() calls then give empty arrays or objects.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The array `key` of the state file at `path`: empty when there is none; a
// file that is there but not such an array is moved aside.
QJsonArray readState(const QString &path, const QString &key)
{
    QFile f(path);
    if (!f.exists())
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &error) : QJsonDocument();
    // Closed before the rename below, since some platforms refuse to rename an open file.
    f.close();
    if (doc.isObject() && doc.object().value(key).isArray())
        return doc.object().value(key).toArray();
    // QFile::rename fails when the target exists, so a second unreadable file in the same second
    // is left in place and only warned about.
    const QString aside =
        path + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(path, aside))
        qWarning("sample server: %s could not be read; moved it to %s", qPrintable(path), qPrintable(aside));
    else
        qWarning("sample server: %s could not be read, nor moved aside", qPrintable(path));
    // Empty, so the caller keeps what the data folder gave.
    return {};
}

// Elements that are not objects become empty objects.
QList<QJsonObject> objects(const QJsonArray &array)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : array)
        out.append(v.toObject());
    return out;
}

// `user` with its clear-text "password" replaced by a PasswordHash record.
QJsonObject hashed(QJsonObject user)
{
    // take() removes the key, so clear text never stays in the record. A record without
    // "password", such as one already saved hashed, comes back unchanged.
    const QJsonValue password = user.take(QStringLiteral("password"));
    if (password.isUndefined())
        return user;
    const QJsonObject record = PasswordHash::make(password.toString());
    // Keys of the record overwrite any the user already had.
    for (auto it = record.begin(); it != record.end(); ++it)
        user.insert(it.key(), it.value());
    return user;
}

// The data folder's users are the same in every server a test program
// starts; each is hashed once per process, with its own salt.
QJsonObject hashedSeed(const QJsonObject &user)
{
    // Static, so one cache and its lock serve every SampleStore in the process.
    static QMutex mutex;
    static QHash<QByteArray, QJsonObject> done;
    // Keyed by the whole clear record. Identical seeds share one hashed copy and salt, while any
    // changed field gives a new entry.
    const QByteArray key = QCryptographicHash::hash(QJsonDocument(user).toJson(QJsonDocument::Compact),
                                                    QCryptographicHash::Sha256);
    QMutexLocker lock(&mutex);
    auto it = done.find(key);
    if (it == done.end())
        it = done.insert(key, hashed(user));
    return *it;
}

// Values go through toVariant().toString(), so both "12" and 12 count and non-numeric ones are
// skipped. For example, ids "3", "x" and 7 with atLeast 5 give 7.
qint64 largest(const QList<QJsonObject> &rows, const QString &key, qint64 atLeast)
{
    qint64 most = atLeast;
    for (const QJsonObject &row : rows) {
        bool ok = false;
        const qint64 v = row.value(key).toVariant().toString().toLongLong(&ok);
        if (ok)
            most = qMax(most, v);
    }
    return most;
}
}  // namespace

SampleStore::SampleStore(const QString &dataDir)
{
    // A missing file gives an empty list or object.
    articles = objects(readJson(dataDir + QStringLiteral("/articles.json")).value(QStringLiteral("articles")).toArray());
    hotWords = readJson(dataDir + QStringLiteral("/hotwords.json")).value(QStringLiteral("words")).toArray();
    ads = readJson(dataDir + QStringLiteral("/ads.json")).value(QStringLiteral("ads")).toObject();
    players = objects(readJson(dataDir + QLatin1Char('/') + kPlayersFile).value(QStringLiteral("players")).toArray());
    for (const QJsonObject &user : objects(readJson(dataDir + QLatin1Char('/') + kUsersFile).value(QStringLiteral("users")).toArray())) {
        users.append(hashedSeed(user));
        m_seededUids.insert(user.value(QStringLiteral("uid")).toString());
    }
    const QJsonObject itemData = readJson(dataDir + QStringLiteral("/items.json"));
    for (const QJsonValue &v : itemData.value(QStringLiteral("categories")).toArray())
        itemCategories << v.toString();
    items = objects(itemData.value(QStringLiteral("items")).toArray());
    heroGuides = HeroGuides::make(GameCatalog::shared());
    // Every article starts with a few likes so the counts show something.
    for (const QList<QJsonObject> *list : {&articles, &heroGuides}) {
        for (const QJsonObject &a : *list) {
            const int aid = a.value(QStringLiteral("aid")).toString().toInt();
            // For aid "30": good is 30 % 23 + 3 = 10 and bad is 30 % 7 = 2. A non-numeric aid
            // gives {3, 0}, and a repeated aid keeps the later entry.
            likes.insert(a.value(QStringLiteral("aid")).toString(), Likes{aid % 23 + 3, aid % 7});
        }
    }
}

bool SampleStore::keepIn(const QString &dir, QString *error)
{
    // Permissions are set only on a folder made here; an existing folder is left as it is.
    if (!QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir)) {
            if (error)
                *error = QStringLiteral("cannot make %1").arg(dir);
            return false;
        }
        // It will hold password hashes.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Set first so that every later save goes to this folder.
    m_stateDir = dir;

    const QJsonArray keptPlayers = readState(dir + QLatin1Char('/') + kPlayersFile, QStringLiteral("players"));
    // An empty or unreadable kept board leaves the data folder's players in place.
    if (!keptPlayers.isEmpty())
        players = objects(keptPlayers);
    for (const QJsonObject &kept : objects(readState(dir + QLatin1Char('/') + kUsersFile, QStringLiteral("users")))) {
        const QString name = kept.value(QStringLiteral("username")).toString();
        const QString uid = kept.value(QStringLiteral("uid")).toString();
        // Seed users always come from the data folder, never from the state file.
        if (name.isEmpty() || uid.isEmpty() || m_seededUids.contains(uid))
            continue;
        // Checks only the name: on a clash the user already in the list wins and the kept one is
        // dropped.
        bool taken = false;
        for (const QJsonObject &user : std::as_const(users))
            taken = taken || user.value(QStringLiteral("username")).toString() == name;
        if (!taken)
            users.append(hashed(kept));
    }
    // Unreadable state files are moved aside rather than failing, so past this point the result is
    // true.
    return true;
}

const QJsonObject *SampleStore::article(const QString &aid) const
{
    // Articles are searched first, so a guide sharing an aid with an article is never returned.
    for (const QList<QJsonObject> *list : {&articles, &heroGuides}) {
        for (const QJsonObject &a : *list) {
            if (a.value(QStringLiteral("aid")).toString() == aid)
                return &a;
        }
    }
    return nullptr;
}

const QJsonObject *SampleStore::item(const QString &id) const
{
    for (const QJsonObject &i : items) {
        if (i.value(QStringLiteral("id")).toString() == id)
            return &i;
    }
    return nullptr;
}

// Callers that edit the returned entry call boardChanged to persist it.
QJsonObject *SampleStore::player(const QString &id)
{
    for (QJsonObject &p : players) {
        if (p.value(QStringLiteral("id")).toString() == id)
            return &p;
    }
    return nullptr;
}

const QJsonObject *SampleStore::signIn(const QString &login, const QString &password) const
{
    for (const QJsonObject &user : users) {
        // The first user matching by name or email decides. A wrong password gives null without
        // trying later users who share that login.
        if (user.value(QStringLiteral("username")).toString() == login ||
            user.value(QStringLiteral("email")).toString() == login)
            return PasswordHash::matches(user, password) ? &user : nullptr;
    }
    return nullptr;
}

QString SampleStore::addUser(const QString &name, const QString &email, const QString &password)
{
    // Taken before the append, so the new uid is above every existing one.
    const QString uid = nextUserId();
    users.append(hashed(QJsonObject{{QStringLiteral("username"), name},
                                    {QStringLiteral("email"), email},
                                    {QStringLiteral("password"), password},
                                    {QStringLiteral("uid"), uid}}));
    saveUsers();
    return uid;
}

void SampleStore::boardChanged()
{
    if (m_stateDir.isEmpty())
        return;
    QJsonArray rows;
    for (const QJsonObject &p : std::as_const(players))
        rows.append(p);
    save(m_stateDir + QLatin1Char('/') + kPlayersFile, QStringLiteral("players"), rows);
}

void SampleStore::saveUsers() const
{
    if (m_stateDir.isEmpty())
        return;
    QJsonArray rows;
    // The whole non-seed list is rewritten on each call, in list order.
    for (const QJsonObject &user : users) {
        if (!m_seededUids.contains(user.value(QStringLiteral("uid")).toString()))
            rows.append(user);
    }
    save(m_stateDir + QLatin1Char('/') + kUsersFile, QStringLiteral("users"), rows);
}

bool SampleStore::save(const QString &path, const QString &key, const QJsonArray &rows)
{
    // Written whole or not at all, readable by the owner only.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. QSaveFile replaces the target only on
    // commit, so any failure leaves the old file intact.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                    file.write(QJsonDocument(QJsonObject{{key, rows}}).toJson()) >= 0 && file.commit();
    if (!ok)
        qWarning("sample server: could not write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return ok;
}

QString SampleStore::nextPlayerId()
{
    // Players "4" and "9" with m_lastPlayerId 0 give 10. A second call with no new players gives
    // 11, because the last id handed out also counts.
    m_lastPlayerId = largest(players, QStringLiteral("id"), m_lastPlayerId) + 1;
    return QString::number(m_lastPlayerId);
}

QString SampleStore::nextUserId()
{
    // Above both users' uids and any "uid" on board entries. For example, user uids 2 and 5 and a
    // player uid 8 give 9.
    m_lastUserId = largest(players, QStringLiteral("uid"), largest(users, QStringLiteral("uid"), m_lastUserId)) + 1;
    return QString::number(m_lastUserId);
}

SampleStore::Likes &SampleStore::likesOf(const QString &aid)
{
    // operator[] inserts zeroed likes for an unknown aid, so any aid gets an entry.
    return likes[aid];
}
