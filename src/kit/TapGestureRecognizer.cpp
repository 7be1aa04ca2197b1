/*
 * Recognises taps by filtering the left-button press and release events of one watched widget.
 * Each live target's action runs when the release lands within a small distance of the press and
 * inside the widget. Targets are held through QPointer, so a destroyed target is skipped when
 * firing, left out of the count, and dropped on the next add or remove. Both press and release are
 * consumed, so the widget itself never receives them.
 */
#include "kit/TapGestureRecognizer.h"

#include <QMouseEvent>
#include <QWidget>

namespace kit {

namespace {
// Movement up to this many points is still a tap.
constexpr double kSlop = 10;

}  // namespace

TapGestureRecognizer::TapGestureRecognizer(QObject *parent) : QObject(parent) {}

void TapGestureRecognizer::attach(QWidget *view)
{
    // Reattaching stops filtering the old view and clears any half-finished press, so a release on
    // the new view cannot complete it.
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    m_pressed = false;
    if (m_view)
        m_view->installEventFilter(this);
}

void TapGestureRecognizer::addTarget(QObject *target, std::function<void()> action)
{
    if (!target)
        return;
    prune();
    for (Target &t : m_targets) {
        if (t.object == target) {
            t.action = std::move(action);
            return;
        }
    }
    m_targets.append({target, std::move(action)});
}

void TapGestureRecognizer::removeTarget(QObject *target)
{
    m_targets.removeIf([target](const Target &t) { return t.object.isNull() || t.object == target; });
}

int TapGestureRecognizer::targetCount() const
{
    int n = 0;
    for (const Target &t : m_targets)
        n += t.object ? 1 : 0;
    return n;
}

void TapGestureRecognizer::prune()
{
    m_targets.removeIf([](const Target &t) { return t.object.isNull(); });
}

bool TapGestureRecognizer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || watched != m_view)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        m_pressed = true;
        m_pressAt = mouse->globalPosition();
        return true;
    }
    // The distance is Manhattan: a release 6 points right and 5 down (11) is not a tap, although
    // its straight-line distance is under 10.
    const bool tap = m_pressed && (mouse->globalPosition() - m_pressAt).manhattanLength() <= kSlop &&
                     m_view->rect().contains(m_view->mapFromGlobal(mouse->globalPosition()).toPoint());
    m_pressed = false;
    if (tap) {
        // A target may go, or add others, while the tap is handed out.
        const QList<Target> targets = m_targets;
        for (const Target &t : targets) {
            if (t.object && t.action)
                t.action();
        }
    }
    return true;
}

}  // namespace kit
