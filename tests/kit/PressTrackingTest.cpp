// The press tracking every tappable kit control shares: one table of
// touches, played on each kind of control.
#include "kit/Button.h"
#include "kit/IconSheetButton.h"
#include "kit/ImageView.h"
#include "kit/OverlayText.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace kit;

namespace {

// Every table case runs once on each of these four controls.
enum class Kind { Button, IconSheetButton, OverlayText, ImageView };

enum class Touch { Press, Move, Release, RightPress, RightRelease, Disable, Enable };

// `highlighted` is the state the control must be in after this step.
struct Step {
    Touch touch;
    QPointF at;  // in the control, 100 x 60
    bool highlighted;  // afterwards
};

struct PressCase {
    const char *name;
    QList<Step> steps;
    int taps;
};

// The control is 100 × 60, so (50, 30) and (90, 50) are inside it and (150, 30) is past its right
// edge.
const QPointF kInside(50, 30);
const QPointF kInsideToo(90, 50);
const QPointF kOutside(150, 30);

void send(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    // A press and a move carry the button as held, and a release carries none. A move reports
    // NoButton as its cause. So a left press has button Left and held Left, a move has NoButton
    // and held Left, and a release has Left and held NoButton.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    // The event is sent straight to the control, so a point outside its rect still reaches it, as
    // a drag does.
    QCoreApplication::sendEvent(w, &e);
}

Control *make(Kind kind, QWidget *parent)
{
    Control *control = nullptr;
    switch (kind) {
    case Kind::Button:
        control = new Button(parent);
        break;
    case Kind::IconSheetButton:
        control = new IconSheetButton({QStringLiteral("微信"), Qt::green, QStringLiteral("微"), {}}, parent);
        break;
    case Kind::OverlayText:
        control = new OverlayText(QStringLiteral("确定"), QFont(), Qt::black, parent);
        break;
    case Kind::ImageView:
        control = new ImageView(parent);
        control->setUserInteractionEnabled(true);  // pictures take no touches until told to
        break;
    }
    // At (20, 20) in the 320 × 200 root; step points are in the control's own coordinates.
    control->setFrame(QRectF(20, 20, 100, 60));
    return control;
}

std::string caseName(Kind kind, const PressCase &c)
{
    // Indexed by the enum's value, so this list must follow Kind's order.
    static const char *kinds[] = {"Button", "IconSheetButton", "OverlayText", "ImageView"};
    return std::string(kinds[int(kind)]) + "_" + c.name;
}

class PressTracking : public ::testing::TestWithParam<std::tuple<Kind, PressCase>> {};

TEST_P(PressTracking, HighlightsWhilePressedInsideAndTapsOnReleaseInside)
{
    const auto &[kind, c] = GetParam();
    View root(QRectF(0, 0, 320, 200));
    Control *control = make(kind, &root);
    int taps = 0;
    // The connection uses root as its context object.
    QObject::connect(control, &Control::tapped, &root, [&taps] { ++taps; });
    root.show();

    for (int i = 0; i < c.steps.size(); ++i) {
        const Step &step = c.steps[i];
        switch (step.touch) {
        case Touch::Press:
            send(control, QEvent::MouseButtonPress, Qt::LeftButton, step.at);
            break;
        case Touch::Move:
            send(control, QEvent::MouseMove, Qt::LeftButton, step.at);
            break;
        case Touch::Release:
            send(control, QEvent::MouseButtonRelease, Qt::LeftButton, step.at);
            break;
        case Touch::RightPress:
            send(control, QEvent::MouseButtonPress, Qt::RightButton, step.at);
            break;
        case Touch::RightRelease:
            send(control, QEvent::MouseButtonRelease, Qt::RightButton, step.at);
            break;
        case Touch::Disable:
            control->setEnabled(false);
            break;
        case Touch::Enable:
            control->setEnabled(true);
            break;
        }
        // Checked after every step; the message gives the step's index.
        EXPECT_EQ(control->isHighlighted(), step.highlighted) << "after step " << i;
    }
    EXPECT_EQ(taps, c.taps);
}

using Do = Touch;
// Combine yields 4 kinds × 9 cases = 36 tests, each named "Kind_case".
INSTANTIATE_TEST_SUITE_P(
    Controls, PressTracking,
    ::testing::Combine(
        ::testing::Values(Kind::Button, Kind::IconSheetButton, Kind::OverlayText, Kind::ImageView),
        ::testing::Values(
            PressCase{"releaseInside", {{Do::Press, kInside, true}, {Do::Release, kInside, false}}, 1},
            PressCase{"slideWithinThenRelease",
                      {{Do::Press, kInside, true}, {Do::Move, kInsideToo, true}, {Do::Release, kInsideToo, false}},
                      1},
            PressCase{"moveOutCancels",
                      {{Do::Press, kInside, true}, {Do::Move, kOutside, false}, {Do::Release, kOutside, false}},
                      0},
            PressCase{"moveBackInTapsAgain",
                      {{Do::Press, kInside, true},
                       {Do::Move, kOutside, false},
                       {Do::Move, kInside, true},
                       {Do::Release, kInside, false}},
                      1},
            PressCase{"twoTapsTwice",
                      {{Do::Press, kInside, true},
                       {Do::Release, kInside, false},
                       {Do::Press, kInside, true},
                       {Do::Release, kInside, false}},
                      2},
            PressCase{"releaseWithoutPress", {{Do::Move, kInside, false}, {Do::Release, kInside, false}}, 0},
            PressCase{"otherButtonNeitherPressesNorTaps",
                      {{Do::RightPress, kInside, false}, {Do::RightRelease, kInside, false}},
                      0},
            PressCase{"otherButtonLeavesAPressAlone",
                      {{Do::Press, kInside, true}, {Do::RightRelease, kInside, true}, {Do::Release, kInside, false}},
                      1},
            PressCase{"disabledMidPressDropsIt",
                      {{Do::Press, kInside, true},
                       {Do::Disable, {}, false},
                       {Do::Enable, {}, false},
                       {Do::Release, kInside, false}},
                      0})),
    [](const auto &info) { return caseName(std::get<0>(info.param), std::get<1>(info.param)); });

// Overlay text is a label that lets touches through until something listens
// for its taps.
TEST(OverlayTextPress, TakesTouchesOnceItsTapIsHeard)
{
    View root(QRectF(0, 0, 320, 200));
    auto *text = new OverlayText(QStringLiteral("确定"), QFont(), Qt::black, &root);
    // Overlay text starts transparent to mouse events. Connecting an unrelated signal keeps it
    // transparent; connecting tapped makes it take touches.
    EXPECT_TRUE(text->testAttribute(Qt::WA_TransparentForMouseEvents));
    QObject::connect(text, &Control::objectNameChanged, &root, [] {});
    EXPECT_TRUE(text->testAttribute(Qt::WA_TransparentForMouseEvents));
    QObject::connect(text, &Control::tapped, &root, [] {});
    EXPECT_FALSE(text->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
