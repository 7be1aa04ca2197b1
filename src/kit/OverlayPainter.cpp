/*
 * Draws status icons, a spinner and wrapped text with QPainter paths and pens, each scaled from
 * the rectangle it is given. Every routine saves and restores the painter, so the caller's pen,
 * brush and hints are left as they were. Icons are drawn in a centred square; the ringed ones
 * share the ring and differ only in the mark inside, while the warning icon draws a triangle.
 */
#include "kit/OverlayPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <cmath>

namespace kit {

namespace {

QPen roundPen(const QColor &color, double width)
{
    QPen pen(color, width);
    // Round caps and joins keep the short strokes of small marks from looking cut off.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The "!" glyph: a tapering bar and a dot, centred on `c` within height h.
QPainterPath exclamationPath(const QPointF &c, double h)
{
    QPainterPath path;
    // For h 20 the bar runs 12.4 down from the top, 4 wide at the top and 2.4 at the bottom; the
    // dot is 3.8 across and touches the bottom.
    const double top = c.y() - h / 2;
    const double barBottom = top + h * 0.62;
    const double wTop = h * 0.2;
    const double wBottom = h * 0.12;
    path.moveTo(c.x() - wTop / 2, top);
    path.lineTo(c.x() + wTop / 2, top);
    path.lineTo(c.x() + wBottom / 2, barBottom);
    path.lineTo(c.x() - wBottom / 2, barBottom);
    path.closeSubpath();
    const double dot = h * 0.19;
    path.addEllipse(QPointF(c.x(), top + h - dot / 2), dot / 2, dot / 2);
    return path;
}

}  // namespace

void OverlayPainter::drawIcon(QPainter &painter, Icon icon, const QRectF &rect, const QColor &color)
{
    // Icons stay square: a 40x22 rect yields a 22-point box centred in it; an empty rect draws
    // nothing.
    const double side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    const QRectF box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // The stroke scales with size but never falls under 1.5: side 22 gives 1.57, side 14 gives
    // 1.5.
    const double stroke = qMax(1.5, side / 14);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(color, stroke));

    if (icon == Icon::Warning) {
        // The triangle is 90% of the side tall with its base corners inset by half a stroke; the
        // "!" is half that height, centred 60% down.
        const double h = side * 0.9;
        const double top = box.center().y() - h / 2;
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), top);
        triangle.lineTo(box.right() - stroke / 2, top + h);
        triangle.lineTo(box.left() + stroke / 2, top + h);
        triangle.closeSubpath();
        painter.drawPath(triangle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(exclamationPath(QPointF(box.center().x(), top + h * 0.6), h * 0.5));
        painter.restore();
        return;
    }

    // The ring is inset by half the stroke so its outer edge meets the box.
    const QRectF ring = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.drawEllipse(ring);
    const QPointF c = box.center();
    const double r = side / 2;
    switch (icon) {
    case Icon::Check: {
        QPainterPath tick;
        // Tick points are fractions of the radius from the centre, so the mark scales with the
        // icon.
        tick.moveTo(c.x() - r * 0.45, c.y() + r * 0.02);
        tick.lineTo(c.x() - r * 0.12, c.y() + r * 0.34);
        tick.lineTo(c.x() + r * 0.48, c.y() - r * 0.30);
        painter.setPen(roundPen(color, stroke * 1.2));
        painter.drawPath(tick);
        break;
    }
    case Icon::Error: {
        // Each cross line reaches 0.36 of the radius from the centre in both directions.
        const double d = r * 0.36;
        painter.setPen(roundPen(color, stroke * 1.2));
        painter.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        painter.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
        break;
    }
    case Icon::Exclamation:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(exclamationPath(c, side * 0.56));
        break;
    // Drawn above; this case keeps the switch covering every enum value.
    case Icon::Warning:
        break;
    }
    painter.restore();
}

void OverlayPainter::drawSpinner(QPainter &painter, const QRectF &rect, int step, const QColor &color)
{
    const double side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    const QPointF c = rect.center();
    const double outer = side / 2;
    // Spokes run from half the radius to the edge less half the pen width, so the round caps stay
    // inside.
    const double inner = outer * 0.5;
    const double width = qMax(1.5, side * 0.09);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < kSpinnerSteps; ++i) {
        // Spokes fade out behind the brightest one, which moves clockwise.
        const int behind = ((step - i) % kSpinnerSteps + kSpinnerSteps) % kSpinnerSteps;
        QColor spoke = color;
        // Alpha falls linearly from full at behind 0 to a quarter at behind 11.
        spoke.setAlphaF(color.alphaF() * (1.0 - 0.75 * behind / (kSpinnerSteps - 1)));
        painter.setPen(roundPen(spoke, width));
        // Starting at -π/2 puts spoke 0 straight up, and higher indices go clockwise in screen
        // coordinates.
        const double angle = 2 * M_PI * i / kSpinnerSteps - M_PI / 2;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.drawLine(c + dir * inner, c + dir * (outer - width / 2));
    }
    painter.restore();
}

void OverlayPainter::drawText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                              const QColor &color, Qt::Alignment alignment)
{
    // Empty text returns before the painter is touched.
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    QTextOption option(alignment);
    // Wrapping anywhere lets one long word break instead of running past the rect.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(rect, text, option);
    painter.restore();
}

}  // namespace kit
