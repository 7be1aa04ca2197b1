/*
 * Unit tests for the switch, activity indicator, page control and image view. Each test builds its
 * own view, drives it with the harness's tap and advance helpers, and checks signals, visibility,
 * geometry or grabbed pixels. Image placement is tested as a pure function of content mode through
 * a parameterised table, and a PrintTo overload gives each case a readable name.
 */
#include "kit/ActivityIndicator.h"
#include "kit/ImageView.h"
#include "kit/PageControl.h"
#include "kit/Switch.h"
#include "kit/testing/Harness.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::advance;
using kit::testing::tap;

TEST(Switch, UserTapFlipsAndReportsProgramDoesNot)
{
    View root(QRectF(0, 0, 200, 100));
    auto *sw = new Switch(QRectF(10, 10, Switch::kWidth, Switch::kHeight), &root);
    root.show();
    QList<bool> values;
    // Collects every valueChanged emission in order, so program changes can be told apart from
    // taps.
    QObject::connect(sw, &Switch::valueChanged, [&](bool on) { values << on; });

    sw->setOn(true);
    // Even with the second argument true, setting the value from code must not emit.
    sw->setOn(false, true);
    EXPECT_TRUE(values.isEmpty());
    tap(sw);
    EXPECT_TRUE(sw->isOn());
    tap(sw);
    EXPECT_FALSE(sw->isOn());
    // Only the two taps were reported: first on, then off.
    EXPECT_EQ(values, (QList<bool>{true, false}));
}

TEST(ActivityIndicator, SpinsOnTheClockAndHidesWhenStopped)
{
    View root(QRectF(0, 0, 100, 100));
    auto *spinner = new ActivityIndicator(ActivityIndicator::Style::Gray, &root);
    root.show();
    EXPECT_TRUE(spinner->isHidden());
    // An indicator that was never started is hidden and takes a default 20 × 20 frame.
    EXPECT_EQ(spinner->frame().size(), QSizeF(20, 20));

    spinner->startAnimating();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    const int first = spinner->step();
    // Half a second of the test clock must advance the spin step.
    advance(0.5);
    const int moved = spinner->step();
    EXPECT_NE(moved, first);

    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
    advance(1);
    // Once stopped, a further second leaves the step where it was.
    EXPECT_EQ(spinner->step(), moved);

    spinner->setHidesWhenStopped(false);
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isHidden());
}

TEST(ActivityIndicator, AddedWhileStoppedStaysHidden)
{
    View root(QRectF(0, 0, 100, 100));
    auto *spinner = new ActivityIndicator;
    // Created without a parent and added afterwards; it must still start hidden because it is not
    // animating.
    root.addSubview(spinner);
    root.show();
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isVisible());
}

TEST(ActivityIndicator, GoneWhileSpinningLeavesNoTimerBehind)
{
    // QPointer becomes null when the indicator dies, which the final check relies on.
    QPointer<ActivityIndicator> spinner = new ActivityIndicator(ActivityIndicator::Style::White);
    spinner->startAnimating();
    delete spinner.data();
    advance(1);  // must not touch the dead view
    EXPECT_TRUE(spinner.isNull());
}

TEST(PageControl, RoundDotsCentredWithTheCurrentOneTinted)
{
    PageControl dots(QRectF(0, 0, 200, 30));
    dots.setBackgroundColor(Qt::black);
    dots.setNumberOfPages(5);
    dots.setDotDiameter(12);
    dots.setPageIndicatorTintColor(Qt::gray);
    dots.setCurrentPageIndicatorTintColor(Qt::red);
    // Out-of-range pages clamp into 0..numberOfPages - 1: 9 becomes 4 and -1 becomes 0.
    dots.setCurrentPage(9);
    EXPECT_EQ(dots.currentPage(), 4);
    dots.setCurrentPage(-1);
    EXPECT_EQ(dots.currentPage(), 0);
    dots.setCurrentPage(2);

    // The union of the first and last dots spans the whole row; centred in 200 × 30, its centre is
    // (100, 15).
    const QRectF all = dots.dotRect(0).united(dots.dotRect(4));
    EXPECT_NEAR(all.center().x(), 100, 0.01);
    EXPECT_NEAR(all.center().y(), 15, 0.01);
    EXPECT_EQ(dots.dotRect(2).size(), QSizeF(12, 12));
    EXPECT_EQ(all.width(), dots.sizeForNumberOfPages(5).width());
    // The carousel's 76-point indicator holds five 12-point dots.
    EXPECT_EQ(all.width(), 76);

    const QImage image = dots.grab().toImage();
    const QRectF current = dots.dotRect(2);
    EXPECT_EQ(image.pixelColor(current.center().toPoint()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(dots.dotRect(1).center().toPoint()), QColor(Qt::gray));
    // A disc, not a square: its bounding box corner stays background.
    EXPECT_EQ(image.pixelColor(current.topLeft().toPoint()), QColor(Qt::black));

    dots.setNumberOfPages(2);
    // Cutting to two pages pulls the current page from 2 down to 1.
    EXPECT_EQ(dots.currentPage(), 1);
}

struct ModeCase {
    const char *name;
    ContentMode mode;
    // Expected rects follow from the scale factors: aspect fit uses min(100/100, 100/50) = 1,
    // giving 100 × 50 at y = (100 - 50) / 2 = 25; aspect fill uses max = 2, giving 200 × 100 at x
    // = -50.
    QRectF expected;  // a 100 × 50 picture in a 100 × 100 view
};

// gtest calls this to print a failing case's parameter, so reports show the mode name.
void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImageModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ImageModes, PlacesThePicture)
{
    EXPECT_EQ(ImageView::rectForImage(GetParam().mode, {100, 50}, {0, 0, 100, 100}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageModes,
                         ::testing::Values(ModeCase{"scaleToFill", ContentMode::ScaleToFill, {0, 0, 100, 100}},
                                           ModeCase{"aspectFit", ContentMode::AspectFit, {0, 25, 100, 50}},
                                           ModeCase{"aspectFill", ContentMode::AspectFill, {-50, 0, 200, 100}},
                                           ModeCase{"center", ContentMode::Center, {0, 25, 100, 50}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ImageView, TakesTapsOnlyWhenAllowed)
{
    View root(QRectF(0, 0, 200, 200));
    int rootPresses = 0;
    // Counts presses that reach the root and returns false, so every event still goes on to its
    // target.
    struct Catcher : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*count;
            return false;
        }
    } catcher;
    catcher.count = &rootPresses;
    root.installEventFilter(&catcher);
    auto *image = new ImageView(QRectF(50, 50, 100, 100), &root);
    root.show();
    int taps = 0;
    QObject::connect(image, &ImageView::tapped, [&] { ++taps; });

    // Image views start with interaction off, so the first tap falls through to the root.
    EXPECT_FALSE(image->userInteractionEnabled());
    tap(image);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(rootPresses, 1);  // the touch went through to what lies beneath

    image->setUserInteractionEnabled(true);
    tap(image, {10, 20});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(rootPresses, 1) << "the picture took the touch";
}

TEST(ImageView, HighlightedPictureShowsWhileHighlighted)
{
    QPixmap normal(4, 4), lit(4, 4);
    normal.fill(Qt::blue);
    lit.fill(Qt::yellow);
    ImageView view(QRectF(0, 0, 4, 4));
    view.setImage(normal);
    view.setHighlighted(true);
    EXPECT_EQ(view.displayedImage().toImage(), normal.toImage());  // none set yet
    view.setHighlightedImage(lit);
    // Setting the highlighted picture while already highlighted shows it at once.
    EXPECT_EQ(view.grab().toImage().pixelColor(2, 2), QColor(Qt::yellow));
    view.setHighlighted(false);
    EXPECT_EQ(view.grab().toImage().pixelColor(2, 2), QColor(Qt::blue));
    view.sizeToFit();
    EXPECT_EQ(view.frame().size(), QSizeF(4, 4));
}
