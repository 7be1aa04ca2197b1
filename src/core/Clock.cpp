/*
 * Keeps a process-wide switch between wall time and a virtual now that only advance moves. Each
 * switch asks the Scheduler to reschedule against the new clock.
 */
#include "core/Clock.h"

#include "core/RunLoop.h"
#include "core/Scheduler.h"
#include "core/Timer.h"

#include <QDateTime>

namespace kit {

namespace {
bool g_virtual = false;
qint64 g_virtualNow = 0;
}  // namespace

qint64 Clock::nowMs()
{
    return g_virtual ? g_virtualNow : QDateTime::currentMSecsSinceEpoch();
}

bool Clock::isVirtual()
{
    return g_virtual;
}

void Clock::useVirtualTime(qint64 startMs)
{
    g_virtual = true;
    g_virtualNow = startMs;
    Scheduler::instance().reschedule();
}

void Clock::useRealTime()
{
    g_virtual = false;
    Scheduler::instance().reschedule();
}

void Clock::advance(qint64 ms)
{
    if (!g_virtual)
        return;
    // A negative step counts as zero, so virtual time never runs backward.
    const qint64 target = g_virtualNow + qMax<qint64>(ms, 0);
    RunLoop::flush();
    while (Timer *t = Scheduler::instance().nextDue(target)) {
        // An overdue timer (fire date 900, now 1000) leaves now at 1000 rather than moving it
        // back.
        g_virtualNow = qMax(g_virtualNow, t->fireDate());
        t->fireScheduled();
        RunLoop::flush();
    }
    g_virtualNow = target;
    RunLoop::flush();
}

}  // namespace kit
