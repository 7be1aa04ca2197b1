/*
 * Window is a View child of a Screen. It registers with that screen and turns each change in its
 * own visibility into a posted notification and appearance calls to its topmost controller.
 * m_shown holds the last visibility reported, so appearance calls go out only while the window
 * shows and only on real changes. The Screen keeps the stacking order and the key window; the
 * window asks it to restack or to bring it to the front.
 */
#include "kit/Window.h"

#include "core/NotificationCenter.h"
#include "kit/Screen.h"
#include "kit/ViewController.h"

namespace kit {

// The parent decides m_screen: a null screen falls back to Screen::main(), and qobject_cast reads
// the parent back.
Window::Window(Screen *screen) : View(screen ? screen : Screen::main()), m_screen(qobject_cast<Screen *>(parentWidget()))
{
    hide();
    m_screen->addWindow(this);
}

Window::~Window()
{
    // Controllers that outlive the window know they are off screen.
    if (m_shown) {
        m_shown = false;
        if (ViewController *top = topController()) {
            top->beginAppearanceTransition(false, false);
            top->endAppearanceTransition();
        }
    }
    if (m_screen)
        m_screen->removeWindow(this);
}

Screen *Window::screen() const
{
    return m_screen;
}

ViewController *Window::rootViewController() const
{
    return m_root;
}

Window *Window::of(const QWidget *w)
{
    for (QWidget *p = const_cast<QWidget *>(w); p; p = p->parentWidget()) {
        if (auto *win = qobject_cast<Window *>(p))
            return win;
    }
    return nullptr;
}

ViewController *Window::topController() const
{
    ViewController *vc = m_root;
    // Follows the presented chain to its last controller.
    while (vc && vc->presentedViewController())
        vc = vc->presentedViewController();
    return vc;
}

void Window::setRootViewController(ViewController *vc)
{
    if (vc == m_root)
        return;
    ViewController *old = m_root;
    ViewController *oldTop = topController();
    if (vc && !vc->parent())
        vc->setParent(this);
    m_root = vc;
    if (vc) {
        View *v = vc->view();
        v->setParent(this);
        v->setFrame(bounds());
        v->show();
        v->lower();
    }
    // Begin calls for both controllers go out before the old view is detached, and end calls after
    // it, so each controller gets a whole disappear or appear pair.
    if (m_shown && oldTop)
        oldTop->beginAppearanceTransition(false, false);
    if (m_shown && vc)
        vc->beginAppearanceTransition(true, false);
    if (old && old->isViewLoaded()) {
        old->view()->hide();
        old->view()->setParent(nullptr);
    }
    if (m_shown && oldTop)
        oldTop->endAppearanceTransition();
    if (m_shown && vc)
        vc->endAppearanceTransition();
    // Only a controller this window owns is deleted, and only later, after its calls.
    if (old && old->parent() == this)
        old->deleteLater();
}

void Window::setVisible(bool visible)
{
    View::setVisible(visible);
    const bool shown = !isHidden();
    // Repeated show or hide calls post nothing further.
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Said before the controllers hear of it, so a screen that starts
    // watching as it appears does not take its own window's showing.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(shown ? DidBecomeVisible : DidBecomeHidden), this);
    if (ViewController *top = topController()) {
        top->beginAppearanceTransition(shown, false);
        top->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible()
{
    makeKey();
    if (m_screen) {
        // The window is brought to the front and its screen is shown before the window itself
        // shows.
        m_screen->bringToFront(this);
        m_screen->show();
    }
    show();
}

void Window::makeKey()
{
    if (m_screen)
        m_screen->setKeyWindow(this);
}

bool Window::isKeyWindow() const
{
    return m_screen && m_screen->keyWindow() == this;
}

Window *Window::keyWindow()
{
    Screen *screen = Screen::current();
    return screen ? screen->keyWindow() : nullptr;
}

void Window::setWindowLevel(WindowLevel level)
{
    if (level == m_level)
        return;
    m_level = level;
    if (m_screen)
        m_screen->restack();
}

void Window::layoutSubviews()
{
    if (m_root && m_root->isViewLoaded())
        m_root->view()->setFrame(bounds());
}

}  // namespace kit
