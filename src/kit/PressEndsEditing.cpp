/*
 * Ends the controller's editing whenever a mouse press reaches the controller's view.
 */
#include "kit/PressEndsEditing.h"

#include "kit/View.h"
#include "kit/ViewController.h"

#include <QEvent>

namespace kit {

// The controller is the QObject parent, so the filter is deleted along with it.
PressEndsEditing::PressEndsEditing(ViewController *controller) : QObject(controller), m_controller(controller) {}

void PressEndsEditing::install(ViewController *controller)
{
    controller->view()->installEventFilter(new PressEndsEditing(controller));
}

bool PressEndsEditing::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses the controller reports as on its own view count; the event itself is never
    // consumed.
    if (event->type() == QEvent::MouseButtonPress && m_controller->isView(watched))
        m_controller->endEditing();
    return QObject::eventFilter(watched, event);
}

}  // namespace kit
