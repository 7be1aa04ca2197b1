// What the app's own writers leave in the user's folders is the user's only
// (files 0600, folders 0700, SQLite's journal files too), whatever the
// process umask and whatever modes an earlier run left behind.
#include "core/PrivateFiles.h"
#include "core/RunLoop.h"
#include "core/StoredFile.h"
#include "core/UserDefaults.h"
#include "services/LocalAnalyticsClient.h"
#include "services/LocalCommentService.h"
#include "services/LocalFeedbackService.h"

#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Sets the process umask for the object's lifetime; umask returns the previous mask, which the
// destructor puts back.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// Writes the bytes and then forces mode 0644, imitating a file that everyone can read; false if
// the open, the full write or the chmod fails.
bool writeOpenFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
           ::chmod(QFile::encodeName(path).constData(), 0644) == 0;
}

}  // namespace

TEST(PrivateFiles, TheWritersLeaveOnlyTheUsersFilesWhateverTheUmaskAndAnEarlierRun)
{
    // As a user's shell usually has it: new files readable by all.
    const ScopedUmask mask(022);
    // The same checks run twice: once in an empty home, and once over files and a folder that an
    // earlier run left open to others.
    for (const bool earlierRun : {false, true}) {
        SCOPED_TRACE(earlierRun ? "files of an earlier run, open to all" : "a first run");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        // This folder is two levels below the temporary home, so on a first run the writers must
        // create both levels.
        const QString data = home.path() + QStringLiteral("/share/canyon-guide");
        if (earlierRun) {
            ASSERT_TRUE(QDir().mkpath(data));
            // 0755 lets others list and enter the folder; the writers are expected to narrow it to
            // 0700.
            ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0755), 0);
            // Empty databases are valid ones; an unreadable settings file is moved aside.
            ASSERT_TRUE(writeOpenFile(data + QStringLiteral("/comments.sqlite"), {}));
            ASSERT_TRUE(writeOpenFile(data + QStringLiteral("/feedback.sqlite"), {}));
            ASSERT_TRUE(writeOpenFile(data + QStringLiteral("/analytics.log"), "earlier\n"));
            // Not valid JSON, so the settings writer has to set this file aside; after the writes
            // exactly one file with the unreadable- suffix is expected.
            ASSERT_TRUE(writeOpenFile(data + QStringLiteral("/defaults.json"), "{ not json"));
            // Guards against a setup that is already private, so the empty list at the end shows
            // the writers' work.
            ASSERT_FALSE(openEntries(data).isEmpty());
        }

        LocalCommentService comments(data + QStringLiteral("/comments.sqlite"));
        // -1 lets the check tell a callback that never ran from a status; 0 is expected after the
        // flush.
        int signedOn = -1;
        comments.singleSignOn(QStringLiteral("10086"), QStringLiteral("峡谷玩家"), QString(), QString(), nullptr,
                              [&](int status, const QString &) { signedOn = status; });
        LocalFeedbackService feedback(data + QStringLiteral("/feedback.sqlite"));
        EXPECT_FALSE(feedback.deviceId().isEmpty());
        // A non-null starting value: the check passes only if the callback runs and passes a null
        // string.
        QString posted = QStringLiteral("never");
        feedback.postMessage({{QStringLiteral("content"), QStringLiteral("建议")},
                              {QStringLiteral("type"), QStringLiteral("user_reply")}},
                             nullptr,
                             [&](const QString &error) { posted = error; });
        LocalAnalyticsClient analytics(data + QStringLiteral("/analytics.log"));
        analytics.start(QString(), AnalyticsClient::ReportPolicy::SendAtLaunch, QString());
        analytics.event(QStringLiteral("CLICK_LOGO_AD"));
        // The sign-on, the post and the analytics calls answer through the run loop, so their
        // callbacks and the log file only appear after this flush.
        kit::RunLoop::flush();
        EXPECT_EQ(signedOn, 0);
        EXPECT_TRUE(posted.isNull()) << qPrintable(posted);
        kit::UserDefaults defaults(data + QStringLiteral("/defaults.json"));
        EXPECT_TRUE(defaults.setValue(QStringLiteral("collections"), QJsonArray{QStringLiteral("1001")}));
        // Written through the shared file writer rather than a service, so that writer's modes are
        // checked too.
        EXPECT_TRUE(kit::StoredFile::write(data + QStringLiteral("/secrets.json"), {{QStringLiteral("k"), 1}}));

        // Checked while the databases are open, with their WAL files there.
        const QStringList names = QDir(data).entryList(QDir::Files);
        // The journal files are listed by name so the mode check fails when they are missing
        // instead of passing with nothing to look at.
        for (const char *name : {"comments.sqlite", "comments.sqlite-wal", "comments.sqlite-shm", "feedback.sqlite",
                                 "feedback.sqlite-wal", "analytics.log", "defaults.json", "secrets.json"})
            EXPECT_TRUE(names.contains(QLatin1String(name))) << name << " in " << qPrintable(names.join(' '));
        if (earlierRun) {
            // Exactly one moved-aside copy of the bad settings file; the rest of its name is not
            // matched.
            EXPECT_EQ(names.filter(QStringLiteral("defaults.json.unreadable-")).size(), 1) << qPrintable(names.join(' '));
        }
        // After either run, the listing of open entries for the data folder must come back empty.
        EXPECT_EQ(openEntries(data), QStringList());
    }
}

TEST(PrivateFiles, ASharedFolderIsLeftOpenAndWhatIsMadeInItIsNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sticky = dir.path() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(sticky));
    // 01777 is the sticky bit plus read, write and enter for everyone, as on a shared temporary
    // folder.
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    // makeFolder succeeds on a folder that already exists, and the check below shows it keeps that
    // folder's mode.
    EXPECT_TRUE(kit::PrivateFiles::makeFolder(sticky));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sticky).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(01777)) << "like /tmp: others keep their way in";

    // A folder made inside it is the user's.
    EXPECT_TRUE(kit::PrivateFiles::makeFolder(sticky + QStringLiteral("/a/b")));
    EXPECT_EQ(openEntries(sticky + QStringLiteral("/a")), QStringList());
    // A file where a folder is meant is no folder.
    ASSERT_TRUE(kit::PrivateFiles::makeFile(sticky + QStringLiteral("/f")));
    // A path naming a file, or passing through one, is refused rather than replaced.
    EXPECT_FALSE(kit::PrivateFiles::makeFolder(sticky + QStringLiteral("/f")));
    EXPECT_FALSE(kit::PrivateFiles::makeFolder(sticky + QStringLiteral("/f/g")));
}
