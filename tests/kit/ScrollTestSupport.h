#pragma once

// Shared by the scroll, table, collection and refresh tests.

#include "core/Clock.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace scrolltest {

// A finger on the screen: the press goes to the widget under `from` (in
// `window` coordinates) and the whole gesture stays with it, at fixed
// screen points even when that widget moves with the content it drags.
// Unlike a drag sent to a widget's own coordinates, this does not feed the
// scrolling back into the finger.
class Finger {
public:
    Finger(QWidget *window, const QPointF &from) : m_window(window)
    {
        const QPoint inWindow = from.toPoint();
        m_target = window->childAt(inWindow);
        if (!m_target)
            m_target = window;
        m_global = window->mapToGlobal(from);
        QTest::mousePress(m_target, Qt::LeftButton, Qt::NoModifier, m_target->mapFromGlobal(m_global).toPoint());
    }
    void moveTo(const QPointF &to, double seconds = 0.03)
    {
        if (kit::Clock::isVirtual())
            kit::Clock::advance(qint64(seconds * 1000));
        m_global = m_window->mapToGlobal(to);
        const QPointF local = m_target->mapFromGlobal(m_global);
        QMouseEvent move(QEvent::MouseMove, local, m_global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_target, &move);
    }
    void lift()
    {
        QTest::mouseRelease(m_target, Qt::LeftButton, Qt::NoModifier, m_target->mapFromGlobal(m_global).toPoint());
        kit::testing::flush();
    }
    QWidget *target() const { return m_target; }

private:
    QWidget *m_window;
    QWidget *m_target;
    QPointF m_global;
};

inline void swipe(QWidget *window, const QPointF &from, const QPointF &to, int steps = 8, double seconds = 0.25)
{
    Finger f(window, from);
    for (int i = 1; i <= steps; ++i)
        f.moveTo(from + (to - from) * (double(i) / steps), seconds / steps);
    f.lift();
}

}  // namespace scrolltest
