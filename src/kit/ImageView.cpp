/*
 * Draws a picture into the view's rectangle according to a content mode, showing the highlighted
 * picture instead while highlighted. Painting takes one of two paths. A direct draw is used when
 * the picture already lands pixel for pixel, or when the device moves the view by anything other
 * than whole-pixel offsets. Otherwise the picture is resampled, and clipped to rounded corners,
 * once into m_drawn; that buffer is then only copied while the image key, size, mode and radius
 * stay the same. The setters drop the buffer early once the shown picture changes.
 */
#include "kit/ImageView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kit {

namespace {

// Any pixel whose alpha is below 255 makes the answer false. An image with no pixels counts as
// opaque.
bool opaque(const QImage &premultiplied)
{
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

}  // namespace

ImageView::ImageView(QWidget *parent) : Control(parent)
{
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const QRectF &frame, QWidget *parent) : ImageView(parent)
{
    setFrame(frame);
}

void ImageView::setImage(const QPixmap &image)
{
    m_image = image;
    // forgetStaleDrawing compares the buffer against displayedImage(), so it has to run after the
    // new picture is stored.
    forgetStaleDrawing();
    updateGeometry();
    update();
}

void ImageView::setHighlightedImage(const QPixmap &image)
{
    m_highlightedImage = image;
    forgetStaleDrawing();
    update();
}

void ImageView::forgetStaleDrawing()
{
    // Frees the buffer early; paint would redraw it anyway.
    if (m_drawn.imageKey != displayedImage().cacheKey())
        m_drawn = Drawn();
}

QPixmap ImageView::displayedImage() const
{
    if (isHighlighted() && !m_highlightedImage.isNull())
        return m_highlightedImage;
    return m_image;
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

QSizeF ImageView::intrinsicContentSize() const
{
    // This is in device-independent units. For example, a 200×100 pixmap with a device pixel ratio
    // of 2 reports 100×50.
    return m_image.isNull() ? QSizeF() : m_image.deviceIndependentSize();
}

void ImageView::sizeToFit()
{
    const QRectF f = frame();
    // The top-left corner stays where it is. Without an image the view shrinks to an empty size.
    setFrame(QRectF(f.topLeft(), intrinsicContentSize()));
}

QSize ImageView::sizeHint() const
{
    return intrinsicContentSize().toSize();
}

QRectF ImageView::rectForImage(ContentMode mode, const QSizeF &imageSize, const QRectF &bounds)
{
    // An empty image or empty bounds falls back to the bounds themselves.
    if (imageSize.isEmpty() || bounds.isEmpty())
        return bounds;
    switch (mode) {
    case ContentMode::ScaleToFill:
        return bounds;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
        // For example, a 200×100 picture in a 100×100 view: AspectFit gives 100×50 placed at y 25,
        // and AspectFill gives 200×100 placed at x -50.
        const QSizeF scaled = imageSize.scaled(bounds.size(), mode == ContentMode::AspectFit
                                                                  ? Qt::KeepAspectRatio
                                                                  : Qt::KeepAspectRatioByExpanding);
        QRectF r(QPointF(), scaled);
        r.moveCenter(bounds.center());
        return r;
    }
    case ContentMode::Center: {
        QRectF r(QPointF(), imageSize);
        r.moveCenter(bounds.center());
        return r;
    }
    }
    // Reached only for a value outside the enum's four modes.
    return bounds;
}

void ImageView::drawImage(QPainter &painter, const QPixmap &image, ContentMode mode, const QRectF &bounds)
{
    if (image.isNull() || bounds.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rectForImage(mode, image.deviceIndependentSize(), bounds), image, QRectF(image.rect()));
    painter.restore();
}

void ImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    const QPixmap image = displayedImage();
    // With nothing to draw, the old buffer is dropped so it no longer holds pixels.
    if (image.isNull() || rect().isEmpty()) {
        m_drawn = Drawn();
        return;
    }
    const QRectF target = rectForImage(m_mode, image.deviceIndependentSize(), QRectF(rect()));
    // Rounded corners clip the picture (paintLayer left the clip set).
    const bool rounded = clipsToBounds() && cornerRadius() > 0;
    // A picture that lands pixel for pixel is a plain copy already.
    const bool oneToOne = target.topLeft().toPoint() == target.topLeft() && target.size() == QSizeF(image.size());
    // Resampled and clipped once into a buffer, the picture is only copied
    // afterwards; this holds while the device takes the view's pixels one to one.
    const QTransform device = painter.deviceTransform();
    const bool whole = device.type() <= QTransform::TxTranslate && device.dx() == std::round(device.dx())
                       && device.dy() == std::round(device.dy());
    if ((oneToOne && !rounded) || !whole) {
        // The direct path does not reuse a buffer, so any kept one is released.
        m_drawn = Drawn();
        drawImage(painter, image, m_mode, QRectF(rect()));
        return;
    }
    paintBuffered(painter, image, target, rounded);
}

void ImageView::paintBuffered(QPainter &painter, const QPixmap &image, const QRectF &target, bool rounded)
{
    const double radius = rounded ? cornerRadius() : 0;
    // The buffer is rebuilt when any one of the four inputs it was drawn for has changed.
    if (m_drawn.imageKey != image.cacheKey() || m_drawn.size != size() || m_drawn.mode != m_mode
        || m_drawn.radius != radius) {
        m_drawn.imageKey = image.cacheKey();
        m_drawn.size = size();
        m_drawn.mode = m_mode;
        m_drawn.radius = radius;
        // The buffer covers only the part of the target inside the view. For example, an
        // AspectFill target of (-50, 0, 200, 100) in a 100×100 view gives an area of (0, 0, 100,
        // 100).
        m_drawn.area = target.toAlignedRect() & rect();
        m_drawn.pixels = QImage();
        if (!m_drawn.area.isEmpty()) {
            m_drawn.pixels = QImage(m_drawn.area.size(), QImage::Format_ARGB32_Premultiplied);
            m_drawn.pixels.fill(Qt::transparent);
            QPainter buffer(&m_drawn.pixels);
            // Shifting by the area's origin lets drawing use the view's own coordinates, so each
            // buffer pixel matches its place in the view.
            buffer.translate(-m_drawn.area.topLeft());
            if (rounded) {
                buffer.setRenderHint(QPainter::Antialiasing);
                buffer.setClipPath(layerPath());
            }
            // This computes the same target as paintEvent did, because the mode, image and rect()
            // are unchanged.
            drawImage(buffer, image, m_mode, QRectF(rect()));
            buffer.end();
            // Opaque pixels copy straight across instead of being blended.
            if (opaque(m_drawn.pixels))
                m_drawn.pixels.reinterpretAsFormat(QImage::Format_RGB32);
        }
    }
    // The pixels stay null when the target lies wholly outside the view; nothing is drawn then.
    if (m_drawn.pixels.isNull())
        return;
    painter.save();
    // The buffer is clipped already; blending it through the clip path
    // again would only cost time.
    if (rounded)
        painter.setClipping(false);
    // The buffer is drawn at the area's integer origin. The device offset is whole pixels here, so
    // no resampling happens.
    painter.drawImage(m_drawn.area.topLeft(), m_drawn.pixels);
    painter.restore();
}

}  // namespace kit
