/*
 * Serves the comment service's requests from a LocalStore opened on kSchema: three tables and an
 * index. Each public request wraps a do* method in respondLater, so the work runs on a later loop
 * turn even if the caller's context is gone, and only the answer is skipped then. A Result becomes
 * a status plus compact JSON text. Ids arrive as decimal text and pass through idFromText, and
 * store trouble becomes StoreFailed with the store's message.
 */
#include "services/LocalCommentService.h"

#include "core/Clock.h"
#include "services/Later.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Each statement uses IF NOT EXISTS, so running the schema on an existing file changes nothing.
// The CHECK keeps the session table to one row, slot 1. source_id UNIQUE is what makes
// doLoadTopic's INSERT OR IGNORE idempotent.
const QStringList kSchema = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS topics ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " source_id TEXT NOT NULL UNIQUE,"
                   " url TEXT NOT NULL DEFAULT '',"
                   " title TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS comments ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " topic_id INTEGER NOT NULL REFERENCES topics(id),"
                   " content TEXT NOT NULL,"
                   " create_time INTEGER NOT NULL,"
                   " support_count INTEGER NOT NULL DEFAULT 0,"
                   " user_id TEXT NOT NULL,"
                   " nickname TEXT NOT NULL,"
                   " img_url TEXT NOT NULL)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS comments_by_topic ON comments(topic_id, create_time, id)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS session ("
                   " slot INTEGER PRIMARY KEY CHECK (slot = 1),"
                   " user_id TEXT NOT NULL,"
                   " nickname TEXT NOT NULL,"
                   " img_url TEXT NOT NULL)"),
};

// A topic or comment id as the screens pass it: decimal text.
std::optional<qint64> idFromText(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are dropped first, so " 42 " gives 42. "abc", "0" and "-5" give nothing,
    // which callers report as NotFound.
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

}  // namespace

QString LocalCommentService::defaultPath()
{
    return LocalStore::pathInDataFolder(QStringLiteral("comments.sqlite"));
}

// The store is built with kSchema; whether it opened is read later through ready().
LocalCommentService::LocalCommentService(const QString &path, QObject *parent)
    : CommentService(parent), m_store(path, kSchema, QStringLiteral("comment"))
{
}

// Registration and settings are accepted and ignored; no request here reads them.
void LocalCommentService::registerApp(const Registration &) {}

void LocalCommentService::applySettings(const Settings &) {}

void LocalCommentService::setLoginScreenFactory(ScreenFactory factory)
{
    // Nothing here ever asks for a sign-in by itself; kept for parity.
    m_loginScreen = std::move(factory);
}

QString LocalCommentService::loginNotificationName() const
{
    return QStringLiteral("LocalCommentServiceDidLogin");
}

bool LocalCommentService::ready() const
{
    return m_store.ready();
}

// Reads the session row once and caches the outcome, whether someone or nobody. A store that is
// not ready, or a failed query, leaves the cache unknown, so the next call tries again.
std::optional<LocalCommentService::User> LocalCommentService::currentUser() const
{
    if (!m_user) {
        if (!ready())
            return std::nullopt;  // unknown: ask again next time
        const auto rows = m_store.db().query("SELECT user_id, nickname, img_url FROM session WHERE slot = 1");
        if (!rows)
            return std::nullopt;
        // An empty result caches nobody, an engaged outer optional holding an empty inner one, so
        // later calls skip the query.
        if (rows->isEmpty())
            m_user = std::optional<User>();
        else
            m_user = User{rows->first().at(0).toString(), rows->first().at(1).toString(),
                          rows->first().at(2).toString()};
    }
    return *m_user;
}

// The first call may query the database through currentUser.
bool LocalCommentService::isSignedIn() const
{
    return currentUser().has_value();
}

// The cache turns to nobody only when the delete succeeds; otherwise the cached user stays.
void LocalCommentService::signOut()
{
    if (ready() && m_store.db().exec("DELETE FROM session"))
        m_user = std::optional<User>();
}

// The answer, if set, gets the status and the body as compact JSON. For example, failure(NotFound,
// "no such topic") arrives as 2 and {"error":"no such topic","error_code":2}.
void LocalCommentService::respondLater(QObject *context, std::function<Result()> work, Answer answer)
{
    workLater(this, context, std::move(work), [answer = std::move(answer)](const Result &result) {
        if (answer)
            answer(result.status, QString::fromUtf8(QJsonDocument(result.body).toJson(QJsonDocument::Compact)));
    });
}

// The status appears twice: as the Answer's status and as error_code in the body.
LocalCommentService::Result LocalCommentService::failure(int status, const QString &message)
{
    return {status, QJsonObject{{QStringLiteral("error_code"), status}, {QStringLiteral("error"), message}}};
}

LocalCommentService::Result LocalCommentService::storeFailure() const
{
    return failure(StoreFailed, m_store.unavailable());
}

// profileUrl is ignored. The arguments are captured by value because the work runs after this call
// returns.
void LocalCommentService::singleSignOn(const QString &userId, const QString &userName, const QString &,
                                       const QString &avatarUrl, QObject *context, Answer answer)
{
    respondLater(context, [=, this] { return doSignOn(userId, userName, avatarUrl); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doSignOn(const QString &userId, const QString &userName,
                                                          const QString &avatarUrl)
{
    // A blank or whitespace-only id is refused before the store is touched.
    if (userId.trimmed().isEmpty())
        return failure(BadRequest, QStringLiteral("user id missing"));
    if (!ready())
        return storeFailure();
    // INSERT OR REPLACE on slot 1 overwrites any earlier session, so a second sign-on replaces the
    // first user.
    if (!m_store.db().exec("INSERT OR REPLACE INTO session (slot, user_id, nickname, img_url) VALUES (1, ?, ?, ?)",
                   {userId, userName, avatarUrl}))
        return storeFailure();
    // The cache is updated only after the write succeeds, so memory and file agree.
    m_user = User{userId, userName, avatarUrl};
    return {Ok, QJsonObject{{QStringLiteral("user_id"), userId}, {QStringLiteral("nickname"), userName}}};
}

void LocalCommentService::loadTopic(const QString &topicUrl, const QString &title, const QString &sourceId,
                                    QObject *context, Answer answer)
{
    respondLater(context, [=, this] { return doLoadTopic(topicUrl, title, sourceId); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doLoadTopic(const QString &topicUrl, const QString &title,
                                                             const QString &sourceId)
{
    if (sourceId.isEmpty())
        return failure(BadRequest, QStringLiteral("topic source id missing"));
    if (!ready())
        return storeFailure();
    // The first call for a sourceId creates the topic. Later calls with the same sourceId keep the
    // original url and title.
    if (!m_store.db().exec("INSERT OR IGNORE INTO topics (source_id, url, title) VALUES (?, ?, ?)",
                   {sourceId, topicUrl, title}))
        return storeFailure();
    // The lookup is by source_id rather than lastInsertId, since an ignored insert adds no row.
    // The comment count comes from the same query.
    const auto rows = m_store.db().query(
        "SELECT t.id, (SELECT COUNT(*) FROM comments c WHERE c.topic_id = t.id) FROM topics t WHERE t.source_id = ?",
        {sourceId});
    // No row right after a successful insert means the store is inconsistent, so this reports
    // StoreFailed.
    if (!rows || rows->isEmpty())
        return storeFailure();
    return {Ok, QJsonObject{{QStringLiteral("topic_id"), rows->first().at(0).toLongLong()},
                            {QStringLiteral("topic_source_id"), sourceId},
                            {QStringLiteral("comments"), rows->first().at(1).toLongLong()}}};
}

void LocalCommentService::topicCommentCount(const QString &topicId, QObject *context, Answer answer)
{
    respondLater(context, [=, this] { return doCount(topicId); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doCount(const QString &topicId)
{
    const auto id = idFromText(topicId);
    if (!id)
        return failure(NotFound, QStringLiteral("no such topic"));
    if (!ready())
        return storeFailure();
    const auto rows = m_store.db().query(
        "SELECT (SELECT COUNT(*) FROM comments c WHERE c.topic_id = t.id) FROM topics t WHERE t.id = ?", {*id});
    if (!rows)
        return storeFailure();
    if (rows->isEmpty())
        return failure(NotFound, QStringLiteral("no such topic"));
    const QJsonObject entry{{QStringLiteral("comments"), rows->first().at(0).toLongLong()}};
    // The entry is keyed by the id as decimal text: topic 7 with 3 comments gives
    // {"result":{"7":{"comments":3}}}.
    return {Ok, QJsonObject{{QStringLiteral("result"), QJsonObject{{QString::number(*id), entry}}}}};
}

void LocalCommentService::commentsPage(const QString &topicId, int pageSize, int page, QObject *context,
                                       Answer answer)
{
    respondLater(context, [=, this] { return doPage(topicId, pageSize, page); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doPage(const QString &topicId, int pageSize, int page)
{
    const auto id = idFromText(topicId);
    if (!id)
        return failure(NotFound, QStringLiteral("no such topic"));
    // page is 1-based, and pageSize must lie between 1 and kMaxPageSize.
    if (pageSize < 1 || pageSize > kMaxPageSize || page < 1)
        return failure(BadRequest, QStringLiteral("bad page"));
    if (!ready())
        return storeFailure();
    // Newest first; id breaks ties between comments made in the same second. The offset is
    // computed in 64 bits: page 3 of size 20 skips 40 rows.
    const auto rows = m_store.db().query("SELECT id, content, create_time, support_count, user_id, nickname, img_url"
                                 " FROM comments WHERE topic_id = ?"
                                 " ORDER BY create_time DESC, id DESC LIMIT ? OFFSET ?",
                                 {*id, pageSize, qint64(page - 1) * pageSize});
    if (!rows)
        return storeFailure();
    // A page past the last comment yields an empty array with Ok.
    QJsonArray comments;
    for (const auto &row : *rows) {
        // Columns 4 to 6 hold the author's details, copied from the session at submit time.
        const QJsonObject passport{{QStringLiteral("user_id"), row.at(4).toString()},
                                   {QStringLiteral("nickname"), row.at(5).toString()},
                                   {QStringLiteral("img_url"), row.at(6).toString()}};
        comments.append(QJsonObject{{QStringLiteral("comment_id"), row.at(0).toLongLong()},
                                    {QStringLiteral("content"), row.at(1).toString()},
                                    {QStringLiteral("create_time"), row.at(2).toLongLong()},
                                    {QStringLiteral("support_count"), row.at(3).toLongLong()},
                                    {QStringLiteral("passport"), passport}});
    }
    return {Ok, QJsonObject{{QStringLiteral("comments"), comments}}};
}

void LocalCommentService::likeComment(const QString &topicId, const QString &commentId, QObject *context,
                                      Answer answer)
{
    respondLater(context, [=, this] { return doLike(topicId, commentId); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doLike(const QString &topicId, const QString &commentId)
{
    const auto topic = idFromText(topicId);
    const auto comment = idFromText(commentId);
    if (!topic || !comment)
        return failure(NotFound, QStringLiteral("no such comment"));
    if (!ready())
        return storeFailure();
    // Matching both id and topic_id stops a like from counting against a comment in another topic.
    if (!m_store.db().exec("UPDATE comments SET support_count = support_count + 1 WHERE id = ? AND topic_id = ?",
                   {*comment, *topic}))
        return storeFailure();
    // changes() is the row count of that UPDATE; 0 means no such comment in that topic.
    if (m_store.db().changes() == 0)
        return failure(NotFound, QStringLiteral("no such comment"));
    // The count is read back after the increment, so it includes this like.
    const auto rows = m_store.db().query("SELECT support_count FROM comments WHERE id = ?", {*comment});
    if (!rows || rows->isEmpty())
        return storeFailure();
    return {Ok, QJsonObject{{QStringLiteral("count"), rows->first().at(0).toLongLong()}}};
}

void LocalCommentService::submitComment(const QString &topicId, const QString &content, QObject *context,
                                        Answer answer)
{
    respondLater(context, [=, this] { return doSubmit(topicId, content); }, std::move(answer));
}

LocalCommentService::Result LocalCommentService::doSubmit(const QString &topicId, const QString &content)
{
    const auto topic = idFromText(topicId);
    if (!topic)
        return failure(NotFound, QStringLiteral("no such topic"));
    // size() counts UTF-16 units. Whitespace-only text, or text longer than kMaxContentLength, is
    // BadRequest.
    if (content.trimmed().isEmpty() || content.size() > kMaxContentLength)
        return failure(BadRequest, QStringLiteral("bad comment text"));
    if (!ready())
        return storeFailure();
    // Sign-in is checked after the text, so bad text reports BadRequest even when signed out.
    const auto user = currentUser();
    if (!user)
        return failure(NotSignedIn, QStringLiteral("not signed in"));
    const auto known = m_store.db().query("SELECT 1 FROM topics WHERE id = ?", {*topic});
    if (!known)
        return storeFailure();
    if (known->isEmpty())
        return failure(NotFound, QStringLiteral("no such topic"));
    // create_time is whole seconds (5999 ms stores 5). The author comes from the cached session
    // user.
    if (!m_store.db().exec("INSERT INTO comments (topic_id, content, create_time, user_id, nickname, img_url)"
                   " VALUES (?, ?, ?, ?, ?, ?)",
                   {*topic, content, kit::Clock::nowMs() / 1000, user->id, user->name, user->avatarUrl}))
        return storeFailure();
    // lastInsertId is the new comment's id because the INSERT just ran on this connection.
    return {Ok, QJsonObject{{QStringLiteral("id"), m_store.db().lastInsertId()}}};
}
