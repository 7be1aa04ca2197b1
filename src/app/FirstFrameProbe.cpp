#include "app/FirstFrameProbe.h"

#include "app/TLAppDelegate.h"
#include "home/TLHomeViewController.h"
#include "kit/Screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Whether any browser-engine library is mapped into this process.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

// Waits for the home screen's first paint, then grabs the whole screen as
// the user would see it and ends the run.
class Probe : public QObject {
public:
    Probe(TLAppDelegate *delegate, kit::Screen *screen, const QElapsedTimer &started)
        : QObject(QCoreApplication::instance()), m_delegate(delegate), m_screen(screen), m_started(started)
    {
        // The home view exists from the launch on; it paints once shown.
        if (delegate->homeVC())
            delegate->homeVC()->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && m_delegate && m_delegate->isHomeShown()) {
            m_done = true;
            // After this paint is through, so the grab sees it.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        if (m_screen) {
            const QPixmap frame = m_screen->grab();
            // Kept for comparing the first frame across changes.
            const QString keep = qEnvironmentVariable("CANYON_FIRST_FRAME_SAVE");
            if (!keep.isEmpty())
                frame.save(keep);
        }
        const double ms = m_started.nsecsElapsed() / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first-frame ms=%.2f peak-rss-kib=%ld web-engine-loaded=%d\n", ms, long(usage.ru_maxrss),
                    int(webEngineMapped()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QPointer<TLAppDelegate> m_delegate;
    QPointer<kit::Screen> m_screen;
    QElapsedTimer m_started;
    bool m_done = false;
};

}  // namespace

void FirstFrameProbe::armFromEnvironment(TLAppDelegate *delegate, kit::Screen *screen, const QElapsedTimer &started)
{
    if (qEnvironmentVariableIsEmpty("CANYON_FIRST_FRAME_EXIT") || !delegate)
        return;
    new Probe(delegate, screen, started);
}
