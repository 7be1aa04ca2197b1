/*
 * Draws a centred row of round dots, one per page, with the current page's dot in its own colour.
 * Each setter clamps its value and repaints. dotRect centres the full row width from
 * sizeForNumberOfPages in the bounds and steps along it by dotPitch; paintEvent fills each of
 * those rects.
 */
#include "kit/PageControl.h"

#include <QPainter>

namespace kit {

PageControl::PageControl(QWidget *parent) : View(parent)
{
    // The dots only display the page, so touches go to whatever holds them.
    setUserInteractionEnabled(false);
}

PageControl::PageControl(const QRectF &frame, QWidget *parent) : PageControl(parent)
{
    setFrame(frame);
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = qMax(0, pages);
    // A smaller count pulls the current page back into range. With zero pages the upper bound is
    // qMax(0, -1) = 0, so the current page stays 0.
    m_current = qBound(0, m_current, qMax(0, m_pages - 1));
    update();
}

void PageControl::setCurrentPage(int page)
{
    m_current = qBound(0, page, qMax(0, m_pages - 1));
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor &color)
{
    m_tint = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor &color)
{
    m_currentTint = color;
    update();
}

void PageControl::setDotDiameter(double diameter)
{
    m_diameter = qMax(0.0, diameter);
    update();
}

QSizeF PageControl::sizeForNumberOfPages(int pages) const
{
    if (pages <= 0)
        return {0, 0};
    // With 5 pages and the default diameter 7: pitch is max(16, 10) = 16, so the row is 4 * 16 + 7
    // = 71 wide and 7 high.
    return {(pages - 1) * dotPitch() + m_diameter, m_diameter};
}

QRectF PageControl::dotRect(int index) const
{
    const QRectF b = bounds();
    const QSizeF all = sizeForNumberOfPages(m_pages);
    // The left edge is set so the middle of the whole row sits on the bounds' centre.
    const double left = b.center().x() - all.width() / 2;
    return {left + index * dotPitch(), b.center().y() - m_diameter / 2, m_diameter, m_diameter};
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_pages; ++i) {
        painter.setBrush(i == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(dotRect(i));
    }
}

}  // namespace kit
