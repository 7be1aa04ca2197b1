// Launch to first frame: the home shell (the app's launch from a push, which
// shows the home screen at once) against a bare Qt window of the same size,
// both measured in this run. Prints the medians and their ratio.
#include "SampleServer.h"
#include "app/TLAppDelegate.h"
#include "common/ServerSettings.h"
#include "home/TLHomeViewController.h"
#include "kit/Device.h"
#include "kit/Font.h"
#include "kit/Screen.h"
#include "kit/View.h"
#include "services/PushLaunch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QJsonObject>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 15;

// Notes the first paint a widget receives.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void spinUntil(const bool &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

double bareWindowMs()
{
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.setFixedSize(int(kit::Device::screenWidth()), int(kit::Device::screenHeight()));
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    spinUntil(probe.painted);
    const double ms = clock.nsecsElapsed() / 1e6;
    window.hide();
    return ms;
}

double homeShellMs()
{
    const QJsonObject options = PushLaunch::launchOptions(QJsonObject{{QStringLiteral("aps"), QJsonObject()}});
    QElapsedTimer clock;
    clock.start();
    auto *screen = new kit::Screen;
    screen->show();
    auto *delegate = new TLAppDelegate(screen);
    delegate->didFinishLaunchingWithOptions(options);
    FirstPaint probe;
    delegate->homeVC()->view()->installEventFilter(&probe);
    spinUntil(probe.painted);
    const double ms = clock.nsecsElapsed() / 1e6;
    delete delegate;
    delete screen;
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("canyon-guide-bench"));
    kit::Font::install();

    // The home screen asks for its carousel; a local server answers.
    SampleServer server;
    if (server.start() == 0 || !ServerSettings::useSingleServer(server.hostAndPort())) {
        std::fprintf(stderr, "sample server did not start\n");
        return 1;
    }

    // One unmeasured round of each warms up fonts, pictures and the style.
    bareWindowMs();
    homeShellMs();
    settle();

    std::vector<double> bare;
    std::vector<double> shell;
    for (int i = 0; i < kRounds; ++i) {
        bare.push_back(bareWindowMs());
        settle();
        shell.push_back(homeShellMs());
        settle();
    }
    const double bareMs = median(bare);
    const double shellMs = median(shell);
    std::printf("launch to first frame, median of %d (%s):\n", kRounds, qPrintable(kit::Device::current().name));
    std::printf("  bare Qt window  %8.2f ms\n", bareMs);
    std::printf("  home shell      %8.2f ms\n", shellMs);
    std::printf("  ratio           %8.2f\n", shellMs / bareMs);
    return 0;
}
