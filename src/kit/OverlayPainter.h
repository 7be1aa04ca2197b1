#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace kit {

// Drawing shared by the overlays: the small status icons, the spinner and
// wrapped plain text, all drawn in code so they scale with any screen.
class OverlayPainter {
public:
    enum class Icon {
        Check,        // a tick in a ring
        Exclamation,  // "!" in a ring
        Error,        // a cross in a ring
        Warning,      // "!" in a triangle
    };
    static void drawIcon(QPainter &painter, Icon icon, const QRectF &rect, const QColor &color);

    static constexpr int kSpinnerSteps = 12;
    // A ring of spokes; `step` (0..kSpinnerSteps-1) is the brightest one.
    static void drawSpinner(QPainter &painter, const QRectF &rect, int step, const QColor &color);

    // Plain text (never markup), wrapped at word boundaries or anywhere, the
    // way Font::textHeight measures it.
    static void drawText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                         const QColor &color, Qt::Alignment alignment = Qt::AlignCenter);
};

}  // namespace kit
