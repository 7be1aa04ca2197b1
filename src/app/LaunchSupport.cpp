#include "app/LaunchSupport.h"

#include "common/LogCategories.h"
#include "core/Resources.h"
#include "services/PushRelay.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace LaunchSupport {

namespace {
const QString kVerbose = QStringLiteral("verbose");
// The engine's information block (GL type, surface) and its uncategorised
// notes ("Sandboxing disabled by user.") at every start; the app itself logs
// nothing uncategorised below a warning.
const QString kQuietRules =
    QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false\ndefault.info=false");
// Only the engine's fatal messages reach the console.
const QByteArray kQuietEngineFlags("--log-level=3 --disable-logging");

// Waits for the first paint of its window, then runs its work once that
// paint is through.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            // Two turns of the loop: whatever the frame itself queued (its
            // input, a grab of it) goes first.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> work = std::move(m_work);
                    deleteLater();
                    if (work)
                        work();
                });
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_seen = false;
};

}  // namespace

QCommandLineOption verboseOption()
{
    return QCommandLineOption(kVerbose, QStringLiteral("Print debug lines (every canyon.* logging category)."));
}

ConsoleSettings consoleSettings(const QStringList &arguments, const QByteArray &userEngineFlags, bool offscreen)
{
    ConsoleSettings settings;
    // Options end at "--"; the program name comes first.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--") + kVerbose || arg == QLatin1String("-") + kVerbose)
            settings.verbose = true;
    }
    if (settings.verbose) {
        settings.rules = LogCategories::verboseRules();
        return settings;
    }
    settings.rules = kQuietRules;
    if (userEngineFlags.trimmed().isEmpty()) {
        QByteArray flags = kQuietEngineFlags;
        // Without a display there is no GPU to use.
        if (offscreen)
            flags += " --disable-gpu";
        settings.engineFlags = flags;
    }
    return settings;
}

void prepareConsole(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ConsoleSettings settings = consoleSettings(arguments, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                                     qgetenv("QT_QPA_PLATFORM") == "offscreen");
    QLoggingCategory::setFilterRules(settings.rules);
    if (settings.engineFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", *settings.engineFlags);
}

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    // Windowless platforms (tests, the first-frame probe) have no stacking to change.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    window->raise();
    window->activateWindow();
}

void raiseOnRequest(PushRelay &relay, QWidget *window)
{
    QPointer<QWidget> guard(window);
    QObject::connect(&relay, &PushRelay::raiseRequested, window, [guard] { bringToFront(guard); });
}

void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    if (window)
        new FirstFrameWatch(window, std::move(work));
}

void warmUp(const QList<kit::Resources::Picture> &pictures)
{
    // Reading the font list is the first text's largest cost; the database
    // is shared and locked, so the main thread finds it filled, or waits
    // for the rest of it.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
    kit::Resources::prefetch(pictures);
}

void finishWarmUp()
{
    // The font database needs the platform, which goes before the
    // application object's own clean-up waits for the pool.
    QThreadPool::globalInstance()->waitForDone();
}

}  // namespace LaunchSupport
