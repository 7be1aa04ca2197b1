/*
 * Tests for SegmentedTabStrip, a row of title segments with a stripe under the selected one. The
 * fixture puts a 375×44 strip holding four short titles on a shown 375×200 root view. Tests then
 * tap titles, set the selection in code or drag, and read back segmentRect, stripeRect,
 * contentOffset, colours and alpha. A tap on a new title emits valueChanged once with the index,
 * while setSelectedIndex emits nothing. Animated cases turn Animation::setInstant off and step
 * time with advance.
 */
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/Label.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/testing/Harness.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kit;
using kit::testing::advance;
using kit::testing::DeviceScope;
using kit::testing::findByText;
using kit::testing::tap;

namespace {

// Four short titles that fit in 375 points, so each segment gets an equal 375 / 4 = 93.75.
const QStringList kFewTitles = {QStringLiteral("坦克"), QStringLiteral("战士"), QStringLiteral("刺客"),
                                QStringLiteral("法师")};

// Twelve titles, "攻略专栏0" to "攻略专栏11", whose natural widths add up to more than 375 (asserted
// later), so the strip must scroll.
QStringList manyTitles()
{
    QStringList titles;
    for (int i = 0; i < 12; ++i)
        titles << QStringLiteral("攻略专栏%1").arg(i);
    return titles;
}

// The strip is created with root as its parent, and root is shown so that grab() paints it and
// taps reach it.
class TabStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.setFrame(QRectF(0, 0, 375, 200));
        strip = new SegmentedTabStrip(QRectF(0, 0, 375, 44), &root);
        strip->setTitles(kFewTitles);
        root.show();
    }

    // Finds the child whose text is the title and taps it, so the hit comes from where that label
    // is really laid out.
    void tapTitle(const QString &title) { tap(findByText(strip, title)); }

    View root;
    SegmentedTabStrip *strip = nullptr;
};

}  // namespace

TEST_F(TabStrip, TapOnAnotherTitleSelectsAndReportsOnce)
{
    QSignalSpy spy(strip, &SegmentedTabStrip::valueChanged);
    tapTitle(QStringLiteral("刺客"));
    ASSERT_EQ(spy.count(), 1);
    // Index 2 is "刺客", the third title.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(strip->selectedIndex(), 2);

    tapTitle(QStringLiteral("刺客"));  // the selected one: nothing
    EXPECT_EQ(spy.count(), 1);
    tapTitle(QStringLiteral("坦克"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
}

// Selection made by code, animated or not, never emits valueChanged; advance(1) lets any slide
// finish so that a late emission would still be counted.
TEST_F(TabStrip, ProgramSelectionSendsNothing)
{
    QSignalSpy spy(strip, &SegmentedTabStrip::valueChanged);
    strip->setSelectedIndex(3, true);
    EXPECT_EQ(strip->selectedIndex(), 3);
    strip->setSelectedIndex(1, false);
    EXPECT_EQ(strip->selectedIndex(), 1);
    strip->setSelectedIndex(7, true);  // out of range: unchanged
    // A negative index is ignored like the too-large 7 (there are only four titles), so 1 stays
    // selected.
    strip->setSelectedIndex(-1, false);
    EXPECT_EQ(strip->selectedIndex(), 1);
    advance(1);
    EXPECT_EQ(spy.count(), 0);
}

// The stripe takes the measured width of the selected title's text, not the segment width. It is 3
// high, sits flush with the strip's bottom at 44, and is centred under its segment.
TEST_F(TabStrip, StripeIsAsWideAsTheSelectedTitleAlongTheBottom)
{
    for (int i : {0, 3, 1}) {
        strip->setSelectedIndex(i);
        const QRectF stripe = strip->stripeRect();
        EXPECT_DOUBLE_EQ(stripe.width(), Font::textWidth(kFewTitles[i], strip->titleFont()));
        EXPECT_DOUBLE_EQ(stripe.height(), 3);
        EXPECT_DOUBLE_EQ(stripe.bottom(), 44);
        EXPECT_NEAR(stripe.center().x(), strip->segmentRect(i).center().x(), 0.01);
    }
    // Drawn in the colour it is given; the kit's own default is plain black.
    EXPECT_EQ(strip->stripeColor(), QColor(Qt::black));
    // The pixel at the stripe's centre in a grab of root shows that the new colour is used when
    // painting.
    strip->setStripeColor(QColor(QStringLiteral("#2CFEFB")));
    const QImage image = root.grab().toImage();
    const QRectF stripe = strip->stripeRect();
    EXPECT_EQ(image.pixelColor(stripe.center().toPoint()), QColor(QStringLiteral("#2CFEFB")));
}

// While the titles fit, contentWidth equals the frame width and the offset stays 0, even when the
// last title is selected.
TEST_F(TabStrip, TitlesThatFitShareTheWidthEqually)
{
    EXPECT_DOUBLE_EQ(strip->contentWidth(), 375);
    for (int i = 0; i < kFewTitles.size(); ++i)
        EXPECT_EQ(strip->segmentRect(i), QRectF(i * 93.75, 0, 93.75, 44));
    strip->setSelectedIndex(3, true);
    EXPECT_DOUBLE_EQ(strip->contentOffset(), 0);

    // A frame change lays the segments out again.
    strip->setFrame(QRectF(0, 0, 320, 44));
    // After the frame shrinks to 320, the segments are laid out again: 320 / 4 = 80 each.
    EXPECT_DOUBLE_EQ(strip->segmentRect(1).width(), 80);
    EXPECT_DOUBLE_EQ(strip->stripeRect().center().x(), strip->segmentRect(3).center().x());
}

TEST_F(TabStrip, TitlesThatDoNotFitScrollAndFollowTheSelection)
{
    const QStringList titles = manyTitles();
    strip->setTitles(titles);
    double total = 0;
    for (int i = 0; i < titles.size(); ++i) {
        // When titles overflow, each segment is its text width rounded up plus 10, and the
        // segments follow one another.
        const double needed = std::ceil(Font::textWidth(titles[i], strip->titleFont())) + 10;
        EXPECT_DOUBLE_EQ(strip->segmentRect(i).width(), needed);
        total += needed;
    }
    EXPECT_DOUBLE_EQ(strip->contentWidth(), total);
    ASSERT_GT(total, 375);
    const double maxOffset = total - 375;

    strip->setSelectedIndex(11, true);
    // Selecting the last title scrolls as far as possible, clamped at contentWidth − 375.
    EXPECT_DOUBLE_EQ(strip->contentOffset(), maxOffset);
    strip->setSelectedIndex(6);
    // A middle title is centred: the offset is its segment's centre minus half the frame, 187.5.
    EXPECT_NEAR(strip->contentOffset(), strip->segmentRect(6).center().x() - 187.5, 0.01);
    strip->setSelectedIndex(0);
    // The first title would need a negative offset, so it clamps to 0.
    EXPECT_DOUBLE_EQ(strip->contentOffset(), 0);

    // The title shown under the finger is the one a tap selects.
    strip->setContentOffset(100);
    // segmentAt takes content coordinates: view x 200 plus offset 100 gives 300.
    const int under = strip->segmentAt(200 + 100);
    QSignalSpy spy(strip, &SegmentedTabStrip::valueChanged);
    tap(strip, {200, 22});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), under);
}

// A drag moves the offset by the finger's travel (300 → 200 gives 100) and stays within 0 and
// contentWidth − 375. Three full-width drags overshoot and clamp at the end. No drag changes the
// selection or emits.
TEST_F(TabStrip, DraggingScrollsWithinTheEndsAndSelectsNothing)
{
    strip->setTitles(manyTitles());
    QSignalSpy spy(strip, &SegmentedTabStrip::valueChanged);
    kit::testing::drag(strip, {300, 22}, {200, 22});
    EXPECT_NEAR(strip->contentOffset(), 100, 0.5);
    kit::testing::drag(strip, {10, 22}, {370, 22});
    EXPECT_DOUBLE_EQ(strip->contentOffset(), 0);
    kit::testing::drag(strip, {370, 22}, {0, 22});
    kit::testing::drag(strip, {370, 22}, {0, 22});
    kit::testing::drag(strip, {370, 22}, {0, 22});
    EXPECT_DOUBLE_EQ(strip->contentOffset(), strip->contentWidth() - 375);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(strip->selectedIndex(), 0);
}

// valueChanged fires as soon as the tap lands. After 0.07 s the stripe is between its old place
// and the tapped segment, and 0.5 s later it is centred under segment 3.
TEST_F(TabStrip, StripeSlidesToATappedTitle)
{
    Animation::setInstant(false);
    const QRectF from = strip->stripeRect();
    QSignalSpy spy(strip, &SegmentedTabStrip::valueChanged);
    tapTitle(QStringLiteral("法师"));
    EXPECT_EQ(spy.count(), 1);  // at once, not after the slide
    advance(0.07);
    const QRectF between = strip->stripeRect();
    EXPECT_GT(between.left(), from.left());
    EXPECT_LT(between.left(), strip->segmentRect(3).left());
    advance(0.5);
    EXPECT_NEAR(strip->stripeRect().center().x(), strip->segmentRect(3).center().x(), 0.01);
}

// Selected and unselected labels take their separate colours, read back from the Label children
// found by text.
TEST_F(TabStrip, ColoursAreSettable)
{
    strip->setBackgroundColor(QColor(QStringLiteral("#35496D")));
    strip->setTitleColor(QColor(QStringLiteral("#FFFFFF")));
    strip->setSelectedTitleColor(QColor(QStringLiteral("#2CFEFB")));
    strip->setSelectedIndex(1);
    auto *selected = qobject_cast<Label *>(findByText(strip, QStringLiteral("战士")));
    auto *other = qobject_cast<Label *>(findByText(strip, QStringLiteral("法师")));
    ASSERT_TRUE(selected && other);
    EXPECT_EQ(selected->textColor(), QColor(QStringLiteral("#2CFEFB")));
    EXPECT_EQ(other->textColor(), QColor(QStringLiteral("#FFFFFF")));
    strip->setStripeColor(Qt::red);
    EXPECT_EQ(root.grab().toImage().pixelColor(strip->stripeRect().center().toPoint()), QColor(Qt::red));
}

// An animated hide reports isHidden at once while alpha fades; alpha is still above 0 at 0.1 s and
// is 0 by 0.3 s. An unanimated show restores alpha 1 immediately.
TEST_F(TabStrip, HidingFadesOverAQuarterSecond)
{
    Animation::setInstant(false);
    strip->setPageControlHidden(true, true);
    EXPECT_TRUE(strip->isHidden());
    advance(0.1);
    EXPECT_GT(strip->alpha(), 0);
    advance(0.2);
    EXPECT_DOUBLE_EQ(strip->alpha(), 0);

    strip->setPageControlHidden(false, false);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_DOUBLE_EQ(strip->alpha(), 1);
}

// A device name for DeviceScope and the title pixel size expected on it.
struct FontCase {
    const char *device;
    int size;
};

// gtest calls this to print a parameter, so failures show the device name instead of raw bytes.
void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << c.device;
}

class TabStripFont : public ::testing::TestWithParam<FontCase> {};

// Within the DeviceScope, both titleFont and the title's label use the device's pixel size and
// Font::cjkFamily.
TEST_P(TabStripFont, TitleFontFollowsTheDevice)
{
    DeviceScope device(QString::fromLatin1(GetParam().device));
    SegmentedTabStrip strip(QRectF(0, 0, 300, 44));
    strip.setTitles({QStringLiteral("英雄")});
    auto *label = qobject_cast<Label *>(findByText(&strip, QStringLiteral("英雄")));
    ASSERT_TRUE(label);
    EXPECT_EQ(strip.titleFont().pixelSize(), GetParam().size);
    EXPECT_EQ(label->font().pixelSize(), GetParam().size);
    EXPECT_EQ(label->font().family(), Font::cjkFamily());
}

// The phones up to iphone6 expect 15, iphone6plus 16 and both iPads 22. The final lambda names
// each instance after its device.
INSTANTIATE_TEST_SUITE_P(Devices, TabStripFont,
                         ::testing::Values(FontCase{"iphone4", 15}, FontCase{"iphone5", 15}, FontCase{"iphone6", 15},
                                           FontCase{"iphone6plus", 16}, FontCase{"ipad", 22},
                                           FontCase{"ipadpro", 22}),
                         [](const auto &info) { return std::string(info.param.device); });

// Without titles there is no stripe. Cutting four titles to two pulls selection 3 back to the last
// index, 1. Clearing the titles removes the stripe again.
TEST(TabStripEmpty, NoTitlesNoStripeAndNewTitlesKeepASelectionInRange)
{
    SegmentedTabStrip strip(QRectF(0, 0, 300, 44));
    EXPECT_TRUE(strip.stripeRect().isNull());
    strip.setTitles(kFewTitles);
    strip.setSelectedIndex(3);
    strip.setTitles({QStringLiteral("一"), QStringLiteral("二")});
    EXPECT_EQ(strip.selectedIndex(), 1);
    EXPECT_FALSE(strip.stripeRect().isNull());
    strip.setTitles({});
    EXPECT_TRUE(strip.stripeRect().isNull());
}
