/*
 * Draws a rounded label whose top-right corner sits at a point, sized from its text and font. Each
 * setter that affects size or position calls relayout(). Once pinned to a widget, the badge also
 * relayouts on that widget's moves and resizes through the event filter, taking the target's
 * top-right corner as its anchor.
 */
#include "kit/CountBadge.h"

#include "core/Font.h"
#include "kit/OverlayPainter.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace kit {

namespace {
constexpr double kPaddingX = 4;
}

CountBadge::CountBadge(QWidget *parent) : View(parent), m_font(Font::system(11))
{
    setBackgroundColor(defaultColor());
    // The badge takes no touches, so they reach the views under it.
    setUserInteractionEnabled(false);
    relayout();
}

void CountBadge::setText(const QString &text)
{
    m_text = text;
    relayout();
}

void CountBadge::setHidesWhenZero(bool hides)
{
    m_hidesWhenZero = hides;
    relayout();
}

void CountBadge::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void CountBadge::setFont(const QFont &font)
{
    m_font = font;
    relayout();
}

void CountBadge::setMinimumBadgeSize(const QSizeF &size)
{
    m_minimum = size;
    relayout();
}

void CountBadge::setTopRight(const QPointF &point)
{
    m_topRight = point;
    relayout();
}

void CountBadge::pinTo(QWidget *target)
{
    // Only one target is watched at a time; the old one's filter is removed first.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    relayout();
}

bool CountBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        relayout();
    // The event is not consumed, so the target still gets its moves and resizes.
    return View::eventFilter(watched, event);
}

void CountBadge::relayout()
{
    if (m_target) {
        const QRectF target = frameOf(m_target);
        // A target that is the parent is measured in its own coordinates, so its top-right corner
        // is (width, 0); any other target's frame gives the corner directly.
        m_topRight = m_target == parentWidget() ? QPointF(target.width(), 0) : target.topRight();
    }
    // An empty text hides the badge, but a null text keeps it shown. "0" hides it only when
    // hidesWhenZero is set.
    const bool hidden = (!m_text.isNull() && m_text.isEmpty()) || (m_hidesWhenZero && m_text == QLatin1String("0"));
    const double textWidth = std::ceil(Font::textWidth(m_text, m_font));
    const double height = qMax(m_minimum.height(), double(QFontMetrics(m_font).height()));
    const double width = qMax(m_minimum.width(), textWidth + 2 * kPaddingX);
    // A radius of half the shorter side makes rounded ends. Example: text 13.2 wide, rounded up to
    // 14, gives width 22; with a height of 13 the radius is 6.5.
    setCornerRadius(qMin(width, height) / 2);
    // The badge grows leftward from the anchor, so its right edge stays put as the text lengthens.
    setFrame(QRectF(m_topRight.x() - width, m_topRight.y(), width, height));
    setVisible(!hidden);
    update();
}

void CountBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    OverlayPainter::drawText(painter, QRectF(rect()), m_text, m_font, m_textColor, Qt::AlignCenter);
}

}  // namespace kit
