#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace kit {

class Timer;

// Keeps the live timers and wakes the earliest due one, from a single
// QTimer in real time or from Clock::advance in virtual time.
class Scheduler : public QObject {
    Q_OBJECT
public:
    static Scheduler &instance();

    void add(Timer *t);
    void remove(Timer *t);
    void reschedule();
    // The earliest valid timer due at or before `limitMs`, or null.
    Timer *nextDue(qint64 limitMs) const;

private:
    Scheduler();
    void onWake();
    Timer *earliest() const;

    QList<QPointer<Timer>> m_timers;
    QTimer m_wake;
};

}  // namespace kit
