// A bottom-bar button of the article page with its count badge.
#include "article/TLArticleBarButton.h"
#include "core/Resources.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture is a 320×49 root with the button at (200, 2.5, 44, 44) and a badge of at least
// 15×17. Members are destroyed in reverse order, so the part goes before the root.
struct Bar {
    Bar() : root(std::make_unique<kit::View>(QRectF(0, 0, 320, 49)))
    {
        part = std::make_unique<TLArticleBarButton>(QStringLiteral("pinglun"), root.get());
        part->button()->setFrame(QRectF(200, 2.5, 44, 44));
        part->addBadge({15, 17});
        root->show();
        kit::testing::flush();
    }
    std::unique_ptr<kit::View> root;
    std::unique_ptr<TLArticleBarButton> part;
};

}  // namespace

TEST(ArticleBarButton, BadgeShowsOnlyACountAboveZero)
{
    const struct {
        QString count;
        bool hidden;
    } cases[] = {{QString(), true}, {QStringLiteral(""), true}, {QStringLiteral("0"), true},
                 {QStringLiteral("1"), false}, {QStringLiteral("12"), false}};
    Bar bar;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count.isNull() ? std::string("null") : c.count.toStdString());
        bar.part->showCount(c.count);
        EXPECT_EQ(bar.part->badge()->isHidden(), c.hidden);
        if (!c.hidden) {
            EXPECT_EQ(bar.part->badge()->text(), c.count);
        }
    }
}

TEST(ArticleBarButton, BadgeSitsOnTheButtonsTopRightCornerAboveIt)
{
    Bar bar;
    bar.part->showCount(QStringLiteral("7"));
    kit::testing::flush();
    const QRectF badge = kit::frameOf(bar.part->badge());
    // The right edge is 200 + 44 = 244 and the top matches the button's 2.5, so the badge is
    // pinned to the button's top-right corner.
    EXPECT_EQ(badge.right(), 244);
    EXPECT_EQ(badge.top(), 2.5);
    EXPECT_GE(badge.width(), 15);
    EXPECT_GE(badge.height(), 17);
    const QObjectList order = bar.root->children();
    // The badge comes after the button among the root's children, so it is drawn above the button.
    EXPECT_GT(order.indexOf(bar.part->badge()), order.indexOf(bar.part->button()));
}

TEST(ArticleBarButton, CountedLooksAndReset)
{
    Bar bar;
    const QColor blue = TLArticleBarButton::countedColor();
    bar.part->markCounted(QStringLiteral("22"));
    EXPECT_EQ(bar.part->button()->image().cacheKey(), kit::Resources::image("22").cacheKey());
    // markCounted changes the image to "22" but tints the badge only when a colour is passed.
    EXPECT_EQ(bar.part->badge()->badgeColor(), kit::CountBadge::defaultColor()) << "no tint asked";
    bar.part->markCounted(QStringLiteral("22"), blue);
    EXPECT_EQ(bar.part->badge()->badgeColor(), blue);
    bar.part->showCount(QStringLiteral("3"));
    // reset puts back the named image and the default badge colour, and hides a badge that was
    // showing a count.
    bar.part->reset(QStringLiteral("pinglun"));
    EXPECT_EQ(bar.part->button()->image().cacheKey(), kit::Resources::image("pinglun").cacheKey());
    EXPECT_EQ(bar.part->badge()->badgeColor(), kit::CountBadge::defaultColor());
    EXPECT_TRUE(bar.part->badge()->isHidden());
}

TEST(ArticleBarButton, AtLeastOneReadsDecimalText)
{
    const struct {
        const char *count;
        bool atLeastOne;
    } cases[] = {{"", false}, {"0", false}, {"1", true}, {"12", true}, {"-3", false}, {"x", false}, {"1.5", false}};
    for (const auto &c : cases)
        EXPECT_EQ(TLArticleBarButton::atLeastOne(QString::fromLatin1(c.count)), c.atLeastOne) << c.count;
}
