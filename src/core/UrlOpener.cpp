/*
 * Opens addresses outside the app: open and openMail check the scheme, then give the URL to a test
 * handler or to QDesktopServices, but only once hasHandler finds some program that could take it.
 * While Qt opens the URL, a scoped message handler turns Qt's messages on this thread into debug
 * lines of the app's category.
 */
#include "core/UrlOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

namespace kit {

namespace {
// Empty unless a test installed one; when set, it takes the place of the desktop for both open and
// openMail.
UrlOpener::Handler g_handler;

// The app's own category: why nothing opened is a line for --verbose, not
// for every user's console.
Q_LOGGING_CATEGORY(lcOpener, "canyon.app", QtWarningMsg)

bool hasProgram(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// The desktop's name as Qt's desktop services read it.
QByteArray desktopEnvironment()
{
    // Example: XDG_CURRENT_DESKTOP=ubuntu:GNOME comes back whole as UBUNTU:GNOME, so it matches
    // neither the KDE nor the GNOME test in hasHandler.
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty())
        return current.toUpper();
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
        return QByteArrayLiteral("KDE");
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID"))
        return QByteArrayLiteral("GNOME");
    QByteArray session = qgetenv("DESKTOP_SESSION");
    const qsizetype slash = session.lastIndexOf('/');
    // A DESKTOP_SESSION that holds a path names a session .desktop file; its DesktopNames entry
    // wins, and otherwise the last part of the path is compared below.
    if (slash != -1) {
        QSettings desktopFile(QFile::decodeName(session + ".desktop"), QSettings::IniFormat);
        const QByteArray names = desktopFile.value(QStringLiteral("Desktop Entry/DesktopNames")).toByteArray();
        if (!names.isEmpty())
            return names;
        session = session.mid(slash + 1);
    }
    if (session == "gnome")
        return QByteArrayLiteral("GNOME");
    if (session == "kde")
        return QByteArrayLiteral("KDE");
    return {};
}

// While it lives, what Qt says on this thread (a missing browser, a
// platform that opens nothing) goes to the app's category as a debug line.
class RouteQtMessages {
public:
    RouteQtMessages() : m_thread(QThread::currentThread())
    {
        // Only one router is known at a time through s_active, so routers must nest; the
        // destructor puts back whatever handler was there before.
        s_active = this;
        m_previous = qInstallMessageHandler(route);
    }
    ~RouteQtMessages()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
    RouteQtMessages(const RouteQtMessages &) = delete;
    RouteQtMessages &operator=(const RouteQtMessages &) = delete;

private:
    static void route(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        RouteQtMessages *self = s_active;
        const QtMessageHandler previous = self ? self->m_previous : nullptr;
        if (!previous)
            return;
        const bool ours = context.category && qstrncmp(context.category, "canyon.", 7) == 0;
        // Messages from other threads, from the app's own canyon.* categories, and critical or
        // fatal ones pass through unchanged; all others are demoted.
        if (!self || QThread::currentThread() != self->m_thread || ours || type == QtCriticalMsg
            || type == QtFatalMsg) {
            previous(type, context, message);
            return;
        }
        if (!lcOpener().isDebugEnabled())
            return;
        // It keeps the same file, line and function but goes under canyon.app at debug level, so
        // it shows only when that category's debug output is on.
        const QMessageLogContext routed(context.file, context.line, context.function, lcOpener().categoryName());
        previous(QtDebugMsg, routed, message);
    }

    static inline RouteQtMessages *s_active = nullptr;
    QThread *m_thread;
    QtMessageHandler m_previous = nullptr;
};

// Hands `url` to the desktop unless there is nothing to hand it to.
bool openOutside(const QUrl &url)
{
    if (!UrlOpener::hasHandler(url)) {
        qCDebug(lcOpener, "nothing on this desktop opens %s", qPrintable(url.toString()));
        return false;
    }
    // Lives only across openUrl, so Qt's messages outside this call are not rerouted.
    RouteQtMessages quiet;
    return QDesktopServices::openUrl(url);
}
}  // namespace

bool UrlOpener::canOpen(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("itms-apps"),
                                     QStringLiteral("itms-appss")};
    // A host is required, so http:foo is refused even though its scheme is allowed.
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme().toLower());
}

bool UrlOpener::hasHandler(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Sandboxed, the desktop portal opens it.
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP"))
        return true;
    if (hasProgram(QStringLiteral("xdg-open")))
        return true;
    // A mail address goes to the document opener, which takes no $BROWSER.
    if (url.scheme().toLower() != QLatin1String("mailto")) {
        // DEFAULT_BROWSER takes precedence over BROWSER, and the value counts only when it
        // resolves to an executable.
        QByteArray browser = qgetenv("DEFAULT_BROWSER");
        if (browser.isEmpty())
            browser = qgetenv("BROWSER");
        if (!browser.isEmpty() && hasProgram(QString::fromLocal8Bit(browser)))
            return true;
    }
    const QByteArray desktop = desktopEnvironment();
    if (desktop == "KDE" && (hasProgram(QStringLiteral("kde-open5")) || hasProgram(QStringLiteral("kfmclient"))))
        return true;
    if (desktop == "GNOME" && hasProgram(QStringLiteral("gnome-open")))
        return true;
    // Last resort: any of these browsers found on the path counts as able to open the address.
    for (const char *name : {"google-chrome", "firefox", "mozilla", "opera"}) {
        if (hasProgram(QLatin1String(name)))
            return true;
    }
    return false;
#else
    Q_UNUSED(url);
    return true;
#endif
}

bool UrlOpener::open(const QUrl &url)
{
    if (!canOpen(url))
        return false;
    // The test handler is asked only after the scheme check, so refused addresses never reach it.
    if (g_handler)
        return g_handler(url);
    return openOutside(url);
}

bool UrlOpener::openMail(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != QStringLiteral("mailto"))
        return false;
    if (g_handler)
        return g_handler(url);
    return openOutside(url);
}

void UrlOpener::setHandler(Handler handler)
{
    g_handler = std::move(handler);
}

}  // namespace kit
