/*
 * Advances a spinner one step per tick of a repeating timer made with the owner widget, repainting
 * it each time; stopping deletes the timer and keeps the step.
 */
#include "kit/SpinnerTicker.h"

#include "core/Timer.h"
#include "kit/OverlayPainter.h"

#include <QWidget>

namespace kit {

void SpinnerTicker::setRunning(bool running)
{
    if (running && !m_timer) {
        m_timer = Timer::schedule(
            1.0 / OverlayPainter::kSpinnerSteps, true,
            [this] {
                // Wraps back to 0 after the last step.
                m_step = (m_step + 1) % OverlayPainter::kSpinnerSteps;
                m_owner->update();
            },
            m_owner);
    } else if (!running && m_timer) {
        delete m_timer.data();
    }
}

}  // namespace kit
