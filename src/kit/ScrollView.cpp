/*
 * Runs a scroll view whose single content child is moved to minus the content offset, with drag,
 * flick, paging, bounce, wheel and tap handling. Drags are not seen by the view itself: one
 * application-wide event filter, ScrollDragTracker, watches every mouse event, picks the innermost
 * scroll view that can move along the drag's axis, and drives it through beginDrag, dragBy and
 * endDrag. endDrag picks a paging or coasting target and hands it to animateTo, whose callbacks
 * are guarded by m_animationToken so that stopMotion silences any older animation. Every offset
 * change passes through applyOffset, which re-places the content, then notifies the subclass, the
 * scrolled signal and the delegate. Taps come from the view's own press and release, and
 * cancelTouch drops them once a drag takes over.
 */
#include "kit/ScrollView.h"

#include "core/Clock.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace kit {

namespace {
// Movement a press may make and still count as a tap.
constexpr double kSlop = 8;
// Finger speed (points per second) above which a paging drag goes on to
// the next page instead of snapping back to the nearest.
constexpr double kFlickVelocity = 250;
// Release speed, in points per second, below which a non-paging drag stops where it is instead of
// coasting.
constexpr double kMinDecelerationVelocity = 50;
// How far a flick carries, in seconds of its release velocity.
constexpr double kDecelerationReach = 0.35;
// Duration of a bounce back inside the edges, a paging snap and a wheel page turn.
constexpr double kSnapSeconds = 0.3;
// Duration of an animated setContentOffset.
constexpr double kAnimationSeconds = 0.3;
// Only the last moments of a drag tell its release velocity.
constexpr qint64 kVelocityWindowMs = 100;
// Points per wheel notch; an angleDelta of 120 is one notch, so (0, -240) becomes a delta of (0,
// -80).
constexpr double kWheelStep = 40;

double axis(const QPointF &p, Qt::Orientation o)
{
    return o == Qt::Horizontal ? p.x() : p.y();
}

// A tolerance of 0.01 keeps floating-point noise from counting as movement, so applyOffset sends
// no notifications for it.
bool same(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

// qBound needs lo <= hi; maxContentOffset keeps that true by never going below minContentOffset.
QPointF clampPoint(const QPointF &p, const QPointF &lo, const QPointF &hi)
{
    return {qBound(lo.x(), p.x(), hi.x()), qBound(lo.y(), p.y(), hi.y())};
}
}  // namespace

// Watches every mouse event of the application, so a drag that starts on a
// button or cell inside a scroll view still moves the scroll view: the press
// goes to its target as usual; once it moves past the slop, the innermost
// scroll view that can move that way takes the gesture, the target's press
// is cancelled, and the rest of the gesture is consumed here.
class ScrollDragTracker : public QObject {
public:
    // A single tracker per process, parented to the application. If no application exists yet,
    // nothing is installed, and the next ScrollView constructor tries again.
    static void ensureInstalled()
    {
        static ScrollDragTracker *tracker = nullptr;
        if (!tracker && qApp) {
            tracker = new ScrollDragTracker(qApp);
            qApp->installEventFilter(tracker);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The synthetic release that startDrag sends passes through this same filter; skipping it
        // keeps the drag state intact.
        if (m_sending)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a quick double tap
            // Always returns false, so the press still reaches its target as usual.
            if (auto *w = qobject_cast<QWidget *>(watched))
                pressed(w, static_cast<QMouseEvent *>(event));
            return false;
        case QEvent::MouseMove:
            // Returns true once a drag is under way, which consumes the move so the pressed widget
            // never sees it.
            return moved(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return released(static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // Pending means a press inside a scroll view that has not yet moved past the slop. Ignored
    // means it did move that far but no scroll view could take it, so moves and the release pass
    // through until the release resets the state.
    enum class State { Idle, Pending, Dragging, Ignored };
    struct Sample {
        qint64 ms;
        QPointF pos;
    };

    explicit ScrollDragTracker(QObject *parent) : QObject(parent) {}

    // A drag only starts from a left-button press.
    void pressed(QWidget *w, QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        // A press the widget ignored travels up to its parents: same event.
        if (m_state != State::Idle && e->timestamp() == m_pressTime && e->globalPosition() == m_pressPos)
            return;
        // A new press while still dragging means the last release never arrived; the old drag ends
        // with zero velocity so its view settles.
        if (m_state == State::Dragging && m_active)
            m_active->endDrag({});
        reset();
        // Walks up to the top-level widget and collects the scroll views innermost first. With
        // none, the state stays Idle and the gesture is left alone.
        for (QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
            if (auto *sv = qobject_cast<ScrollView *>(p))
                m_chain.append(sv);
        }
        if (m_chain.isEmpty())
            return;
        for (const auto &sv : std::as_const(m_chain)) {
            // A finger on a moving list stops it, and that press is no tap.
            sv->m_pressStoppedMotion = sv->m_motion != ScrollView::Motion::None;
            sv->stopMotion();
        }
        m_state = State::Pending;
        m_target = w;
        m_pressPos = e->globalPosition();
        m_pressTime = e->timestamp();
    }

    bool moved(QMouseEvent *e)
    {
        if (!(e->buttons() & Qt::LeftButton))
            return false;
        const QPointF pos = e->globalPosition();
        // For example, a move of (3, 10) from the press has a length of about 10.4, past the
        // 8-point slop, and counts as vertical because |3| < |10|.
        if (m_state == State::Pending) {
            const QPointF d = pos - m_pressPos;
            if (std::hypot(d.x(), d.y()) < kSlop)
                return false;
            const Qt::Orientation axis = std::abs(d.x()) > std::abs(d.y()) ? Qt::Horizontal : Qt::Vertical;
            // The innermost view wins, but only if it can move that way. A sideways drag on a
            // vertical list inside a horizontal pager therefore goes to the pager.
            for (const auto &sv : std::as_const(m_chain)) {
                if (sv && sv->isScrollEnabled() && sv->canScroll(axis)) {
                    m_active = sv;
                    break;
                }
            }
            if (!m_active) {
                // Nothing scrolls, but a press that wandered off is no tap
                // of the list; the widget under it decides for itself.
                m_state = State::Ignored;
                for (const auto &sv : std::as_const(m_chain)) {
                    if (sv)
                        sv->cancelTouch();
                }
                return false;
            }
            startDrag(pos);
            return true;
        }
        if (m_state != State::Dragging)
            return false;
        if (m_active) {
            m_active->dragBy(pos - m_last);
            m_last = pos;
            sample(pos);
        }
        return true;
    }

    // Returns true, consuming the release, only for a drag. A release after a plain tap or an
    // Ignored press goes through to its target.
    bool released(QMouseEvent *e)
    {
        if (e->button() != Qt::LeftButton || m_state == State::Idle)
            return false;
        const bool dragging = m_state == State::Dragging;
        QPointer<ScrollView> active = m_active;
        // Measured before reset, which clears the samples it needs.
        const QPointF velocity = releaseVelocity(e->globalPosition());
        reset();
        if (!dragging)
            return false;
        if (active)
            active->endDrag(velocity);
        return true;
    }

    void startDrag(const QPointF &pos)
    {
        m_state = State::Dragging;
        for (const auto &sv : std::as_const(m_chain)) {
            if (sv)
                sv->cancelTouch();
        }
        // Take the press back from the widget that got it, released far
        // outside it so a button does not click.
        if (m_target) {
            // A point far outside every widget, so the target's release handler sees no click
            // inside itself.
            const QPointF away(-1e6, -1e6);
            QMouseEvent cancel(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            m_sending = true;
            QCoreApplication::sendEvent(m_target, &cancel);
            m_sending = false;
        }
        if (!m_active)
            return;
        // beginDrag calls the delegate, which may destroy the view; that is why m_active is
        // checked again below.
        m_active->beginDrag();
        // The whole movement counts, the slop included.
        if (m_active)
            m_active->dragBy(pos - m_pressPos);
        m_last = pos;
        // Velocity samples start fresh at the drag's start, not at the press.
        m_samples = {{Clock::nowMs(), pos}};
    }

    void sample(const QPointF &pos)
    {
        const qint64 now = Clock::nowMs();
        m_samples.append({now, pos});
        // Keeps only samples from the last 100 ms, but always at least two, so a steady slow drag
        // still has a span to measure.
        while (m_samples.size() > 2 && now - m_samples.first().ms > kVelocityWindowMs)
            m_samples.removeFirst();
    }

    // For example, if the oldest kept sample is 80 ms old and the finger has moved (0, -40) since,
    // the velocity is (0, -40) × 1000 / 80 = (0, -500) points per second.
    QPointF releaseVelocity(const QPointF &pos)
    {
        if (m_state != State::Dragging)
            return {};
        sample(pos);
        const qint64 now = Clock::nowMs();
        // Unlike sample, this can drop down to just the release sample. Then dt is 0 and the
        // velocity is zero, so a finger that rested longer than 100 ms before lifting does not
        // flick.
        while (m_samples.size() > 1 && now - m_samples.first().ms > kVelocityWindowMs)
            m_samples.removeFirst();
        const Sample &first = m_samples.first();
        const qint64 dt = now - first.ms;
        if (dt <= 0)
            return {};
        return (pos - first.pos) * (1000.0 / dt);
    }

    void reset()
    {
        m_state = State::Idle;
        m_chain.clear();
        m_active = nullptr;
        m_target = nullptr;
        m_samples.clear();
    }

    State m_state = State::Idle;
    QList<QPointer<ScrollView>> m_chain;  // innermost first
    QPointer<ScrollView> m_active;
    QPointer<QWidget> m_target;
    QPointF m_pressPos;
    // Compared with the timestamp of later presses, to recognise the same press travelling up to
    // parent widgets.
    quint64 m_pressTime = 0;
    QPointF m_last;
    QList<Sample> m_samples;
    bool m_sending = false;
};

ScrollView::ScrollView(QWidget *parent) : View(parent)
{
    ScrollDragTracker::ensureInstalled();
    m_content = new View(this);
    placeContent();
}

ScrollView::ScrollView(const QRectF &frame, QWidget *parent) : ScrollView(parent)
{
    setFrame(frame);
}

ScrollView::~ScrollView()
{
    m_delegate.set(nullptr);
    // Bumping the token makes animation callbacks that arrive during teardown do nothing, since
    // the QPointer guard only clears later, in QObject's destructor.
    ++m_animationToken;
}

void ScrollView::addSubview(QWidget *child)
{
    // Children go into the content view, so they move with the offset.
    m_content->addSubview(child);
}

// Only the upper bound is enforced, and only while the view is neither dragged nor moving. For
// example, an offset y of 500 with a content height of 600 and a view height of 400 drops to 200.
void ScrollView::setContentSize(const QSizeF &size)
{
    m_contentSize = size;
    placeContent();
    // A shrunk content must not leave the view showing nothing.
    if (!m_dragging && m_motion == Motion::None) {
        const QPointF hi = maxContentOffset();
        applyOffset({qMin(m_offset.x(), hi.x()), qMin(m_offset.y(), hi.y())});
    }
}

void ScrollView::setContentInset(const EdgeInsets &inset)
{
    // The new inset does not move the current offset by itself.
    m_inset = inset;
}

QPointF ScrollView::minContentOffset() const
{
    return {-m_inset.left, -m_inset.top};
}

// For example, a content height of 1000, a bottom inset of 20 and a view height of 400 give a
// maximum y of 620. Content shorter than the view gives the minimum.
QPointF ScrollView::maxContentOffset() const
{
    const QPointF lo = minContentOffset();
    return {qMax(lo.x(), m_contentSize.width() + m_inset.right - width()),
            qMax(lo.y(), m_contentSize.height() + m_inset.bottom - height())};
}

// A half-point threshold ignores rounding. A view too short to scroll can still be dragged when it
// bounces and its always-bounce flag for that axis is set.
bool ScrollView::canScroll(Qt::Orientation o) const
{
    const double extent = axis(maxContentOffset() - minContentOffset(), o);
    const bool always = o == Qt::Horizontal ? m_alwaysBounceH : m_alwaysBounceV;
    return extent > 0.5 || (m_bounces && always);
}

void ScrollView::placeContent()
{
    // At least as large as the bounds, so content laid out past a zero
    // content size (a common shortcut) is not clipped away.
    const QSizeF s(qMax(m_contentSize.width(), double(width())), qMax(m_contentSize.height(), double(height())));
    // The content sits at minus the offset, so offset (0, 100) shows content y = 100 at the view's
    // top.
    m_content->setFrame(QRectF(-m_offset, s));
}

void ScrollView::layoutSubviews()
{
    placeContent();
    contentOffsetChanged();
}

// The one place the offset changes. contentOffsetChanged or a signal receiver may destroy the
// view, which is why self is checked before each later step.
void ScrollView::applyOffset(const QPointF &offset)
{
    if (same(offset, m_offset))
        return;
    m_offset = offset;
    placeContent();
    QPointer<ScrollView> self(this);
    contentOffsetChanged();
    if (!self)
        return;
    emit scrolled();
    if (self && m_delegate)
        m_delegate->didScroll(this);
}

void ScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    if (!animated || same(offset, m_offset)) {
        stopMotion();
        applyOffset(offset);
        return;
    }
    animateTo(offset, kAnimationSeconds, Curve::EaseInOut, Motion::Animating);
}

// The rect is in content coordinates, and the view moves as little as it must. When the rect is
// larger than the view, its left and top edges win because they are checked last. For example,
// with y 0–400 visible and a rect at y 450–500, the target y is 100.
void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    QPointF target = m_offset;
    const QRectF visible = visibleRect();
    if (rect.right() > visible.right())
        target.rx() = rect.right() - width();
    if (rect.left() < target.x())
        target.rx() = rect.left();
    if (rect.bottom() > visible.bottom())
        target.ry() = rect.bottom() - height();
    if (rect.top() < target.y())
        target.ry() = rect.top();
    setContentOffset(clampPoint(target, minContentOffset(), maxContentOffset()), animated);
}

void ScrollView::stopMotion()
{
    // A running animation's callbacks compare against this token, so after the bump they neither
    // move the view nor report an end to the delegate.
    ++m_animationToken;
    m_motion = Motion::None;
    m_decelerating = false;
    if (m_animation)
        m_animation->stop();
    m_animation = nullptr;
}

void ScrollView::animateTo(const QPointF &target, double seconds, Curve curve, Motion kind)
{
    stopMotion();
    const int token = m_animationToken;
    const QPointF start = m_offset;
    m_motion = kind;
    m_decelerating = kind == Motion::Decelerating;
    QPointer<ScrollView> self(this);
    // Linear between start and target in t; the Curve shapes t.
    auto apply = [this, self, token, start, target](double t) {
        if (self && token == m_animationToken)
            applyOffset(start + (target - start) * t);
    };
    auto done = [this, self, token, kind](bool finished) {
        if (!self || token != m_animationToken)
            return;
        m_motion = Motion::None;
        m_decelerating = false;
        m_animation = nullptr;
        if (!finished || !m_delegate)
            return;
        if (kind == Motion::Decelerating)
            m_delegate->didEndDecelerating(this);
        else
            m_delegate->didEndScrollingAnimation(this);
    };
    Animation *animation = Animation::run(seconds, apply, done, curve, this);
    // Stored only if run has not already finished or replaced this animation, so m_animation never
    // points at one that is gone.
    if (self && token == m_animationToken)
        m_animation = animation;
}

void ScrollView::beginDrag()
{
    stopMotion();
    m_dragging = true;
    m_dragStartOffset = m_offset;
    if (m_delegate)
        m_delegate->willBeginDragging(this);
}

void ScrollView::dragBy(const QPointF &fingerDelta)
{
    if (!m_dragging)
        return;
    // The content moves against the finger: a finger moving 10 points down lowers the offset by
    // 10. Past an edge it lowers it by only 5.
    QPointF d = -fingerDelta;
    if (!canScroll(Qt::Horizontal))
        d.setX(0);
    if (!canScroll(Qt::Vertical))
        d.setY(0);
    const QPointF lo = minContentOffset();
    const QPointF hi = maxContentOffset();
    QPointF next = m_offset + d;
    if (!m_bounces) {
        next = clampPoint(next, lo, hi);
    } else {
        // Past the edge the content follows the finger at half speed.
        if (next.x() < lo.x() || next.x() > hi.x())
            next.rx() = m_offset.x() + d.x() / 2;
        if (next.y() < lo.y() || next.y() > hi.y())
            next.ry() = m_offset.y() + d.y() / 2;
    }
    applyOffset(next);
}

void ScrollView::endDrag(const QPointF &fingerVelocity)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    QPointer<ScrollView> self(this);
    emit draggingWillEnd();
    if (!self)
        return;
    // Negated for the same reason as in dragBy.
    QPointF v = -fingerVelocity;
    if (!canScroll(Qt::Horizontal))
        v.setX(0);
    if (!canScroll(Qt::Vertical))
        v.setY(0);
    // willDecelerate is false when the drag ends exactly on the target, such as a slow release
    // inside the edges.
    const QPointF target = m_paging ? pagingTarget(v) : decelerationTarget(v);
    const bool willDecelerate = !same(target, m_offset);
    if (m_delegate)
        m_delegate->didEndDragging(this, willDecelerate);
    if (!self || !willDecelerate)
        return;
    if (m_delegate)
        m_delegate->willBeginDecelerating(this);
    if (!self)
        return;
    double seconds = kSnapSeconds;
    const QPointF lo = minContentOffset();
    const QPointF hi = maxContentOffset();
    // Outside the edges, the move back uses the fixed snap time.
    const bool inside = same(clampPoint(m_offset, lo, hi), m_offset);
    const double speed = std::hypot(v.x(), v.y());
    if (!m_paging && inside && speed > 0) {
        // An ease-out starts at twice its average speed: match the flick.
        const QPointF d = target - m_offset;
        // For example, a speed of 1000 with a target 350 points away (1000 × 0.35) takes 2 × 350 /
        // 1000 = 0.7 s. A target shortened by the edge takes less, but never under 0.2 s.
        seconds = qBound(0.2, 2 * std::hypot(d.x(), d.y()) / speed, 1.5);
    }
    animateTo(target, seconds, Curve::EaseOut, Motion::Decelerating);
}

void ScrollView::cancelTouch()
{
    if (!m_touchActive)
        return;
    m_touchActive = false;
    touchCancelled();
}

// For example, with a width of 300, a drag from offset 0 to 120 gives page 0.4. A velocity of 400
// (above 250) turns to page 1, offset 300; a slow release rounds back to page 0. The 1e-6 makes an
// offset sitting exactly on a page count as that page, not the one before.
QPointF ScrollView::pagingTarget(const QPointF &velocity) const
{
    QPointF target = m_offset;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const double pageSize = o == Qt::Horizontal ? width() : height();
        if (pageSize <= 0 || !canScroll(o))
            continue;
        const double page = axis(m_offset, o) / pageSize;
        const double startPage = std::round(axis(m_dragStartOffset, o) / pageSize);
        const double v = axis(velocity, o);
        double p = std::round(page);
        if (v > kFlickVelocity)
            p = std::floor(page + 1e-6) + 1;
        else if (v < -kFlickVelocity)
            p = std::ceil(page - 1e-6) - 1;
        // A drag turns at most one page.
        p = qBound(startPage - 1, p, startPage + 1);
        const double lo = axis(minContentOffset(), o);
        const double hi = axis(maxContentOffset(), o);
        const double value = qBound(lo, p * pageSize, hi);
        if (o == Qt::Horizontal)
            target.setX(value);
        else
            target.setY(value);
    }
    return target;
}

// For example, offset y 100 with velocity 1000 targets 100 + 350 = 450, clamped to the maximum
// offset.
QPointF ScrollView::decelerationTarget(const QPointF &velocity) const
{
    const QPointF lo = minContentOffset();
    const QPointF hi = maxContentOffset();
    const QPointF clamped = clampPoint(m_offset, lo, hi);
    if (!same(clamped, m_offset))
        return clamped;  // bounce back
    if (std::hypot(velocity.x(), velocity.y()) < kMinDecelerationVelocity)
        return m_offset;
    return clampPoint(m_offset + velocity * kDecelerationReach, lo, hi);
}

void ScrollView::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press does not travel up to parent widgets.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The tracker sees the press first and sets this flag when the press stopped a moving list;
    // such a press starts no touch.
    const bool stopped = m_pressStoppedMotion;
    m_pressStoppedMotion = false;
    if (stopped)
        return;
    m_touchActive = true;
    touchBegan(toContent(event->position()));
}

void ScrollView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_touchActive)
        return;
    m_touchActive = false;
    // The touch ends before tappedAt, and only a release inside the view counts as a tap. A drag
    // has already cleared m_touchActive through cancelTouch, so it never taps.
    touchCancelled();
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPointF point = toContent(event->position());
    QPointer<ScrollView> self(this);
    tappedAt(point);
    if (self)
        emit tapped(point);
}

void ScrollView::wheelEvent(QWheelEvent *event)
{
    // For example, an angleDelta of (0, -120) gives a delta of (0, -40), which raises the offset
    // by 40, scrolling down.
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0 * kWheelStep
                                                 : QPointF(event->pixelDelta());
    // A plain wheel turns a sideways-only scroller sideways.
    if (delta.x() == 0 && !canScroll(Qt::Vertical) && canScroll(Qt::Horizontal))
        delta = {delta.y(), 0};
    const QPointF before = m_offset;
    // While a page turn is animating, wheel events are swallowed, so one notch turns one page
    // rather than several.
    const bool busy = m_paging && m_motion != Motion::None;
    if (m_scrollEnabled && !busy)
        wheelScroll(delta);
    // Let an outer scroller have what this one could not use.
    event->setAccepted(busy || !same(before, m_offset) || m_motion != Motion::None);
}

// Without paging, the offset moves by the delta, clamped. With paging, the view turns one page
// from the nearest page: a negative delta goes to the next page.
void ScrollView::wheelScroll(const QPointF &delta)
{
    const QPointF lo = minContentOffset();
    const QPointF hi = maxContentOffset();
    QPointF target = m_offset;
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const double d = axis(delta, o);
        if (d == 0 || !canScroll(o))
            continue;
        double value = axis(m_offset, o) - d;
        if (m_paging) {
            const double pageSize = o == Qt::Horizontal ? width() : height();
            const double page = std::round(axis(m_offset, o) / pageSize);
            value = (page + (d < 0 ? 1 : -1)) * pageSize;
        }
        value = qBound(axis(lo, o), value, axis(hi, o));
        if (o == Qt::Horizontal)
            target.setX(value);
        else
            target.setY(value);
    }
    if (same(target, m_offset))
        return;
    // Reported like a short drag, so screens that watch dragging see it.
    QPointer<ScrollView> self(this);
    stopMotion();
    m_dragStartOffset = m_offset;
    if (m_delegate)
        m_delegate->willBeginDragging(this);
    if (!self)
        return;
    // Without paging, the new offset is applied at once. With paging, it is reached by the
    // decelerating animation below, which is why didEndDragging reports m_paging.
    if (!m_paging)
        applyOffset(target);
    if (!self)
        return;
    if (m_delegate)
        m_delegate->didEndDragging(this, m_paging);
    if (!self || !m_paging)
        return;
    if (m_delegate)
        m_delegate->willBeginDecelerating(this);
    if (self)
        animateTo(target, kSnapSeconds, Curve::EaseOut, Motion::Decelerating);
}

}  // namespace kit
