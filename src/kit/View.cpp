/*
 * Implements the base view and the frame and tag helpers. Frames and tags live in dynamic
 * properties, so the free helpers work on any QWidget, and View's own accessors simply call them.
 * Painting goes through paintLayer, which draws background, contents image and border and can
 * leave a rounded clip for the subclass. Layout is deferred: setNeedsLayout posts a single
 * layoutIfNeeded call to the run loop, while a resize lays out at once.
 */
#include "kit/View.h"

#include "core/RunLoop.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QQueue>
#include <cmath>

namespace kit {

namespace {
const char *kTagProperty = "kitTag";
const char *kFrameProperty = "kitFrame";
}  // namespace

QRectF frameOf(const QWidget *w)
{
    // Example: a stored frame (10.4, 0, 20.3, 5) applies as x 10 and width round(30.7) - 10 = 21.
    // If the geometry is still (10, 0, 21, 5), the fractional frame is returned; if other code
    // moved the widget, its integer geometry wins.
    const QVariant stored = w->property(kFrameProperty);
    if (stored.isValid()) {
        const QRectF f = stored.toRectF();
        // Only trust the stored frame while the widget still sits where it put it.
        const QRect applied(qRound(f.x()), qRound(f.y()),
                            qRound(f.x() + f.width()) - qRound(f.x()),
                            qRound(f.y() + f.height()) - qRound(f.y()));
        if (applied == w->geometry())
            return f;
    }
    return QRectF(w->geometry());
}

void setFrameOf(QWidget *w, const QRectF &frame)
{
    w->setProperty(kFrameProperty, frame);
    // Edges are rounded rather than sizes, so neighbours meet without gaps: frames at x 0 and x
    // 33.3, each 33.3 wide, give a first widget ending at 33 and a second starting at 33. A
    // negative size is clamped to zero.
    const int x = qRound(frame.x());
    const int y = qRound(frame.y());
    w->setGeometry(x, y, qMax(0, qRound(frame.x() + frame.width()) - x),
                   qMax(0, qRound(frame.y() + frame.height()) - y));
}

int tagOf(const QWidget *w)
{
    // An untagged widget reads as 0, so looking up tag 0 matches the first untagged widget, root
    // included.
    return w->property(kTagProperty).toInt();
}

void setTagOf(QWidget *w, int tag)
{
    w->setProperty(kTagProperty, tag);
}

QWidget *viewWithTag(QWidget *root, int tag)
{
    if (!root)
        return nullptr;
    // Breadth first, so a shallower match wins over a deeper one; siblings are visited in
    // children() order.
    QQueue<QWidget *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        QWidget *w = queue.dequeue();
        if (tagOf(w) == tag)
            return w;
        for (QObject *child : w->children()) {
            if (auto *cw = qobject_cast<QWidget *>(child))
                queue.enqueue(cw);
        }
    }
    return nullptr;
}

View::View(QWidget *parent) : QWidget(parent)
{
    // Qt does not fill the background before painting, so the default transparent background shows
    // what lies beneath. A child made under an already visible parent stays hidden unless shown,
    // hence show().
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        show();
}

View::View(const QRectF &frame, QWidget *parent) : View(parent)
{
    setFrame(frame);
}

QRectF View::frame() const
{
    return frameOf(this);
}

void View::setFrame(const QRectF &frame)
{
    setFrameOf(this, frame);
}

void View::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void View::setAlpha(double alpha)
{
    // Alpha is clamped to 0 to 1. At full opacity the effect is removed rather than kept at 1;
    // below that an existing opacity effect is reused, and any other effect is replaced.
    m_alpha = qBound(0.0, alpha, 1.0);
    if (m_alpha >= 1.0) {
        setGraphicsEffect(nullptr);
    } else {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(m_alpha);
    }
}

int View::tag() const
{
    return tagOf(this);
}

void View::setTag(int tag)
{
    setTagOf(this, tag);
}

bool View::userInteractionEnabled() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void View::setUserInteractionEnabled(bool enabled)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void View::setCornerRadius(double radius)
{
    m_cornerRadius = qMax(0.0, radius);
    update();
}

void View::setBorder(double width, const QColor &color)
{
    m_borderWidth = qMax(0.0, width);
    m_borderColor = color;
    update();
}

void View::setContentsImage(const QPixmap &image)
{
    m_contents = image;
    update();
}

void View::setClipsToBounds(bool clips)
{
    m_clips = clips;
    update();
}

void View::addSubview(QWidget *child)
{
    if (!child)
        return;
    // Reparenting hides a widget, so show() must come after it; raise() puts the child above its
    // siblings.
    child->setParent(this);
    child->raise();
    child->show();
}

void View::removeFromSuperview()
{
    // Hiding and detaching at once takes the view out of its parent's children immediately, before
    // the deferred deletion.
    hide();
    setParent(nullptr);
    deleteLater();
}

void View::setNeedsLayout()
{
    // The flag folds repeated requests into one posted call until the layout runs.
    if (m_needsLayout)
        return;
    m_needsLayout = true;
    RunLoop::post([this] { layoutIfNeeded(); }, this);
}

void View::layoutIfNeeded()
{
    m_needsLayout = false;
    layoutSubviews();
}

void View::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Clearing the flag lets the next setNeedsLayout post again; a call already posted still runs
    // layoutSubviews once more.
    m_needsLayout = false;
    layoutSubviews();
}

QPainterPath View::layerPath() const
{
    QPainterPath path;
    const QRectF r = QRectF(rect());
    if (m_cornerRadius > 0)
        path.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
    else
        path.addRect(r);
    return path;
}

void View::paintLayer(QPainter &painter)
{
    const bool rounded = m_cornerRadius > 0;
    painter.setRenderHint(QPainter::Antialiasing, rounded);
    // A square layer needs no path: a plain rectangle fill is far cheaper.
    const QPainterPath path = rounded ? layerPath() : QPainterPath();
    if (m_background.alpha() > 0) {
        if (rounded)
            painter.fillPath(path, m_background);
        else
            painter.fillRect(rect(), m_background);
    }
    if (!m_contents.isNull()) {
        painter.save();
        if (rounded)
            painter.setClipPath(path);
        painter.drawPixmap(rect(), m_contents);
        painter.restore();
    }
    if (m_borderWidth > 0) {
        painter.save();
        // The stroke is centred on its path, so inset by half the width it stays inside the
        // bounds: width 4 gives inset 2, painting from 0 to 4.
        const double inset = m_borderWidth / 2;
        QPen pen(m_borderColor, m_borderWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (rounded)
            painter.drawRoundedRect(r, m_cornerRadius, m_cornerRadius);
        else
            painter.drawRect(r);
        painter.restore();
    }
    // The clip is left on the painter, so whatever the subclass paints after paintLayer is rounded
    // too.
    if (m_clips && rounded)
        painter.setClipPath(path);
}

void View::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
}

}  // namespace kit
