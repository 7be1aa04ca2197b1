#include "article/TLTitleGridMetrics.h"

#include "common/TLScreenSize.h"

double TLTitleGridMetrics::pick(const kit::DeviceProfile &d, double pad1366, double padOther, double phone568,
                                double phone667, double phone736, double phoneOther)
{
    return TLScreenSize::pick(d, pad1366, padOther, phone568, phone667, phone736, phoneOther);
}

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
    if (!d.isPad() && d.is(375, 667))
        flow.itemSize = {95, 38};
    else if (!d.isPad() && d.is(414, 736))
        flow.itemSize = {105, 42};
    else
        flow.itemSize = {75, 30};
    flow.lineSpacing = 20;
    return flow;
}

TLTitleGridMetrics::SwitchHeader TLTitleGridMetrics::switchHeader(const kit::DeviceProfile &d)
{
    SwitchHeader header;
    header.height = pick(d, 100, 80, 63, 70, 75, 63);
    const double left = pick(d, 100, 80, 30, 30, 30, 30);
    const double between = pick(d, 50, 40, 40, 40, 40, 40);
    const double right = left;
    const double top = pick(d, 40, 30, 25, 25, 25, 25);
    const double bottom = pick(d, 0, 0, 10, 10, 10, 10);
    const double width = (d.width - left - between - right) / 2;
    const double height = header.height - top - bottom;
    header.leftButton = {left, top, width, height};
    header.rightButton = {left + width + between, top, width, height};
    return header;
}

QRectF TLTitleGridMetrics::switchBackground(const kit::DeviceProfile &d)
{
    return {0, 3, d.width, d.height - 70};
}

QRectF TLTitleGridMetrics::switchLine(const kit::DeviceProfile &d)
{
    const double x = pick(d, 30, 20, 20, 20, 20, 20);
    const double y = pick(d, 108, 88, 66, 70, 75, 66);
    const double narrower = pick(d, 60, 40, 40, 40, 40, 40);
    return {x, y, d.width - narrower, 3};
}

QRectF TLTitleGridMetrics::switchGridFrame(const kit::DeviceProfile &d)
{
    const double x = pick(d, 60, 40, 25, 25, 25, 25);
    const double y = pick(d, 135, 105, 85, 90, 95, 85);
    const double narrower = pick(d, 120, 80, 50, 50, 50, 50);
    const double shorter = pick(d, 239, 209, 204, 204, 204, 204);
    return {x, y, d.width - narrower, d.height - shorter};
}

TLGridFlow TLTitleGridMetrics::switchGrid(const kit::DeviceProfile &d, int style)
{
    TLGridFlow flow;
    flow.lineSpacing = pick(d, 25, 25, 15, 20, 20, 15);
    if (style == 1)
        flow.itemSize = {pick(d, 250, 200, 60, 72, 80, 60), pick(d, 80, 60, 25, 30, 33, 28)};
    else
        flow.itemSize = {pick(d, 197, 145, 78, 93, 105, 80), pick(d, 65, 50, 32, 40, 42, 35)};
    return flow;
}

QRectF TLTitleGridMetrics::myGridFrame(const kit::DeviceProfile &d)
{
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
    flow.itemSize = {pick(d, 70, 70, 75, 90, 102, 70), pick(d, 28, 28, 40, 45, 51, 28)};
    flow.lineSpacing = flow.itemSize.height() / 2;
    return flow;
}

double TLTitleGridMetrics::myCellFontSize(const kit::DeviceProfile &d)
{
    return pick(d, 17, 17, 15, 18, 19, 17);
}

double TLTitleGridMetrics::chooseCellFontSize(const kit::DeviceProfile &d)
{
    return d.isPad() ? 30 : 13;
}
