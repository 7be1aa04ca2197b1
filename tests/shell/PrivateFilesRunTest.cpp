// The real program, started as a user starts it (umask 022) over folders an
// earlier run left open to all: afterwards every file under its data, config
// and cache folders is the user's only, the browser engine's and the
// picture cache's included.
#include "ShellFixture.h"

#include <QCoreApplication>
#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

bool writeOpenFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
           ::chmod(QFile::encodeName(path).constData(), 0644) == 0;
}

class PrivateFilesRunTest : public ShellFixture {};

TEST_F(PrivateFilesRunTest, EveryFileTheProgramKeepsIsTheUsersOnly)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canyon-guide");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    QTemporaryDir home;
    QTemporaryDir runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    const QString data = home.path() + QStringLiteral("/data");
    const QString config = home.path() + QStringLiteral("/config");
    const QString cache = home.path() + QStringLiteral("/cache");
    const QString own = data + QStringLiteral("/canyon-guide");
    // An earlier run's folder and files, open to all.
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
    ASSERT_TRUE(writeOpenFile(own + QStringLiteral("/analytics.log"), "earlier\n"));
    ASSERT_TRUE(writeOpenFile(own + QStringLiteral("/comments.sqlite"), {}));
    ASSERT_TRUE(writeOpenFile(own + QStringLiteral("/defaults.json"), "{}"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess app;
    app.setProcessEnvironment(env);
    // Launched by a push, it opens the article: the browser engine starts,
    // pictures load, the comment count is asked for.
    const QStringList args{QStringLiteral("--server"), server->hostAndPort(), QStringLiteral("--push"),
                           QStringLiteral(R"({"aps":{"alert":"新文章"},"aid":"1001"})"), QStringLiteral("--screenshot"),
                           runtime.path() + QStringLiteral("/shot.png")};
    const mode_t before = ::umask(022);  // as a user's shell has it
    app.start(program, args);
    ::umask(before);
    ASSERT_TRUE(waitFor([&] { return app.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(app.exitCode(), 0) << app.readAllStandardError().constData();
    ASSERT_TRUE(QFileInfo::exists(runtime.path() + QStringLiteral("/shot.png"))) << "it got to the state it pictures";

    // What it wrote is there, so the walk below looks at something.
    QFile log(own + QStringLiteral("/analytics.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_GT(log.readAll().count('\n'), 1);
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/comments.sqlite")));
    EXPECT_FALSE(QDir(cache).isEmpty()) << "pictures or the engine keep a cache";
    for (const QString &root : {data, config, cache}) {
        if (QFileInfo::exists(root)) {
            EXPECT_EQ(openEntries(root, false, false), QStringList()) << qPrintable(root);
        }
    }
}

}  // namespace
