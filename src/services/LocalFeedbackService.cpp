/*
 * Keeps the feedback conversation in a local SQLite store. Posts are checked and inserted into the
 * messages table, and a fetch reads every row back in insertion order into the cached entries
 * array. Both requests go through finishLater, which runs the work through workLater and hands its
 * error text, empty on success, to the caller's callback. The store opens on first use, so each
 * operation calls ready() first, and each store failure comes back as the same short text from
 * storeError.
 */
#include "services/LocalFeedbackService.h"

#include "core/Clock.h"
#include "services/Later.h"

#include <QUuid>

namespace {
// The created column holds whole seconds, and meta holds single values by key, such as the device
// id.
const QStringList kSchema = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS messages ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " content TEXT NOT NULL,"
                   " type TEXT NOT NULL,"
                   " gender TEXT NOT NULL DEFAULT '',"
                   " age_group TEXT NOT NULL DEFAULT '',"
                   " created INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
};

// A missing key and a non-string value, such as a number, both give an empty string.
QString textOf(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}
}  // namespace

QString LocalFeedbackService::defaultPath()
{
    return LocalStore::pathInDataFolder(QStringLiteral("feedback.sqlite"));
}

LocalFeedbackService::LocalFeedbackService(const QString &path, QObject *parent)
    : FeedbackService(parent), m_store(path, kSchema, QStringLiteral("feedback"))
{
}

void LocalFeedbackService::setAppKey(const QString &) {}

void LocalFeedbackService::setLogEnabled(bool enabled)
{
    m_log = enabled;
}

void LocalFeedbackService::setFeedbackScreenFactory(ScreenFactory factory, bool)
{
    // No developer reply ever arrives here, so the screen is never raised
    // by the service itself.
    m_screen = std::move(factory);
}

void LocalFeedbackService::setLaunchPayload(const QJsonObject &) {}

// Returns empty when the store cannot open. A failed query is treated like a missing row, and
// INSERT OR IGNORE leaves a row that is already there untouched.
QString LocalFeedbackService::deviceId()
{
    if (!m_store.ready())
        return {};
    const auto rows = m_store.db().query("SELECT value FROM meta WHERE key = 'device_id'");
    if (rows && !rows->isEmpty())
        return rows->first().at(0).toString();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_store.db().exec("INSERT OR IGNORE INTO meta (key, value) VALUES ('device_id', ?)", {id});
    return id;
}

QString LocalFeedbackService::messageType() const
{
    return QStringLiteral("feedback");
}

void LocalFeedbackService::finishLater(QObject *context, std::function<QString()> work, Done done)
{
    // The callback is optional, and a null one is skipped.
    workLater(this, context, std::move(work), [done = std::move(done)](const QString &error) {
        if (done)
            done(error);
    });
}

QString LocalFeedbackService::storeError()
{
    // With logging off the warning is skipped, but the caller still gets the text.
    return m_store.unavailable(m_log);
}

void LocalFeedbackService::fetchConversation(QObject *context, Done done)
{
    finishLater(context, [this] { return doFetch(); }, std::move(done));
}

QString LocalFeedbackService::doFetch()
{
    if (!m_store.ready())
        return storeError();
    const auto rows = m_store.db().query("SELECT content, type, gender, age_group, created FROM messages ORDER BY id");
    if (!rows)
        return storeError();
    QJsonArray entries;
    for (const auto &row : *rows) {
        entries.append(QJsonObject{{QStringLiteral("content"), row.at(0).toString()},
                                   {QStringLiteral("type"), row.at(1).toString()},
                                   {QStringLiteral("gender"), row.at(2).toString()},
                                   {QStringLiteral("age_group"), row.at(3).toString()},
                                   {QStringLiteral("created_at"), row.at(4).toLongLong()}});
    }
    // The cache is replaced only after a full read, so a failed fetch keeps the previous entries.
    m_entries = entries;
    return {};
}

void LocalFeedbackService::postMessage(const QJsonObject &message, QObject *context, Done done)
{
    finishLater(context, [this, message] { return doPost(message); }, std::move(done));
}

QString LocalFeedbackService::doPost(const QJsonObject &message)
{
    const QString content = textOf(message, QStringLiteral("content"));
    // Checked before the store is opened, so bad input fails without touching the file; the length
    // counts UTF-16 code units.
    if (content.isEmpty() || content.size() > kMaxContentLength)
        return QStringLiteral("message text missing or too long");
    QString type = textOf(message, QStringLiteral("type"));
    if (type.isEmpty())
        type = QStringLiteral("user_reply");
    if (!m_store.ready())
        return storeError();
    // An absent gender or age group is stored as empty text, and the clock's milliseconds are cut
    // to whole seconds, so 1234567 ms gives 1234.
    if (!m_store.db().exec("INSERT INTO messages (content, type, gender, age_group, created) VALUES (?, ?, ?, ?, ?)",
                   {content, type, textOf(message, QStringLiteral("gender")),
                    textOf(message, QStringLiteral("age_group")), kit::Clock::nowMs() / 1000}))
        return storeError();
    return {};
}
