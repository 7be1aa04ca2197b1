#include "core/UserDefaults.h"

#include "core/StoredFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kit::UserDefaults;

namespace {

QJsonArray favourites()
{
    return QJsonArray{
        QJsonObject{{"aid", "1"}, {"title", "李白连招教学"}, {"time", "2016-05-01 12:30:00"},
                    {"litpic", "http://example.com/a.jpg"}},
        QJsonObject{{"aid", "23"}, {"title", "\"引号\" & <b>标签</b>\n换行"}, {"time", ""}},
        QJsonObject{{"aid", "4"}},
    };
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(UserDefaults, EveryKindOfValueSurvivesAReload)
{
    const QString path = UserDefaults::defaultPath();
    {
        UserDefaults &d = UserDefaults::standard();
        ASSERT_TRUE(d.setValue("collections", favourites()));
        ASSERT_TRUE(d.setValue("username", "玩家一号"));
        ASSERT_TRUE(d.setValue("isAutoLogin", true));
        ASSERT_TRUE(d.setValue("PROFILE_FLAG", 7));
        ASSERT_TRUE(d.setValue("updatedButton", QJsonObject{{"update3", "2016-05-01 12:30:00"}}));
        ASSERT_TRUE(d.setValue("gone", "soon"));
        ASSERT_TRUE(d.remove("gone"));
    }
    UserDefaults::setPath(path);  // drops the standard store: the next use reads the file
    UserDefaults &d = UserDefaults::standard();
    EXPECT_EQ(d.array("collections"), favourites());
    EXPECT_EQ(d.string("username"), "玩家一号");
    EXPECT_TRUE(d.boolean("isAutoLogin"));
    EXPECT_EQ(d.integer("PROFILE_FLAG"), 7);
    EXPECT_EQ(d.value("updatedButton").toObject().value("update3").toString(), "2016-05-01 12:30:00");
    EXPECT_FALSE(d.contains("gone"));

    // A second store on the same file sees the same.
    UserDefaults other(path);
    EXPECT_EQ(other.array("collections"), favourites());
}

TEST(UserDefaults, TypedReadsOfTheWrongTypeGiveTheFallback)
{
    UserDefaults &d = UserDefaults::standard();
    d.setValue("text", "12");
    d.setValue("yes", "YES");
    d.setValue("number", 3.7);
    d.setValue("huge", 1e300);
    d.setValue("negative", -2);
    d.setValue("flag", true);
    d.setValue("list", QJsonArray{1, 2});
    d.setValue("map", QJsonObject{{"a", 1}});
    d.setValue("null", QJsonValue::Null);

    const struct {
        const char *key;
        const char *string;
        bool boolean;  // read with fallback true
        qint64 integer;  // read with fallback 99
        int arraySize;
    } cases[] = {
        {"text", "12", true, 99, 0},
        {"yes", "YES", true, 99, 0},
        {"number", "", true, 3, 0},
        {"huge", "", true, 99, 0},
        {"negative", "", true, -2, 0},
        {"flag", "", true, 1, 0},
        {"list", "", true, 99, 2},
        {"map", "", true, 99, 0},
        {"null", "", true, 99, 0},
        {"missing", "", true, 99, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(d.string(key), QString::fromUtf8(c.string));
        EXPECT_EQ(d.boolean(key, true), c.boolean);
        EXPECT_EQ(d.integer(key, 99), c.integer);
        EXPECT_EQ(d.array(key).size(), c.arraySize);
    }
    EXPECT_FALSE(d.boolean("missing"));
    EXPECT_FALSE(d.boolean("map", false));
    d.setValue("zero", 0);
    EXPECT_FALSE(d.boolean("zero", true));
    // Stored text is never a null string, so a caller can tell "" from unset.
    d.setValue("empty", "");
    EXPECT_TRUE(d.contains("empty"));
    EXPECT_EQ(d.string("empty"), "");
}

TEST(UserDefaults, DamagedFileReadsEmptyAndTheNextWriteReplacesIt)
{
    const QString path = UserDefaults::defaultPath();
    for (const QByteArray &junk : {QByteArray("{\"username\": \"cut off"), QByteArray("[1, 2]"), QByteArray("")}) {
        SCOPED_TRACE(junk.constData());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(junk);
        f.close();
        UserDefaults d(path);
        EXPECT_FALSE(d.contains("username"));
        ASSERT_TRUE(d.setValue("username", "a"));
        EXPECT_EQ(UserDefaults(path).string("username"), "a");
    }
}

// The unreadable file is kept aside byte for byte, under a name with the time,
// the user is told of it once, and nothing the next write does touches it.
TEST(UserDefaults, UnreadableFileIsMovedAsideAndTheUserToldOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    const QByteArray junk("{\"collections\": [{\"aid\": \"1\"}], \"username\": \"cut off");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    // Files other tests moved aside are handed over first; drop them.
    kit::StoredFile::setMovedAsideHandler([](const QString &, const QString &) {});
    QStringList told;
    kit::StoredFile::setMovedAsideHandler([&](const QString &original, const QString &movedTo) {
        told << original << movedTo;
    });
    UserDefaults d(path);
    EXPECT_FALSE(d.contains("collections"));
    ASSERT_TRUE(d.setValue("username", "a"));
    UserDefaults again(path);
    EXPECT_EQ(again.string("username"), "a");
    kit::StoredFile::setMovedAsideHandler({});

    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], path);
    EXPECT_TRUE(QFileInfo(told[1]).fileName().startsWith("defaults.json.unreadable-")) << told[1].toStdString();
    EXPECT_EQ(readAll(told[1]), junk);
    const QStringList aside = QDir(dir.path()).entryList({"defaults.json.unreadable-*"}, QDir::Files);
    EXPECT_EQ(aside.size(), 1);
}

// Written for the user only; a write that fails leaves the store as it was,
// so what a screen reads back is what the file holds.
TEST(UserDefaults, WrittenPrivatelyAndAFailedWriteChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    UserDefaults d(path);
    ASSERT_TRUE(d.setValue("username", "a"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(int(st.st_mode & 0777), 0600);

    // A store whose folder is a plain file can never be written.
    const QString blocker = dir.filePath("blocker");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    UserDefaults blocked(blocker + "/defaults.json");
    EXPECT_FALSE(blocked.setValue("collections", QJsonArray{QJsonObject{{"aid", "1"}}}));
    EXPECT_FALSE(blocked.contains("collections"));
    EXPECT_FALSE(blocked.remove("missing") == false);  // nothing to remove is no failure
}

// A child process rewrites the store as fast as it can and is killed at a
// random moment: the file must always hold one whole state, and never an
// older one than a state already seen.
TEST(UserDefaults, StaysWholeWhenTheProcessDiesBetweenWrites)
{
    const QString path = UserDefaults::defaultPath();
    qint64 lastSeen = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults d(path);
            for (qint64 i = d.integer("counter") + 1;; ++i) {
                QJsonArray rows;
                for (int r = 0; r < 40; ++r)
                    rows.append(QJsonObject{{"aid", QString::number(i)}, {"title", QStringLiteral("第%1篇").arg(r)}});
                d.setValue("collections", rows);
                d.setValue("counter", i);
            }
        }
        // Let it write a while: at least until it has got past the last
        // state seen (a loaded machine can be slow to start the child).
        for (int i = 0; i < 600; ++i) {
            const QJsonObject now = QJsonDocument::fromJson(readAll(path)).object();
            if (now.value("counter").toInteger() > lastSeen)
                break;
            QThread::msleep(5);
        }
        QThread::msleep(5 + 5 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(readAll(path), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        UserDefaults d(path);
        const QJsonArray rows = d.array("collections");
        ASSERT_EQ(rows.size(), 40);
        // "counter" is written after "collections": the two agree or the
        // list is one state ahead.
        const qint64 counter = d.integer("counter");
        const qint64 listState = rows.first().toObject().value("aid").toString().toLongLong();
        EXPECT_TRUE(listState == counter || listState == counter + 1) << listState << " vs " << counter;
        for (const QJsonValue &row : rows)
            EXPECT_EQ(row.toObject().value("aid").toString().toLongLong(), listState);
        EXPECT_GE(counter, lastSeen);
        lastSeen = counter;
    }
    EXPECT_GT(lastSeen, 0);
}
