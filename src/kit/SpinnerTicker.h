#pragma once

#include <QPointer>

class QWidget;

namespace kit {

class Timer;

// Turns a spinner drawn by OverlayPainter once a second while it runs,
// repainting its widget at every step. Stopped, it keeps its step.
class SpinnerTicker {
public:
    // `owner` outlives the ticker (it is the owner's member) and owns the timer.
    explicit SpinnerTicker(QWidget *owner) : m_owner(owner) {}

    int step() const { return m_step; }
    void setRunning(bool running);

private:
    QWidget *m_owner;
    int m_step = 0;
    QPointer<Timer> m_timer;
};

}  // namespace kit
