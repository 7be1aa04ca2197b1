/*
 * Central list of every Timer: timers join it on construction and leave it on destruction or
 * invalidation, and one single-shot precise QTimer is armed for the earliest valid fire date. On
 * waking, due timers fire one at a time, earliest first, and the wake is armed again; in virtual
 * time it stays off.
 */
#include "core/Scheduler.h"

#include "core/Clock.h"
#include "core/Timer.h"

namespace kit {

Scheduler &Scheduler::instance()
{
    static Scheduler *s = new Scheduler;  // lives for the process
    return *s;
}

Scheduler::Scheduler()
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &Scheduler::onWake);
}

void Scheduler::add(Timer *t)
{
    m_timers.append(t);
    reschedule();
}

void Scheduler::remove(Timer *t)
{
    m_timers.removeAll(t);
    // Entries of timers already destroyed have turned null; sweeping them here keeps the list from
    // growing.
    m_timers.removeAll(nullptr);
    reschedule();
}

Timer *Scheduler::earliest() const
{
    Timer *best = nullptr;
    for (const QPointer<Timer> &t : m_timers) {
        if (t && t->isValid() && (!best || t->fireDate() < best->fireDate()))
            best = t;
    }
    return best;
}

void Scheduler::reschedule()
{
    m_wake.stop();
    if (Clock::isVirtual())
        return;
    Timer *next = earliest();
    if (!next || next->fireDate() >= Timer::kDistantFuture)
        return;
    const qint64 wait = next->fireDate() - Clock::nowMs();
    // Clamped to 0 to 24 hours, so an overdue timer fires on the next loop pass and a far date
    // still fits QTimer's int milliseconds (24 h is 86,400,000).
    m_wake.start(int(qBound<qint64>(0, wait, qint64(24) * 3600 * 1000)));
}

Timer *Scheduler::nextDue(qint64 limitMs) const
{
    Timer *next = earliest();
    return next && next->fireDate() <= limitMs ? next : nullptr;
}

void Scheduler::onWake()
{
    const qint64 now = Clock::nowMs();
    // Fire what is due now; bounded so a timer that keeps re-arming itself
    // at "now" cannot starve the loop.
    for (int i = 0; i < 1000; ++i) {
        Timer *t = nextDue(now);
        if (!t)
            break;
        t->fireScheduled();
    }
    reschedule();
}

}  // namespace kit
