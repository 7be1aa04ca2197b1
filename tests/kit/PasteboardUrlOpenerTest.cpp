/*
 * Tests the Pasteboard string round trip and UrlOpener. It checks which URL schemes canOpen and
 * open hand to the installed handler, that open returns false when the handler does, where
 * hasHandler finds a program for web and mail addresses, and that failed opens print nothing
 * unless the "canyon.app" category is on. Three helpers support these tests: putProgram writes a
 * tiny shell script onto a scope's bin path, MessageLog captures Qt messages, and AppLines
 * switches the category through a logging filter. The handler set by setHandler is process-wide,
 * so the last test installs one that returns true again.
 */
#include "core/UrlOpener.h"
#include "kit/Pasteboard.h"
#include "support/EnvironmentScope.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <utility>

using kit::Pasteboard;
using kit::UrlOpener;

TEST(Pasteboard, KeepsTheLastStringSet)
{
    // The strings cover digits, a full-width colon with a newline, and an empty QString.
    for (const QString &text : {QStringLiteral("123456789"), QStringLiteral("QQ：群 12345\n第二行"), QString()}) {
        Pasteboard::setString(text);
        EXPECT_EQ(Pasteboard::string(), text);
    }
}

TEST(UrlOpener, HandsOnOnlyWebAndStoreAddresses)
{
    QList<QUrl> opened;
    // The handler records every URL it is given and reports success, so any failure must come from
    // UrlOpener's own checks.
    UrlOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // Only http and https (in any letter case), itms-apps and itms-appss pass. Other schemes, an
    // http URL with no host, a string with no scheme and an empty URL are all refused.
    const struct {
        const char *url;
        bool opens;
    } cases[] = {
        {"http://example.com/ad?id=1", true},
        {"HTTPS://example.com/", true},
        {"itms-apps://itunes.example.com/app/id123", true},
        {"itms-appss://itunes.example.com/app/id123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"tel:10086", false},
        {"http://", false},
        {"example.com/no-scheme", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        opened.clear();
        EXPECT_EQ(UrlOpener::canOpen(url), c.opens);
        EXPECT_EQ(UrlOpener::open(url), c.opens);
        // A refused URL must not reach the handler at all; an accepted one reaches it exactly
        // once.
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }
}

TEST(UrlOpener, HandlerFailureIsReported)
{
    UrlOpener::setHandler([](const QUrl &) { return false; });
    EXPECT_FALSE(UrlOpener::open(QUrl("https://example.com/")));
}

namespace {

// Puts an executable stand-in called `name` into `dir`.
bool putProgram(const QString &dir, const QString &name)
{
    QFile f(dir + QLatin1Char('/') + name);
    // write returns -1 on error, so either a failed open or a failed write reports false.
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\nexit 0\n") < 0)
        return false;
    f.close();
    // Owner read, write and execute only; the result of setPermissions is what the caller asserts.
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What Qt's warnings and the app's lines would print, on this thread.
class MessageLog {
public:
    // Installs record, keeps the previous handler to restore, and points the static s_log at this
    // instance. Only one MessageLog can collect at a time.
    MessageLog() : m_previous(qInstallMessageHandler(record)) { s_log = this; }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }
    QStringList lines;

private:
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // Each line is "category: message"; the message type is ignored.
        if (s_log)
            s_log->lines << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message);
    }
    static inline MessageLog *s_log = nullptr;
    QtMessageHandler m_previous;
};

// Switches the app's "canyon.app" debug lines on or off (as --verbose does)
// while it lives.
class AppLines {
public:
    explicit AppLines(bool on)
    {
        s_on = on;
        s_active = true;
        // installFilter returns the filter it replaces. filter calls that one first, so other
        // categories keep their settings, and then overrides only the debug level of "canyon.app".
        s_previous = QLoggingCategory::installFilter(filter);
    }
    ~AppLines()
    {
        // s_active is cleared before the old filter goes back, so any later call to filter leaves
        // the category alone.
        s_active = false;
        QLoggingCategory::installFilter(s_previous);
    }
    AppLines(const AppLines &) = delete;
    AppLines &operator=(const AppLines &) = delete;

private:
    static void filter(QLoggingCategory *category)
    {
        if (s_previous)
            s_previous(category);
        if (s_active && qstrcmp(category->categoryName(), "canyon.app") == 0)
            category->setEnabled(QtDebugMsg, s_on);
    }
    static inline bool s_on = false;
    static inline bool s_active = false;
    static inline QLoggingCategory::CategoryFilter s_previous = nullptr;
};

}  // namespace

// Looked for where Qt's desktop services look; a mail address goes to the
// document opener, which takes no $BROWSER.
TEST(UrlOpener, FindsAHandlerWhereTheDesktopServicesLook)
{
    struct Case {
        const char *name;
        QStringList programs;  // on PATH
        QList<std::pair<const char *, QByteArray>> env;
        bool web;
        bool mail;
    };
    // An absolute path under the temp directory that is never created, used as a $BROWSER that
    // does not exist.
    const QByteArray outside = QFile::encodeName(QDir::tempPath()) + "/no-such-browser";
    // Each case lists programs put on PATH, environment variables, and whether a web and a mail
    // handler are expected. A $BROWSER program counts for web only. GNOME's opener counts only
    // when the desktop is GNOME. SNAP alone is enough for both.
    const Case cases[] = {
        {"nothing", {}, {}, false, false},
        {"xdg-open", {"xdg-open"}, {}, true, true},
        {"$BROWSER on PATH", {"mybrowser"}, {{"BROWSER", "mybrowser"}}, true, false},
        {"$DEFAULT_BROWSER first", {"mybrowser"}, {{"DEFAULT_BROWSER", "mybrowser"}, {"BROWSER", "gone"}}, true, false},
        {"$BROWSER that is not there", {}, {{"BROWSER", outside}}, false, false},
        {"a known browser", {"firefox"}, {}, true, true},
        {"GNOME's opener on GNOME", {"gnome-open"}, {{"XDG_CURRENT_DESKTOP", "gnome"}}, true, true},
        {"GNOME's opener elsewhere", {"gnome-open"}, {{"XDG_CURRENT_DESKTOP", "KDE"}}, false, false},
        {"KDE's opener on KDE", {"kde-open5"}, {{"KDE_FULL_SESSION", "true"}}, true, true},
        {"a snap's portal", {}, {{"SNAP", "/snap/app"}}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new scope. Its programs go into scope.binPath() and its
        // variables into scope.env.
        NoBrowserScope scope;
        for (const QString &program : c.programs)
            ASSERT_TRUE(putProgram(scope.binPath(), program));
        for (const auto &[name, value] : c.env)
            scope.env.set(name, value);
        EXPECT_EQ(UrlOpener::hasHandler(QUrl("https://store.example/app/id1")), c.web);
        EXPECT_EQ(UrlOpener::hasHandler(QUrl("mailto:?subject=hi")), c.mail);
    }
}

// With nothing to open it with, the address fails and the console hears
// nothing; what Qt says when it is handed one goes to the app's category.
TEST(UrlOpener, FailsQuietlyWithoutABrowser)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "opens for real on a desktop";
    // An empty handler, so open goes the system route instead of a test lambda.
    UrlOpener::setHandler({});
    {
        // Built in this order, so they are destroyed in reverse: the message handler is restored
        // first, then the scope, then the category filter.
        AppLines quiet(false);
        NoBrowserScope scope;
        MessageLog log;
        EXPECT_FALSE(UrlOpener::open(QUrl("https://store.example/app/id1")));
        EXPECT_FALSE(UrlOpener::openMail(QUrl("mailto:?subject=hi")));
        EXPECT_EQ(log.lines, QStringList());

        // An opener is there, but this platform hands nothing on: Qt's
        // complaint is not printed either.
        ASSERT_TRUE(putProgram(scope.binPath(), "xdg-open"));
        EXPECT_FALSE(UrlOpener::open(QUrl("https://store.example/app/id1")));
        EXPECT_EQ(log.lines, QStringList());
    }
    {
        AppLines verbose(true);
        NoBrowserScope scope;
        MessageLog log;
        EXPECT_FALSE(UrlOpener::open(QUrl("https://store.example/app/id1")));
        ASSERT_TRUE(putProgram(scope.binPath(), "xdg-open"));
        EXPECT_FALSE(UrlOpener::open(QUrl("https://store.example/app/id2")));
        // With the category on, each failed open gives exactly one line naming its own URL. On
        // failure, the captured lines are printed.
        ASSERT_EQ(log.lines.size(), 2) << qPrintable(log.lines.join('\n'));
        EXPECT_TRUE(log.lines[0].startsWith("canyon.app: ") && log.lines[0].contains("/app/id1"));
        EXPECT_TRUE(log.lines[1].startsWith("canyon.app: ") && log.lines[1].contains("/app/id2"));
    }
    // Puts back an always-succeeding handler for any test that runs afterwards.
    UrlOpener::setHandler([](const QUrl &) { return true; });
}
