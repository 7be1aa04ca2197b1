/*
 * Checks that the comment and feedback stores recover from a file that is not a usable database,
 * and that they stay put when no store can be created at all. Each helper runs one full
 * write-and-read round on a new service over the given path. The tests count the moved-aside
 * notices that kit::StoredFile hands to a process-wide handler during those rounds. Because that
 * handler is global, each test first installs a no-op to take notices left by earlier tests, then
 * its own recorder, and finally clears it before its locals go away.
 */
#include "AnswerProbe.h"
#include "core/RunLoop.h"
#include "core/StoredFile.h"
#include "services/LocalCommentService.h"
#include "services/LocalFeedbackService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing moved-aside copy shows up as
// a content mismatch.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the whole buffer was written; a short write counts as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Deterministic filler: the same size always gives the same bytes, so a kept copy can be compared
// with what was written. The modulo keeps every value below 251.
QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

// One run of a service on `path`: true when a write and a read back of it
// went through.
bool commentsWork(const QString &path)
{
    LocalCommentService service(path);
    using Answer = CommentService::Answer;
    // Each AnswerProbe::run also fails the test if the answer comes inside the call or never
    // comes. The chain goes on either way, and after a missing answer the probe keeps its defaults
    // (status -1, empty json).
    const auto signOn = AnswerProbe::run([&](Answer a) {
        service.singleSignOn(QStringLiteral("42"), QStringLiteral("小明"), QString(), QString(), nullptr, a);
    });
    const auto topic = AnswerProbe::run([&](Answer a) {
        service.loadTopic(QString(), QString(), QStringLiteral("123"), nullptr, a);
    });
    // The id is read through QVariant so it comes out as text whether the answer holds it as a
    // number or as a string.
    const QString topicId = topic.json.value(QStringLiteral("topic_id")).toVariant().toString();
    const auto sent = AnswerProbe::run([&](Answer a) {
        service.submitComment(topicId, QStringLiteral("还能发"), nullptr, a);
    });
    const auto page = AnswerProbe::run([&](Answer a) { service.commentsPage(topicId, 10, 1, nullptr, a); });
    const QJsonArray comments = page.json.value(QStringLiteral("comments")).toArray();
    // Success needs sign-on status 0, an id on the new comment, and the last comment on page 1 (10
    // per page) being the one just sent.
    return signOn.status == 0 && sent.json.contains(QStringLiteral("id")) && !comments.isEmpty()
        && comments.last()[QStringLiteral("content")].toString() == QStringLiteral("还能发");
}

bool feedbackWorks(const QString &path)
{
    LocalFeedbackService service(path);
    // A null QString handed to either callback means no error; an optional that is still empty
    // means the callback never ran.
    std::optional<QString> posted;
    std::optional<QString> fetched;
    service.postMessage(QJsonObject{{QStringLiteral("content"), QStringLiteral("还能发")},
                                    {QStringLiteral("type"), QStringLiteral("user_reply")}},
                        nullptr, [&](const QString &e) { posted = e; });
    // The callbacks are queued, so the loop is flushed before the next step relies on them.
    kit::RunLoop::flush();
    service.fetchConversation(nullptr, [&](const QString &e) { fetched = e; });
    kit::RunLoop::flush();
    const QJsonArray entries = service.entries();
    return posted && posted->isNull() && fetched && fetched->isNull() && !entries.isEmpty()
        && entries.last()[QStringLiteral("content")].toString() == QStringLiteral("还能发");
}

struct Told {
    QString path;
    QString movedTo;
};

// A store file that is not a database would fail every call: it is kept
// aside byte for byte under a name with the time (with what SQLite keeps
// beside it), the user is told once, and a fresh store takes its place.
TEST(DamagedStore, IsMovedAsideTheUserToldOnceAndAFreshStoreUsed)
{
    struct Case {
        const char *name;
        const char *file;
        std::function<bool(const QString &)> works;
        int size;
        bool staleWal;
        bool header;  // SQLite's own header, garbage after it
    };
    const Case cases[] = {
        {"comments", "comments.sqlite", commentsWork, 4096, false, false},
        {"comments, short, with a stale WAL", "comments.sqlite", commentsWork, 40, true, false},
        {"comments, behind SQLite's header", "comments.sqlite", commentsWork, 8192, false, true},
        {"feedback", "feedback.sqlite", feedbackWorks, 4096, false, false},
        {"feedback, short, with a stale WAL", "feedback.sqlite", feedbackWorks, 40, true, false},
        {"feedback, behind SQLite's header", "feedback.sqlite", feedbackWorks, 8192, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        // The header case writes 16 bytes, which keeps the literal's terminating zero, so the file
        // begins exactly as a SQLite header does and only what follows it is junk.
        const QByteArray junk = c.header ? QByteArray("SQLite format 3", 16) + garbage(c.size) : garbage(c.size);
        // 600 filler bytes as 1200 characters of hex text, so the WAL file is not a usable log
        // either.
        const QByteArray wal = garbage(600).toHex();
        ASSERT_TRUE(writeAll(path, junk));
        if (c.staleWal) {
            ASSERT_TRUE(writeAll(path + QStringLiteral("-wal"), wal));
        }

        // Files other tests moved aside are handed over first; drop them.
        kit::StoredFile::setMovedAsideHandler([](const QString &, const QString &) {});
        QList<Told> told;
        kit::StoredFile::setMovedAsideHandler([&](const QString &original, const QString &movedTo) {
            told.append({original, movedTo});
        });
        // The first run meets the damaged file. The second must open the store the first one
        // created, which is why exactly one notice is expected below.
        EXPECT_TRUE(c.works(path));
        // The next run finds the fresh store, with what the first one wrote.
        EXPECT_TRUE(c.works(path));
        // Cleared before `told` goes out of scope, because the handler captures it by reference.
        kit::StoredFile::setMovedAsideHandler({});

        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].path, path);
        // Only the prefix is checked: the original name, the marker and the first two digits of
        // the time stamp.
        const QString asideName = QFileInfo(told[0].movedTo).fileName();
        EXPECT_TRUE(asideName.startsWith(QString::fromLatin1(c.file) + QStringLiteral(".unreadable-20")))
            << qPrintable(asideName);
        EXPECT_EQ(readAll(told[0].movedTo), junk);
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(told[0].movedTo).constData(), &st), 0);
        // The kept copy can be read and written by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        if (c.staleWal) {
            EXPECT_EQ(readAll(told[0].movedTo + QStringLiteral("-wal")), wal);
        }
        const QStringList aside =
            QDir(dir.path()).entryList({QString::fromLatin1(c.file) + QStringLiteral(".unreadable-*")}, QDir::Files);
        // With a stale WAL the log is moved beside the copy too, so two files match the pattern.
        EXPECT_EQ(aside.size(), c.staleWal ? 2 : 1) << qPrintable(aside.join(' '));
    }
}

// A store that cannot be made at all is not a damaged one: nothing is moved
// and nobody is told.
TEST(DamagedStore, AStoreThatCannotBeMadeMovesNothing)
{
    // A plain file named "file" stands where a directory is needed, so no store can be created
    // beneath it.
    QTemporaryDir dir;
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("file")), "x"));
    const QString path = dir.filePath(QStringLiteral("file/comments.sqlite"));
    kit::StoredFile::setMovedAsideHandler([](const QString &, const QString &) {});
    int told = 0;
    kit::StoredFile::setMovedAsideHandler([&](const QString &, const QString &) { ++told; });
    // Both services fail outright instead of moving anything aside.
    EXPECT_FALSE(commentsWork(path));
    EXPECT_FALSE(feedbackWorks(dir.filePath(QStringLiteral("file/feedback.sqlite"))));
    kit::StoredFile::setMovedAsideHandler({});
    EXPECT_EQ(told, 0);
    // The blocking file still holds its single byte.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("file"))), QByteArray("x"));
}

}  // namespace
