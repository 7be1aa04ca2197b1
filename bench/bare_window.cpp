// The floors of the launch benchmark: a bare Qt Widgets window of the phone's
// size, shown, its first frame grabbed, then exit. Prints the same line the
// app prints under CANYON_FIRST_FRAME_EXIT. Built twice: bench_bare_window,
// the plain window, and bench_web_ready_window (CANYON_WEB_READY), the window
// made ready for web content as the app makes its own (shared GL contexts, and
// the kit's own code for a GL-capable top level), the least any program pays
// that shows the browser engine in its window.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

#ifdef CANYON_WEB_READY
#include "kit/WebReadyWindow.h"
#endif

namespace {

class Window : public QWidget {
public:
    explicit Window(const QElapsedTimer &started) : m_started(started) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_done)
            return;
        m_done = true;
        QTimer::singleShot(0, this, [this] {
            (void)grab();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("first-frame ms=%.2f peak-rss-kib=%ld\n", m_started.nsecsElapsed() / 1e6,
                        long(usage.ru_maxrss));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    QElapsedTimer m_started;
    bool m_done = false;
};

}  // namespace

int main(int argc, char **argv)
{
    QElapsedTimer started;
    started.start();
#ifdef CANYON_WEB_READY
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication app(argc, argv);
    Window window(started);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(375, 667);
#ifdef CANYON_WEB_READY
    kit::prepareWindowForWebContent(&window);
#endif
    window.show();
    return app.exec();
}
