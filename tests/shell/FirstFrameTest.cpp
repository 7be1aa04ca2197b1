// Start-up work held back until the window's first frame is painted.
#include "app/LaunchSupport.h"
#include "kit/testing/Harness.h"

#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(AfterFirstFrame, RunsOnceWhenTheFirstPaintIsThrough)
{
    QWidget window;
    window.resize(60, 40);
    PaintCount count(&window);
    int runs = 0;
    int paintsSeen = -1;
    LaunchSupport::afterFirstFrame(&window, [&] {
        ++runs;
        paintsSeen = count.paints;
    });
    kit::testing::flush();
    EXPECT_EQ(runs, 0) << "a window not shown has not painted";

    window.show();
    ASSERT_TRUE(kit::testing::runUntil([&] { return runs > 0; }));
    EXPECT_GE(paintsSeen, 1);

    const int before = count.paints;
    window.repaint();
    window.update();
    ASSERT_TRUE(kit::testing::runUntil([&] { return count.paints >= before + 2; }));
    // What the work waited for after a paint (two turns of the loop) has passed.
    kit::testing::flush();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstFrame, NothingRunsForAWindowGoneBeforeItsFirstPaint)
{
    int runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        LaunchSupport::afterFirstFrame(window.get(), [&] { ++runs; });
    }
    LaunchSupport::afterFirstFrame(nullptr, [&] { ++runs; });
    // The watch went with its window; nothing is left that could run it.
    kit::testing::flush();
    EXPECT_EQ(runs, 0);
}

}  // namespace
