/*
 * Stretches a pixmap into a new transparent bitmap whose pixel size is the requested size rounded
 * up, at least 1 by 1.
 */
#include "board/TLScale.h"

#include <QPainter>
#include <cmath>

QPixmap TLScaleToSize(const QPixmap &image, const QSizeF &size)
{
    // Rounding up keeps the whole drawn area: 35.2 by 35.2 gives a 36 by 36 bitmap, with the image
    // filling the top-left 35.2 points.
    const QSize pixels(qMax(1, int(std::ceil(size.width()))), qMax(1, int(std::ceil(size.height()))));
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null image still yields a transparent bitmap of that size.
    if (!image.isNull())
        p.drawPixmap(QRectF(QPointF(0, 0), size), image, QRectF(image.rect()));
    p.end();
    return QPixmap::fromImage(out);
}
