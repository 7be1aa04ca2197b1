#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace kit {

class Timer;

enum class Curve { Linear, EaseIn, EaseOut, EaseInOut };

// A timed change stepped on the kit clock. `apply` receives the eased
// progress in [0, 1]; `completion` runs once, with true when the change ran
// to its end and false when it was stopped. With the global instant switch
// on (tests), `apply(1)` runs at once and the completion is posted.
class Animation : public QObject {
    Q_OBJECT
public:
    static void setInstant(bool instant);
    static bool instant();

    static Animation *run(double seconds, std::function<void(double)> apply,
                          std::function<void(bool)> completion = {}, Curve curve = Curve::EaseInOut,
                          QObject *owner = nullptr);
    static double ease(Curve curve, double t);

    // Ends the animation where it is; the completion receives false.
    void stop();
    bool isRunning() const { return m_running; }

private:
    Animation(double seconds, std::function<void(double)> apply, std::function<void(bool)> completion,
              Curve curve, QObject *owner);
    void step();
    void finish(bool finished);

    double m_seconds;
    qint64 m_start;
    Curve m_curve;
    bool m_running = true;
    std::function<void(double)> m_apply;
    std::function<void(bool)> m_completion;
    QPointer<Timer> m_timer;
};

}  // namespace kit
