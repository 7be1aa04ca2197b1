/*
 * Keeps the press position and target, the tracking state, and a sideways speed taken from the
 * latest move. The owner calls press first. When a move is sideways, it calls beginDrag and
 * startSpeed, then moveTo on each move.
 */
#include "kit/SwipeTracker.h"

#include "core/Clock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kit {

bool SwipeTracker::isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

QWidget *SwipeTracker::mouseTarget(QObject *watched) const
{
    return m_cancellingPress ? nullptr : qobject_cast<QWidget *>(watched);
}

void SwipeTracker::press(QWidget *target, const QPointF &pos)
{
    m_state = State::Pressed;
    m_pressPos = pos;
    m_pressTarget = target;
}

bool SwipeTracker::isSideways(const QPointF &delta)
{
    return qAbs(delta.x()) >= kSlop && qAbs(delta.x()) > qAbs(delta.y());
}

void SwipeTracker::cancelPress()
{
    if (!m_pressTarget)
        return;
    // A release at a point far outside any widget ends the press without a click.
    QMouseEvent cancel(QEvent::MouseButtonRelease, QPointF(-1e5, -1e5), QPointF(-1e5, -1e5), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    // While set, mouseTarget returns nullptr, so the filter ignores this release.
    m_cancellingPress = true;
    QCoreApplication::sendEvent(m_pressTarget, &cancel);
    m_cancellingPress = false;
}

void SwipeTracker::startSpeed(double x)
{
    m_lastX = x;
    m_lastMs = Clock::nowMs();
    m_velocity = 0;
}

void SwipeTracker::moveTo(double x)
{
    const qint64 now = Clock::nowMs();
    // Speed comes from the latest step only. For example, 12 points in 8 ms gives 1500 points a
    // second; moves within the same millisecond keep the previous speed.
    if (now > m_lastMs)
        m_velocity = (x - m_lastX) * 1000.0 / double(now - m_lastMs);
    m_lastX = x;
    m_lastMs = now;
}

}  // namespace kit
