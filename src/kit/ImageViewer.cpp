/*
 * Shows a picture over the host's whole window, animating it between the tapped rectangle and an
 * aspect-fitted full view. present() and dismiss() drive the cycle Hidden, Appearing, Shown,
 * Disappearing and back to Hidden. One Animation moves m_progress, and painting uses it both as
 * the backdrop's alpha and to blend the picture's rectangle. While showing, the viewer takes the
 * keyboard focus and returns it to the previous holder when hidden. The didAppear and didDisappear
 * callbacks fire when the grow and the shrink finish.
 */
#include "kit/ImageViewer.h"

#include "kit/Animation.h"
#include "kit/OverlayPainter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

namespace {
constexpr double kGrowSeconds = 0.3;
constexpr double kSpinnerSize = 37;

// Blends each coordinate linearly: t of 0 gives a, 1 gives b, and 0.5 the midpoint.
QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t, a.height() + (b.height() - a.height()) * t);
}
}  // namespace

// The viewer is parented to the host's window so it can cover all of it. With a null host it has
// no parent, and present() then returns at once.
ImageViewer::ImageViewer(QWidget *host) : View(host ? host->window() : nullptr), m_host(host)
{
    hide();
    setFocusPolicy(Qt::StrongFocus);
    // The viewer belongs to the screen that made it, though it sits on the window.
    if (host && host->window() != host)
        connect(host, &QObject::destroyed, this, &QObject::deleteLater);
}

void ImageViewer::present(const QPixmap &image, const QRectF &from)
{
    if (!parentWidget())
        return;
    if (m_state == State::Disappearing) {
        // Closing the previous showing first keeps the callbacks paired.
        if (m_animation)
            m_animation->stop();
        finishDisappearing();
    }
    m_image = image;
    // `from` is mapped from host coordinates into the window's. Once the host is gone it is used
    // as given.
    m_from = m_host ? QRectF(m_host->mapTo(parentWidget(), from.topLeft()), from.size()) : from;
    setFrame(QRectF(QPointF(0, 0), QSizeF(parentWidget()->size())));
    QWidget::show();
    raise();
    // Keys go to the viewer, not to what it covers (a web page scrolling
    // under it, a field being typed into).
    if (QWidget *focus = QApplication::focusWidget(); focus != this)
        m_previousFocus = focus;
    setFocus(Qt::OtherFocusReason);
    updateSpinner();
    // Presenting while Appearing or Shown leaves the running animation alone; only the picture and
    // source rectangle change.
    if (m_state == State::Hidden) {
        m_state = State::Appearing;
        m_progress = 0;
        animateTo(1, [this] {
            m_state = State::Shown;
            if (m_didAppear)
                m_didAppear();
        });
    }
    update();
}

void ImageViewer::setImage(const QPixmap &image)
{
    m_image = image;
    updateSpinner();
    update();
}

void ImageViewer::dismiss()
{
    // A dismiss while already Disappearing or Hidden does nothing. Dismissing during the grow
    // reverses from the current progress.
    if (m_state != State::Appearing && m_state != State::Shown)
        return;
    m_state = State::Disappearing;
    animateTo(0, [this] { finishDisappearing(); });
}

void ImageViewer::finishDisappearing()
{
    m_state = State::Hidden;
    m_progress = 0;
    m_image = QPixmap();
    updateSpinner();
    const bool hadFocus = hasFocus();
    hide();
    // Focus is handed back only if the viewer still held it, so focus the user moved elsewhere
    // meanwhile stays there.
    if (hadFocus && m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    else if (hasFocus())
        clearFocus();  // hidden, it keeps no keys from whatever is clicked next
    m_previousFocus = nullptr;
    if (m_didDisappear)
        m_didDisappear();
}

void ImageViewer::animateTo(double progress, std::function<void()> done)
{
    if (m_animation)
        m_animation->stop();
    // The animation starts from the current progress, so an interrupted grow shrinks back from
    // midway. It always takes kGrowSeconds, whatever the distance.
    const double from = m_progress;
    m_animation = Animation::run(
        kGrowSeconds,
        [this, from, progress](double t) {
            m_progress = from + (progress - from) * t;
            update();
        },
        [done](bool finished) {
            // A stopped animation reports false and skips done, so a superseded grow never marks
            // the viewer Shown.
            if (finished)
                done();
        },
        Curve::EaseInOut, this);
}

void ImageViewer::updateSpinner()
{
    // The spinner runs only while the viewer is showing and has no picture yet.
    m_spinner.setRunning(isLoading());
}

QRectF ImageViewer::fittedRect() const
{
    if (m_image.isNull())
        return {};
    // For example, a 400×200 picture in a 300×600 viewer scales to 300×150 and is placed at y 225.
    const QSizeF size = m_image.deviceIndependentSize().scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

QRectF ImageViewer::imageRect() const
{
    if (m_image.isNull())
        return {};
    return lerp(m_from, fittedRect(), m_progress);
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor backdrop(Qt::black);
    // The backdrop goes from clear at progress 0 to opaque black at 1.
    backdrop.setAlphaF(m_progress);
    painter.fillRect(rect(), backdrop);
    if (m_image.isNull()) {
        const QRectF spinner((width() - kSpinnerSize) / 2, (height() - kSpinnerSize) / 2, kSpinnerSize,
                             kSpinnerSize);
        OverlayPainter::drawSpinner(painter, spinner, m_spinner.step(), Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(imageRect(), m_image, QRectF(m_image.rect()));
}

void ImageViewer::mousePressEvent(QMouseEvent *event)
{
    // Nothing under the viewer takes a touch while it shows.
    event->accept();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Only a left-button release inside the viewer closes it. Other releases are still taken so
    // they reach nothing below.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dismiss();
}

}  // namespace kit

namespace kit {

void ImageViewer::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // Escape closes the viewer only without modifiers, the keypad flag aside. Every other key is
    // still swallowed.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier))
        dismiss();
}

bool ImageViewer::focusNextPrevChild(bool)
{
    return false;  // Tab must not move the focus out from under the viewer
}

}  // namespace kit
