/*
 * Defers work onto the Qt event loop: post queues a call on the guard's thread, or on the
 * application object's, and after builds a one-shot Timer.
 */
#include "core/RunLoop.h"

#include "core/Timer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kit {

void RunLoop::post(std::function<void()> fn, QObject *guard)
{
    QObject *context = guard ? guard : QCoreApplication::instance();
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

Timer *RunLoop::after(double seconds, std::function<void()> fn, QObject *guard)
{
    return Timer::schedule(seconds, false, std::move(fn), guard);
}

void RunLoop::flush()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Deferred deletions are sent on purpose in each round, so objects released with
        // deleteLater, such as owner-less timers after invalidation, are destroyed before flush
        // returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace kit
