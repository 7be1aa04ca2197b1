#pragma once

#include "kit/ViewController.h"

namespace kit {

class NavigationBar;

// A stack of controllers under a navigation bar; the top one shows. Pushed
// owner-less controllers belong to the navigation controller and are
// deleted once popped (after their disappear calls).
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController *root = nullptr, QObject *parent = nullptr);

    void push(ViewController *vc, bool animated);
    // Returns the popped controller (gone after its disappear calls when
    // owned here), or null on the root.
    ViewController *pop(bool animated);
    QList<ViewController *> popToRoot(bool animated);
    QList<ViewController *> popTo(ViewController *vc, bool animated);
    // Replaces the stack; controllers left out are let go.
    void setViewControllers(const QList<ViewController *> &controllers, bool animated = false);

    QList<ViewController *> viewControllers() const;
    ViewController *topViewController() const;

    NavigationBar *navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    StatusBarStyle preferredStatusBarStyle() const override;

    static constexpr double kTransitionSeconds = 0.35;

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childrenForAppearance() const override;

private:
    // Moves from the shown top to the new stack's top, sliding in from the
    // right (`forward`) or back from the left.
    void transition(const QList<ViewController *> &stack, bool animated, bool forward);
    QRectF contentFrame() const;
    void updateBar();

    QList<QPointer<ViewController>> m_stack;
    QPointer<ViewController> m_shown;
    QPointer<NavigationBar> m_bar;
    bool m_barHidden = false;
};

}  // namespace kit
