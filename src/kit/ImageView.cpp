#include "kit/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace kit {

ImageView::ImageView(QWidget *parent) : View(parent)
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
    updateGeometry();
    update();
}

void ImageView::setHighlightedImage(const QPixmap &image)
{
    m_highlightedImage = image;
    update();
}

void ImageView::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QPixmap ImageView::displayedImage() const
{
    if (m_highlighted && !m_highlightedImage.isNull())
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
    return m_image.isNull() ? QSizeF() : m_image.deviceIndependentSize();
}

void ImageView::sizeToFit()
{
    const QRectF f = frame();
    setFrame(QRectF(f.topLeft(), intrinsicContentSize()));
}

QSize ImageView::sizeHint() const
{
    return intrinsicContentSize().toSize();
}

QRectF ImageView::rectForImage(ContentMode mode, const QSizeF &imageSize, const QRectF &bounds)
{
    if (imageSize.isEmpty() || bounds.isEmpty())
        return bounds;
    switch (mode) {
    case ContentMode::ScaleToFill:
        return bounds;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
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
    drawImage(painter, displayedImage(), m_mode, QRectF(rect()));
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped(event->position());
}

}  // namespace kit
