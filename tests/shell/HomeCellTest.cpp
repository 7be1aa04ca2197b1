// The home menu cell's title by device.
#include "home/TLHomeCollectionViewCell.h"
#include "kit/Label.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>

// Each case builds a new cell inside a DeviceScope for that device, so the cell takes its title
// font and vertical offset from the profile active when it is constructed.
TEST(HomeCollectionViewCell, TitleSizeAndOffsetByDevice)
{
    const struct {
        const char *device;
        int font;
        double centerY;
    } cases[] = {
        {"ipadpro", 35, -25}, {"ipad", 30, -25},       {"iphone5", 13, 0},
        {"iphone6", 15, 0},   {"iphone6plus", 17, 0}, {"iphone4", 13, 0},
    };
    for (const auto &c : cases) {
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        TLHomeCollectionViewCell cell;
        EXPECT_EQ(cell.titleLabel->font().pixelSize(), c.font) << c.device;
        EXPECT_TRUE(cell.titleLabel->font().bold()) << c.device;
        // Tablets move the title up by 25, while every phone case keeps it at 0.
        EXPECT_EQ(cell.centerY, c.centerY) << c.device;
    }
}
