#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace kit {

// The base of every kit view: a frame in points within its superview, a
// background colour, alpha, tag and a simple layer look (corner radius,
// border, a contents image stretched over the bounds). Frames are kept as
// given (fractions of the screen width are common) and rounded only when
// applied to the widget, so neighbouring views meet without gaps.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget *parent = nullptr);
    explicit View(const QRectF &frame, QWidget *parent = nullptr);

    QRectF frame() const;
    void setFrame(const QRectF &frame);
    QRectF bounds() const { return {0, 0, frame().width(), frame().height()}; }
    QPointF center() const { return frame().center(); }

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);

    int tag() const;
    void setTag(int tag);

    bool userInteractionEnabled() const;
    void setUserInteractionEnabled(bool enabled);

    // Layer look.
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    void setBorder(double width, const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    void setContentsImage(const QPixmap &image);
    QPixmap contentsImage() const { return m_contents; }
    // Rounds the corners of what the subclass paints, too (children are
    // always kept inside the bounds by Qt).
    void setClipsToBounds(bool clips);
    bool clipsToBounds() const { return m_clips; }

    void addSubview(QWidget *child);
    void removeFromSuperview();

    // Called after the size changed or setNeedsLayout(); subclasses place
    // their children here.
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    void layoutIfNeeded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Paints the background, contents image and border; subclasses that
    // paint more call it first.
    void paintLayer(QPainter &painter);
    QPainterPath layerPath() const;

private:
    QRectF m_frame;
    bool m_hasFrame = false;
    QColor m_background = Qt::transparent;
    double m_alpha = 1.0;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    QPixmap m_contents;
    bool m_clips = false;
    bool m_needsLayout = false;
};

// Frame and tag helpers for any widget (kit views and plain Qt widgets).
QRectF frameOf(const QWidget *w);
void setFrameOf(QWidget *w, const QRectF &frame);
int tagOf(const QWidget *w);
void setTagOf(QWidget *w, int tag);
// The first descendant (or root itself) carrying `tag`, breadth first.
QWidget *viewWithTag(QWidget *root, int tag);

}  // namespace kit
