#include "kit/OverlayText.h"

#include "core/Font.h"
#include "core/LabelLayout.h"
#include "kit/OverlayPainter.h"

#include <QFontMetricsF>
#include <QMetaMethod>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kit {

OverlayText::OverlayText(QWidget *parent) : Control(parent), m_font(Font::system(17))
{
    // A label lets touches through to what holds it; a button takes them.
    setUserInteractionEnabled(false);
}

OverlayText::OverlayText(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
    : OverlayText(parent)
{
    m_text = text;
    m_font = font;
    m_color = color;
}

void OverlayText::setText(const QString &text)
{
    m_text = text;
    update();
}

void OverlayText::setFont(const QFont &font)
{
    m_font = font;
    update();
}

void OverlayText::setTextColor(const QColor &color)
{
    m_color = color;
    update();
}

void OverlayText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void OverlayText::setInsets(double horizontal, double vertical)
{
    m_insetX = horizontal;
    m_insetY = vertical;
    update();
}

void OverlayText::setHighlightColor(const QColor &color)
{
    m_highlight = color;
    update();
}

double OverlayText::textHeightFor(double width) const
{
    // Wrapped as Font::textHeight wraps, but a reply of any length measures
    // at most LabelLayout::kMaxLines lines: more than any window holds.
    const double textWidth = width - 2 * m_insetX;
    if (m_text.isEmpty() || textWidth <= 0)
        return 2 * m_insetY;
    const qsizetype lines = LabelLayout::wrap(m_text, m_font, textWidth, 0).lines.size();
    return std::ceil(lines * QFontMetricsF(m_font).height()) + 2 * m_insetY;
}

double OverlayText::naturalWidth() const
{
    return std::ceil(LabelLayout::naturalWidth(m_text, m_font)) + 2 * m_insetX;
}

void OverlayText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    if (isHighlighted() && m_highlight.alpha() > 0) {
        painter.setRenderHint(QPainter::Antialiasing, cornerRadius() > 0);
        painter.fillPath(layerPath(), m_highlight);
    }
    const QRectF area = QRectF(rect()).adjusted(m_insetX, m_insetY, -m_insetX, -m_insetY);
    // Only the lines the box holds (and one it cuts) go to the painter; text
    // that does not fit shows from its start and ends in "…".
    const int fitting = qMax(1, int(std::floor(area.height() / QFontMetricsF(m_font).height())) + 1);
    const LabelLayout::Result laid = LabelLayout::wrap(m_text, m_font, area.width(), fitting);
    Qt::Alignment alignment = m_alignment;
    if (laid.more)
        alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    OverlayPainter::drawText(painter, area, LabelLayout::shownText(m_text, m_font, area.width(), laid), m_font,
                             m_color, alignment);
}

void OverlayText::connectNotify(const QMetaMethod &signal)
{
    // A listener for taps makes the label a button for good.
    if (signal == QMetaMethod::fromSignal(&Control::tapped))
        setUserInteractionEnabled(true);
    Control::connectNotify(signal);
}

}  // namespace kit
