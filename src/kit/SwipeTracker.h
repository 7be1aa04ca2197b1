#pragma once

#include <QPointF>
#include <QPointer>

class QEvent;
class QObject;
class QWidget;

namespace kit {

// One press of the mouse, followed app-wide by a controller that turns a
// sideways drag into a swipe of its own: where the press went down, whether
// it has become a drag, and how fast it moves sideways. Taking a drag over
// lets the pressed widget go without a click. Shared by the side menu and
// the page view controller; what a press or a swipe means is theirs.
class SwipeTracker {
public:
    enum class State { None, Pressed, Dragging };

    // Movement before a press counts as a swipe rather than a tap.
    static constexpr double kSlop = 10;

    static bool isMouseEvent(const QEvent *event);
    // The widget a mouse event went to; nullptr for the release the tracker
    // sends itself, and for anything but a widget.
    QWidget *mouseTarget(QObject *watched) const;

    State state() const { return m_state; }
    void reset() { m_state = State::None; }
    void press(QWidget *target, const QPointF &pos);
    QPointF delta(const QPointF &pos) const { return pos - m_pressPos; }
    // Past the slop, and more sideways than up or down.
    static bool isSideways(const QPointF &delta);

    // Sends the pressed widget a release far outside it.
    void cancelPress();
    // From here on the drag is the controller's.
    void beginDrag() { m_state = State::Dragging; }
    // The sideways speed counts from `x`, now.
    void startSpeed(double x);
    void moveTo(double x);
    // Points a second, sideways.
    double velocity() const { return m_velocity; }

private:
    State m_state = State::None;
    QPointF m_pressPos;
    QPointer<QWidget> m_pressTarget;
    bool m_cancellingPress = false;
    double m_velocity = 0;
    double m_lastX = 0;
    qint64 m_lastMs = 0;
};

}  // namespace kit
