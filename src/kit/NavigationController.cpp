/*
 * Keeps a stack of weakly held controllers and shows the top one's view below a navigation bar.
 * Push, pop, popTo and stack replacement each build the new stack and pass it to transition.
 * Transition adopts the controllers, swaps m_stack, slides the views, brackets appearance calls
 * and lets go of the controllers that left. m_shown is the controller whose view is on screen,
 * which can differ from the stack's top until the view loads. updateBar refreshes the bar's item
 * and back title after each change.
 */
#include "kit/NavigationController.h"

#include "kit/NavigationBar.h"
#include "kit/NavigationItem.h"
#include "kit/View.h"

namespace kit {

NavigationController::NavigationController(ViewController *root, QObject *parent) : ViewController(parent)
{
    if (root)
        setViewControllers({root});
}

QList<ViewController *> NavigationController::viewControllers() const
{
    QList<ViewController *> out;
    // m_stack holds QPointers, so controllers deleted elsewhere drop out here; the other methods
    // read the stack through this filtered copy.
    for (const auto &vc : m_stack) {
        if (vc)
            out.append(vc);
    }
    return out;
}

ViewController *NavigationController::topViewController() const
{
    const auto all = viewControllers();
    return all.isEmpty() ? nullptr : all.last();
}

NavigationBar *NavigationController::navigationBar()
{
    // view() is called for its loading side effect, since m_bar is only created in loadView.
    view();
    return m_bar;
}

void NavigationController::loadView()
{
    auto *v = new View;
    v->setBackgroundColor(Qt::white);
    setView(v);
    // The bar is a child of the root view and spans its full width at kHeight, 64 points (20
    // status plus 44 bar).
    m_bar = new NavigationBar(v);
    connect(m_bar, &NavigationBar::backRequested, this, [this] { pop(true); });
    m_bar->setFrame(QRectF(0, 0, v->width(), NavigationBar::kHeight));
    m_bar->setVisible(!m_barHidden);
    // Controllers stacked before the view loaded are shown directly with no transition; raising
    // the bar keeps it above the content view.
    if (ViewController *top = topViewController()) {
        m_shown = top;
        View *tv = top->view();
        tv->setParent(v);
        tv->show();
        m_bar->raise();
    }
    updateBar();
}

QRectF NavigationController::contentFrame() const
{
    View *v = const_cast<NavigationController *>(this)->view();
    const double top = m_barHidden ? 0 : NavigationBar::kHeight;
    // The content sits below the bar unless the bar is hidden: a 320x480 view gives (0, 64, 320,
    // 416).
    return QRectF(0, top, v->width(), qMax(0, v->height()) - top);
}

void NavigationController::viewDidLayoutSubviews()
{
    if (!m_bar)
        return;
    m_bar->setFrame(QRectF(0, 0, view()->width(), NavigationBar::kHeight));
    // During a transition the slide owns the shown view's frame, so it is left alone here.
    if (m_shown && m_shown->isViewLoaded() && !isInTransition())
        m_shown->view()->setFrame(contentFrame());
}

QList<ViewController *> NavigationController::childrenForAppearance() const
{
    if (m_shown)
        return {m_shown.data()};
    return {};
}

void NavigationController::updateBar()
{
    if (!m_bar)
        return;
    const auto stack = viewControllers();
    ViewController *top = stack.isEmpty() ? nullptr : stack.last();
    // The back title comes from the controller under the top, and a stack of two or more turns on
    // the back button: for [A, B], B's item shows with A's title.
    const QString backTitle = stack.size() >= 2 ? stack.at(stack.size() - 2)->navigationItem()->title() : QString();
    m_bar->setItem(top ? top->navigationItem() : nullptr, stack.size() >= 2, backTitle);
}

void NavigationController::push(ViewController *vc, bool animated)
{
    // Null, already stacked and self pushes are ignored, so a controller is never on the stack
    // twice.
    if (!vc || m_stack.contains(vc) || vc == this)
        return;
    auto stack = viewControllers();
    stack.append(vc);
    transition(stack, animated, true);
}

ViewController *NavigationController::pop(bool animated)
{
    auto stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController *popped = stack.takeLast();
    transition(stack, animated, false);
    return popped;
}

QList<ViewController *> NavigationController::popToRoot(bool animated)
{
    auto stack = viewControllers();
    if (stack.size() < 2)
        return {};
    return popTo(stack.first(), animated);
}

QList<ViewController *> NavigationController::popTo(ViewController *vc, bool animated)
{
    auto stack = viewControllers();
    const int at = stack.indexOf(vc);
    // An unknown controller or the top itself pops nothing; for [A, B, C, D], popTo(B) gives at 1,
    // returns [C, D] and leaves [A, B].
    if (at < 0 || at == stack.size() - 1)
        return {};
    const QList<ViewController *> popped = stack.mid(at + 1);
    transition(stack.mid(0, at + 1), animated, false);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController *> &controllers, bool animated)
{
    QList<ViewController *> stack;
    for (ViewController *vc : controllers) {
        // Nulls, self and duplicates are dropped, keeping the first occurrence.
        if (vc && vc != this && !stack.contains(vc))
            stack.append(vc);
    }
    // A top already on the stack slides back like a pop; a new top slides in like a push.
    const bool forward = stack.isEmpty() || !viewControllers().contains(stack.last());
    transition(stack, animated, forward);
}

void NavigationController::transition(const QList<ViewController *> &stack, bool animated, bool forward)
{
    completeTransition();
    const QList<ViewController *> old = viewControllers();
    for (ViewController *vc : stack) {
        adopt(this, vc);
        setParentLink(vc, this);
    }
    // m_stack changes before any view work, so viewControllers and updateBar already see the new
    // stack.
    m_stack.clear();
    for (ViewController *vc : stack)
        m_stack.append(vc);
    QList<ViewController *> removed;
    for (ViewController *vc : old) {
        if (!stack.contains(vc))
            removed.append(vc);
    }

    ViewController *from = m_shown;
    ViewController *to = stack.isEmpty() ? nullptr : stack.last();
    auto letGo = [this](const QList<ViewController *> &gone) {
        for (ViewController *vc : gone) {
            // Only views still parented to this view are detached; a view moved elsewhere stays
            // where it is.
            if (vc->isViewLoaded() && vc->view()->parentWidget() == view()) {
                vc->view()->hide();
                vc->view()->setParent(nullptr);
            }
            // The link is cleared only if it still points here, so a controller taken by another
            // container keeps its link.
            if (vc->parentViewController() == this)
                setParentLink(vc, nullptr);
            release(this, vc);
        }
    };

    // Without a loaded view, or with the same top, no views move and no appearance calls are made.
    if (!isViewLoaded() || from == to) {
        // Nothing on show changes: only the stack does.
        if (from != to)
            m_shown = to;
        updateBar();
        letGo(removed);
        return;
    }

    View *host = view();
    const QRectF frame = contentFrame();
    const double w = frame.width();
    QPointer<View> fromView = from && from->isViewLoaded() ? from->view() : nullptr;
    QPointer<View> toView;
    if (to) {
        toView = to->view();
        toView->setParent(host);
        // Animated, the incoming view starts a full width right when going forward, or 30% left
        // when going back: with w 320 that is x 320 or -96.
        toView->setFrame(frame.translated(animated ? (forward ? w : -w * 0.3) : 0, 0));
        toView->show();
        // Forward, the new view covers the old; backward, it sits under the old one, which slides
        // off to the right.
        if (forward)
            toView->raise();
        else if (fromView)
            toView->stackUnder(fromView);
    }
    m_bar->raise();
    // m_shown changes before the slide ends, which is why layout and bar hiding skip the frame
    // while isInTransition.
    m_shown = to;

    // The on-screen flag is captured so the end calls match the begin calls even if it changes
    // mid-slide.
    const bool onScreen = isOnScreen();
    QPointer<ViewController> pfrom(from), pto(to);
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }
    updateBar();

    // Removed controllers are held weakly, since they can be deleted or pushed again before this
    // slide ends.
    QList<QPointer<ViewController>> gone;
    for (ViewController *vc : removed)
        gone.append(vc);
    runTransition(
        animated, kTransitionSeconds,
        [fromView, toView, frame, w, forward](double p) {
            if (toView)
                toView->setFrame(frame.translated(forward ? w * (1 - p) : -w * 0.3 * (1 - p), 0));
            if (fromView)
                fromView->setFrame(frame.translated(forward ? -w * 0.3 * p : w * p, 0));
        },
        [this, pfrom, pto, fromView, frame, onScreen, gone, letGo] {
            // If a later transition showed the old controller again, its view stays; otherwise it
            // is hidden and its frame reset.
            if (fromView && m_shown != pfrom) {
                fromView->hide();
                fromView->setFrame(frame);
            }
            if (onScreen) {
                if (pfrom && m_shown != pfrom)
                    pfrom->endAppearanceTransition();
                if (pto)
                    pto->endAppearanceTransition();
            }
            // A removed controller that is back on the stack by now, or already deleted, is not
            // let go.
            QList<ViewController *> live;
            for (const auto &vc : gone) {
                if (vc && !m_stack.contains(vc))
                    live.append(vc);
            }
            letGo(live);
        });
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated)
    if (m_barHidden == hidden)
        return;
    m_barHidden = hidden;
    // Before the view loads only the flag is stored; loadView applies it.
    if (!m_bar)
        return;
    m_bar->setVisible(!hidden);
    if (m_shown && m_shown->isViewLoaded() && !isInTransition())
        m_shown->view()->setFrame(contentFrame());
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const
{
    // While the bar shows, its style decides: Black gives Light text, otherwise Dark; with the bar
    // hidden the shown controller chooses.
    if (m_bar && !m_barHidden)
        return m_bar->barStyle() == NavigationBar::Style::Black ? StatusBarStyle::Light : StatusBarStyle::Dark;
    return m_shown ? m_shown->preferredStatusBarStyle() : StatusBarStyle::Dark;
}

}  // namespace kit
