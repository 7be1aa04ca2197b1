/*
 * Timers keep their next firing as an absolute millisecond date on Clock and register with the
 * Scheduler, which calls fireScheduled once that date is due. fire runs a copy of the action and
 * ends a one-shot timer; fireScheduled then moves a repeating timer forward along its interval
 * grid.
 */
#include "core/Timer.h"

#include "core/Clock.h"
#include "core/Scheduler.h"

#include <QPointer>
#include <cmath>

namespace kit {

Timer *Timer::schedule(double seconds, bool repeats, std::function<void()> action, QObject *owner)
{
    return new Timer(seconds, repeats, std::move(action), owner);
}

Timer::Timer(double seconds, bool repeats, std::function<void()> action, QObject *owner)
    : QObject(owner),
      m_interval(qMax(0.0, seconds)),
      m_repeats(repeats),
      m_fireDate(Clock::nowMs() + qint64(std::llround(m_interval * 1000))),
      m_action(std::move(action))
{
    Scheduler::instance().add(this);
}

Timer::~Timer()
{
    m_valid = false;
    Scheduler::instance().remove(this);
}

void Timer::setFireDate(qint64 ms)
{
    m_fireDate = ms;
    Scheduler::instance().reschedule();
}

void Timer::invalidate()
{
    if (!m_valid)
        return;
    m_valid = false;
    m_action = nullptr;
    Scheduler::instance().remove(this);
    if (!parent())
        deleteLater();
}

void Timer::fire()
{
    if (!m_valid)
        return;
    QPointer<Timer> self(this);
    auto action = m_action;  // the action may invalidate or delete us
    if (action)
        action();
    if (self && !m_repeats)
        invalidate();
}

void Timer::fireScheduled()
{
    const qint64 scheduled = m_fireDate;
    QPointer<Timer> self(this);
    fire();
    if (!self || !m_valid || !m_repeats)
        return;
    if (m_fireDate != scheduled)
        return;  // the action moved the fire date itself
    // Next multiple of the interval after now; missed firings are skipped.
    const qint64 step = qMax<qint64>(1, qint64(std::llround(m_interval * 1000)));
    qint64 next = scheduled + step;
    const qint64 now = Clock::nowMs();
    // Example: scheduled 1000, step 250, now 1600: next is 1250 and 1250 ≤ 1600, so it adds
    // ((1600-1250)/250+1)*250 = 500 and gets 1750, the first grid point after now.
    if (next <= now)
        next += ((now - next) / step + 1) * step;
    setFireDate(next);
}

}  // namespace kit
