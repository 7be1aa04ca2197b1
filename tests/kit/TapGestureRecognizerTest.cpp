/*
 * Checks how a tap reaches the targets of a TapGestureRecognizer. Each Stage builds a 375×667 root
 * with a band view at y 500, a picture filling the band, and a recognizer attached to the band.
 * The tests expect these results: a second addTarget for the same object replaces its action; a
 * removed or destroyed target gets nothing; a drag is no tap; and a tap outside the band is no
 * tap.
 */
#include "kit/TapGestureRecognizer.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::TapGestureRecognizer;

namespace {
struct Stage {
    Stage()
    {
        root.resize(375, 667);
        band = new kit::View(QRectF(0, 500, 375, 60), &root);
        picture = new kit::View(band->bounds(), band);
        // The picture covers the whole band. With interaction off, the tests expect taps on the
        // band to still reach the recognizer attached to the band.
        picture->setUserInteractionEnabled(false);
        recognizer.attach(band);
        root.show();
    }
    QWidget root;
    kit::View *band = nullptr;
    kit::View *picture = nullptr;
    TapGestureRecognizer recognizer;
};
}  // namespace

TEST(TapGestureRecognizer, ATapReachesEachTargetOnceHoweverOftenItWasAdded)
{
    Stage stage;
    QObject page, other;
    int pageTaps = 0, otherTaps = 0, replaced = 0;
    stage.recognizer.addTarget(&page, [&] { ++replaced; });
    // This replaces the action for page rather than adding a second one, which is why the count
    // below is 2, not 3.
    stage.recognizer.addTarget(&page, [&] { ++pageTaps; });
    stage.recognizer.addTarget(&other, [&] { ++otherTaps; });
    EXPECT_EQ(stage.recognizer.targetCount(), 2);

    kit::testing::tap(stage.band);
    EXPECT_EQ(pageTaps, 1);
    EXPECT_EQ(otherTaps, 1);
    EXPECT_EQ(replaced, 0);

    stage.recognizer.removeTarget(&other);
    // The point (5, 5) lies inside the band's 375×60 bounds, so this is still a tap on the band.
    kit::testing::tap(stage.band, QPointF(5, 5));
    EXPECT_EQ(pageTaps, 2);
    EXPECT_EQ(otherTaps, 1);
}

TEST(TapGestureRecognizer, ADragOrAGoneTargetIsNoTap)
{
    Stage stage;
    int taps = 0;
    {
        QObject gone;
        // The object is destroyed at the closing brace, so the recognizer is expected to drop it:
        // no tap fires and the count falls to 0.
        stage.recognizer.addTarget(&gone, [&] { ++taps; });
    }
    kit::testing::tap(stage.band);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(stage.recognizer.targetCount(), 0);

    QObject page;
    stage.recognizer.addTarget(&page, [&] { ++taps; });
    kit::testing::drag(stage.band, QPointF(20, 30), QPointF(200, 30));
    EXPECT_EQ(taps, 0);
    // The point (100, 100) in the window lies above the band, which starts at y 500.
    kit::testing::tap(stage.root.window(), QPointF(100, 100));
    EXPECT_EQ(taps, 0) << "outside the view";
    kit::testing::tap(stage.band);
    EXPECT_EQ(taps, 1);
}
