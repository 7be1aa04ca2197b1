/*
 * Measures how smoothly the main loop runs in a benchmark run. A precise 5 ms timer stands in for
 * loop turns, so a late tick is a gap. A filter on the screen records the first paint, and gaps
 * count only from then on. Every 50 ms, until some are found, the screen is searched for web
 * views, and the first finished load among them is timed. When the requested seconds are up, one
 * line is printed and the app quits.
 */
#include "app/LoopProbe.h"

#include "kit/WebView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// A turn of the loop is expected every tick; a late one is a gap.
constexpr int kTickMs = 5;
// This is how often the screen's children are searched for web views; searching stops for good
// once any view is found.
constexpr int kLookForWebViewsMs = 50;
constexpr double kGapLimitMs = 250;

class Probe : public QObject {
public:
    Probe(QWidget *screen, const QElapsedTimer &started, double seconds)
        : QObject(QCoreApplication::instance()), m_screen(screen), m_started(started)
    {
        screen->installEventFilter(this);
        m_tick.setTimerType(Qt::PreciseTimer);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
        m_tick.start(kTickMs);
        m_last = now();
        QTimer::singleShot(int(seconds * 1000), this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_firstFrame < 0)
            m_firstFrame = now();
        return false;
    }

private:
    double now() const { return m_started.nsecsElapsed() / 1e6; }

    void tick()
    {
        const double at = now();
        const double gap = at - m_last;
        m_last = at;
        // at - gap is when the previous tick fired, so a gap that began before the first paint is
        // left out: with the first paint at 300 and ticks at 298 and 305, the 7 ms gap is not
        // counted.
        if (m_firstFrame >= 0 && at - gap >= m_firstFrame) {
            if (gap > m_longest) {
                m_longest = gap;
                m_longestAt = at - gap;
            }
            if (gap > kGapLimitMs)
                ++m_over;
        }
        if (m_webMade < 0 && m_screen && at - m_lookedAt >= kLookForWebViewsMs) {
            m_lookedAt = at;
            // Only the views present at this search are connected; a web view made later is never
            // watched, because m_webMade now stops further searches.
            const QList<kit::WebView *> views = m_screen->findChildren<kit::WebView *>();
            if (!views.isEmpty()) {
                m_webMade = at;
                for (kit::WebView *view : views)
                    connect(view, &kit::WebView::didFinishLoad, this, [this] {
                        if (m_webShown < 0)
                            m_webShown = now();
                    });
            }
        }
    }

    void finish()
    {
        std::printf("loop-probe first-frame-ms=%.1f web-made-ms=%.1f web-shown-ms=%.1f longest-gap-ms=%.1f "
                    "gap-at-ms=%.1f gaps-over-250=%d\n",
                    m_firstFrame, m_webMade, m_webShown, m_longest, m_longestAt, m_over);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QPointer<QWidget> m_screen;
    QElapsedTimer m_started;
    QTimer m_tick;
    double m_last = 0;
    // -1 means not yet seen, and it is printed as -1 when nothing happened before the run ended.
    double m_firstFrame = -1;
    double m_webMade = -1;
    double m_webShown = -1;
    double m_lookedAt = 0;
    double m_longest = 0;
    double m_longestAt = -1;
    int m_over = 0;
};

}  // namespace

void LoopProbe::armFromEnvironment(QWidget *screen, const QElapsedTimer &started)
{
    const QString value = qEnvironmentVariable("CANYON_LOOP_PROBE");
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!screen || !ok || seconds <= 0)
        return;
    new Probe(screen, started, seconds);
}
