/*
 * Draws a picture as a nine-piece stretch over the widget. fitCaps sizes the two caps of one axis,
 * pieces pairs each picture rectangle (in pixels) with its widget rectangle (in points) using the
 * device pixel ratio, and paintEvent draws them after the layer. The cap insets set through
 * setCapInsets are the only state, and they are read again on every paint.
 */
#include "feedback/TLBubbleView.h"

#include <QPainter>

namespace {
// Two caps along one axis, each as {picture pixels, points}, fitted into the
// picture's length and the target's length.
struct Caps {
    double srcStart, srcEnd, dstStart, dstEnd;
};
Caps fitCaps(double start, double end, int pixels, double ratio, double length)
{
    // The picture's length in points; room keeps at least one pixel (1/ratio points) out of the
    // two caps.
    const double picture = pixels / ratio;
    // Leave at least one pixel to stretch.
    const double room = qMax(0.0, picture - 1 / ratio);
    // Caps that overrun the picture shrink by s, and their targets shrink further by t when the
    // bounds are shorter still. Example: caps 10 and 10, 30 pixels, ratio 2, length 10 gives
    // picture 15, room 14.5, s 0.725, source caps 14.5 pixels each leaving 1, t 10/14.5, target
    // caps 5 and 5.
    double s = start + end > room && start + end > 0 ? room / (start + end) : 1.0;
    const double srcStart = start * s * ratio, srcEnd = end * s * ratio;
    const double dst = start * s + end * s;
    const double t = dst > length && dst > 0 ? length / dst : 1.0;
    return {srcStart, srcEnd, start * s * t, end * s * t};
}
}  // namespace

void TLBubbleView::setCapInsets(const kit::EdgeInsets &caps)
{
    m_caps = caps;
    // The pieces depend on the caps, so a repaint is scheduled.
    update();
}

QList<TLBubbleView::Piece> TLBubbleView::pieces(const QSize &pixelSize, double ratio, const kit::EdgeInsets &caps,
                                                const QRectF &bounds)
{
    // There is nothing to draw for an empty picture, empty bounds or a ratio that is not positive.
    if (pixelSize.isEmpty() || ratio <= 0 || bounds.isEmpty())
        return {};
    const Caps h = fitCaps(caps.left, caps.right, pixelSize.width(), ratio, bounds.width());
    const Caps v = fitCaps(caps.top, caps.bottom, pixelSize.height(), ratio, bounds.height());
    // The four cut lines per axis; consecutive pairs bound the start cap, the stretched middle and
    // the end cap.
    const double srcX[] = {0, h.srcStart, pixelSize.width() - h.srcEnd, double(pixelSize.width())};
    const double srcY[] = {0, v.srcStart, pixelSize.height() - v.srcEnd, double(pixelSize.height())};
    const double dstX[] = {bounds.left(), bounds.left() + h.dstStart, bounds.right() - h.dstEnd, bounds.right()};
    const double dstY[] = {bounds.top(), bounds.top() + v.dstStart, bounds.bottom() - v.dstEnd, bounds.bottom()};
    QList<Piece> out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF source(QPointF(srcX[col], srcY[row]), QPointF(srcX[col + 1], srcY[row + 1]));
            const QRectF target(QPointF(dstX[col], dstY[row]), QPointF(dstX[col + 1], dstY[row + 1]));
            // Pieces with no area, from zero caps or a middle squeezed to nothing, are left out,
            // so fewer than nine may come back.
            if (source.width() > 0 && source.height() > 0 && target.width() > 0 && target.height() > 0)
                out.append({source, target});
        }
    }
    return out;
}

void TLBubbleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    const QPixmap picture = displayedImage();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Piece &p : pieces(picture.size(), picture.devicePixelRatio(), m_caps, QRectF(rect())))
        painter.drawPixmap(p.target, picture, p.source);
}
