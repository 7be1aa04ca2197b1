/*
 * Simulates an on-screen keyboard by following the application's focus. When a text input gains
 * focus, will-show and did-show notifications are posted with the keyboard's end frame and
 * duration. If the manager is enabled and the on-screen keyboard is on, the window's content is
 * also lifted so the field clears the keyboard. When focus moves to anything else, will-hide and
 * did-hide are posted and the lift is undone. The lift records each direct child of the window
 * with its original frame and moves them together. A generation counter drops late
 * did-notifications, and an event filter lets Tab and Backtab step between the visible inputs of
 * one window.
 */
#include "kit/KeyboardManager.h"

#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "kit/Animation.h"
#include "kit/View.h"
#include "kit/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace kit {

KeyboardManager &KeyboardManager::instance()
{
    // Created on first use and parented to the application object.
    static KeyboardManager *manager = new KeyboardManager;
    return *manager;
}

KeyboardManager::KeyboardManager() : QObject(QCoreApplication::instance())
{
    connect(qApp, &QApplication::focusChanged, this, &KeyboardManager::onFocusChanged);
}

double KeyboardManager::keyboardHeight()
{
    const DeviceProfile &d = Device::current();
    // The height is chosen by the device's width. For example, a width of 390 gives 216, 414 gives
    // 226, a pad or 768 gives 264, and 1024 or more gives 352.
    if (d.width >= 1024)
        return 352;
    if (d.isPad() || d.width >= 768)
        return 264;
    if (d.width >= 414)
        return 226;
    return 216;
}

bool KeyboardManager::isTextInput(const QWidget *w)
{
    if (!w)
        return false;
    // A widget of any class can count as a text input by setting the EditableProperty property.
    if (w->property(EditableProperty).toBool())
        return true;
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    return false;
}

void KeyboardManager::watchTabKeys(QWidget *input)
{
    if (input)
        input->installEventFilter(&instance());
}

bool KeyboardManager::takesTab(const QWidget *w, const QWidget *scope)
{
    // A candidate must be an enabled, visible, clickable text input inside `scope`, and at least
    // partly within the scope's rectangle.
    if (!isTextInput(w) || !scope->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() ||
        !(w->focusPolicy() & Qt::ClickFocus))
        return false;
    // Laid out but scrolled or slid off the window: not what the user sees.
    return QRect(w->mapTo(scope, QPoint(0, 0)), w->size()).intersects(scope->rect());
}

QWidget *KeyboardManager::nextInput(QWidget *from, bool forward)
{
    if (!from)
        return nullptr;
    // The kit's windows share one top-level widget; one under another is
    // hidden from the user, its inputs too.
    QWidget *scope = Window::of(from);
    if (!scope)
        scope = from->window();
    // Walks the focus chain in the chosen direction and stops on returning to `from`, so it makes
    // at most one lap. It answers null when no other input qualifies.
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(w, scope))
            return w;
    }
    return nullptr;
}

QWidget *KeyboardManager::firstInput(QWidget *scope, bool forward)
{
    if (!scope)
        return nullptr;
    QWidget *found = nullptr;
    // Going forward, the first match wins. Going backward, the loop keeps the last match, which
    // comes first when reading the chain in reverse.
    for (QWidget *w = scope->nextInFocusChain(); w && w != scope; w = w->nextInFocusChain()) {
        if (takesTab(w, scope)) {
            found = w;
            if (forward)
                break;
        }
    }
    return found;
}

bool KeyboardManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab && mods == Qt::NoModifier;
    // Shift+Tab can arrive either as Backtab or as Tab with Shift, so both count.
    const bool backTab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && mods == Qt::ShiftModifier);
    auto *input = qobject_cast<QWidget *>(watched);
    if (!input || !(tab || backTab))
        return QObject::eventFilter(watched, event);
    // Taken either way: a lone field keeps the keyboard, and a tab character
    // is never typed into a form.
    if (QWidget *next = nextInput(input, tab))
        next->setFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardManager::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Disabling drops the lift at once. Re-enabling while a field is being edited lifts for it
    // without animation.
    if (!enabled)
        setLift(0, false);
    else if (m_onScreen && m_shown && m_field)
        liftFor(m_field, false);
}

void KeyboardManager::setOnScreenKeyboard(bool onScreen)
{
    if (m_onScreen == onScreen)
        return;
    m_onScreen = onScreen;
    if (!onScreen)
        setLift(0, false);
    else if (m_enabled && m_shown && m_field)
        liftFor(m_field, false);
}

void KeyboardManager::onFocusChanged(QWidget *, QWidget *now)
{
    // Focus moving from one input straight to another calls show() again, with no hide() in
    // between.
    if (isTextInput(now))
        show(now);
    else if (m_shown)
        hide();
}

namespace {
QVariantMap keyboardInfo(bool showing)
{
    const double w = Device::screenWidth();
    const double h = KeyboardManager::instance().coveredHeight();
    // When showing, the frame's top is the keyboard's height above the screen's bottom. When
    // hiding, the same-height frame starts at the bottom edge.
    const double top = Device::screenHeight() - (showing ? h : 0);
    return {{QString::fromLatin1(KeyboardManager::FrameEndKey), QRectF(0, top, w, h)},
            {QString::fromLatin1(KeyboardManager::DurationKey), KeyboardManager::kDuration}};
}
}  // namespace

void KeyboardManager::show(QWidget *field)
{
    m_field = field;
    m_shown = true;
    // Each show or hide raises the generation, so a did-notification still pending from an earlier
    // call is dropped.
    const quint64 generation = ++m_generation;
    const QVariantMap info = keyboardInfo(true);
    NotificationCenter::defaultCenter().post(QString::fromLatin1(WillShow), nullptr, info);
    if (m_enabled && m_onScreen && m_field)
        liftFor(m_field, true);
    finishLater(generation, QString::fromLatin1(DidShow), info);
}

void KeyboardManager::hide()
{
    m_field = nullptr;
    m_shown = false;
    const quint64 generation = ++m_generation;
    const QVariantMap info = keyboardInfo(false);
    NotificationCenter::defaultCenter().post(QString::fromLatin1(WillHide), nullptr, info);
    setLift(0, true);
    finishLater(generation, QString::fromLatin1(DidHide), info);
}

void KeyboardManager::finishLater(quint64 generation, const QString &name, const QVariantMap &info)
{
    // The did-notification follows when the keyboard would have finished
    // moving, unless a newer show or hide has taken over meanwhile.
    Animation::run(kDuration, {}, [this, generation, name, info](bool) {
        if (generation == m_generation)
            NotificationCenter::defaultCenter().post(name, nullptr, info);
    }, Curve::Linear, this);
}

void KeyboardManager::liftFor(QWidget *field, bool animated)
{
    QWidget *window = field->window();
    // A field that is its own window has no window content to lift.
    if (!window || window == field)
        return;
    // Switching windows first returns the old window's content to where it was.
    if (window != m_window)
        setLift(0, false);
    m_window = window;
    // Where the field would be without our lift.
    const double lift = m_lifted.isEmpty() ? 0 : m_lift;
    const double top = field->mapTo(window, QPoint(0, 0)).y() + lift;
    const double bottom = top + field->height();
    const double keyboardTop = window->height() - keyboardHeight();
    // For example, with a 800-tall window and a 216-tall keyboard, the keyboard's top is 584. A
    // 30-tall field at 600 then needs 46 + kFieldMargin, capped at 600.
    const double overlap = bottom + kFieldMargin - keyboardTop;
    // Never push the field's own top off the screen.
    setLift(qBound(0.0, overlap, qMax(0.0, top)), animated);
}

void KeyboardManager::setLift(double target, bool animated)
{
    if (m_animation)
        m_animation->stop();
    // Already at the target, nothing happens. The one exception is returning to 0 while records
    // remain, which goes on so the records are dropped.
    if (target == m_lift && (target > 0 || m_lifted.isEmpty()))
        return;
    if (m_lifted.isEmpty()) {
        // With nothing recorded, a lift to zero or a missing window leaves nothing to do.
        if (target <= 0 || !m_window)
            return;
        // Only the window's direct non-window children are recorded; each starts with its original
        // and applied frames equal.
        for (QObject *child : m_window->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isWindow()) {
                const QRectF frame = frameOf(w);
                m_lifted.append({w, frame, frame});
            }
        }
        m_lift = 0;
    }
    const double from = m_lift;
    auto step = [this, from, target](double t) { applyLift(from + (target - from) * t); };
    // Records are cleared only when a lift back to zero runs to the end; a stopped animation keeps
    // them for the next lift.
    auto done = [this, target](bool finished) {
        if (finished && target <= 0)
            dropLift();
    };
    if (!animated) {
        step(1);
        done(true);
        return;
    }
    m_animation = Animation::run(kDuration, step, done, Curve::EaseOut, this);
}

void KeyboardManager::applyLift(double lift)
{
    m_lift = lift;
    for (Lifted &l : m_lifted) {
        // Content that someone else has moved meanwhile is theirs again.
        if (!l.widget || frameOf(l.widget) != l.applied) {
            l.widget = nullptr;
            continue;
        }
        // Each step offsets from the original frame, so the steps never accumulate.
        l.applied = l.original.translated(0, -lift);
        setFrameOf(l.widget, l.applied);
    }
}

void KeyboardManager::dropLift()
{
    m_lifted.clear();
    m_lift = 0;
}

}  // namespace kit
