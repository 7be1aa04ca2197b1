/*
 * Tracks a left-button press the way a touch screen does. A press starts tracking and highlights
 * the control. Moves set the highlight by whether the pointer is inside. A release inside emits
 * tapped(). m_tracking keeps moves and releases from acting unless they follow a press on this
 * control.
 */
#include "kit/Control.h"

#include <QEvent>
#include <QMouseEvent>

namespace kit {

Control::Control(QWidget *parent) : View(parent) {}

Control::Control(const QRectF &frame, QWidget *parent) : View(frame, parent) {}

void Control::setHighlighted(bool highlighted)
{
    // Repaints only on a real change.
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void Control::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored so the parent can handle them.
        event->ignore();
        return;
    }
    m_tracking = true;
    setHighlighted(true);
    event->accept();
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking) {
        event->ignore();
        return;
    }
    setHighlighted(rect().contains(event->position().toPoint()));
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_tracking || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_tracking = false;
    setHighlighted(false);
    event->accept();
    // Last: a receiver may delete the control.
    if (rect().contains(event->position().toPoint()))
        emit tapped();
}

void Control::changeEvent(QEvent *event)
{
    // Disabling mid-press ends tracking, so the later release sends no tap.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_tracking = false;
        setHighlighted(false);
    }
    View::changeEvent(event);
}

}  // namespace kit
