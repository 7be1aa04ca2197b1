/*
 * Drives Timer, RunLoop and Animation with the test clock, which moves only through advance() and
 * flush(). The Timer tests pin down several behaviours: firing exactly at the fire date,
 * invalidation, dropping a timer whose owner is gone, the repeating rhythm, pausing and resuming
 * through setFireDate, and firing in date order. The Animation tests check two modes: instant mode
 * applies the end value at once and completes on a later flush, while stepped mode follows the
 * clock.
 */
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "kit/Animation.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::advance;

TEST(Timer, OneShotFiresOnceAtItsFireDate)
{
    int fired = 0;
    Timer::schedule(5.0, false, [&] { ++fired; });
    // Advancing to 1 ms before the 5-second fire date must not fire the timer, and the next 1 ms
    // must.
    advance(4.999);
    EXPECT_EQ(fired, 0);
    advance(0.001);
    EXPECT_EQ(fired, 1);
    advance(60);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, InvalidatedTimerNeverFires)
{
    int fired = 0;
    QPointer<Timer> t = Timer::schedule(1.0, false, [&] { ++fired; });
    t->invalidate();
    advance(5);
    EXPECT_EQ(fired, 0);
    // A timer with no owner is expected to be deleted once invalidated, so the QPointer becomes
    // null.
    EXPECT_TRUE(t.isNull());  // an owner-less timer goes away once invalid
}

TEST(Timer, OwnerGoneMeansNoFiring)
{
    int fired = 0;
    auto *owner = new QObject;
    Timer::schedule(1.0, true, [&] { ++fired; }, owner);
    // Deleting the owner before the first fire date must stop the repeating timer entirely.
    delete owner;
    advance(5);
    EXPECT_EQ(fired, 0);
}

TEST(Timer, RepeatingKeepsItsRhythmAndPausesWithTheFireDate)
{
    QList<qint64> at;
    const qint64 start = Clock::nowMs();
    Timer *t = Timer::schedule(2.0, true, [&] { at.append(Clock::nowMs() - start); });
    advance(7);
    // Over 7 seconds, a 2-second repeat fires at 2000, 4000 and 6000 ms after the start.
    EXPECT_EQ(at, (QList<qint64>{2000, 4000, 6000}));

    t->pause();
    // Paused from 7 s to 107 s, so the clock now reads 107000 ms after the start.
    advance(100);
    EXPECT_EQ(at.size(), 3);

    // Resuming "now" fires at once, then every interval from there.
    t->setFireDate(Clock::nowMs());
    // The timer fires at once at 107000, then again one interval later at 109000; 2.5 seconds
    // covers both.
    advance(2.5);
    EXPECT_EQ(at.size(), 5);
    EXPECT_EQ(at[3], 107000);
    EXPECT_EQ(at[4], 109000);
    t->invalidate();
}

TEST(Timer, TimersFireInFireDateOrder)
{
    QStringList order;
    Timer::schedule(3, false, [&] { order << "c"; });
    Timer::schedule(1, false, [&] { order << "a"; });
    Timer::schedule(2, false, [&] { order << "b"; });
    advance(10);
    EXPECT_EQ(order, (QStringList{"a", "b", "c"}));
}

TEST(Timer, ActionThatMovesItsOwnFireDateIsRespected)
{
    int fired = 0;
    Timer *t = nullptr;
    t = Timer::schedule(1, true, [&] {
        ++fired;
        // Each run pushes the next fire date 10 s past now. The first run is at 1 s and sets 11 s,
        // so the timer fires once by 5 s and a second time by 11 s.
        t->setFireDate(Clock::nowMs() + 10000);
    });
    advance(5);
    EXPECT_EQ(fired, 1);
    advance(6);
    EXPECT_EQ(fired, 2);
    t->invalidate();
}

TEST(RunLoop, GuardedPostIsDroppedWhenTheGuardIsGone)
{
    int ran = 0;
    auto *guard = new QObject;
    // This post is tied to guard, and deleting guard before the flush drops it. The unguarded post
    // still runs, so ran ends at 1.
    RunLoop::post([&] { ++ran; }, guard);
    RunLoop::post([&] { ++ran; });
    delete guard;
    kit::testing::flush();
    EXPECT_EQ(ran, 1);
}

TEST(Animation, InstantSwitchAppliesTheEndAndCompletesLater)
{
    double last = -1;
    bool done = false;
    Animation::run(0.3, [&](double t) { last = t; }, [&](bool finished) { done = finished; });
    // In instant mode the final progress of 1.0 is applied inside run itself, while completion
    // waits for the next flush.
    EXPECT_EQ(last, 1.0);
    EXPECT_FALSE(done);
    kit::testing::flush();
    EXPECT_TRUE(done);
}

TEST(Animation, StepsOnTheClockWhenNotInstant)
{
    Animation::setInstant(false);
    QList<double> steps;
    bool finished = false;
    Animation::run(0.5, [&](double t) { steps << t; }, [&](bool f) { finished = f; }, Curve::Linear);
    advance(0.25);
    ASSERT_FALSE(steps.isEmpty());
    // With the Linear curve, 0.25 s into a 0.5-second run gives progress near 0.5.
    EXPECT_NEAR(steps.last(), 0.5, 0.05);
    EXPECT_FALSE(finished);
    advance(0.3);
    EXPECT_EQ(steps.last(), 1.0);
    EXPECT_TRUE(finished);
}

TEST(Animation, StopReportsUnfinished)
{
    Animation::setInstant(false);
    std::optional<bool> result;
    Animation *a = Animation::run(1.0, {}, [&](bool f) { result = f; });
    advance(0.2);
    a->stop();
    ASSERT_TRUE(result.has_value());
    // Stopping early must call the completion at once, with finished set to false.
    EXPECT_FALSE(*result);
    advance(2);
}
