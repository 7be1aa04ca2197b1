// How loud a start is (debug lines by logging category, off unless asked
// for) and what a second start does when the app already runs.
#include "ShellFixture.h"

#include "app/LaunchSupport.h"
#include "common/ConsoleLog.h"
#include "common/LogCategories.h"
#include "services/PushLog.h"
#include "services/PushRelay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using LaunchSupport::consoleSettings;

QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canyon-guide");
}

TEST(ConsoleSettings, QuietUnlessVerboseAndTheUsersEngineFlagsWin)
{
    const QString quietRules =
        QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false\ndefault.info=false");
    const struct {
        QStringList args;
        QByteArray userFlags;
        bool offscreen;
        bool verbose;
        std::optional<QByteArray> flags;
    } cases[] = {
        {{"app"}, "", false, false, QByteArray("--log-level=3 --disable-logging")},
        {{"app", "--device", "ipad"}, "", true, false, QByteArray("--log-level=3 --disable-logging --disable-gpu")},
        {{"app"}, "  ", false, false, QByteArray("--log-level=3 --disable-logging")},
        {{"app"}, "--enable-logging --v=1", false, false, std::nullopt},
        {{"app", "--verbose"}, "", false, true, std::nullopt},
        {{"app", "-verbose", "--push", "{}"}, "", true, true, std::nullopt},
        // After "--" everything is an argument, not an option.
        {{"app", "--", "--verbose"}, "", false, false, QByteArray("--log-level=3 --disable-logging")},
        {{"--verbose"}, "", false, false, QByteArray("--log-level=3 --disable-logging")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const LaunchSupport::ConsoleSettings s = consoleSettings(c.args, c.userFlags, c.offscreen);
        EXPECT_EQ(s.verbose, c.verbose);
        EXPECT_EQ(s.engineFlags, c.flags);
        EXPECT_EQ(s.rules, c.verbose ? LogCategories::verboseRules() : quietRules);
    }
}

TEST(ConsoleLog, ALinePrintsOnlyWhileItsCategoryIsOn)
{
    EXPECT_FALSE(lcNet().isDebugEnabled());
    EXPECT_FALSE(lcPush().isInfoEnabled());
    EXPECT_TRUE(lcNet().isWarningEnabled());
    {
        ConsoleLog::Capture log(ConsoleLog::Capture::Categories::AsConfigured);
        ConsoleLog::write(lcNet(), QStringLiteral("_responseData=x"));
        qCDebug(lcPush, "registered");
        qCWarning(lcPush, "push relay: broken");
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("push relay: broken")});

        QLoggingCategory::setFilterRules(LogCategories::verboseRules());
        ConsoleLog::write(lcNet(), QStringLiteral("_responseData=y"));
        QLoggingCategory::setFilterRules(QString());
        ConsoleLog::write(lcNet(), QStringLiteral("_responseData=z"));
        EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("push relay: broken"), QStringLiteral("_responseData=y")}));
    }
    {
        // The default capture sees every line --verbose would print, and
        // puts the categories back as it goes.
        ConsoleLog::Capture outer;
        {
            ConsoleLog::Capture inner;
            ConsoleLog::write(lcAds(), QStringLiteral("banner failed to show: 1"));
            EXPECT_EQ(inner.lines(), QStringList{QStringLiteral("banner failed to show: 1")});
        }
        EXPECT_TRUE(lcAds().isDebugEnabled());
        qCDebug(lcArticle, "article");
        EXPECT_EQ(outer.lines(), QStringList{QStringLiteral("article")});
    }
    EXPECT_FALSE(lcAds().isDebugEnabled());
    EXPECT_FALSE(lcArticle().isDebugEnabled());
}

class RelaunchTest : public ::testing::Test {
protected:
    QString name() const { return runtime.path() + QStringLiteral("/canyon-guide-push"); }
    QTemporaryDir runtime;
};

TEST_F(RelaunchTest, AStartWithNothingToHandOverBringsTheRunningWindowForward)
{
    EXPECT_FALSE(PushRelay::handOver(std::nullopt, std::nullopt, name())) << "nobody runs: this start runs itself";

    PushRelay running(name());
    ASSERT_TRUE(running.listen());
    QWidget window;
    window.resize(200, 300);
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(window.isMinimized());
    LaunchSupport::raiseOnRequest(running, &window);

    EXPECT_TRUE(PushRelay::handOver(std::nullopt, std::nullopt, name()));
    ASSERT_TRUE(kit::testing::runUntil([&] { return !window.isMinimized(); }));
    EXPECT_TRUE(window.isVisible());

    // An address handed over also brings the window forward, after the address.
    QStringList order;
    QObject::connect(&running, &PushRelay::addressReceived, [&] { order << QStringLiteral("address"); });
    QObject::connect(&running, &PushRelay::raiseRequested, [&] { order << QStringLiteral("raise"); });
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(PushRelay::handOver(std::nullopt, QUrl(QStringLiteral("https://a.example/x")), name()));
    ASSERT_TRUE(kit::testing::runUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{QStringLiteral("address"), QStringLiteral("raise")}));
    EXPECT_FALSE(window.isMinimized());
}

// The program itself, started again with no arguments: it asks the running
// app for its window and ends at once instead of opening a second app.
TEST_F(RelaunchTest, TheProgramStartedAgainWithoutArgumentsRaisesTheRunningAppAndExits)
{
    ASSERT_TRUE(QFileInfo(program()).isExecutable()) << qPrintable(program());
    PushRelay running(name());
    ASSERT_TRUE(running.listen());
    int raised = 0;
    QObject::connect(&running, &PushRelay::raiseRequested, [&] { ++raised; });

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(program(), {});
    ASSERT_TRUE(kit::testing::runUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    ASSERT_TRUE(kit::testing::runUntil([&] { return raised == 1; }));
}

// The real program against the sample server: a plain start prints none of
// the app's debug lines nor the browser engine's start-up lines; --verbose
// prints them. Each run ends at the same state, not after a time: the start
// over, every reply and picture in (the program's --screenshot waits for it).
class ConsoleRunTest : public ShellFixture {
protected:
    QString runFor(const QStringList &extra)
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // As a user starts it: no rules or engine flags of the test run.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
        QProcess app;
        app.setProcessEnvironment(env);
        // Launched by a push, the app opens its article: the browser engine starts too.
        const QStringList args = QStringList{QStringLiteral("--server"), server->hostAndPort(),
                                             QStringLiteral("--push"),
                                             QStringLiteral(R"({"aps":{"alert":"新文章"},"aid":"1001"})"),
                                             QStringLiteral("--screenshot"),
                                             home.path() + QStringLiteral("/shot.png")} +
                                 extra;
        app.start(program(), args);
        EXPECT_TRUE(waitFor([&] { return app.state() == QProcess::NotRunning; }, 60000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/shot.png"))) << "it got to the state it pictures";
        return QString::fromUtf8(app.readAllStandardError());
    }
    QTemporaryDir runtime;
};

TEST_F(ConsoleRunTest, APlainStartPrintsNoDebugLinesAndVerboseDoes)
{
    ASSERT_TRUE(QFileInfo(program()).isExecutable()) << qPrintable(program());
    const QStringList debugLines = {QStringLiteral("device-token-"), QStringLiteral("registered"),
                                    QStringLiteral("banner failed to show"), QStringLiteral("interstitial"),
                                    QStringLiteral("_responseData="), QStringLiteral("没广告"),
                                    QStringLiteral("\"aid\":\"1001\""), QStringLiteral("a=show"),
                                    QStringLiteral("GL Type"), QStringLiteral("Init Parameters"),
                                    QStringLiteral("Sandboxing disabled")};
    const QString plain = runFor({});
    for (const QString &line : debugLines)
        EXPECT_FALSE(plain.contains(line)) << qPrintable(line) << " in:\n" << qPrintable(plain);

    // The same state, asked to speak: the lines are there by then, so the
    // plain run's silence is no run that stopped short of them.
    const QString verbose = runFor({QStringLiteral("--verbose")});
    for (const char *line : {"device-token-", "banner failed to show", "interstitial", "Init Parameters"})
        EXPECT_TRUE(verbose.contains(QString::fromLatin1(line))) << line << " not in:\n" << qPrintable(verbose);
}

}  // namespace
