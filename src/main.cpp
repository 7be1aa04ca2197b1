// Process entry of Canyon Guide.
//   canyon-guide [--device NAME] [--server HOST:PORT] [--push JSON]
// With the app already running, --push hands the payload to it and exits.
#include "app/TLAppDelegate.h"
#include "common/ServerSettings.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/Device.h"
#include "kit/Font.h"
#include "kit/Screen.h"
#include "services/PushLaunch.h"
#include "services/PushRelay.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// The browser engine reads its settings from the environment at start.
void prepareWebEngine()
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

}  // namespace

int main(int argc, char **argv)
{
    prepareWebEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("canyon-guide"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("峡谷指南"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen profile to lay out for."),
                              QStringLiteral("NAME"), kit::Device::defaultName());
    parser.addOption(device);
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Send every request to this server."),
                              QStringLiteral("HOST:PORT"));
    parser.addOption(server);
    parser.addOption(PushLaunch::option());
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the screen to FILE after SECONDS and quit (checks)."),
                                  QStringLiteral("FILE[@SECONDS]"));
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);
    parser.process(app);

    std::optional<QJsonObject> payload;
    if (parser.isSet(PushLaunch::option().names().first())) {
        QString message;
        payload = PushLaunch::parsePayload(parser.value(PushLaunch::option().names().first()), &message);
        if (!payload) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 2;
        }
        if (PushRelay::sendToRunning(*payload))
            return 0;
    }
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
    kit::Font::install();

    // Later `--push` starts hand their payloads to this one.
    PushRelay relay;
    if (!relay.listen())
        std::fprintf(stderr, "push relay: another instance listens already\n");

    kit::Screen *screen = kit::Screen::main();
    screen->setWindowTitle(QStringLiteral("峡谷指南"));
    screen->show();
    screen->activateWindow();

    TLAppDelegate delegate(screen);
    delegate.didFinishLaunchingWithOptions(payload ? PushLaunch::launchOptions(*payload) : QJsonObject());

    if (parser.isSet(screenshot)) {
        const QString value = parser.value(screenshot);
        const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
        const QString file = at > 0 ? value.left(at) : value;
        const double seconds = at > 0 ? value.mid(at + 1).toDouble() : 3.0;
        QTimer::singleShot(int(seconds * 1000), &app, [screen, file] {
            screen->grab().save(file);
            QCoreApplication::quit();
        });
    }
    const int result = app.exec();
    return result;
}
