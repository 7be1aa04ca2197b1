#pragma once

#include "kit/Control.h"

#include <QImage>
#include <QPixmap>

namespace kit {

// How a picture fills the rectangle it is drawn into.
enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

// A picture in a view, with an optional highlighted picture. Like the phone
// platform's image view it takes no touches until told to; with touches on,
// it is a control: a tap inside sends `tapped()`.
class ImageView : public Control {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);
    explicit ImageView(const QRectF &frame, QWidget *parent = nullptr);

    QPixmap image() const { return m_image; }
    void setImage(const QPixmap &image);
    QPixmap highlightedImage() const { return m_highlightedImage; }
    void setHighlightedImage(const QPixmap &image);
    // The picture drawn now: the highlighted one while highlighted (when set).
    // Highlighted is the control's state: set by the owner (a cell shows its
    // pressed look with it), and while a touch-enabled picture is pressed.
    QPixmap displayedImage() const;

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

    // The image's own size in points (zero without an image).
    QSizeF intrinsicContentSize() const;
    void sizeToFit();
    QSize sizeHint() const override;

    // Where a picture of `imageSize` lands inside `bounds` for `mode`.
    static QRectF rectForImage(ContentMode mode, const QSizeF &imageSize, const QRectF &bounds);
    // Draws `image` into `bounds` for `mode` (nothing for a null image).
    static void drawImage(QPainter &painter, const QPixmap &image, ContentMode mode, const QRectF &bounds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The displayed picture as resampled (and clipped) into the bounds, kept
    // while picture, mode, size and corners stay: a list repaints its cells
    // every frame.
    struct Drawn {
        qint64 imageKey = 0;
        QSize size;
        ContentMode mode = ContentMode::ScaleToFill;
        double radius = 0;
        QRect area;
        QImage pixels;
    };
    void forgetStaleDrawing();
    void paintBuffered(QPainter &painter, const QPixmap &image, const QRectF &target, bool rounded);

    Drawn m_drawn;
    QPixmap m_image;
    QPixmap m_highlightedImage;
    ContentMode m_mode = ContentMode::ScaleToFill;
};

}  // namespace kit
