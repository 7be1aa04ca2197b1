/*
 * Draws a spinner of kSpokes spokes and turns it one spoke per timer tick. While spinning, a
 * repeating kit Timer owned by the indicator advances m_step and repaints. isAnimating is true
 * while that timer exists. With hidesWhenStopped on, startAnimating shows the spinner and
 * stopAnimating hides it, and the setVisible override refuses to show a stopped spinner.
 */
#include "kit/ActivityIndicator.h"

#include "core/Timer.h"

#include <QPainter>
#include <QtMath>

namespace kit {

namespace {
// Twelve steps a second: with 12 spokes the bright spoke goes once round per second.
constexpr double kStepSeconds = 1.0 / 12;
}

ActivityIndicator::ActivityIndicator(Style style, QWidget *parent) : View(parent), m_style(style)
{
    resize(int(kDiameter), int(kDiameter));
    setUserInteractionEnabled(false);
    hide();
}

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    update();
}

void ActivityIndicator::setVisible(bool visible)
{
    // Hiding always passes, but a request to show is turned into a hide while the spinner is
    // stopped and hides when stopped.
    View::setVisible(visible && !(m_hidesWhenStopped && !isAnimating()));
}

void ActivityIndicator::startAnimating()
{
    // The timer is made only once, so starting an already running spinner keeps the same timer and
    // step.
    if (!m_timer) {
        m_timer = Timer::schedule(kStepSeconds, true, [this] {
            m_step = (m_step + 1) % kSpokes;
            update();
        }, this);
    }
    // An unparented spinner is not shown here; showing it later through setVisible passes because
    // it is animating by then.
    if (m_hidesWhenStopped && parentWidget())
        show();
}

void ActivityIndicator::stopAnimating()
{
    if (m_timer) {
        m_timer->invalidate();
        // Deleting the timer nulls the QPointer, which is what makes isAnimating false.
        delete m_timer.data();
    }
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (!isAnimating() && (hides || parentWidget()))
        setVisible(!hides);
}

void ActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // The spinner never grows beyond kDiameter, even in a larger widget.
    const double d = qMin(kDiameter, double(qMin(width(), height())));
    const QColor base = m_style == Style::Gray ? QColor(0x99, 0x99, 0x99) : QColor(Qt::white);
    const double outer = d / 2;
    const double inner = outer * 0.45;
    const double thickness = qMax(1.5, d / 11);
    painter.translate(QRectF(rect()).center());
    for (int i = 0; i < kSpokes; ++i) {
        // The brightest spoke is the current step; the ones behind it fade.
        const int behind = (m_step - i + kSpokes) % kSpokes;
        QColor c = base;
        // Alpha falls from 1.0 on the current spoke (behind 0) to 0.25 on the spoke just ahead of
        // it (behind 11).
        c.setAlphaF(1.0 - 0.75 * behind / double(kSpokes - 1));
        painter.save();
        painter.rotate(360.0 * i / kSpokes);
        painter.setPen(QPen(c, thickness, Qt::SolidLine, Qt::RoundCap));
        // The outer end stops half a thickness short of the rim, so the round cap stays inside the
        // diameter.
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + thickness / 2));
        painter.restore();
    }
}

}  // namespace kit
