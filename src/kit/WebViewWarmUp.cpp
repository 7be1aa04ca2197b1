/*
 * Runs the engine warm-up once, keeping its state in a function-local State. begin waits for the
 * start to end through AfterLaunch. A pool thread then resolves the warm step, and step runs on
 * the main loop every 16 ms until it is over. finish then releases the work queued through
 * whenOver.
 */
#include "kit/WebViewWarmUp.h"

#include "kit/AfterLaunch.h"
#include "kit/WaitingWork.h"
#include "kit/WebViewEngine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace kit::WebViewWarmUp {

namespace {

// Between steps the loop paints and takes input.
constexpr int kStepPauseMs = 16;

struct State {
    bool begun = false;
    bool running = false;
    QPointer<QWidget> host;
    WaitingWork waiting;
};

State &state()
{
    static State s;
    return s;
}

void finish()
{
    State &s = state();
    if (!s.running)
        return;
    s.running = false;
    s.waiting.runAll();
}

void step()
{
    State &s = state();
    if (!s.running)
        return;
    const WebViewEngineWarmStep warm = webViewEngineWarmStep();
    // A missing step function, a deleted host or a step returning false ends the warm-up.
    if (!warm || !s.host || !warm(s.host)) {
        finish();
        return;
    }
    QTimer::singleShot(kStepPauseMs, s.host, &step);
}

void loadOnWorker()
{
    QThreadPool::globalInstance()->start([] {
        (void)webViewEngineWarmStep();
        // Queued, because step touches widgets and must run on the main thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &step, Qt::QueuedConnection);
    });
}

}  // namespace

void begin(QWidget *host)
{
    State &s = state();
    if (s.begun || !host)
        return;
    // begun never resets, so a later begin does nothing even after the warm-up ended.
    s.begun = true;
    s.running = true;
    s.host = host;
    // If the host is destroyed the warm-up ends, so the waiting work still runs.
    QObject::connect(host, &QObject::destroyed, [] { finish(); });
    // On the next turn the start, if one is under way, holds its work
    // already: the warm-up waits for its first frame.
    QTimer::singleShot(0, host, [host] { AfterLaunch::run(host, &loadOnWorker); });
}

bool isRunning()
{
    return state().running;
}

void whenOver(QObject *context, std::function<void()> work)
{
    if (!work)
        return;
    State &s = state();
    if (!s.running) {
        work();
        return;
    }
    s.waiting.add(context, std::move(work));
}

}  // namespace kit::WebViewWarmUp
