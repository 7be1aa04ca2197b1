/*
 * Checks how a button picks its title, image and title colour from its state, how it answers
 * touches, and how it lays out its content. A parameterized suite gives each listed state a title
 * built by stateName and an image of its own colour. It then sets highlighted, selected and
 * enabled, and checks which state's title and image the button shows. Touch tests deliver
 * synthetic press, move and release events through sendMouse and count tapped signals. Layout
 * tests check imageRect and titleRect against insets, sizeToFit and the darkening of a highlighted
 * image.
 */
#include "kit/Button.h"
#include "kit/testing/Harness.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace kit;
using B = kit::Button;

namespace {

// A solid colour makes two pixmaps equal only when they came from the same colour, so images can
// be matched by content.
QPixmap filled(const QColor &color, QSize size = {10, 10})
{
    QPixmap p(size);
    p.fill(color);
    return p;
}

// On release the event's buttons state is NoButton, since the button is no longer held. sendEvent
// delivers the event synchronously, so the checks that follow see its effect.
void sendMouse(QWidget *w, QEvent::Type type, QPointF pos)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

struct StateCase {
    const char *name;
    // The expected field holds a stateName string, for example "NS" for the Selected state.
    QList<int> statesSet;  // a title named after each of these states is set
    bool highlighted;
    bool selected;
    bool enabled;
    QString expected;
};

// googletest prints each parameter by its name instead of dumping the struct's bytes.
void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

// The letters always come in D, S, H order after "N". Selected | Highlighted gives "NSH", and
// Disabled | Selected gives "NDS".
QString stateName(int state)
{
    QString name = QStringLiteral("N");
    if (state & B::Disabled)
        name += QLatin1Char('D');
    if (state & B::Selected)
        name += QLatin1Char('S');
    if (state & B::Highlighted)
        name += QLatin1Char('H');
    return name;
}

class ButtonStates : public ::testing::TestWithParam<StateCase> {};

// Which title shows for a state: the exact state's, else the disabled,
// selected, highlighted one in that order, else normal. Images and colours
// resolve the same way.
TEST_P(ButtonStates, ResolvesTitleAndImage)
{
    const StateCase &c = GetParam();
    Button button(QRectF(0, 0, 80, 40));
    QHash<int, QPixmap> images;
    int hue = 0;
    for (int s : c.statesSet) {
        button.setTitle(stateName(s), s);
        // The hue rises by 40 before each use (40, 80, 120, 160), so every state's image has its
        // own colour.
        images.insert(s, filled(QColor::fromHsv(hue += 40, 255, 255)));
        button.setImage(images[s], s);
    }
    button.setHighlighted(c.highlighted);
    button.setSelected(c.selected);
    button.setEnabled(c.enabled);

    EXPECT_EQ(button.currentTitle(), c.expected);
    // The title is also read through the Qt property system and must match currentTitle.
    EXPECT_EQ(button.property("title").toString(), c.expected);
    // The state whose title was shown is looked up so that its image can be compared too. The
    // assertion catches an expected string that no listed state produces.
    int expectedState = -1;
    for (int s : c.statesSet) {
        if (stateName(s) == c.expected)
            expectedState = s;
    }
    ASSERT_NE(expectedState, -1);
    EXPECT_EQ(button.currentImage().toImage(), images[expectedState].toImage());
}

const QList<int> kAllSingles = {B::Normal, B::Highlighted, B::Selected, B::Disabled};

// For example, "selectedPressedKeepsSelected" is highlighted and selected with only single-state
// titles set, so the selected title "NS" beats the highlighted one.
// "disabledSelectedWithoutDisabled" has no disabled title, so it falls back to the selected one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStates,
    ::testing::Values(
        StateCase{"normal", kAllSingles, false, false, true, "N"},
        StateCase{"pressed", kAllSingles, true, false, true, "NH"},
        StateCase{"selected", kAllSingles, false, true, true, "NS"},
        StateCase{"disabled", kAllSingles, false, false, false, "ND"},
        StateCase{"selectedPressedKeepsSelected", kAllSingles, true, true, true, "NS"},
        StateCase{"disabledWinsOverSelected", kAllSingles, false, true, false, "ND"},
        StateCase{"exactCombinationWins", {B::Normal, B::Selected, B::Selected | B::Highlighted}, true, true, true,
                  "NSH"},
        StateCase{"pressedFallsBackToNormal", {B::Normal, B::Selected}, true, false, true, "N"},
        StateCase{"disabledFallsBackToNormal", {B::Normal, B::Highlighted}, false, false, false, "N"},
        StateCase{"disabledSelectedWithoutDisabled", {B::Normal, B::Selected}, false, true, false, "NS"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Button, TitleColourDefaultsToWhiteAndFollowsState)
{
    Button button;
    EXPECT_EQ(button.currentTitleColor(), QColor(Qt::white));
    button.setTitleColor(Qt::black);
    // Selected has its own colour, and any other state uses the colour set for Normal.
    button.setTitleColor(Qt::blue, B::Selected);
    EXPECT_EQ(button.currentTitleColor(), QColor(Qt::black));
    button.setSelected(true);
    EXPECT_EQ(button.currentTitleColor(), QColor(Qt::blue));
}

class ButtonTouch : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.setFrame(QRectF(0, 0, 320, 200));
        // Events are sent in button coordinates, so a 100 by 44 button takes x 0 to 100 and y 0 to
        // 44.
        button = new Button(QRectF(20, 20, 100, 44), &root);
        button->setTitle(QStringLiteral("登录"));
        QObject::connect(button, &Button::tapped, [this] { ++signals_; });
        root.show();
    }

    View root;
    Button *button = nullptr;
    int signals_ = 0;
};

TEST_F(ButtonTouch, ReleaseInsideTapsOnceAndHighlightsWhilePressed)
{
    sendMouse(button, QEvent::MouseButtonPress, {50, 22});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(signals_, 0);  // nothing before the finger lifts
    sendMouse(button, QEvent::MouseButtonRelease, {50, 22});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(signals_, 1);

    kit::testing::tap(kit::testing::findByText(&root, QStringLiteral("登录")));
    EXPECT_EQ(signals_, 2);
}

TEST_F(ButtonTouch, ReleaseOutsideSendsNothing)
{
    sendMouse(button, QEvent::MouseButtonPress, {50, 22});
    // x 150 is past the 100-point width, so the finger is outside. Coming back inside restores the
    // pressed look, but a release outside sends nothing.
    sendMouse(button, QEvent::MouseMove, {150, 22});
    EXPECT_FALSE(button->isHighlighted());
    sendMouse(button, QEvent::MouseMove, {60, 22});
    EXPECT_TRUE(button->isHighlighted());  // back inside: pressed look again
    sendMouse(button, QEvent::MouseMove, {150, 90});
    sendMouse(button, QEvent::MouseButtonRelease, {150, 90});
    EXPECT_EQ(signals_, 0);
}

TEST_F(ButtonTouch, DisabledButtonSendsNothing)
{
    button->setEnabled(false);
    kit::testing::tap(button);
    EXPECT_EQ(signals_, 0);
    EXPECT_FALSE(button->isHighlighted());

    // Disabled mid-press: the press is dropped, the release sends nothing.
    button->setEnabled(true);
    sendMouse(button, QEvent::MouseButtonPress, {50, 22});
    // Disabling while pressed drops the press, so enabling again before the release does not bring
    // it back.
    button->setEnabled(false);
    EXPECT_FALSE(button->isHighlighted());
    button->setEnabled(true);
    sendMouse(button, QEvent::MouseButtonRelease, {50, 22});
    EXPECT_EQ(signals_, 0);
}

TEST(Button, ImageAndTitleSitSideBySideWithinTheInsets)
{
    Button button(QRectF(0, 0, 200, 60));
    button.setImage(filled(Qt::red, {20, 20}));
    button.setTitle(QStringLiteral("发表"));
    const QRectF image = button.imageRect();
    const QRectF title = button.titleRect();
    EXPECT_EQ(image.size(), QSizeF(20, 20));
    EXPECT_DOUBLE_EQ(image.right(), title.left());
    // Image and title together are centred in the 200 by 60 button, at x 100 and y 30.
    EXPECT_NEAR((image.left() + title.right()) / 2, 100, 0.01);
    EXPECT_NEAR(image.center().y(), 30, 0.01);

    // A left content inset of -8.8 and right of 8.8 moves everything 8.8 left.
    button.setContentEdgeInsets({0, -8.8, 0, 8.8});
    EXPECT_NEAR(button.imageRect().left(), image.left() - 8.8, 0.01);
    button.setImageEdgeInsets({0, 4, 0, 0});
    // A left image inset of 4 cuts the 20-point image to 16 wide.
    EXPECT_NEAR(button.imageRect().width(), 16, 0.01);

    // A picture larger than the button shrinks to fit, keeping its shape.
    Button small(QRectF(0, 0, 44, 44));
    small.setImage(filled(Qt::red, {88, 44}));
    // An 88 by 44 picture scales by 0.5 to fit 44 wide, which gives 44 by 22.
    EXPECT_EQ(small.imageRect().size(), QSizeF(44, 22));
}

TEST(Button, SizeToFitIncludesContentInsets)
{
    Button button(QRectF(5, 6, 1, 1));
    button.setTitle(QStringLiteral("火"));
    button.setContentEdgeInsets({2, 10, 3, 10});
    button.sizeToFit();
    const QFontMetricsF fm(button.font());
    EXPECT_EQ(button.frame().topLeft(), QPointF(5, 6));
    // The width is the text advance plus the left and right insets, 10 + 10, and the height is the
    // font height plus 2 + 3. Both round up, and the origin stays where it was.
    EXPECT_EQ(button.frame().width(), std::ceil(fm.horizontalAdvance(QStringLiteral("火")) + 20));
    EXPECT_EQ(button.frame().height(), std::ceil(fm.height() + 5));
}

TEST(Button, PressedPictureIsDarkenedOnlyWhenAsked)
{
    Button button(QRectF(0, 0, 20, 20));
    button.setImage(filled(Qt::white, {20, 20}));
    auto centre = [&] { return button.grab().toImage().pixelColor(10, 10); };
    EXPECT_EQ(centre(), QColor(Qt::white));
    button.setHighlighted(true);
    // The highlighted picture is drawn darker, below lightness 230. Switching the adjustment off
    // draws it white again.
    EXPECT_LT(centre().lightness(), 230);
    button.setAdjustsImageWhenHighlighted(false);
    EXPECT_EQ(centre(), QColor(Qt::white));
}
