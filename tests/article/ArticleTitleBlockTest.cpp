// The article page's title and date.
#include "article/TLArticleTitleBlock.h"
#include "core/Font.h"
#include "kit/testing/Harness.h"

#include <cmath>
#include <gtest/gtest.h>

// Checks per-device font sizes and the layout at width 320 from top 14. The title spans the width
// less 16 on each side and is two lines of ceil(size × 1.35). The date sits directly below at
// ceil(size × 1.5), and place returns the date's bottom. For iphone6, ceil(24.3) = 25 makes the
// title 50 high and ceil(22.5) = 23 makes the date 23 high, so place returns 14 + 50 + 23 = 87.
TEST(ArticleTitleBlock, SizesByDevice)
{
    const struct {
        const char *device;
        double title, date;
    } cases[] = {{"ipadpro", 32, 25}, {"ipad", 25, 20},        {"iphone5", 16, 14},
                 {"iphone6", 18, 15}, {"iphone6plus", 20, 17}, {"iphone4", 16, 14}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        kit::testing::DeviceScope scope(QString::fromLatin1(c.device));
        kit::View root(QRectF(0, 0, 320, 480));
        TLArticleTitleBlock block(&root);
        EXPECT_EQ(block.metrics().titleFont, c.title);
        EXPECT_EQ(block.metrics().dateFont, c.date);
        EXPECT_EQ(block.titleLabel()->font(), kit::Font::system(c.title));
        EXPECT_EQ(block.timeLabel()->font(), kit::Font::system(c.date));
        const double bottom = block.place(320, 14);
        EXPECT_EQ(block.titleLabel()->frame(), QRectF(16, 14, 320 - 32, std::ceil(c.title * 1.35) * 2));
        EXPECT_EQ(block.timeLabel()->frame().top(), block.titleLabel()->frame().bottom());
        EXPECT_EQ(bottom, block.timeLabel()->frame().bottom());
        EXPECT_EQ(block.timeLabel()->frame().height(), std::ceil(c.date * 1.5));
    }
}

// showKnown cuts the date at its first blank, while show keeps it whole, and a date with no blank
// passes through showKnown unchanged. One block is reused for every case, so each call must
// replace the texts of the one before.
TEST(ArticleTitleBlock, AKnownDateIsCutAtItsFirstSpaceAToldOneIsNot)
{
    kit::View root(QRectF(0, 0, 320, 480));
    TLArticleTitleBlock block(&root);
    const struct {
        bool known;
        const char *time;
        const char *shown;
    } cases[] = {{true, "2016-05-01 12:30:00", "2016-05-01"},
                 {true, "2016-05-01", "2016-05-01"},
                 {false, "2016-05-01 12:30:00", "2016-05-01 12:30:00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        if (c.known)
            block.showKnown(QStringLiteral("标题"), QString::fromLatin1(c.time));
        else
            block.show(QStringLiteral("标题"), QString::fromLatin1(c.time));
        EXPECT_EQ(block.timeLabel()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(block.titleLabel()->text(), QStringLiteral("标题"));
    }
}
