// The floor of the launch benchmark: a bare Qt Widgets window of the phone's
// size, shown, its first frame grabbed, then exit. Prints the same line the
// app prints under CANYON_FIRST_FRAME_EXIT.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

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
    QApplication app(argc, argv);
    Window window(started);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(375, 667);
    window.show();
    return app.exec();
}
