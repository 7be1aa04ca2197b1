/*
 * Shows one child page at a time and slides pages sideways, either from setViewControllers or from
 * a horizontal mouse drag seen through an application-wide event filter. A press records a
 * possible swipe. The first sideways move claims it in a shared pointer, so nested page views
 * never both follow it. dragTo asks the data source for the neighbour on the side being revealed
 * and moves both pages. On release, endDrag picks turn or snap-back and settle animates it.
 * Appearance begin/end calls are paired around each slide, and the delegate hears when a swipe
 * settles.
 */
#include "kit/PageViewController.h"

#include "core/RunLoop.h"
#include "kit/View.h"

#include <QApplication>
#include <QMouseEvent>

namespace kit {

namespace {
// A quick flick turns the page even when short.
constexpr double kFlickSpeed = 300;
// A release counts as a flick when it moved at least 20 points at 300 points per second or more,
// in the same direction as the drag.
constexpr double kFlickMinDistance = 20;
// How much an end page follows a swipe that has nowhere to go.
constexpr double kEndResistance = 0.25;

// Nested page views: only one follows a given swipe.
QPointer<PageViewController> g_swiping;
}  // namespace

PageViewController::PageViewController(QObject *parent) : ViewController(parent)
{
    // The filter is installed on the whole application so presses on any widget inside the page
    // views are seen, not only presses on the root view.
    qApp->installEventFilter(this);
}

PageViewController::~PageViewController() = default;

void PageViewController::setDataSource(PageViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    m_dataSourceObject = dynamic_cast<QObject *>(dataSource);
    // Guarding applies only when the object is a QObject. The QPointer then goes null when it is
    // destroyed, and dataSource() returns null from then on.
    m_dataSourceGuarded = !m_dataSourceObject.isNull();
}

void PageViewController::setDelegate(PageViewDelegate *delegate)
{
    m_delegate = delegate;
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    m_delegateGuarded = !m_delegateObject.isNull();
}

PageViewDataSource *PageViewController::dataSource() const
{
    // Plain, non-QObject data sources are returned as they were given.
    return m_dataSourceGuarded && !m_dataSourceObject ? nullptr : m_dataSource;
}

PageViewDelegate *PageViewController::delegate() const
{
    return m_delegateGuarded && !m_delegateObject ? nullptr : m_delegate;
}

QList<ViewController *> PageViewController::viewControllers() const
{
    if (m_current)
        return {m_current.data()};
    return {};
}

QList<ViewController *> PageViewController::childrenForAppearance() const
{
    return viewControllers();
}

void PageViewController::loadView()
{
    setView(new View);
    if (m_current)
        show(m_current);
}

void PageViewController::viewDidLayoutSubviews()
{
    // During a transition or a drag, the animation or dragTo positions the page; snapping it back
    // to 0 here would make it jump.
    if (m_current && !isInTransition() && m_swipe.state() != SwipeTracker::State::Dragging)
        place(m_current, 0);
}

void PageViewController::takePage(ViewController *page)
{
    // The page gains this controller as its parent link before its view is placed.
    adopt(this, page);
    setParentLink(page, this);
}

void PageViewController::place(ViewController *page, double dx)
{
    if (!page)
        return;
    View *v = page->view();
    // The page's view is moved under this controller's root view the first time it is placed.
    if (v->parentWidget() != view())
        v->setParent(view());
    v->setFrame(QRectF(dx, 0, view()->width(), view()->height()));
}

void PageViewController::show(ViewController *page)
{
    place(page, 0);
    page->view()->show();
}

void PageViewController::setViewControllers(const QList<ViewController *> &pages, Direction direction, bool animated,
                                            std::function<void(bool)> completion)
{
    ViewController *page = pages.isEmpty() ? nullptr : pages.first();
    if (!page)
        return;
    // Any slide still running is brought to its end first, so two animations never move the same
    // pages.
    completeTransition();
    ViewController *old = m_current;
    if (page == old) {
        // Completion runs later through the run loop, even when nothing changes, so callers always
        // get it after returning.
        if (completion)
            RunLoop::post([completion] { completion(true); }, this);
        return;
    }
    takePage(page);
    m_current = page;
    // Before the view loads, only m_current changes; loadView shows that page later.
    if (!isViewLoaded()) {
        if (completion)
            RunLoop::post([completion] { completion(true); }, this);
        return;
    }
    const double w = view()->width();
    const double side = direction == Direction::Forward ? 1 : -1;
    // When animated, the new page starts one full width off to the side it comes from: right for
    // forward, left for reverse.
    place(page, animated ? side * w : 0);
    page->view()->show();
    page->view()->raise();
    // Appearance calls go out only while on screen, and the completion lambda ends the same set it
    // began here.
    const bool onScreen = isOnScreen();
    if (onScreen) {
        if (old)
            old->beginAppearanceTransition(false, animated);
        page->beginAppearanceTransition(true, animated);
    }
    // Guarded pointers let the animation skip a page that is destroyed mid-slide.
    QPointer<ViewController> pold(old), ppage(page);
    runTransition(
        animated, kTransitionSeconds,
        [this, pold, ppage, w, side](double p) {
            if (pold)
                place(pold, -side * w * p);
            if (ppage)
                place(ppage, side * w * (1 - p));
        },
        [this, pold, ppage, onScreen, completion] {
            // The old page is hidden only if a later call has not made it current again.
            if (pold && pold != m_current && pold->isViewLoaded())
                pold->view()->hide();
            if (onScreen) {
                if (pold && pold != m_current)
                    pold->endAppearanceTransition();
                if (ppage)
                    ppage->endAppearanceTransition();
            }
            if (completion)
                completion(true);
        });
}

bool PageViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (!SwipeTracker::isMouseEvent(event))
        return ViewController::eventFilter(watched, event);
    QWidget *target = m_swipe.mouseTarget(watched);
    // Only mouse events aimed at this page view's loaded view tree are handled.
    return target && isViewLoaded() && handleMouse(target, event);
}

bool PageViewController::handleMouse(QWidget *target, QEvent *event)
{
    auto *me = static_cast<QMouseEvent *>(event);
    View *root = view();
    if (event->type() == QEvent::MouseButtonPress) {
        // A press is ignored while another page view owns a swipe, or when it lands outside this
        // root view.
        if (me->button() != Qt::LeftButton || g_swiping || !root->isVisible() ||
            (target != root && !root->isAncestorOf(target)))
            return false;
        completeTransition();
        // The press is tracked but not consumed, so the widget under it still sees a normal click
        // unless a sideways move follows.
        m_swipe.press(target, root->mapFromGlobal(me->globalPosition()));
        return false;
    }
    if (m_swipe.state() == SwipeTracker::State::None || (g_swiping && g_swiping != this))
        return false;
    const QPointF pos = root->mapFromGlobal(me->globalPosition());
    const QPointF delta = m_swipe.delta(pos);
    if (event->type() == QEvent::MouseMove) {
        if (!(me->buttons() & Qt::LeftButton))
            return false;
        if (m_swipe.state() == SwipeTracker::State::Pressed) {
            // Mostly vertical moves are left alone, for example to a scroll view inside the page.
            if (!SwipeTracker::isSideways(delta))
                return false;
            // The swipe is ours: the pressed widget lets go without a click.
            m_swipe.beginDrag();
            // Claiming the swipe stops enclosing or nested page views from following the same
            // drag.
            g_swiping = this;
            m_swipe.cancelPress();
            m_swipe.startSpeed(0);
        }
        m_swipe.moveTo(delta.x());
        dragTo(delta.x());
        return true;
    }
    // Release.
    const bool wasDragging = m_swipe.state() == SwipeTracker::State::Dragging;
    // The tracker is reset on every release. A release that never became a drag is passed on
    // untouched.
    m_swipe.reset();
    if (!wasDragging)
        return false;
    if (g_swiping == this)
        g_swiping = nullptr;
    endDrag();
    return true;
}

void PageViewController::dragTo(double dx)
{
    if (!m_current)
        return;
    const double w = view()->width();
    // Dragging left (dx < 0) reveals the page after, on the right, so side is +1; dragging right
    // gives -1; no offset gives 0.
    const int side = dx < 0 ? 1 : (dx > 0 ? -1 : 0);
    const bool onScreen = isOnScreen();
    // The neighbour is fetched only when the drag changes direction. The one it replaces is given
    // a matching disappearance and hidden.
    if (side != m_neighbourSide) {
        if (m_neighbour) {
            if (onScreen) {
                m_neighbour->beginAppearanceTransition(false, true);
                m_neighbour->endAppearanceTransition();
            }
            if (m_neighbour->isViewLoaded())
                m_neighbour->view()->hide();
        }
        m_neighbour = nullptr;
        m_neighbourSide = side;
        PageViewDataSource *ds = dataSource();
        ViewController *next = nullptr;
        if (ds && side != 0)
            next = side > 0 ? ds->pageAfter(this, m_current) : ds->pageBefore(this, m_current);
        // A data source that returns the same page counts as having no neighbour.
        if (next == m_current)
            next = nullptr;
        if (next) {
            takePage(next);
            m_neighbour = next;
            place(next, dx + side * w);
            next->view()->show();
            if (onScreen) {
                m_current->beginAppearanceTransition(false, true);
                next->beginAppearanceTransition(true, true);
            }
        } else if (onScreen) {
            // With no neighbour, the current page is marked as appearing again.
            m_current->beginAppearanceTransition(true, true);
        }
    }
    // Without a neighbour the page only follows a quarter of the drag: dx = -100 moves it to -25.
    m_dx = m_neighbour ? dx : dx * kEndResistance;
    place(m_current, m_dx);
    if (m_neighbour)
        place(m_neighbour, m_dx + m_neighbourSide * w);
}

void PageViewController::endDrag()
{
    const double w = view()->width();
    bool turn = false;
    if (m_neighbour) {
        const double dist = qAbs(m_dx);
        const double velocity = m_swipe.velocity();
        // For example, with width 400 a slow drag of 120 points stays below 200 and snaps back.
        // The same drag released at -500 points per second is a flick and turns.
        const bool flick = dist >= kFlickMinDistance && velocity * m_dx > 0 && qAbs(velocity) >= kFlickSpeed;
        turn = dist >= w * kTurnFraction || flick;
    }
    settle(turn);
}

void PageViewController::settle(bool completed)
{
    const double w = view()->width();
    const int side = m_neighbourSide;
    const double start = m_dx;
    // A turn slides the current page a full width away from the neighbour's side: side +1 and
    // width 400 end at -400.
    const double end = completed ? -side * w : 0;
    QPointer<ViewController> from(m_current), to(m_neighbour);
    const bool onScreen = isOnScreen();
    // An abandoned swipe reverses the appearance calls dragTo began: the neighbour now disappears
    // and the current page appears.
    if (!completed && onScreen && m_current) {
        if (to)
            to->beginAppearanceTransition(false, true);
        m_current->beginAppearanceTransition(true, true);
    }
    // Drag state is cleared before the animation starts, so a new press can begin from a clean
    // state.
    if (completed)
        m_current = to;
    m_neighbour = nullptr;
    m_neighbourSide = 0;
    m_dx = 0;
    // The duration scales with the distance left, at least a fifth of a width. Start -40, end 0,
    // width 400 gives 0.1, raised to 0.2, so 0.06 seconds.
    const double seconds = kTransitionSeconds * (w > 0 ? qBound(0.2, qAbs(end - start) / w, 1.0) : 1.0);
    runTransition(
        true, seconds,
        [this, from, to, start, end, side, w](double p) {
            const double d = start + (end - start) * p;
            if (from)
                place(from, d);
            if (to)
                place(to, d + side * w);
        },
        [this, from, to, completed, onScreen] {
            // The page left off screen is the old one after a turn, or the neighbour after a
            // snap-back.
            ViewController *gone = completed ? from.data() : to.data();
            if (gone && gone != m_current && gone->isViewLoaded())
                gone->view()->hide();
            if (onScreen) {
                if (from)
                    from->endAppearanceTransition();
                if (to)
                    to->endAppearanceTransition();
            }
            // The delegate hears only about swipes that had a neighbour to reveal.
            if (!to)
                return;
            PageViewDelegate *d = delegate();
            QList<ViewController *> previous;
            if (from)
                previous.append(from);
            if (d)
                d->didFinishAnimating(this, true, previous, completed);
        });
}

}  // namespace kit
