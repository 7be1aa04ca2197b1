/*
 * Tests the default notification center: observers are added by name with a guard object and a
 * callback, a post calls the matching observers in the order they were added before it returns,
 * and observers go by token, by guard, or when their guard is destroyed. The fixture keeps every
 * token it adds and removes them all in TearDown, since the default center is shared by all tests
 * and an observer left behind would run in a later one. One test checks that removals during a
 * post act within that post, while observers added during it start from the next.
 */
#include "core/NotificationCenter.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using kit::Notification;
using kit::NotificationCenter;

namespace {
const QString kName = QStringLiteral("TestNotification");

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (auto token : tokens)
            center.removeObserver(token);
    }
    // Adds under kName unless another name is given, and keeps the token for TearDown.
    NotificationCenter::Token observe(QObject *guard, NotificationCenter::Callback cb, const QString &name = kName)
    {
        const auto token = center.addObserver(name, guard, std::move(cb));
        tokens.append(token);
        return token;
    }

    // The process-wide center, shared by every test in the run.
    NotificationCenter &center = NotificationCenter::defaultCenter();
    QList<NotificationCenter::Token> tokens;
};
}  // namespace

TEST_F(NotificationCenterTest, DeliversSynchronouslyInOrderWithObjectAndUserInfo)
{
    QObject sender;
    QObject guard;
    QStringList calls;
    Notification seen;
    observe(&guard, [&](const Notification &n) {
        calls << "first";
        seen = n;
    });
    observe(&guard, [&](const Notification &) { calls << "second"; });
    observe(&guard, [&](const Notification &) { calls << "other"; }, QStringLiteral("OtherName"));

    center.post(kName, &sender, {{"aid", "42"}});

    EXPECT_EQ(calls, QStringList({"first", "second"}));  // before post returns, by name only
    EXPECT_EQ(seen.name, kName);
    EXPECT_EQ(seen.object, &sender);
    EXPECT_EQ(seen.userInfo.value("aid").toString(), "42");
}

TEST_F(NotificationCenterTest, RemovalByTokenAndByGuard)
{
    QObject a, b;
    int aCalls = 0, bCalls = 0;
    const auto tokenA1 = observe(&a, [&](const Notification &) { ++aCalls; });
    observe(&a, [&](const Notification &) { ++aCalls; });
    observe(&b, [&](const Notification &) { ++bCalls; });

    // Removing one token leaves a's second observer, so each guard gets one call.
    center.removeObserver(tokenA1);
    center.post(kName);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 1);

    // Removing by guard drops every remaining observer of a, leaving only b's under kName.
    center.removeObserver(&a);
    center.post(kName);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 2);
    EXPECT_EQ(center.observerCount(kName), 1);
}

TEST_F(NotificationCenterTest, ObserverWithDeadGuardIsNeverCalled)
{
    int calls = 0;
    auto guard = std::make_unique<QObject>();
    observe(guard.get(), [&](const Notification &) { ++calls; });
    // Guard destroyed before the post: the callback never runs and observerCount no longer counts
    // it.
    guard.reset();
    center.post(kName);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(center.observerCount(kName), 0);
}

// An earlier observer destroying a later observer's guard, or removing it,
// during the same post: the later one must not run (its owner is gone).
TEST_F(NotificationCenterTest, ChangesDuringDeliveryTakeEffectAtOnce)
{
    QObject keeper;
    auto victim = std::make_unique<QObject>();
    int victimCalls = 0, removedCalls = 0, addedCalls = 0, selfCalls = 0;
    // Captured by reference so the lambdas see tokens assigned after they are made; 0 until then.
    NotificationCenter::Token removedToken = 0;
    NotificationCenter::Token selfToken = 0;

    selfToken = observe(&keeper, [&](const Notification &) {
        ++selfCalls;
        center.removeObserver(selfToken);  // removing itself while running
    });
    observe(&keeper, [&](const Notification &) {
        victim.reset();
        center.removeObserver(removedToken);
        observe(&keeper, [&](const Notification &) { ++addedCalls; });
    });
    // Added after the observer that destroys victim, so by its turn in the post its guard is gone.
    observe(victim.get(), [&](const Notification &) { ++victimCalls; });
    removedToken = observe(&keeper, [&](const Notification &) { ++removedCalls; });

    center.post(kName);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);  // added during the post: from the next one on

    center.post(kName);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}

TEST_F(NotificationCenterTest, UnguardedObserverLivesUntilRemoved)
{
    int calls = 0;
    const auto token = observe(nullptr, [&](const Notification &) { ++calls; });
    // The cast picks the guard overload; a null guard removes nothing, so the post below still
    // reaches the observer.
    center.removeObserver(static_cast<const QObject *>(nullptr));  // not a way to remove unguarded ones
    center.post(kName);
    center.removeObserver(token);
    center.post(kName);
    EXPECT_EQ(calls, 1);
}
