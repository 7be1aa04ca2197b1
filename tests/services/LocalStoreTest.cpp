/*
 * Tests a SQLite store that opens lazily at a given path with a list of schema statements and a
 * name, and workLater, which runs work on a later loop turn and hands back its result. The store
 * tests check that the file appears only once ready() is called, that a failed open is remembered
 * and reported by the store's name, and that data-folder paths end in the file name. The workLater
 * test drives four owner and context cases, each through one run-loop flush.
 */
#include "core/RunLoop.h"
#include "services/Later.h"
#include "services/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A single idempotent statement, so opening a database that already has the table does not fail.
const QStringList kSchema = {QStringLiteral("CREATE TABLE IF NOT EXISTS notes (text TEXT NOT NULL)")};
}  // namespace

TEST(LocalStore, OpensWithItsSchemaOnFirstUse)
{
    QTemporaryDir dir;
    // The subfolder does not exist in the fresh temporary folder, so a successful ready() means
    // the store made it.
    const QString path = dir.filePath(QStringLiteral("deeper/notes.sqlite"));
    LocalStore store(path, kSchema, QStringLiteral("notes"));
    EXPECT_FALSE(QFile::exists(path)) << "nothing is made before it is used";
    ASSERT_TRUE(store.ready());
    EXPECT_TRUE(store.db().exec("INSERT INTO notes (text) VALUES (?)", {QStringLiteral("一")}));
    const auto rows = store.db().query("SELECT text FROM notes");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().at(0).toString(), QStringLiteral("一"));
}

TEST(LocalStore, AStoreThatCannotOpenIsNamedInWhatTheCallerGets)
{
    QTemporaryDir dir;
    // A folder where the file's folder should be.
    QFile blocker(dir.filePath(QStringLiteral("taken")));
    // A plain file stands where the database's folder must go, so neither that folder nor the file
    // under it can be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalStore store(dir.filePath(QStringLiteral("taken/notes.sqlite")), kSchema, QStringLiteral("notes"));
    EXPECT_FALSE(store.ready());
    EXPECT_FALSE(store.ready()) << "tried once, and the answer holds";
    EXPECT_EQ(store.unavailable(), QStringLiteral("notes store unavailable"));
    EXPECT_EQ(store.unavailable(false), QStringLiteral("notes store unavailable"));
}

TEST(LocalStore, DataFolderPathsEndInTheFileName)
{
    EXPECT_TRUE(LocalStore::pathInDataFolder(QStringLiteral("x.sqlite")).endsWith(QStringLiteral("/x.sqlite")));
}

// The work is done whatever became of the caller; the answer only reaches a
// caller that is still there, and nothing happens once the owner is gone.
TEST(WorkLater, WorkRunsAfterTheCallAndTheAnswerOnlyReachesAStayingCaller)
{
    struct Case {
        const char *name;
        bool withContext;
        bool contextGoes;
        bool ownerGoes;
        bool worked;
        bool answered;
    };
    // Each row is the setup (whether a context is passed, and whether it or the owner is destroyed
    // before the flush) and the expected outcome (whether the work ran and whether 7 came back).
    const Case cases[] = {
        {"no guard", false, false, false, true, true},
        {"caller stays", true, false, false, true, true},
        {"caller gone", true, true, false, true, false},
        {"owner gone", true, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_unique<QObject>();
        auto context = std::make_unique<QObject>();
        bool worked = false;
        int answer = 0;
        workLater(
            owner.get(), c.withContext ? context.get() : nullptr,
            [&] {
                worked = true;
                return 7;
            },
            [&](int result) { answer = result; });
        EXPECT_FALSE(worked) << "never inside the call";
        // The objects are destroyed after the call but before the flush, so what counts is whether
        // they still exist when the queued work runs.
        if (c.contextGoes)
            context.reset();
        if (c.ownerGoes)
            owner.reset();
        kit::RunLoop::flush();
        EXPECT_EQ(worked, c.worked);
        // answer starts at 0 and the work returns 7, so 7 here means the reply callback ran.
        EXPECT_EQ(answer, c.answered ? 7 : 0);
    }
}
