// Work held back while a start is under way.
#include "kit/AfterLaunch.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AfterLaunch, RunsAtOnceOutsideAStartAndInOrderAfterIt)
{
    QStringList ran;
    kit::AfterLaunch::run(nullptr, [&] { ran << "outside"; });
    EXPECT_EQ(ran, QStringList{"outside"});

    QObject owner;
    kit::AfterLaunch::hold(&owner);
    ASSERT_TRUE(kit::AfterLaunch::isHeld());
    auto gone = std::make_unique<QObject>();
    QObject kept;
    kit::AfterLaunch::run(&kept, [&] {
        ran << "first";
        // Work queued by work that runs after the start runs at once.
        kit::AfterLaunch::run(nullptr, [&] { ran << "nested"; });
    });
    kit::AfterLaunch::run(gone.get(), [&] { ran << "context gone"; });
    kit::AfterLaunch::run(nullptr, [&] { ran << "unguarded"; });
    gone.reset();
    EXPECT_EQ(ran.size(), 1) << "nothing runs while held";

    kit::AfterLaunch::release();
    EXPECT_FALSE(kit::AfterLaunch::isHeld());
    EXPECT_EQ(ran, (QStringList{"outside", "first", "nested", "unguarded"}));
    kit::AfterLaunch::release();
    EXPECT_EQ(ran.size(), 4) << "each runs once";
}

TEST(AfterLaunch, AStartWhoseOwnerGoesDropsWhatWaitedAndHoldsNothingBack)
{
    int runs = 0;
    auto owner = std::make_unique<QObject>();
    kit::AfterLaunch::hold(owner.get());
    kit::AfterLaunch::run(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // The program quits before its start was over: nothing runs in the
    // teardown, not even at a later release.
    owner.reset();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(kit::AfterLaunch::isHeld());
    kit::AfterLaunch::release();
    EXPECT_EQ(runs, 0);
    kit::AfterLaunch::run(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "later work runs at once";
}

}  // namespace
