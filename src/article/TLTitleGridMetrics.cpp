/*
 * Turns a screen profile into the frames and flow-layout numbers of the title grids. Fixed sizes
 * sit in per-device tables read with of(). The general grid instead scales with the screen width
 * alone. The switch and framed-background screens take their rects from the device's width and
 * height minus fixed margins. No function keeps state, so they can be called in any order.
 */
#include "article/TLTitleGridMetrics.h"

#include "common/TLScreenSize.h"

namespace {

// The framed grid of one type id and its cells.
struct ChooseSizes {
    // chooseGrid leaves the interitem spacing and inset at the TLGridFlow defaults.
    QSizeF item;
    double cellFont;
};
// Only the 667 and 736 phone classes get larger items; the tablet keeps the small phone item but
// uses a 30-point title font.
const TLScreenSize::PerDevice<ChooseSizes> kChoose{.pad = {.item = {75, 30}, .cellFont = 30},
                                                   .phone568 = {.item = {75, 30}, .cellFont = 13},
                                                   .phone667 = {.item = {95, 38}, .cellFont = 13},
                                                   .phone736 = {.item = {105, 42}, .cellFont = 13},
                                                   .phoneOther = {.item = {75, 30}, .cellFont = 13}};

// The two-button switch screen: its header, the line under it and the grid.
struct SwitchSizes {
    // The margins around the buttons, the line and the grid: one set on
    // every phone.
    struct Margins {
        // Used as both the left and right margin: switchHeader mirrors it on the right.
        double buttonLeft;
        double buttonGap;
        double buttonTop;
        double buttonBottom;
        // lineNarrower and gridNarrower are twice lineX and gridX in every entry, so the line and
        // the grid sit centred across the width.
        double lineX;
        double lineNarrower;
        double gridX;
        double gridNarrower;
        // Subtracted from the screen height to give the grid frame's height.
        double gridShorter;
    };
    // Also bounds the buttons: their height is this minus buttonTop and buttonBottom.
    double headerHeight;
    double lineY;
    double gridY;
    double lineSpacing;
    // switchGrid uses style1Item for style 1 and otherItem for every other style.
    QSizeF style1Item;
    QSizeF otherItem;
    Margins margins;
};
constexpr SwitchSizes::Margins kPhoneMargins{.buttonLeft = 30,
                                             .buttonGap = 40,
                                             .buttonTop = 25,
                                             .buttonBottom = 10,
                                             .lineX = 20,
                                             .lineNarrower = 40,
                                             .gridX = 25,
                                             .gridNarrower = 50,
                                             .gridShorter = 204};
// Only this table has a pad1366 entry; both tablet entries have no bottom button margin.
const TLScreenSize::PerDevice<SwitchSizes> kSwitch{
    .pad1366 = SwitchSizes{.headerHeight = 100,
                           .lineY = 108,
                           .gridY = 135,
                           .lineSpacing = 25,
                           .style1Item = {250, 80},
                           .otherItem = {197, 65},
                           .margins = {.buttonLeft = 100,
                                       .buttonGap = 50,
                                       .buttonTop = 40,
                                       .buttonBottom = 0,
                                       .lineX = 30,
                                       .lineNarrower = 60,
                                       .gridX = 60,
                                       .gridNarrower = 120,
                                       .gridShorter = 239}},
    .pad = {.headerHeight = 80,
            .lineY = 88,
            .gridY = 105,
            .lineSpacing = 25,
            .style1Item = {200, 60},
            .otherItem = {145, 50},
            .margins = {.buttonLeft = 80,
                        .buttonGap = 40,
                        .buttonTop = 30,
                        .buttonBottom = 0,
                        .lineX = 20,
                        .lineNarrower = 40,
                        .gridX = 40,
                        .gridNarrower = 80,
                        .gridShorter = 209}},
    .phone568 = {.headerHeight = 63,
                 .lineY = 66,
                 .gridY = 85,
                 .lineSpacing = 15,
                 .style1Item = {60, 25},
                 .otherItem = {78, 32},
                 .margins = kPhoneMargins},
    .phone667 = {.headerHeight = 70,
                 .lineY = 70,
                 .gridY = 90,
                 .lineSpacing = 20,
                 .style1Item = {72, 30},
                 .otherItem = {93, 40},
                 .margins = kPhoneMargins},
    .phone736 = {.headerHeight = 75,
                 .lineY = 75,
                 .gridY = 95,
                 .lineSpacing = 20,
                 .style1Item = {80, 33},
                 .otherItem = {105, 42},
                 .margins = kPhoneMargins},
    .phoneOther = {.headerHeight = 63,
                   .lineY = 66,
                   .gridY = 85,
                   .lineSpacing = 15,
                   .style1Item = {60, 28},
                   .otherItem = {80, 35},
                   .margins = kPhoneMargins}};

// The grid on a framed background and its cells.
struct MySizes {
    QSizeF item;
    double cellFont;
};
const TLScreenSize::PerDevice<MySizes> kMy{.pad = {.item = {70, 28}, .cellFont = 17},
                                           .phone568 = {.item = {75, 40}, .cellFont = 15},
                                           .phone667 = {.item = {90, 45}, .cellFont = 18},
                                           .phone736 = {.item = {102, 51}, .cellFont = 19},
                                           .phoneOther = {.item = {70, 28}, .cellFont = 17}};

}  // namespace

// At W = 375, type 0 gives 75 by 32.775 items (0.437 of their width), 13.125 between items and
// 27.75 between lines. Type 1 gives 95.625 by 38.25, 20.625 and 26.25. Any other type keeps the
// default 50 by 50 items and 10-point spacings.
TLGridFlow TLTitleGridMetrics::titleGrid(int itemType, double W)
{
    TLGridFlow flow;
    if (itemType == 0) {
        flow.itemSize = {0.2 * W, 0.2 * W * 0.437};
        flow.interitemSpacing = 0.035 * W;
        flow.lineSpacing = 0.074 * W;
        flow.inset = {0.047 * W, 0.02 * W, 0.047 * W, 0.02 * W};
        return flow;
    }
    // Type 1's inset also goes with the default items of an unknown type.
    flow.inset = {0.047 * W, 0.037 * W, 0.047 * W, 0.037 * W};
    if (itemType == 1) {
        flow.itemSize = {0.255 * W, 0.255 * W * 0.4};
        flow.interitemSpacing = 0.055 * W;
        flow.lineSpacing = 0.07 * W;
    }
    return flow;
}

TLGridFlow TLTitleGridMetrics::chooseGrid(const kit::DeviceProfile &d)
{
    TLGridFlow flow;
    flow.itemSize = kChoose.of(d).item;
    // The line spacing is 20 on every device; only the item size comes from the table.
    flow.lineSpacing = 20;
    return flow;
}

TLTitleGridMetrics::SwitchHeader TLTitleGridMetrics::switchHeader(const kit::DeviceProfile &d)
{
    const SwitchSizes &sizes = kSwitch.of(d);
    SwitchHeader header;
    header.height = sizes.headerHeight;
    const double left = sizes.margins.buttonLeft;
    const double between = sizes.margins.buttonGap;
    const double right = left;
    const double top = sizes.margins.buttonTop;
    const double bottom = sizes.margins.buttonBottom;
    // On a 375-wide screen with the phone667 sizes, (375 − 30 − 40 − 30) / 2 gives 137.5-wide
    // buttons that are 70 − 25 − 10 = 35 tall. The right one starts at 30 + 137.5 + 40 = 207.5.
    const double width = (d.width - left - between - right) / 2;
    const double height = header.height - top - bottom;
    header.leftButton = {left, top, width, height};
    header.rightButton = {left + width + between, top, width, height};
    return header;
}

QRectF TLTitleGridMetrics::switchBackground(const kit::DeviceProfile &d)
{
    // The background starts 3 points down and is 70 points shorter than the screen on every
    // device.
    return {0, 3, d.width, d.height - 70};
}

QRectF TLTitleGridMetrics::switchLine(const kit::DeviceProfile &d)
{
    const SwitchSizes &sizes = kSwitch.of(d);
    // A 3-point line; on a 375-wide phone it starts at x 20 and runs 335 points.
    return {sizes.margins.lineX, sizes.lineY, d.width - sizes.margins.lineNarrower, 3};
}

QRectF TLTitleGridMetrics::switchGridFrame(const kit::DeviceProfile &d)
{
    const SwitchSizes &sizes = kSwitch.of(d);
    // A 375 by 667 screen with the phone667 sizes gets a grid at (25, 90), 325 wide and 667 − 204
    // = 463 tall.
    return {sizes.margins.gridX, sizes.gridY, d.width - sizes.margins.gridNarrower, d.height - sizes.margins.gridShorter};
}

TLGridFlow TLTitleGridMetrics::switchGrid(const kit::DeviceProfile &d, int style)
{
    const SwitchSizes &sizes = kSwitch.of(d);
    TLGridFlow flow;
    flow.lineSpacing = sizes.lineSpacing;
    flow.itemSize = style == 1 ? sizes.style1Item : sizes.otherItem;
    return flow;
}

QRectF TLTitleGridMetrics::myGridFrame(const kit::DeviceProfile &d)
{
    // Inset 30 on each side and 35 from the top; 150 comes off the height.
    return {30, 35, d.width - 60, d.height - 150};
}

QRectF TLTitleGridMetrics::myFrameImage(const kit::DeviceProfile &d)
{
    // The frame picture runs 15 points around the grid.
    return myGridFrame(d).adjusted(-15, -15, 15, 15);
}

TLGridFlow TLTitleGridMetrics::myGrid(const kit::DeviceProfile &d)
{
    TLGridFlow flow;
    flow.itemSize = kMy.of(d).item;
    // Lines sit half an item height apart, e.g. 22.5 for the 45-tall phone667 items; the interitem
    // spacing and inset stay at their defaults.
    flow.lineSpacing = flow.itemSize.height() / 2;
    return flow;
}

double TLTitleGridMetrics::myCellFontSize(const kit::DeviceProfile &d)
{
    return kMy.of(d).cellFont;
}

double TLTitleGridMetrics::chooseCellFontSize(const kit::DeviceProfile &d)
{
    return kChoose.of(d).cellFont;
}
