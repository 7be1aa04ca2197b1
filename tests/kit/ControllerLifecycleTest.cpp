/*
 * Tests the order of view-controller lifecycle calls during navigation, presentation and window
 * changes. Recorder controllers append entries such as "A.didLoad" or "B.deleted" to a shared log.
 * The table-driven test gives each case a fresh Scene, runs its setup, flushes and clears the log,
 * so only the action's calls are compared. The remaining tests cover lazy single view loading,
 * pop-to-root, controllers kept alive by an outside QObject owner, a navigation controller
 * outliving its window, parent chains, animated transitions on the test clock, and endEditing.
 */
#include "ControllerTestSupport.h"

#include "kit/Animation.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"

#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>

using namespace kit;
using kit::test::Recorder;
using kit::test::Stage;
using kit::testing::advance;
using kit::testing::flush;

namespace {

// Three recording controllers, A at the root of a navigation controller
// that is the root of a visible window.
struct Scene {
    QStringList log;
    Stage stage;
    NavigationController *nav = new NavigationController;
    // QPointer turns null once the controller is deleted, so a case can tell a deleted controller
    // from one still alive.
    QPointer<Recorder> a = new Recorder(QStringLiteral("A"), &log);
    QPointer<Recorder> b = new Recorder(QStringLiteral("B"), &log);
    QPointer<Recorder> c = new Recorder(QStringLiteral("C"), &log);

    // Makes A the only controller on the stack and puts the navigation controller on screen; most
    // cases use this as setup.
    void start()
    {
        nav->setViewControllers({a});
        stage.show(nav);
    }
};

struct Case {
    const char *name;
    // Runs before the log is cleared, so its calls never show up in expected.
    std::function<void(Scene &)> before;  // not logged
    std::function<void(Scene &)> action;
    QStringList expected;
};

}  // namespace

TEST(ControllerLifecycle, CallsComeInThePlatformOrder)
{
    const QList<Case> cases = {
        {"window shows its root", [](Scene &) {},
         [](Scene &s) {
             s.nav->setViewControllers({s.a});
             s.stage.show(s.nav);
         },
         {"A.didLoad", "A.willAppear", "A.didAppear"}},
        {"push", [](Scene &s) { s.start(); }, [](Scene &s) { s.nav->push(s.b, true); },
         {"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}},
        {"push without animation", [](Scene &s) { s.start(); }, [](Scene &s) { s.nav->push(s.b, false); },
         {"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}},
        {"pop deletes the popped controller after its calls",
         [](Scene &s) {
             s.start();
             s.nav->push(s.b, true);
         },
         [](Scene &s) { s.nav->pop(true); },
         {"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear", "B.deleted"}},
        {"pop to root skips the middle controller's appearance",
         [](Scene &s) {
             s.start();
             s.nav->push(s.b, false);
             s.nav->push(s.c, false);
         },
         [](Scene &s) { s.nav->popToRoot(true); },
         {"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear", "B.deleted", "C.deleted"}},
        {"present", [](Scene &s) { s.start(); }, [](Scene &s) { s.a->present(s.c, true); },
         {"C.didLoad", "A.willDisappear", "C.willAppear", "A.didDisappear", "C.didAppear"}},
        {"dismiss",
         [](Scene &s) {
             s.start();
             s.a->present(s.c, true);
         },
         [](Scene &s) { s.c->dismiss(true); },
         {"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear", "C.deleted"}},
        {"present a navigation controller over a pushed screen",
         [](Scene &s) {
             s.start();
             s.nav->push(s.b, false);
         },
         [](Scene &s) { s.b->present(new NavigationController(s.c), true); },
         {"C.didLoad", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear"}},
        {"window root replaced",
         [](Scene &s) { s.start(); },
         [](Scene &s) { s.stage.window->setRootViewController(s.b); },
         {"B.didLoad", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear", "A.deleted"}},
        {"window hidden and shown",
         [](Scene &s) { s.start(); },
         [](Scene &s) {
             s.stage.window->hide();
             s.stage.window->show();
         },
         {"A.willDisappear", "A.didDisappear", "A.willAppear", "A.didAppear"}},
        {"a screen pushed while the window is hidden appears when it shows",
         [](Scene &s) {
             s.start();
             s.stage.window->hide();
         },
         [](Scene &s) {
             // A was already off screen with the window, so it logs nothing here; B's appearance
             // calls come only once the window shows.
             s.nav->push(s.b, true);
             flush();
             s.stage.window->show();
         },
         {"B.didLoad", "B.willAppear", "B.didAppear"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.before(s);
        // Flushing after setup lets pending transitions and deletions finish, so they cannot leak
        // into the action's log.
        flush();
        s.log.clear();
        c.action(s);
        flush();
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(ControllerLifecycle, ViewLoadsLazilyAndOnce)
{
    QStringList log;
    auto *nav = new NavigationController;
    auto *a = new Recorder(QStringLiteral("A"), &log);
    auto *b = new Recorder(QStringLiteral("B"), &log);
    nav->setViewControllers({a, b});
    EXPECT_FALSE(a->isViewLoaded());
    EXPECT_FALSE(b->isViewLoaded());

    Stage stage;
    stage.show(nav);
    // Only the top of the stack is needed on screen.
    EXPECT_TRUE(b->isViewLoaded());
    // A is loaded only when the pop below brings it on screen.
    EXPECT_FALSE(a->isViewLoaded());
    nav->pop(true);
    flush();
    nav->push(new Recorder(QStringLiteral("C"), &log), true);
    flush();
    nav->pop(false);
    flush();
    a->view();
    a->view();
    // Returning to A after C is popped and calling view() twice more does not load it again.
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(log.count(QStringLiteral("A.didLoad")), 1);
}

TEST(ControllerLifecycle, PopToRootKeepsOnlyTheRoot)
{
    QStringList log;
    Stage stage;
    auto *nav = new NavigationController(new Recorder(QStringLiteral("root"), &log));
    stage.show(nav);
    // QPointers show whether each pushed controller is deleted once popToRoot's transition
    // finishes.
    QList<QPointer<ViewController>> pushed;
    for (int i = 0; i < 3; ++i) {
        auto *vc = new Recorder(QStringLiteral("p%1").arg(i), &log);
        pushed.append(vc);
        nav->push(vc, true);
    }
    flush();
    ASSERT_EQ(nav->viewControllers().size(), 4);
    EXPECT_EQ(nav->topViewController(), pushed.last());

    // The popped controllers are returned at once; after the flush below, all three pointers are
    // null.
    const auto popped = nav->popToRoot(true);
    EXPECT_EQ(popped.size(), 3);
    flush();
    ASSERT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(static_cast<Recorder *>(nav->topViewController())->name(), QStringLiteral("root"));
    for (const auto &p : pushed)
        EXPECT_TRUE(p.isNull());
    // Popping the root does nothing.
    EXPECT_EQ(nav->pop(true), nullptr);
    EXPECT_TRUE(nav->popToRoot(true).isEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // The root's name text is found in the window, so its view is back on screen.
    EXPECT_TRUE(kit::testing::findByText(stage.window, QStringLiteral("root")));
}

TEST(ControllerLifecycle, ControllersWithAnOwnerAreNotDeleted)
{
    QStringList log;
    Stage stage;
    QObject keeper;
    auto *nav = new NavigationController(new Recorder(QStringLiteral("A"), &log));
    stage.show(nav);
    // The third argument makes keeper the owner, so popping or dismissing K must not delete it.
    QPointer<Recorder> kept = new Recorder(QStringLiteral("K"), &log, &keeper);

    nav->push(kept, true);
    flush();
    nav->pop(true);
    flush();
    ASSERT_FALSE(kept.isNull());
    // After the pop, K has no parent controller, so it can be presented.
    EXPECT_EQ(kept->parentViewController(), nullptr);

    // The same controller can be shown again, here presented twice.
    for (int round = 0; round < 2; ++round) {
        nav->topViewController()->present(kept, true);
        flush();
        EXPECT_TRUE(kept->isPresented());
        kept->dismiss(true);
        flush();
        ASSERT_FALSE(kept.isNull());
        EXPECT_FALSE(kept->isPresented());
    }
    // K's view is loaded once across the push and both presentations.
    EXPECT_EQ(kept->loads, 1);
}

TEST(ControllerLifecycle, PresenterReturnsWhenItsModalIsDeletedByItsOwner)
{
    QStringList log;
    Stage stage;
    auto *home = new Recorder(QStringLiteral("home"), &log);
    stage.show(home);
    auto *owner = new QObject;
    // The modal belongs to owner; deleting owner removes it without any dismiss call.
    home->present(new Recorder(QStringLiteral("modal"), &log, owner), true);
    flush();
    ASSERT_FALSE(home->view()->isVisible());
    log.clear();
    delete owner;
    flush();
    EXPECT_TRUE(home->view()->isVisible());
    EXPECT_EQ(home->presentedViewController(), nullptr);
    // The modal's deletion comes first, then home appears again.
    EXPECT_EQ(log, (QStringList{"modal.deleted", "home.willAppear", "home.didAppear"}));
}

TEST(ControllerLifecycle, AKeptNavigationControllerOutlivesItsScreen)
{
    QStringList log;
    QObject owner;
    // owner keeps nav alive after the inner stage is destroyed.
    auto *nav = new NavigationController(new Recorder(QStringLiteral("A"), &log), &owner);
    {
        Stage stage;
        stage.show(nav);
        ASSERT_TRUE(nav->navigationBar()->isVisible());
    }
    // Its views went with the screen; it makes new ones when shown again.
    EXPECT_FALSE(nav->isViewLoaded());
    // Destroying the stage gives A its disappearance calls as the last two log entries.
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"A.willDisappear", "A.didDisappear"}));
    nav->push(new Recorder(QStringLiteral("B"), &log), true);
    flush();
    log.clear();
    Stage again;
    again.window->setRootViewController(nav);
    again.window->makeKeyAndVisible();
    flush();
    EXPECT_TRUE(kit::testing::findByText(again.window, QStringLiteral("B")));
    EXPECT_TRUE(nav->navigationBar()->isVisible());
    // A does not appear again; only B, pushed while off screen, loads and appears in the new
    // window.
    EXPECT_EQ(log, (QStringList{"B.didLoad", "B.willAppear", "B.didAppear"}));
    // Detaches nav from the window; nav remains owned by owner, which is destroyed after again.
    again.window->setRootViewController(nullptr);
}

TEST(ControllerLifecycle, ParentChainFindsTheContainers)
{
    QStringList log;
    auto *nav = new NavigationController;
    auto *outer = new Recorder(QStringLiteral("outer"), &log);
    auto *inner = new Recorder(QStringLiteral("inner"), &log);
    nav->setViewControllers({outer});
    // inner had no QObject parent, so outer takes it; removing it hands it back, and the test then
    // deletes it itself.
    outer->addChildViewController(inner);
    EXPECT_EQ(inner->parentViewController(), outer);
    // Found by walking up the chain, inner → outer → nav.
    EXPECT_EQ(inner->navigationController(), nav);
    EXPECT_EQ(outer->childViewControllers(), QList<ViewController *>{inner});
    EXPECT_EQ(inner->parent(), outer);  // taken over, having no owner

    inner->removeFromParentViewController();
    EXPECT_EQ(inner->parentViewController(), nullptr);
    EXPECT_EQ(inner->navigationController(), nullptr);
    EXPECT_EQ(inner->parent(), nullptr);  // handed back
    delete inner;
    delete nav;
}

TEST(ControllerLifecycle, TransitionsFollowTheClockWhenAnimated)
{
    // Turns off instant transitions, so a push takes time on the test clock.
    Animation::setInstant(false);
    QStringList log;
    Stage stage;
    auto *nav = new NavigationController(new Recorder(QStringLiteral("A"), &log));
    stage.show(nav);
    log.clear();
    auto *b = new Recorder(QStringLiteral("B"), &log);
    nav->push(b, true);
    advance(0.1);
    // After 0.1 seconds, B's view is mid-slide, strictly between 0 and the container's width, and
    // only the will-calls have arrived.
    const double midX = b->view()->frame().x();
    EXPECT_GT(midX, 0);
    EXPECT_LT(midX, nav->view()->width());
    EXPECT_EQ(log, (QStringList{"B.didLoad", "A.willDisappear", "B.willAppear"}));
    advance(1.0);
    EXPECT_EQ(b->view()->frame().x(), 0);
    EXPECT_EQ(log.mid(3), (QStringList{"A.didDisappear", "B.didAppear"}));

    // A second push while the first still slides brings the first to its end.
    log.clear();
    auto *c = new Recorder(QStringLiteral("C"), &log);
    auto *d = new Recorder(QStringLiteral("D"), &log);
    nav->push(c, true);
    advance(0.05);
    // Pushing D while C still slides completes C's transition first, so C's did-calls come before
    // D.didLoad.
    nav->push(d, true);
    advance(1.0);
    EXPECT_EQ(log, (QStringList{"C.didLoad", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear",
                                "D.didLoad", "C.willDisappear", "D.willAppear", "C.didDisappear", "D.didAppear"}));
    EXPECT_EQ(nav->topViewController(), d);
    // C's view is hidden once D covers it.
    EXPECT_FALSE(c->view()->isVisible());
}

TEST(ControllerLifecycle, EndEditingTakesTheFocusFromFieldsInTheView)
{
    Stage stage;
    auto *vc = new ViewController;
    stage.show(vc);
    // A plain QLineEdit is placed directly in the controller's view to test focus removal outside
    // kit's text controls.
    auto *field = new QLineEdit(vc->view());
    field->show();
    field->setFocus();
    flush();
    ASSERT_EQ(stage.window->window()->focusWidget(), field);
    // Returns true when it took focus away; the second call has nothing to take and returns false.
    EXPECT_TRUE(vc->endEditing());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_NE(stage.window->window()->focusWidget(), field);
    EXPECT_FALSE(vc->endEditing());
}
