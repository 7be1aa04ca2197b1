/*
 * Drives the menu from one progress value, 0 closed to 1 open. apply lays out the menu, the
 * content, a snapshot picture of the content, its shadow and a cover view from that value. moveTo
 * and the mouse filter reach apply through slideTo, which runs a transition that calls apply each
 * frame and ends the appearance calls afterwards. Swapping a child goes through setChild and
 * replaceChild, which pair begin and end appearance calls only when that slot is on screen. The
 * filter is installed on the whole application, so it must reject presses outside the container
 * itself. The menu and the background may come from loaders that run once and are then cleared.
 */
#include "kit/SideMenuContainer.h"

#include <utility>

#include "kit/View.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

namespace kit {

namespace {
// Sideways speed, in points a second, at or above which a release follows the flick's direction
// rather than how far the menu has moved.
constexpr double kFlickSpeed = 300;

// One pass of a running-sum box blur over the alpha of a premultiplied image
// filled with one colour; three passes come close to a Gaussian.
void boxBlurAlpha(std::vector<double> &a, int w, int h, int r)
{
    // A radius below one would average a single pixel, so the data is left as is.
    if (r < 1)
        return;
    // Holds the horizontal pass, so the vertical pass reads values this pass has not already
    // overwritten.
    std::vector<double> tmp(a.size());
    // Each output is the mean of 2r+1 samples; for example, r = 2 averages five.
    const double norm = 1.0 / (2 * r + 1);
    for (int y = 0; y < h; ++y) {
        double sum = 0;
        // Primes the window sum for x = 0. Samples past either edge repeat the edge pixel, so a
        // filled border stays filled.
        for (int x = -r; x <= r; ++x)
            sum += a[y * w + qBound(0, x, w - 1)];
        for (int x = 0; x < w; ++x) {
            tmp[y * w + x] = sum * norm;
            // Slides the window one step by adding the sample entering on the right and dropping
            // the one leaving on the left, both clamped to the row. Each pixel costs the same work
            // whatever r is.
            sum += a[y * w + qMin(w - 1, x + r + 1)] - a[y * w + qMax(0, x - r)];
        }
    }
    // The same running sum runs down each column of the horizontal result and writes back into
    // `a`.
    for (int x = 0; x < w; ++x) {
        double sum = 0;
        for (int y = -r; y <= r; ++y)
            sum += tmp[qBound(0, y, h - 1) * w + x];
        for (int y = 0; y < h; ++y) {
            a[y * w + x] = sum * norm;
            sum += tmp[qMin(h - 1, y + r + 1) * w + x] - tmp[qMax(0, y - r) * w + x];
        }
    }
}

// Returns an image larger than `size` by the rounded radius on every side, holding a blurred
// filled rectangle in `color`. For example, 100 × 50 with radius 6 gives 112 × 62.
QPixmap shadowPixmap(const QSize &size, const QColor &color, double opacity, double radius)
{
    const int r = qMax(0, qRound(radius));
    const int w = size.width() + 2 * r;
    const int h = size.height() + 2 * r;
    // A zero size with no radius yields a null pixmap.
    if (w <= 0 || h <= 0)
        return {};
    std::vector<double> alpha(size_t(w) * h, 0.0);
    // Alpha is solid inside the inset rectangle and zero in the margin that the blur spreads into.
    for (int y = r; y < r + size.height(); ++y)
        std::fill(alpha.begin() + y * w + r, alpha.begin() + y * w + r + size.width(), 1.0);
    // Three box passes of r/3 each spread about as far as the radius; for example, radius 9 uses
    // three passes of 3. qMax keeps the box at least 1, so even radius 0 softens the edge
    // slightly.
    for (int pass = 0; pass < 3; ++pass)
        boxBlurAlpha(alpha, w, h, qMax(1, r / 3));
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // The peak alpha is the opacity, clamped to 0..1, times the colour's own alpha.
    const double base = qBound(0.0, opacity, 1.0) * color.alphaF();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double a = alpha[size_t(y) * w + x] * base;
            // Premultiplied format: each channel is scaled by the same alpha as the pixel.
            line[x] = qRgba(qRound(color.red() * a), qRound(color.green() * a), qRound(color.blue() * a),
                            qRound(255 * a));
        }
    }
    return QPixmap::fromImage(img);
}
}  // namespace

// Children go through the setters so that they are adopted and linked like later swaps.
SideMenuContainer::SideMenuContainer(ViewController *content, ViewController *leftMenu, QObject *parent)
    : ViewController(parent)
{
    setContentViewController(content);
    setLeftMenuViewController(leftMenu);
    // Application-wide, so an edge drag is seen before the child widget under it handles the
    // press.
    qApp->installEventFilter(this);
}

void SideMenuContainer::loadView()
{
    // The root view's own image is the background that shows behind the shrunk content.
    auto *v = new View;
    v->setContentsImage(m_background);
    // Keeps the shadow and the shifted content, which reaches past the right edge, inside the
    // container.
    v->setClipsToBounds(true);
    setView(v);
    // Created in the order shadow, snapshot, cover; apply restacks them on every call anyway.
    m_shadowView = new View(v);
    m_shadowView->setUserInteractionEnabled(false);
    m_shadowView->hide();
    m_snapshot = new View(v);
    m_snapshot->hide();
    // Over the content's frame while the menu is open, so a press there arrives as a press on
    // m_cover and can close the menu.
    m_cover = new View(v);
    m_cover->hide();
    // The menu stays hidden until progress rises above 0.
    if (m_menu) {
        m_menu->view()->setParent(v);
        m_menu->view()->hide();
    }
    if (m_content)
        m_content->view()->setParent(v);
    // Reapplies the current progress, so a view loaded while the menu is open matches it.
    updateShadowImage();
    apply(m_progress);
}

void SideMenuContainer::viewDidLayoutSubviews()
{
    // A new size makes the shadow stale; updateShadowImage redraws only when the size differs from
    // the one it last drew for.
    updateShadowImage();
    apply(m_progress);
}

QList<ViewController *> SideMenuContainer::childrenForAppearance() const
{
    // Only the slot on screen gets appearance calls from above: the menu while open, the content
    // while closed.
    ViewController *shown = m_open ? m_menu : m_content;
    if (shown)
        return {shown};
    return {};
}

StatusBarStyle SideMenuContainer::preferredStatusBarStyle() const
{
    if (m_open && m_lightOverMenu)
        return StatusBarStyle::Light;
    return m_content ? m_content->preferredStatusBarStyle() : StatusBarStyle::Dark;
}

void SideMenuContainer::setBackgroundImage(const QPixmap &image)
{
    m_background = image;
    if (isViewLoaded())
        view()->setContentsImage(image);
}

void SideMenuContainer::setBackgroundImageLoader(std::function<QPixmap()> load)
{
    m_backgroundLoader = std::move(load);
    // Already open: apply runs the loader now instead of waiting for the next opening.
    if (isViewLoaded() && m_progress > 0)
        apply(m_progress);
}

void SideMenuContainer::setContentShadow(const Shadow &shadow)
{
    m_shadow = shadow;
    if (isViewLoaded()) {
        m_shadowView->setContentsImage({});
        updateShadowImage();
        apply(m_progress);
    }
}

void SideMenuContainer::updateShadowImage()
{
    // Drawn when the menu first opens: a closed menu shows no shadow, and the
    // blur is too costly for the first frame.
    if (!m_shadowView || !m_shadow.enabled || m_progress <= 0)
        return;
    const QSize size = view()->size();
    // Draws once per container size. The size drawn for is kept as a dynamic property on the
    // shadow view.
    if (size.isEmpty() || m_shadowView->property("kitShadowSize").toSize() == size)
        return;
    m_shadowView->setProperty("kitShadowSize", size);
    m_shadowView->setContentsImage(shadowPixmap(size, m_shadow.color, m_shadow.opacity, m_shadow.radius));
}

void SideMenuContainer::setContentViewController(ViewController *content)
{
    setChild(Slot::Content, content);
}

void SideMenuContainer::setLeftMenuLoader(std::function<ViewController *()> make)
{
    m_menuLoader = std::move(make);
}

ViewController *SideMenuContainer::loadLeftMenu()
{
    // std::exchange clears the loader before calling it, so the loader runs at most once.
    if (!m_menu && m_menuLoader)
        setLeftMenuViewController(std::exchange(m_menuLoader, {})());
    return m_menu;
}

void SideMenuContainer::setLeftMenuViewController(ViewController *menu)
{
    // A menu set directly, even null, supersedes a pending loader.
    m_menuLoader = {};
    setChild(Slot::Menu, menu);
}

void SideMenuContainer::setChild(Slot which, ViewController *child)
{
    // A reference into the member, so assigning `slot` below changes m_menu or m_content.
    QPointer<ViewController> &slot = which == Slot::Menu ? m_menu : m_content;
    if (child == slot)
        return;
    // A running slide is finished first, so its appearance calls end before the children change.
    completeTransition();
    ViewController *old = slot;
    if (child) {
        adopt(this, child);
        setParentLink(child, this);
    }
    slot = child;
    // The menu is on screen while open, the content while closed.
    const bool shows = isOnScreen() && m_open == (which == Slot::Menu);
    if (isViewLoaded() && child) {
        // The menu goes to the bottom and the content under the shadow, keeping shadow, snapshot
        // and cover above both.
        child->view()->setParent(view());
        if (which == Slot::Menu)
            child->view()->lower();
        else
            child->view()->stackUnder(m_shadowView);
    }
    replaceChild(old, child, shows);
    if (!isViewLoaded())
        return;
    // An open menu shows the content as a picture of it.
    if (which == Slot::Content && m_progress > 0)
        takeSnapshot();
    apply(m_progress);
}

void SideMenuContainer::replaceChild(ViewController *old, ViewController *child, bool shows)
{
    // The old child begins disappearing before the new one begins appearing, and it ends first as
    // well.
    if (shows && old)
        old->beginAppearanceTransition(false, false);
    if (shows && child)
        child->beginAppearanceTransition(true, false);
    if (old) {
        // The view is detached only if it is still parented here; a view already moved elsewhere
        // is left there.
        if (old->isViewLoaded() && old->view()->parentWidget() == view()) {
            old->view()->hide();
            old->view()->setParent(nullptr);
        }
        if (shows)
            old->endAppearanceTransition();
        setParentLink(old, nullptr);
        release(this, old);
    }
    if (shows && child)
        child->endAppearanceTransition();
}

QRectF SideMenuContainer::contentFrameAt(double progress) const
{
    // view() is not const, hence the cast.
    const QSizeF size = const_cast<SideMenuContainer *>(this)->view()->size();
    // Worked example at progress 1 in a 400 × 800 view: scale 0.7 gives 280 × 560 at x 280, y 120.
    // The part past the right edge is clipped.
    const double scale = 1 - (1 - kContentScale) * progress;
    const double w = size.width() * scale;
    const double h = size.height() * scale;
    return QRectF(size.width() * kContentLeft * progress, (size.height() - h) / 2, w, h);
}

void SideMenuContainer::takeSnapshot()
{
    if (m_content && m_snapshot)
        m_snapshot->setContentsImage(m_content->view()->grab());
}

void SideMenuContainer::apply(double progress)
{
    // Drags can overshoot either end, so progress is clamped.
    m_progress = qBound(0.0, progress, 1.0);
    if (!isViewLoaded())
        return;
    const QRectF bounds(QPointF(0, 0), QSizeF(view()->size()));
    const bool closed = m_progress <= 0;
    if (m_menu) {
        View *mv = m_menu->view();
        // The menu and the content always fill the container; only the snapshot moves and shrinks.
        mv->setFrame(bounds);
        mv->setVisible(!closed);
        // The menu fades in with progress.
        mv->setAlpha(m_progress);
    }
    if (m_content) {
        View *cv = m_content->view();
        cv->setFrame(bounds);
        // The live content is hidden as soon as the menu is even slightly open; the snapshot
        // stands in for it.
        cv->setVisible(closed);
    }
    const QRectF frame = contentFrameAt(m_progress);
    m_snapshot->setFrame(frame);
    m_snapshot->setVisible(!closed && m_content);
    m_snapshot->raise();
    // The shadow shrinks with the content. At full open the factor is 0.7, so a 10-point radius
    // pads the frame by 7 and the offset scales the same way.
    const double scale = frame.width() / qMax(1.0, bounds.width());
    const double r = m_shadow.radius * scale;
    m_shadowView->setFrame(frame.adjusted(-r, -r, r, r).translated(m_shadow.offset * scale));
    if (!closed) {
        updateShadowImage();
        // The background loader runs on the first opening only, and exchange clears it.
        if (m_backgroundLoader)
            setBackgroundImage(std::exchange(m_backgroundLoader, {})());
    }
    m_shadowView->setVisible(!closed && m_shadow.enabled && m_content);
    // The shadow sits just under the snapshot, and the cover is raised over everything so it
    // catches presses.
    m_shadowView->stackUnder(m_snapshot);
    m_cover->setFrame(frame);
    m_cover->setVisible(!closed);
    m_cover->raise();
}

void SideMenuContainer::showLeftMenu(bool animated)
{
    moveTo(true, animated);
}

void SideMenuContainer::hideMenu(bool animated)
{
    moveTo(false, animated);
}

void SideMenuContainer::moveTo(bool open, bool animated)
{
    // A running slide is ended first, so its progress and appearance calls are settled before a
    // new target.
    completeTransition();
    // Opening does nothing when no menu is set and none can be built.
    if (open && !loadLeftMenu())
        return;
    const double target = open ? 1 : 0;
    // Already at the target: no transition and no appearance calls.
    if (open == m_open && m_progress == target)
        return;
    view();
    const bool onScreen = isOnScreen();
    ViewController *leaving = open ? m_content : m_menu;
    ViewController *arriving = open ? m_menu : m_content;
    // Appearance calls happen only when the open state actually flips while on screen.
    if (onScreen && open != m_open) {
        if (leaving)
            leaving->beginAppearanceTransition(false, animated);
        if (arriving)
            arriving->beginAppearanceTransition(true, animated);
    }
    // The picture is taken only from fully closed; a partly open menu already shows one.
    if (open && m_progress <= 0)
        takeSnapshot();
    m_open = open;
    slideTo(target, animated, kTransitionSeconds, leaving, arriving, onScreen);
}

bool SideMenuContainer::eventFilter(QObject *watched, QEvent *event)
{
    // Non-mouse events go to the base filter untouched.
    if (!SwipeTracker::isMouseEvent(event))
        return ViewController::eventFilter(watched, event);
    QWidget *target = m_swipe.mouseTarget(watched);
    // Returning true stops the event before it reaches the target widget.
    return target && isViewLoaded() && handleMouse(target, event);
}

bool SideMenuContainer::handleMouse(QWidget *target, QEvent *event)
{
    auto *me = static_cast<QMouseEvent *>(event);
    View *root = view();
    // Global position, because the filtered event may be addressed to any widget in the
    // application.
    const QPointF pos = root->mapFromGlobal(me->globalPosition());
    if (event->type() == QEvent::MouseButtonPress) {
        // The same press also reaches the widgets above the container.
        if (target != root && !root->isAncestorOf(target))
            return false;
        // A new press drops any earlier tracking.
        m_swipe.reset();
        if (me->button() != Qt::LeftButton || !root->isVisible() || presentedViewController())
            return false;
        // Open: only a press on the cover, over the content picture, can become a closing tap or
        // drag.
        if (m_open && target == m_cover) {
            completeTransition();
            m_dragOpens = false;
        } else if (!m_open && m_panEnabled && m_content && pos.x() <= kEdgeWidth && !isInTransition() &&
                   loadLeftMenu()) {
            // Closed: the press must be in the left strip, x ≤ 20 points, and the menu must be
            // buildable.
            m_dragOpens = true;
        } else {
            return false;
        }
        m_swipe.press(target, pos);
        m_startProgress = m_progress;
        // Presses on the cover are swallowed; an edge press still reaches the content, so a plain
        // tap there works.
        return target == m_cover;
    }
    // Moves and releases of a press not being tracked pass through.
    if (m_swipe.state() == SwipeTracker::State::None)
        return false;
    const QPointF delta = m_swipe.delta(pos);
    const bool onScreen = isOnScreen();
    if (event->type() == QEvent::MouseMove) {
        if (!(me->buttons() & Qt::LeftButton))
            return false;
        if (m_swipe.state() == SwipeTracker::State::Pressed) {
            // Below the slop or mostly vertical: a closing press keeps swallowing moves, while an
            // opening one lets the content see them.
            if (!SwipeTracker::isSideways(delta))
                return !m_dragOpens;
            // A leftward drag from the edge cannot open, so tracking stops and the content keeps
            // the gesture.
            if (m_dragOpens && delta.x() < 0) {
                m_swipe.reset();
                return false;
            }
            m_swipe.beginDrag();
            if (m_dragOpens) {
                // The content already got the press; a release far outside lets it go without a
                // click.
                m_swipe.cancelPress();
                // The picture is taken just before apply hides the live content.
                takeSnapshot();
            }
            ViewController *leaving = m_dragOpens ? m_content : m_menu;
            ViewController *arriving = m_dragOpens ? m_menu : m_content;
            if (onScreen) {
                leaving->beginAppearanceTransition(false, true);
                arriving->beginAppearanceTransition(true, true);
            }
            m_swipe.startSpeed(delta.x());
        }
        m_swipe.moveTo(delta.x());
        // A full drag spans the distance the content's left edge travels. For example, 400 wide
        // gives 280 points, so 140 points from closed is progress 0.5.
        const double travel = qMax(1.0, root->width() * kContentLeft);
        apply(m_startProgress + delta.x() / travel);
        return true;
    }
    // Release.
    const SwipeTracker::State state = m_swipe.state();
    m_swipe.reset();
    if (state == SwipeTracker::State::Pressed) {
        if (m_dragOpens)
            return false;
        // A tap on the cover closes the menu; a tap at the edge belonged to the content.
        hideMenu(true);
        return true;
    }
    // Past halfway settles open, unless a flick of at least kFlickSpeed decides by its sign.
    bool open = m_progress > 0.5;
    if (qAbs(m_swipe.velocity()) >= kFlickSpeed)
        open = m_swipe.velocity() > 0;
    const bool wasOpen = !m_dragOpens;
    ViewController *leaving = m_dragOpens ? m_content : m_menu;
    ViewController *arriving = m_dragOpens ? m_menu : m_content;
    // The calls begun at drag start are turned back by beginning the reverse ones, which slideTo
    // then ends.
    if (open == wasOpen && onScreen) {
        // Abandoned: back where it started.
        arriving->beginAppearanceTransition(false, true);
        leaving->beginAppearanceTransition(true, true);
    }
    m_open = open;
    const double end = open ? 1 : 0;
    // Duration scales with the distance left, clamped to 0.2..1 of the full time. For example,
    // closing from 0.6 takes 0.6 × 0.35 = 0.21 s.
    slideTo(end, true, kTransitionSeconds * qBound(0.2, qAbs(end - m_progress), 1.0), leaving, arriving, onScreen);
    return true;
}

void SideMenuContainer::slideTo(double target, bool animated, double seconds, ViewController *leaving,
                                ViewController *arriving, bool onScreen)
{
    const double start = m_progress;
    // Guarded pointers, so a child removed during the slide is skipped when the calls end.
    QPointer<ViewController> pl(leaving), pa(arriving);
    runTransition(
        animated, seconds, [this, start, target](double p) { apply(start + (target - start) * p); },
        [pl, pa, onScreen] {
            if (!onScreen)
                return;
            if (pl)
                pl->endAppearanceTransition();
            if (pa)
                pa->endAppearanceTransition();
        });
}

}  // namespace kit
