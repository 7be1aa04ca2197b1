// Entry point of every test program: an offscreen application with a private
// home folder, the CJK font, instant animations and a virtual clock.
#include "core/Clock.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/SecureStore.h"
#include "core/UrlOpener.h"
#include "core/UserDefaults.h"
#include "kit/AfterLaunch.h"
#include "kit/Animation.h"
#include "kit/KeyboardManager.h"
#include "kit/Translations.h"

#include <QApplication>
#include <csignal>
#include <execinfo.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {
// A fixed start (2026-06-01 12:00 UTC) keeps time-dependent output stable.
constexpr qint64 kVirtualStart = 1780315200000;

// Every test starts from a known state: default device, instant animations,
// virtual time, and empty stores of its own.
class ResetKit : public ::testing::EmptyTestEventListener {
public:
    explicit ResetKit(QString root) : m_root(std::move(root)) {}

private:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // Cases share a process: work an earlier case left on the pool (a
        // kept picture being written) ends before this one looks.
        QThreadPool::globalInstance()->waitForDone();
        const QString dir = QStringLiteral("%1/test-%2").arg(m_root).arg(++m_count);
        kit::UserDefaults::setPath(dir + QStringLiteral("/defaults.json"));
        kit::SecureStore::configure(kit::SecureStore::Backend::File, dir + QStringLiteral("/secrets.json"));
        kit::Device::setCurrent(kit::Device::defaultName());
        kit::Animation::setInstant(true);
        kit::Clock::useVirtualTime(kVirtualStart);
        kit::KeyboardManager::instance().setEnabled(true);
        // The desktop's hardware keyboard; keyboard tests switch the on-screen one on.
        kit::KeyboardManager::instance().setOnScreenKeyboard(false);
        kit::KeyboardManager::instance().setToolbarEnabled(true);
        // Nothing a test does may start the desktop's browser.
        kit::UrlOpener::setHandler([](const QUrl &) { return true; });
        // A start a test left unfinished holds nothing back in the next one.
        kit::AfterLaunch::release();
    }
    QString m_root;
    int m_count = 0;
};

// Warnings that say only what every offscreen test run is: the web engine
// runs without GL (the runs switch the GPU off). Matched whole (the engine
// ends its lines with a newline), so any other word from it still shows.
const char *const kExpectedNoise[] = {
    "No suitable graphics backend found",
    // A menu popping up on the offscreen platform.
    "This plugin does not support raise()",
    "This plugin does not support grabbing the keyboard",
};

QtMessageHandler g_nextHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg) {
        for (const char *noise : kExpectedNoise) {
            if (message.trimmed() == QLatin1String(noise))
                return;
        }
    }
    g_nextHandler(type, context, message);
}

// The engine reports its set-up at info level once a process; a filter (not
// rules) so that tests setting their own rules keep it quiet.
QLoggingCategory::CategoryFilter g_nextFilter = nullptr;

void quietCategories(QLoggingCategory *category)
{
    if (g_nextFilter)
        g_nextFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}
}  // namespace

// Deletes the application's services that hold a network manager while the
// application is still whole: the manager's worker thread delivers events
// until the manager is gone, and must not meet an application already half
// torn down (a rare crash at exit).
static void deleteNetworkOwners(QCoreApplication &app)
{
    QList<QPointer<QObject>> owners;
    for (QNetworkAccessManager *manager : app.findChildren<QNetworkAccessManager *>()) {
        QObject *owner = manager;
        while (owner->parent() && owner->parent() != &app)
            owner = owner->parent();
        if (owner->parent() == &app && !owners.contains(owner))
            owners.append(owner);
    }
    for (const QPointer<QObject> &owner : owners)
        delete owner.data();
}

// A crash prints where it happened before the process dies, so a failure
// that only shows on a loaded machine can still be traced from the log.
static void printBacktrace(int signal)
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    const char header[] = "\n*** crash; backtrace:\n";
    (void)!write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int main(int argc, char **argv)
{
    std::signal(SIGSEGV, printBacktrace);
    std::signal(SIGABRT, printBacktrace);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    // A runtime folder of the run's own (the user's only, as the platform's
    // is), so parallel runs share no sockets and Qt has none to warn about.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // No keyring in tests: the secure store uses its file.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    g_nextHandler = qInstallMessageHandler(quietHandler);
    g_nextFilter = QLoggingCategory::installFilter(quietCategories);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("canyon-guide"));
    // In Chinese, as the app runs.
    kit::Translations::install();
    kit::Font::install();

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetKit(home.path() + QStringLiteral("/stores")));
    const int result = RUN_ALL_TESTS();
    deleteNetworkOwners(app);
    return result;
}
