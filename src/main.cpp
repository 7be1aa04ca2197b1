// Process entry of Canyon Guide.
//   canyon-guide [--device NAME] [--server HOST:PORT] [--push JSON] [--verbose] [ADDRESS]
// With the app already running, --push and ADDRESS are handed to it (or, with
// neither, it is brought to the front) and this start exits.
#include "app/FirstFrameProbe.h"
#include "app/LaunchSupport.h"
#include "app/LoopProbe.h"
#include "app/TLAppDelegate.h"
#include "common/ServerSettings.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/HttpTransport.h"
#include "core/PrivateFiles.h"
#include "core/Resources.h"
#include "gamedb/TLPictureAddress.h"
#include "home/TLHomeViewController.h"
#include "kit/AfterLaunch.h"
#include "kit/Screen.h"
#include "kit/Translations.h"
#include "kit/WebReadyWindow.h"
#include "services/PushLaunch.h"
#include "services/PushRelay.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// The browser engine reads its settings from the environment at start.
// `ownFlags`: the user set no engine flags of their own.
void prepareWebEngine(bool ownFlags)
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // The engine's start waits on the main thread for its helper process
    // (the zygote) to come up, which is the longest part of it; without the
    // sandbox that helper has no purpose, and page processes are started
    // off the main thread instead.
    if (ownFlags && !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")
        && qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != "0")
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed() + " --no-zygote");
}

}  // namespace

int main(int argc, char **argv)
{
    // Before anything can write a file: what the browser engine, the font
    // and GL caches and our own writers keep is the user's only.
    kit::PrivateFiles::restrictProcess();
    QElapsedTimer started;
    started.start();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Before any web view: the browser engine takes its language from it.
    kit::Translations::install();
    const bool ownEngineFlags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").trimmed().isEmpty();
    // After the application object (before it, setting the rules reads the
    // logging configuration a second time), and before the engine's own
    // settings, which it reads to leave flags a user set alone.
    LaunchSupport::prepareConsole(argc, argv);
    prepareWebEngine(ownEngineFlags);
    QCoreApplication::setApplicationName(QStringLiteral("canyon-guide"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("峡谷指南"));
    // The installed desktop entry and icon carry this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("canyon-guide"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen profile to lay out for."),
                              QStringLiteral("NAME"), kit::Device::defaultName());
    parser.addOption(device);
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Send every request to this server."),
                              QStringLiteral("HOST:PORT"));
    parser.addOption(server);
    parser.addOption(PushLaunch::option());
    parser.addOption(LaunchSupport::verboseOption());
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the screen to FILE and quit, once the start is over and "
                                                 "every reply and picture is in, SECONDS at the earliest (checks)."),
                                  QStringLiteral("FILE[@SECONDS]"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("address"),
                                 QStringLiteral("An address to open the app with, such as a link of its own scheme."),
                                 QStringLiteral("[address]"));
    parser.process(app);

    std::optional<QJsonObject> payload;
    if (parser.isSet(PushLaunch::option().names().first())) {
        QString message;
        payload = PushLaunch::parsePayload(parser.value(PushLaunch::option().names().first()), &message);
        if (!payload) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 2;
        }
    }
    std::optional<QUrl> address;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(stderr, "give at most one address\n");
        return 2;
    }
    if (!positional.isEmpty()) {
        QString message;
        address = PushLaunch::parseAddress(positional.first(), &message);
        if (!address) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 2;
        }
    }
    // A running app takes what this start carries, and this start ends.
    if (PushRelay::handOver(payload, address))
        return 0;
    if (parser.isSet(server)) {
        if (!ServerSettings::useSingleServer(parser.value(server))) {
            std::fprintf(stderr, "bad --server value, expected HOST:PORT\n");
            return 2;
        }
        TLPictureAddress::setBase(QStringLiteral("http://") + ServerSettings::singleServer());
    }
    if (!kit::Device::setCurrent(parser.value(device))) {
        std::fprintf(stderr, "unknown device: %s\n", qPrintable(parser.value(device)));
        return 2;
    }
    // The window icon, set after the first frame, is decoded ahead as well,
    // after what the first frame shows.
    const QString appIcon = QStringLiteral("AppIcon");
    LaunchSupport::warmUp(TLHomeViewController::picturesAtStart() << kit::Resources::Picture{appIcon, {}});

    // Later starts hand their payloads and addresses to this one.
    PushRelay relay;
    if (!relay.listen())
        std::fprintf(stderr, "push relay: another instance listens already\n");
    // Setting the app's font needs the system's font list, which the warm-up
    // reads meanwhile; the relay needs none.
    kit::Font::install();

    kit::Screen *screen = kit::Screen::main();
    screen->setWindowTitle(QStringLiteral("峡谷指南"));
    // Before it is first shown: a window made anew when the first web view
    // joins it loses the input queued for it. The engine itself starts with
    // the first web view.
    kit::prepareWindowForWebContent(screen);
    LoopProbe::armFromEnvironment(screen, started);
    screen->show();
    screen->activateWindow();
    LaunchSupport::raiseOnRequest(relay, screen);
    // The icon is the window manager's, not part of the first frame.
    LaunchSupport::afterFirstFrame(screen, [appIcon] {
        QGuiApplication::setWindowIcon(QIcon(kit::Resources::image(appIcon)));
    });

    TLAppDelegate delegate(screen);
    delegate.listenForAddresses(&relay);
    delegate.didFinishLaunchingWithOptions(PushLaunch::launchOptions(payload, address));
    FirstFrameProbe::armFromEnvironment(&delegate, screen, started);

    if (parser.isSet(screenshot)) {
        const QString value = parser.value(screenshot);
        const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
        const QString file = at > 0 ? value.left(at) : value;
        const double seconds = at > 0 ? value.mid(at + 1).toDouble() : 3.0;
        // A fixed time pictures whatever a loaded machine got to by then; the
        // picture waits for the state it is meant to show.
        QTimer::singleShot(int(seconds * 1000), &app, [&app, screen, file] {
            auto *poll = new QTimer(&app);
            QObject::connect(poll, &QTimer::timeout, &app, [poll, screen, file] {
                if (kit::AfterLaunch::isHeld() || kit::HttpBusy::outstanding() > 0)
                    return;
                poll->stop();
                screen->grab().save(file);
                QCoreApplication::quit();
            });
            poll->start(50);
        });
    }
    const int result = app.exec();
    LaunchSupport::finishWarmUp();
    return result;
}
