#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class QWidget;

namespace kit {

// Turns a short press and release without moving on a view (or on what it
// holds that takes no touches) into a tap for each of its targets. It takes
// the touch: the view does not see it. As on the phone platform, adding a target again does not make
// it hear a tap twice: a target keeps one action, the latest.
class TapGestureRecognizer : public QObject {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QObject *parent = nullptr);

    QWidget *view() const { return m_view; }
    // Watches `view` (a null view watches nothing).
    void attach(QWidget *view);

    void addTarget(QObject *target, std::function<void()> action);
    void removeTarget(QObject *target);
    int targetCount() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Target {
        QPointer<QObject> object;
        std::function<void()> action;
    };
    void prune();

    QPointer<QWidget> m_view;
    QList<Target> m_targets;
    QPointF m_pressAt;
    bool m_pressed = false;
};

}  // namespace kit
