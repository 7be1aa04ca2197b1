/*
 * Tests the count badge: when it shows for a given text and zero rule, how it sits on the top
 * right corner of the view it is pinned to and grows leftwards, and that changing its colour keeps
 * its text. The fixture makes a 320 by 100 screen holding a 40 by 30 button view at (200, 40) and
 * a badge that is the button's sibling, so pinning places the badge in the screen's coordinates.
 */
#include "kit/CountBadge.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

class CountBadgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<View>(QRectF(0, 0, 320, 100));
        button = new View(QRectF(200, 40, 40, 30), screen.get());
        badge = new CountBadge(screen.get());
        screen->show();
    }
    std::unique_ptr<View> screen;
    View *button = nullptr;
    CountBadge *badge = nullptr;
};

TEST_F(CountBadgeTest, VisibilityFollowsTheText)
{
    struct Case {
        QString text;
        bool hidesWhenZero;
        bool visible;
    };
    // A null text and an empty one differ: null shows the bare badge, empty hides it; "0" hides it
    // only when hidesWhenZero is set.
    const Case cases[] = {
        {QString(), true, true},            // no count yet: the bare badge shows
        {QStringLiteral(""), false, false},  // empty text hides it
        {QStringLiteral("0"), true, false},
        {QStringLiteral("0"), false, true},
        {QStringLiteral("7"), true, true},
        {QStringLiteral("10"), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.isNull() ? std::string("null") : c.text.toStdString());
        badge->setHidesWhenZero(c.hidesWhenZero);
        badge->setText(c.text);
        EXPECT_EQ(badge->isVisibleTo(screen.get()), c.visible);
    }
    // Back from hidden to shown when a count arrives.
    badge->setHidesWhenZero(true);
    badge->setText(QStringLiteral("0"));
    badge->setText(QStringLiteral("3"));
    EXPECT_TRUE(badge->isVisibleTo(screen.get()));
    EXPECT_NE(kit::testing::findByText(screen.get(), QStringLiteral("3")), nullptr);
}

TEST_F(CountBadgeTest, PinnedToTheTopRightCornerGrowingLeftwards)
{
    // With a 15 by 17 minimum, a single digit gives a badge 17 high and at least 15 wide.
    badge->setMinimumBadgeSize(QSizeF(15, 17));
    badge->pinTo(button);
    badge->setText(QStringLiteral("7"));
    // Right and top edges meet the button's, so extra width for longer text goes to the left.
    EXPECT_EQ(badge->geometry().right(), button->geometry().right());
    EXPECT_EQ(badge->geometry().top(), button->geometry().top());
    EXPECT_EQ(badge->height(), 17);
    EXPECT_GE(badge->width(), 15);
    const int narrow = badge->width();

    badge->setText(QStringLiteral("1024"));
    EXPECT_GT(badge->width(), narrow);
    EXPECT_EQ(badge->geometry().right(), button->geometry().right());

    // It follows the button when that moves.
    button->setFrame(QRectF(100, 10, 50, 30));
    EXPECT_EQ(badge->geometry().right(), button->geometry().right());
    EXPECT_EQ(badge->geometry().top(), 10);
}

TEST_F(CountBadgeTest, PinnedToItsOwnParentSitsInsideItsCorner)
{
    // A child of the button, so its geometry is in the button's own coordinates.
    auto *own = new CountBadge(button);
    own->pinTo(button);
    own->setText(QStringLiteral("5"));
    // QRect::right() is left + width - 1, hence the +1: the badge's last column is the button's
    // last column.
    EXPECT_EQ(own->geometry().right() + 1, button->width());
    EXPECT_EQ(own->geometry().top(), 0);
}

TEST_F(CountBadgeTest, RecolouringKeepsTheText)
{
    badge->setText(QStringLiteral("12"));
    EXPECT_EQ(badge->badgeColor(), CountBadge::defaultColor());
    badge->setBadgeColor(QColor(0x00, 0x96, 0xFF));
    EXPECT_EQ(badge->badgeColor(), QColor(0x00, 0x96, 0xFF));
    EXPECT_EQ(badge->text(), QStringLiteral("12"));
}

}  // namespace
