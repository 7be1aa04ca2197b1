/*
 * Slides an inner view up from below the container's bottom edge, keeps it shown for the display
 * time, then slides it back down and detaches it. Each movement is a kit::Animation that
 * interpolates frames with lerp, and a newer movement stops the older one. m_visible tells the
 * timed slide-out whether a tap has already dismissed the view. While the inner view has no
 * parent, the manager deletes it in its destructor.
 */
#include "screen/SlidingViewManager.h"

#include "core/RunLoop.h"
#include "kit/Animation.h"
#include "kit/View.h"

namespace {
// Shared by all managers in the file: each construction overwrites it, and displayTime() returns
// the most recent value.
double g_displayTime = 0;

// t 0 gives from and t 1 gives to. For example, t 0.5 between x 0 and x 100 gives x 50.
QRectF lerp(const QRectF &from, const QRectF &to, double t)
{
    return {from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
            from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t};
}
}  // namespace

SlidingViewManager::SlidingViewManager(QWidget *innerView, QWidget *containerView, int secondsToDisappear,
                                       QObject *parent)
    : QObject(parent), m_innerView(innerView), m_containerView(containerView)
{
    g_displayTime = secondsToDisappear;
}

SlidingViewManager::~SlidingViewManager()
{
    // The manager holds the inner view while it is out of the container.
    if (m_innerView && !m_innerView->parent())
        delete m_innerView;
}

double SlidingViewManager::displayTime()
{
    return g_displayTime;
}

SlidingViewManagerDelegate *SlidingViewManager::delegate() const
{
    return m_delegate;
}

void SlidingViewManager::setDelegate(SlidingViewManagerDelegate *delegate, QObject *guard)
{
    m_delegate.reset(delegate, guard);
}

void SlidingViewManager::slideViewIn()
{
    if (!m_innerView || !m_containerView)
        return;
    m_visible = true;
    const QRectF current = kit::frameOf(m_innerView);
    const double containerHeight = kit::frameOf(m_containerView).height();
    // Starts with its top at the container's bottom edge, then moves up by its own height so the
    // bottoms line up. For example, with container height 600 and view height 80, y goes from 600
    // to 520.
    const QRectF below(current.x(), containerHeight, current.width(), current.height());
    kit::setFrameOf(m_innerView, below);
    m_innerView->setParent(m_containerView);
    // The view receives mouse events again, so taps can reach it while it is shown.
    m_innerView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_innerView->raise();
    m_innerView->show();
    moveTo(below.translated(0, -current.height()), int(kit::Curve::EaseIn), false);

    // Every slide-in gets its own slide-out; a tap in between leaves it
    // nothing to do.
    kit::RunLoop::after(g_displayTime, [this] {
        if (m_visible)
            slideViewOut();
    }, this);
}

void SlidingViewManager::slideViewOut()
{
    // m_visible is cleared before the checks, so a pending timer does nothing even when a view is
    // gone.
    m_visible = false;
    if (!m_innerView || !m_containerView)
        return;
    const QRectF current = kit::frameOf(m_innerView);
    const double containerHeight = kit::frameOf(m_containerView).height();
    moveTo(QRectF(current.x(), containerHeight, current.width(), current.height()), int(kit::Curve::EaseOut), true);
}

void SlidingViewManager::tapped()
{
    // Disconnects the sender so repeated taps do not slide out again. The delegate hears of the
    // tap after the slide-out has started.
    if (QObject *recognizer = sender())
        disconnect(recognizer, nullptr, this, nullptr);
    slideViewOut();
    if (SlidingViewManagerDelegate *d = delegate())
        d->SlidingViewManagerClicked();
}

void SlidingViewManager::moveTo(const QRectF &frame, int curve, bool leaveAfter)
{
    // A newer movement takes over from where the older one stopped.
    if (m_slide)
        m_slide->stop();
    QPointer<QWidget> view = m_innerView;
    // The animation starts from the current frame, so a stopped movement is picked up from where
    // it halted. The QPointer keeps the frame steps from touching a view deleted mid-animation.
    const QRectF from = kit::frameOf(view);
    m_slide = kit::Animation::run(
        kSlideSeconds,
        [view, from, frame](double t) {
            if (view)
                kit::setFrameOf(view, lerp(from, frame, t));
        },
        [view, leaveAfter](bool finished) {
            // A slide-out that is stopped early reports finished false, so the view stays shown
            // and parented for the newer movement.
            if (view && leaveAfter && finished) {
                view->hide();
                view->setParent(nullptr);
            }
        },
        kit::Curve(curve), this);
}
