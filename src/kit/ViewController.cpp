/*
 * Implements lazy view loading, parent–child containment, modal presentation and appearance calls.
 * Containment links (m_parent, m_children) are kept apart from QObject ownership, which adopt and
 * release manage. Presentation always goes through the outermost controller: present slides the
 * new view up over a stage, the window when there is one, and dismissPresented slides it down,
 * detaches it and releases the controller. Both run through runTransition, which holds one pending
 * transition per controller and finishes it at once when another starts. Appearance calls come in
 * begin/end pairs and pass down to the children on screen.
 */
#include "kit/ViewController.h"

#include "core/RunLoop.h"
#include "kit/Animation.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SideMenuContainer.h"
#include "kit/View.h"
#include "kit/Window.h"

#include <QEvent>

namespace kit {

ViewController::ViewController(QObject *parent) : QObject(parent) {}

ViewController::~ViewController()
{
    // Anything still presented goes with its presenter.
    if (m_presented && m_presented->parent() == this)
        m_presented->m_presenting = nullptr;
    // Deleted by its owner while presented: the presenter shows again.
    if (ViewController *host = m_presenting; host && host->m_presented == this) {
        host->m_presented = nullptr;
        if (host->m_view && host->m_view->isHidden() && Window::of(host->m_view))
            host->m_view->show();
        // The presenter gets appearance calls only if this controller was on screen when deleted.
        if (isOnScreen()) {
            host->beginAppearanceTransition(true, false);
            host->endAppearanceTransition();
        }
    }
    if (m_parent)
        m_parent->m_children.removeAll(this);
    // The view is deleted here whatever widget parent it has at the time.
    delete m_view.data();
}

View *ViewController::view()
{
    // m_loading stops a loadView that calls view() from recursing. A loadView that sets no view
    // gets a plain View, and viewDidLoad runs after the flag is cleared.
    if (!m_view && !m_loading) {
        m_loading = true;
        loadView();
        if (!m_view)
            setView(new View);
        m_loading = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(View *view)
{
    if (view == m_view)
        return;
    // The resize filter moves to the new view; the old view is not deleted here.
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (m_view)
        m_view->installEventFilter(this);
}

void ViewController::loadView()
{
    setView(new View);
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    // isView compares pointers without a cast, so this also holds while the view is being
    // destroyed.
    if (event->type() == QEvent::Resize && isView(watched))
        viewDidLayoutSubviews();
    return QObject::eventFilter(watched, event);
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
    navigationItem()->setTitle(title);
}

NavigationItem *ViewController::navigationItem()
{
    // Made on first use, with the controller as its QObject parent.
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

QList<ViewController *> ViewController::childViewControllers() const
{
    QList<ViewController *> out;
    // Children already destroyed are skipped, since the list holds QPointers.
    for (const auto &c : m_children) {
        if (c)
            out.append(c);
    }
    return out;
}

void ViewController::adopt(QObject *owner, ViewController *vc)
{
    // A controller that already has an owner is never reparented, only linked.
    if (vc && !vc->parent())
        vc->setParent(owner);
}

void ViewController::release(QObject *owner, ViewController *vc)
{
    if (vc && vc->parent() == owner)
        vc->deleteLater();
}

void ViewController::setParentLink(ViewController *child, ViewController *parent)
{
    if (!child || child->m_parent == parent)
        return;
    if (child->m_parent)
        child->m_parent->m_children.removeAll(child);
    child->m_parent = parent;
    if (parent)
        parent->m_children.append(child);
}

void ViewController::addChildViewController(ViewController *child)
{
    // A child that sits in another container leaves it first; that drops the old QObject ownership
    // if the old parent held it, so adopt can make this controller the owner.
    if (!child || child == this || child->m_parent == this)
        return;
    if (child->m_parent)
        child->removeFromParentViewController();
    setParentLink(child, this);
    adopt(this, child);
}

void ViewController::removeFromParentViewController()
{
    ViewController *old = m_parent;
    if (!old)
        return;
    setParentLink(this, nullptr);
    // Ownership is dropped only when the old parent was the owner; any other owner keeps it.
    if (parent() == old)
        setParent(nullptr);
}

NavigationController *ViewController::navigationController() const
{
    for (ViewController *p = m_parent; p; p = p->m_parent) {
        if (auto *nav = qobject_cast<NavigationController *>(p))
            return nav;
    }
    return nullptr;
}

SideMenuContainer *ViewController::sideMenuContainer() const
{
    for (ViewController *p = m_parent; p; p = p->m_parent) {
        if (auto *menu = qobject_cast<SideMenuContainer *>(p))
            return menu;
    }
    return nullptr;
}

ViewController *ViewController::outermost() const
{
    const ViewController *vc = this;
    while (vc->m_parent)
        vc = vc->m_parent;
    return const_cast<ViewController *>(vc);
}

ViewController *ViewController::presentingViewController() const
{
    // A child of a presented container reports that container's presenter.
    for (const ViewController *vc = this; vc; vc = vc->m_parent) {
        if (vc->m_presenting)
            return vc->m_presenting;
    }
    return nullptr;
}

ViewController *ViewController::presentedViewController() const
{
    // Only the outermost controller records a presentation, so the lookup goes there.
    return outermost()->m_presented;
}

QWidget *ViewController::presentationStage() const
{
    // The stage is the window when the view sits in one, so the modal covers the whole window;
    // otherwise it is the host's own view.
    if (Window *w = Window::of(m_view))
        return w;
    return m_view;
}

void ViewController::present(ViewController *vc, bool animated, std::function<void()> completion)
{
    // Null, self, a controller inside a container, or one already presented is ignored.
    if (!vc || vc == this || vc->m_parent || vc->m_presenting)
        return;
    ViewController *host = outermost();
    // A pending transition is finished first, so m_presented reflects its outcome, such as a
    // dismissal in progress.
    host->completeTransition();
    if (host->m_presented || vc == host) {
        qWarning("kit: a controller is already presented here; the new one is not shown");
        return;
    }
    adopt(host, vc);
    vc->m_presenting = host;
    host->m_presented = vc;

    QWidget *stage = host->view() ? host->presentationStage() : nullptr;
    View *v = vc->view();
    const double w = stage->width();
    const double h = stage->height();
    v->setParent(stage);
    // An animated presentation starts just below the stage and slides up: with h 800, p = 0.5 puts
    // it at y 400.
    v->setFrame(QRectF(0, animated ? h : 0, w, h));
    v->show();
    v->raise();

    const bool onScreen = host->isOnScreen();
    if (onScreen) {
        host->beginAppearanceTransition(false, animated);
        vc->beginAppearanceTransition(true, animated);
    }
    QPointer<View> pv(v);
    QPointer<ViewController> pvc(vc);
    // When the stage is the window, the host's view is hidden after the slide, but only if this
    // presentation is still the current one.
    const bool coversHost = stage != host->m_view;
    host->runTransition(
        animated, 0.4, [pv, w, h](double p) { if (pv) pv->setFrame(QRectF(0, h * (1 - p), w, h)); },
        [host, pvc, onScreen, coversHost, completion] {
            if (coversHost && host->m_view && pvc && host->m_presented == pvc)
                host->m_view->hide();
            if (onScreen) {
                host->endAppearanceTransition();
                if (pvc)
                    pvc->endAppearanceTransition();
            }
            if (completion)
                completion();
        });
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    ViewController *root = outermost();
    // The root handles it if it presents something; otherwise its presenter dismisses it. With
    // neither, the completion is still run, posted to the run loop.
    ViewController *host = root->m_presented ? root : root->m_presenting.data();
    if (!host) {
        if (completion)
            RunLoop::post(completion);
        return;
    }
    host->dismissPresented(animated, std::move(completion));
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion)
{
    completeTransition();
    ViewController *target = m_presented;
    if (!target) {
        if (completion)
            RunLoop::post(completion);
        return;
    }
    // What the target presents goes first, at once.
    if (target->m_presented)
        target->dismissPresented(false, {});

    QPointer<View> pv(target->m_view);
    // present may have hidden the presenter's view; it is shown again unless the presented view
    // sits inside it.
    if (m_view && m_view->isHidden() && pv && pv->parentWidget() != m_view)
        m_view->show();
    if (pv)
        pv->raise();
    // The slide uses the size of the presented view's current parent, or 0 if it has none.
    const double w = pv && pv->parentWidget() ? pv->parentWidget()->width() : 0;
    const double h = pv && pv->parentWidget() ? pv->parentWidget()->height() : 0;
    const bool onScreen = target->isOnScreen();
    if (onScreen) {
        target->beginAppearanceTransition(false, animated);
        beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> ptarget(target);
    runTransition(
        animated, 0.4, [pv, w, h](double p) { if (pv) pv->setFrame(QRectF(0, h * p, w, h)); },
        [this, ptarget, pv, onScreen, completion] {
            // The view is detached here, not deleted; its controller deletes it. Back links are
            // cleared only while they still point at the target.
            if (pv) {
                pv->hide();
                pv->setParent(nullptr);
            }
            if (ptarget) {
                ptarget->m_presenting = nullptr;
                if (m_presented == ptarget)
                    m_presented = nullptr;
            }
            if (onScreen) {
                if (ptarget)
                    ptarget->endAppearanceTransition();
                endAppearanceTransition();
            }
            // The target is deleted later only if this controller owns it, and only after its
            // disappear calls.
            release(this, ptarget);
            if (completion)
                completion();
        });
}

bool ViewController::endEditing()
{
    if (!m_view)
        return false;
    QWidget *focus = m_view->window()->focusWidget();
    if (focus && (focus == m_view || m_view->isAncestorOf(focus))) {
        focus->clearFocus();
        return true;
    }
    return false;
}

QList<ViewController *> ViewController::childrenForAppearance() const
{
    QList<ViewController *> out;
    if (!m_view)
        return out;
    for (ViewController *c : childViewControllers()) {
        View *cv = c->m_view;
        if (cv && m_view->isAncestorOf(cv) && cv->isVisibleTo(m_view))
            out.append(c);
    }
    return out;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    // A call in the direction the controller is already going is ignored, including disappearing
    // while already off screen.
    if (appearing == isOnScreen())
        return;
    m_appearance = appearing ? Appearing : Disappearing;
    m_animatedAppearance = animated;
    // The arriving controller shows a loaded view.
    if (appearing)
        view();
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    // Only children whose views are inside this view and visible receive the call.
    for (ViewController *c : childrenForAppearance())
        c->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearing) {
        m_appearance = Appeared;
        viewDidAppear(m_animatedAppearance);
    } else if (m_appearance == Disappearing) {
        m_appearance = Disappeared;
        viewDidDisappear(m_animatedAppearance);
    } else {
        return;
    }
    // The end call reaches every child that is part-way through a transition, not only those still
    // visible.
    for (ViewController *c : childViewControllers()) {
        if (c->m_appearance == Appearing || c->m_appearance == Disappearing)
            c->endAppearanceTransition();
    }
}

void ViewController::runTransition(bool animated, double seconds, std::function<void(double)> apply,
                                   std::function<void()> done)
{
    completeTransition();
    if (!animated) {
        if (apply)
            apply(1.0);
        if (done)
            done();
        return;
    }
    // Each animated transition gets a new serial. Callbacks from a superseded animation see a
    // different serial and do nothing; for example, after completeTransition raises the serial
    // from 3 to 4, animation 3's finish is ignored.
    const int serial = ++m_transitionSerial;
    m_transitionApply = std::move(apply);
    m_transitionDone = std::move(done);
    auto step = [this, serial](double p) {
        if (serial == m_transitionSerial && m_transitionApply)
            m_transitionApply(p);
    };
    auto finished = [this, serial](bool) {
        if (serial != m_transitionSerial)
            return;
        m_transitionApply = nullptr;
        // done is moved out first, so it runs with no transition pending and may start another.
        auto done = std::move(m_transitionDone);
        m_transitionDone = nullptr;
        if (done)
            done();
    };
    m_animation = Animation::run(seconds, step, finished, Curve::EaseInOut, this);
}

void ViewController::completeTransition()
{
    // With nothing pending this does nothing; otherwise the end state is applied at once with p =
    // 1, and done runs before this returns.
    if (!m_transitionDone)
        return;
    ++m_transitionSerial;
    auto apply = std::move(m_transitionApply);
    auto done = std::move(m_transitionDone);
    m_transitionApply = nullptr;
    m_transitionDone = nullptr;
    if (auto *anim = qobject_cast<Animation *>(m_animation.data()))
        anim->stop();
    if (apply)
        apply(1.0);
    if (done)
        done();
}

}  // namespace kit
