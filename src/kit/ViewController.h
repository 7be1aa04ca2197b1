#pragma once

#include <QList>
#include <QObject>
#include "kit/Guarded.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace kit {

class NavigationController;
class NavigationItem;
class SideMenuContainer;
class View;

enum class StatusBarStyle { Dark, Light };

// Manages one screenful of views. The view is made on first use (loadView,
// then viewDidLoad once). Containers (navigation, pages, side menu, window,
// presentation) send the appearance calls in this order for every change:
// the leaving controller's will-, the arriving one's will-, the leaving one's
// did-, the arriving one's did-call.
//
// Ownership: a container or presenter takes a controller that has no QObject
// parent as its child object; such a controller is deleted (deleteLater) once
// it has been popped or dismissed and got its disappear calls. A controller
// that already has an owner is only shown, never deleted.
class ViewController : public QObject {
    Q_OBJECT
public:
    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    View *view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    // Whether an object is this controller's view, without touching it as a
    // View: event filters still see a view while it is being destroyed.
    bool isView(const QObject *object) const { return object && object == m_view.object(); }
    // For loadView overrides: the controller owns the view.
    void setView(View *view);

    QString title() const { return m_title; }
    // Also the navigation item's title.
    void setTitle(const QString &title);
    NavigationItem *navigationItem();

    ViewController *parentViewController() const { return m_parent; }
    QList<ViewController *> childViewControllers() const;
    // Containment only: placing the child's view is the caller's job.
    void addChildViewController(ViewController *child);
    // An owned child goes back to having no owner.
    void removeFromParentViewController();

    // The nearest container of each kind up the parent chain.
    NavigationController *navigationController() const;
    SideMenuContainer *sideMenuContainer() const;

    // Full-screen modal presentation. The controller that really presents is
    // the outermost container of this one; it can present one at a time.
    void present(ViewController *vc, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller (or its container) presents, or else the
    // presented controller this one sits in.
    void dismiss(bool animated, std::function<void()> completion = {});
    ViewController *presentingViewController() const;
    ViewController *presentedViewController() const;
    // True when this controller, or a container it sits in, was presented.
    bool isPresented() const { return presentingViewController() != nullptr; }

    // Takes the focus (and with it the keyboard) from any editor in the view.
    bool endEditing();

    // Between its will-appear and its will-disappear call.
    bool isOnScreen() const { return m_appearance == Appearing || m_appearance == Appeared; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Dark; }

    // Containers wrap a change that shows or hides this controller's view in
    // these; repeated calls in the same direction are ignored, and the calls
    // reach the children that are on screen with the controller.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

protected:
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    // After the view changed size.
    virtual void viewDidLayoutSubviews() {}
    // The children whose views show with this controller's view.
    virtual QList<ViewController *> childrenForAppearance() const;

    // One transition at a time per controller: starting one, or calling
    // completeTransition, first brings a running one to its end at once.
    // Without animation `done` runs before this returns.
    void runTransition(bool animated, double seconds, std::function<void(double)> apply,
                       std::function<void()> done);
    void completeTransition();
    bool isInTransition() const { return bool(m_transitionDone); }

    // Takes an owner-less controller as child object of `owner`.
    static void adopt(QObject *owner, ViewController *vc);
    // Lets go of a controller taken with adopt: it is deleted later.
    static void release(QObject *owner, ViewController *vc);
    // Sets or clears the parent link without the QObject ownership rules.
    static void setParentLink(ViewController *child, ViewController *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController *outermost() const;
    QWidget *presentationStage() const;
    void dismissPresented(bool animated, std::function<void()> completion);

    Guarded<View> m_view;
    QString m_title;
    NavigationItem *m_navigationItem = nullptr;
    QPointer<ViewController> m_parent;
    QList<QPointer<ViewController>> m_children;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
    Appearance m_appearance = Disappeared;
    bool m_animatedAppearance = false;
    bool m_loading = false;

    QPointer<QObject> m_animation;
    std::function<void(double)> m_transitionApply;
    std::function<void()> m_transitionDone;
    int m_transitionSerial = 0;
};

}  // namespace kit
