/*
 * Draws a bar button as only its current title, centred in its rectangle, with a pointing-hand
 * cursor over it.
 */
#include "kit/BarButton.h"

#include <QPainter>

namespace kit {

BarButton::BarButton(QWidget *parent) : Button(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(currentTitleColor());
    painter.drawText(rect(), Qt::AlignCenter, currentTitle());
}

}  // namespace kit
