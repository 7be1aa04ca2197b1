#include "kit/Screen.h"

#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "kit/KeyboardManager.h"
#include "kit/Window.h"

#include <algorithm>

namespace kit {

namespace {
QPointer<Screen> g_main;
}

Screen::Screen(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    resizeToDevice();
    g_main = this;
    // Turning the device turns the screen, and with it every window.
    NotificationCenter::defaultCenter().addObserver(QString::fromLatin1(Device::OrientationDidChange), this,
                                                    [this](const Notification &) { resizeToDevice(); });
}

Screen::~Screen()
{
    // Windows go before the screen's own state does.
    for (const auto &w : m_windows) {
        if (w)
            w->m_screen = nullptr;
    }
}

Screen *Screen::main()
{
    if (!g_main)
        g_main = new Screen;
    return g_main;
}

Screen *Screen::current()
{
    return g_main;
}

QList<Window *> Screen::windows() const
{
    QList<Window *> out;
    for (const auto &w : m_windows) {
        if (w)
            out.append(w);
    }
    // Level first; within a level the latest brought forward is on top.
    std::stable_sort(out.begin(), out.end(),
                     [](Window *a, Window *b) { return int(a->windowLevel()) < int(b->windowLevel()); });
    return out;
}

void Screen::resizeToDevice()
{
    const DeviceProfile &d = Device::current();
    setFixedSize(qRound(d.width), qRound(d.height));
}

void Screen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (Window *w : windows())
        w->setFrame(QRectF(0, 0, width(), height()));
}

bool Screen::focusNextPrevChild(bool next)
{
    // Return on a form's field takes the keyboard away to nothing, and the
    // keys then come here; Tab starts the form again at its first field and
    // Shift+Tab at its last. Focus that some other widget holds stays Qt's.
    if (!focusWidget()) {
        if (QWidget *input = KeyboardManager::firstInput(topVisibleWindow(), next)) {
            input->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

Window *Screen::topVisibleWindow() const
{
    const QList<Window *> stack = windows();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

void Screen::addWindow(Window *w)
{
    m_windows.append(w);
    w->setFrame(QRectF(0, 0, width(), height()));
    restack();
}

void Screen::removeWindow(Window *w)
{
    m_windows.removeAll(w);
    if (m_key == w)
        m_key = nullptr;
}

void Screen::bringToFront(Window *w)
{
    m_windows.removeAll(w);
    m_windows.append(w);
    restack();
}

void Screen::restack()
{
    m_windows.removeAll(nullptr);
    for (Window *w : windows())
        w->raise();
    // Overlays put straight on the screen (alerts, toasts) stay above every window.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !qobject_cast<Window *>(w))
            w->raise();
    }
}

}  // namespace kit
