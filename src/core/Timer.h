#pragma once

#include <QObject>
#include <functional>
#include <limits>

namespace kit {

// A one-shot or repeating timer with fire-date semantics: the next firing
// is a point in time that can be moved (pausing = moving it to the distant
// future). Timers run on the kit clock, so tests drive them with virtual time.
//
// A timer with an owner is destroyed with it and never fires after. An
// owner-less one-shot timer deletes itself after firing or invalidation.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDistantFuture = std::numeric_limits<qint64>::max() / 4;

    static Timer *schedule(double seconds, bool repeats, std::function<void()> action,
                           QObject *owner = nullptr);
    ~Timer() override;

    qint64 fireDate() const { return m_fireDate; }
    void setFireDate(qint64 ms);
    void pause() { setFireDate(kDistantFuture); }
    double interval() const { return m_interval; }
    bool repeats() const { return m_repeats; }
    bool isValid() const { return m_valid; }
    void invalidate();
    // Runs the action now; a one-shot timer is then invalid, a repeating one
    // keeps its schedule.
    void fire();

private:
    Timer(double seconds, bool repeats, std::function<void()> action, QObject *owner);
    void fireScheduled();
    friend class Scheduler;
    friend class Clock;

    double m_interval;
    bool m_repeats;
    bool m_valid = true;
    qint64 m_fireDate;
    std::function<void()> m_action;
};

}  // namespace kit
