/*
 * Checks the layout numbers TLTitleGridMetrics gives each title grid against fixed tables. The
 * general grid is looked up by item type and width, and the other grids by named device profile.
 * Each test loops over a case table under SCOPED_TRACE so that a failing row names its type, width
 * or device. Fractional results are compared within 1e-9, while sizes the tables give exactly use
 * EXPECT_EQ. Profiles come from kit::Device by name through the device() helper.
 */
#include "article/TLTitleGridMetrics.h"

#include <gtest/gtest.h>

namespace {

// Looks up a profile by name and reports a name that kit::Device does not know as a failure that
// names it.
const kit::DeviceProfile &device(const char *name)
{
    const kit::DeviceProfile *d = kit::Device::find(QString::fromLatin1(name));
    EXPECT_NE(d, nullptr) << name;
    return *d;
}

// Compares each of the four components within 1e-9, so results such as 137.5 computed in floating
// point still match.
void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

}  // namespace

TEST(TitleGridMetrics, GeneralGridByItemType)
{
    struct Case {
        int type;
        double W;
        QSizeF item;
        double interitem, line;
        kit::EdgeInsets inset;
    };
    // The values scale with W. For type 0 the item is 0.2W wide with height 0.437 of that,
    // interitem spacing is 0.035W, line spacing is 0.074W, and the inset is 0.047W at top and
    // bottom and 0.02W at the sides, so W 320 gives 64, 11.2, 23.68, 15.04 and 6.4. For type 1 the
    // item is 0.255W by 0.102W, with spacing 0.055W and 0.07W and sides 0.037W, so W 414 gives
    // 105.57, 42.228, 22.77, 28.98 and 15.318.
    const Case cases[] = {
        {0, 320, {64, 64 * 0.437}, 11.2, 23.68, {15.04, 6.4, 15.04, 6.4}},
        {0, 768, {153.6, 153.6 * 0.437}, 26.88, 56.832, {36.096, 15.36, 36.096, 15.36}},
        {1, 320, {81.6, 32.64}, 17.6, 22.4, {15.04, 11.84, 15.04, 11.84}},
        {1, 414, {105.57, 42.228}, 22.77, 28.98, {19.458, 15.318, 19.458, 15.318}},
        // Any other type: the default items, with type 1's inset.
        {2, 320, {50, 50}, 10, 10, {15.04, 11.84, 15.04, 11.84}},
        {-1, 768, {50, 50}, 10, 10, {36.096, 28.416, 36.096, 28.416}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " W " << c.W);
        // The general grid depends only on item type and width, not on a device profile.
        const TLGridFlow flow = TLTitleGridMetrics::titleGrid(c.type, c.W);
        EXPECT_NEAR(flow.itemSize.width(), c.item.width(), 1e-9);
        EXPECT_NEAR(flow.itemSize.height(), c.item.height(), 1e-9);
        EXPECT_NEAR(flow.interitemSpacing, c.interitem, 1e-9);
        EXPECT_NEAR(flow.lineSpacing, c.line, 1e-9);
        EXPECT_NEAR(flow.inset.top, c.inset.top, 1e-9);
        EXPECT_NEAR(flow.inset.left, c.inset.left, 1e-9);
        EXPECT_NEAR(flow.inset.bottom, c.inset.bottom, 1e-9);
        EXPECT_NEAR(flow.inset.right, c.inset.right, 1e-9);
    }
}

TEST(TitleGridMetrics, FramedGridItems)
{
    struct Case {
        const char *device;
        QSizeF item;
    };
    // Only iphone6 and iphone6plus get larger items. Both tablets expect the same 75 by 30 as the
    // small phones.
    const Case cases[] = {{"iphone4", {75, 30}}, {"iphone5", {75, 30}}, {"iphone6", {95, 38}},
                          {"iphone6plus", {105, 42}}, {"ipad", {75, 30}}, {"ipadpro", {75, 30}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const TLGridFlow flow = TLTitleGridMetrics::chooseGrid(device(c.device));
        EXPECT_EQ(flow.itemSize, c.item);
        // Line spacing is 20 on every profile.
        EXPECT_EQ(flow.lineSpacing, 20);
    }
}

TEST(TitleGridMetrics, SwitchHeaderAndButtons)
{
    struct Case {
        const char *device;
        double height;
        QRectF left, right;
    };
    // The tablets follow the same pattern with wider margins and gap. On ipad, 80 + 284 + 40 + 284
    // + 80 = 768, so the right button starts at 404. On ipadpro, 100 + 387 + 50 + 387 + 100 =
    // 1024, with the right button at 537. The tablet heights equal top plus button height (30 +
    // 50, 40 + 60), leaving no bottom margin.
    const Case cases[] = {
        // 320 wide: 30 + 110 + 40 + 110 + 30; 25 from the top, 10 from the bottom.
        {"iphone4", 63, {30, 25, 110, 28}, {180, 25, 110, 28}},
        {"iphone5", 63, {30, 25, 110, 28}, {180, 25, 110, 28}},
        {"iphone6", 70, {30, 25, 137.5, 35}, {207.5, 25, 137.5, 35}},
        {"iphone6plus", 75, {30, 25, 157, 40}, {227, 25, 157, 40}},
        {"ipad", 80, {80, 30, 284, 50}, {404, 30, 284, 50}},
        {"ipadpro", 100, {100, 40, 387, 60}, {537, 40, 387, 60}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const auto header = TLTitleGridMetrics::switchHeader(device(c.device));
        EXPECT_EQ(header.height, c.height);
        expectRect(header.leftButton, c.left);
        expectRect(header.rightButton, c.right);
    }
}

TEST(TitleGridMetrics, SwitchLineGridAndBackground)
{
    struct Case {
        const char *device;
        QRectF line, grid, background;
    };
    // With W taken from the background width, the line and the grid each span W minus twice their
    // x: 320 - 2 × 20 = 280 for the line and 320 - 2 × 25 = 270 for the grid. On the phones the
    // background is 134 taller than the grid, for example 410 - 276 on iphone4.
    const Case cases[] = {
        {"iphone4", {20, 66, 280, 3}, {25, 85, 270, 276}, {0, 3, 320, 410}},
        {"iphone5", {20, 66, 280, 3}, {25, 85, 270, 364}, {0, 3, 320, 498}},
        {"iphone6", {20, 70, 335, 3}, {25, 90, 325, 463}, {0, 3, 375, 597}},
        {"iphone6plus", {20, 75, 374, 3}, {25, 95, 364, 532}, {0, 3, 414, 666}},
        {"ipad", {20, 88, 728, 3}, {40, 105, 688, 815}, {0, 3, 768, 954}},
        {"ipadpro", {30, 108, 964, 3}, {60, 135, 904, 1127}, {0, 3, 1024, 1296}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const kit::DeviceProfile &d = device(c.device);
        expectRect(TLTitleGridMetrics::switchLine(d), c.line);
        expectRect(TLTitleGridMetrics::switchGridFrame(d), c.grid);
        expectRect(TLTitleGridMetrics::switchBackground(d), c.background);
    }
}

TEST(TitleGridMetrics, SwitchGridItemsByStyle)
{
    struct Case {
        const char *device;
        QSizeF style0, style1;
        double line;
    };
    // Both styles share one line spacing per device: 25 on the tablets, 15 on iphone4 and iphone5,
    // and 20 on iphone6 and iphone6plus.
    const Case cases[] = {
        {"ipadpro", {197, 65}, {250, 80}, 25},     {"ipad", {145, 50}, {200, 60}, 25},
        {"iphone5", {78, 32}, {60, 25}, 15},       {"iphone6", {93, 40}, {72, 30}, 20},
        {"iphone6plus", {105, 42}, {80, 33}, 20},  {"iphone4", {80, 35}, {60, 28}, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const kit::DeviceProfile &d = device(c.device);
        EXPECT_EQ(TLTitleGridMetrics::switchGrid(d, 0).itemSize, c.style0);
        EXPECT_EQ(TLTitleGridMetrics::switchGrid(d, 1).itemSize, c.style1);
        EXPECT_EQ(TLTitleGridMetrics::switchGrid(d, 0).lineSpacing, c.line);
        EXPECT_EQ(TLTitleGridMetrics::switchGrid(d, 1).lineSpacing, c.line);
    }
    // Only 1 picks the second style.
    EXPECT_EQ(TLTitleGridMetrics::switchGrid(device("iphone5"), 7).itemSize, QSizeF(78, 32));
}

TEST(TitleGridMetrics, PlateGridFrameItemsAndFont)
{
    struct Case {
        const char *device;
        QRectF grid;
        QSizeF item;
        double font;
    };
    // Each plate grid sits at 30, 35 and is 60 narrower than the device width shown in the switch
    // backgrounds: 320 - 60 = 260 and 1024 - 60 = 964.
    const Case cases[] = {
        {"iphone4", {30, 35, 260, 330}, {70, 28}, 17},   {"iphone5", {30, 35, 260, 418}, {75, 40}, 15},
        {"iphone6", {30, 35, 315, 517}, {90, 45}, 18},   {"iphone6plus", {30, 35, 354, 586}, {102, 51}, 19},
        {"ipad", {30, 35, 708, 874}, {70, 28}, 17},      {"ipadpro", {30, 35, 964, 1216}, {70, 28}, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const kit::DeviceProfile &d = device(c.device);
        expectRect(TLTitleGridMetrics::myGridFrame(d), c.grid);
        const TLGridFlow flow = TLTitleGridMetrics::myGrid(d);
        EXPECT_EQ(flow.itemSize, c.item);
        // Line spacing is half the item height, for example 40 / 2 = 20 on iphone5.
        EXPECT_EQ(flow.lineSpacing, c.item.height() / 2);
        EXPECT_EQ(TLTitleGridMetrics::myCellFontSize(d), c.font);
        // The frame image must fully contain the grid frame on every profile.
        EXPECT_TRUE(TLTitleGridMetrics::myFrameImage(d).contains(TLTitleGridMetrics::myGridFrame(d)));
    }
}

TEST(TitleGridMetrics, IconCellFontIsThirtyOnEveryTablet)
{
    // Both tablets use 30, and a phone such as iphone5 gets a smaller size.
    EXPECT_EQ(TLTitleGridMetrics::chooseCellFontSize(device("ipad")), 30);
    EXPECT_EQ(TLTitleGridMetrics::chooseCellFontSize(device("ipadpro")), 30);
    EXPECT_LT(TLTitleGridMetrics::chooseCellFontSize(device("iphone5")), 30);
}
