/*
 * Flips on a tap and draws from m_knob, a 0..1 position that setOn either sets at once or animates
 * over 0.2 s. paintEvent derives the tint's opacity and the knob's place from that value.
 */
#include "kit/Switch.h"

#include "kit/Animation.h"

#include <QPainter>

namespace kit {

Switch::Switch(QWidget *parent) : Control(parent)
{
    resize(int(kWidth), int(kHeight));
    connect(this, &Control::tapped, this, [this] {
        setOn(!m_on, true);
        emit valueChanged(m_on);
    });
}

Switch::Switch(const QRectF &frame, QWidget *parent) : Switch(parent)
{
    setFrame(frame);
}

void Switch::setOn(bool on, bool animated)
{
    // A running animation is stopped, so two never write m_knob at once.
    if (m_animation)
        m_animation->stop();
    m_on = on;
    // Starting from the current knob position lets a flip in mid-animation reverse smoothly.
    const double from = m_knob;
    const double to = on ? 1.0 : 0.0;
    if (!animated) {
        m_knob = to;
        update();
        return;
    }
    // Guards the frame callback in case the switch is deleted while animating.
    QPointer<Switch> self(this);
    m_animation = Animation::run(
        0.2,
        [self, from, to](double t) {
            if (!self)
                return;
            self->m_knob = from + (to - from) * t;
            self->update();
        },
        {}, Curve::EaseInOut, this);
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track is never larger than the widget, and it is centred in the widget.
    QRectF track(0, 0, qMin(kWidth, double(width())), qMin(kHeight, double(height())));
    track.moveCenter(QRectF(rect()).center());
    const double radius = track.height() / 2;

    // Off: a white track with a grey rim; on: the tint fills it.
    painter.setPen(QPen(QColor(0xE5, 0xE5, 0xE5), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(track.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    if (m_knob > 0) {
        QColor fill(0x4C, 0xD9, 0x64);
        // The tint fades in as the knob moves, fully opaque only when on.
        fill.setAlphaF(m_knob);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(track, radius, radius);
    }
    const double knobSize = track.height() - 4;
    // The knob travels inside a 2-point inset. At 51 × 31 the knob is 27, so x runs from 2 to 22
    // past the track's left edge.
    const double x = track.left() + 2 + (track.width() - 4 - knobSize) * m_knob;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knobSize, knobSize));
}

}  // namespace kit
