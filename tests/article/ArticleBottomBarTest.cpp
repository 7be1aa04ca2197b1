// The article page's bottom bar: its buttons at the right end, 4 points
// apart, and the control that opens the comments over the rest, 10 points in
// from the left and 6 short of the next button's gap.
#include "article/TLArticleBottomBar.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>

TEST(ArticleBottomBar, TrailingButtonsFromTheRightEdgeAndTheFieldOverTheRest)
{
    const struct {
        double width;
        int buttons;
        double fieldWidth;
    } cases[] = {{320, 3, 154}, {768, 3, 602}, {320, 1, 250}, {320, 0, 298}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.buttons));
        TLArticleBottomBar bar;
        QList<kit::Button *> buttons;
        for (int i = 0; i < c.buttons; ++i)
            buttons.append(new kit::Button(&bar));
        bar.setTrailingButtons(buttons);
        bar.setFrame(QRectF(0, 431, c.width, TLArticleBottomBar::kHeight));
        bar.show();
        kit::testing::flush();
        double right = c.width - 6;
        for (kit::Button *b : buttons) {
            EXPECT_EQ(b->frame(), QRectF(right - 44, 2.5, 44, 44));
            right -= 44 + 4;
        }
        EXPECT_EQ(bar.postButton()->frame(), QRectF(10, 7, c.fieldWidth, 35));
        EXPECT_EQ(bar.postButtonPlaceholderLabel()->frame(), bar.postButton()->bounds().adjusted(10, 0, -10, 0));
        EXPECT_EQ(bar.postButtonPlaceholderLabel()->text(), QStringLiteral("说点什么..."));
    }
}
