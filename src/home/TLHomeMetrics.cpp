/*
 * Computes the home screen's layout from the current device profile. constraints() and grid()
 * choose per-device constants. frames() stacks the grid, its background and the carousel upward
 * from the bottom of the content, so the carousel takes whatever height is left. contentHeightFor
 * decides whether a phone needs more height than its view offers.
 */
#include "home/TLHomeMetrics.h"

#include "core/Device.h"

namespace {
const kit::DeviceProfile &screen()
{
    return kit::Device::current();
}
}  // namespace

TLHomeMetrics::Constraints TLHomeMetrics::constraints()
{
    const kit::DeviceProfile &d = screen();
    const double w = d.width;
    Constraints c;
    c.gridBackgroundBottom = 8;
    if (d.isPad()) {
        c.contentHeight = 960;
        c.gridInset = 0.027 * w;
        c.contentBottom = d.is(1024, 1366) ? -80 : -70;
        // Margins are divided by the scale factor, so 4 at scale 2 gives 2.
        c.carouselMargin = 4 / d.scale;
        return c;
    }
    c.gridInset = 0.044 * w;
    if (d.is(375, 667)) {
        c.contentHeight = 603;
        c.contentBottom = -50;
        c.carouselMargin = 5 / d.scale;
    } else if (d.is(414, 736)) {
        c.contentHeight = 672;
        c.contentBottom = -70;
        c.carouselMargin = 7 / d.scale;
    } else {
        c.contentHeight = 504;
        c.contentBottom = -40;
        c.carouselMargin = 4 / d.scale;
    }
    return c;
}

TLHomeMetrics::Grid TLHomeMetrics::grid()
{
    const kit::DeviceProfile &d = screen();
    const double w = d.width;
    Grid g;
    if (d.isPad()) {
        const bool pro = d.is(1024, 1366);
        g.itemSize = pro ? QSizeF(295, 295) : QSizeF(215, 215);
        g.lineSpacing = pro ? 40 : 25;
        g.itemSpacing = 30;
        g.rows = 2;
        g.sections = 2;
        g.itemsPerSection = {6, 3};
        return g;
    }
    // Phone items are a quarter of the width: at w = 375 each is 93.75 wide and the spacing is 21.
    g.itemSize = QSizeF(w / 4, w / 4);
    g.itemSpacing = 0.056 * w;
    g.lineSpacing = d.is(375, 667) ? 18 : d.is(414, 736) ? 20 : 13;
    g.rows = 3;
    g.sections = 1;
    g.itemsPerSection = {9};
    return g;
}

QRectF TLHomeMetrics::bannerFrame()
{
    const kit::DeviceProfile &d = screen();
    const double w = d.width;
    const double h = d.height;
    if (d.isPad())
        return QRectF(0, h - 70 - 64, w, 70);
    if (d.is(375, 667) || d.is(414, 736))
        return QRectF(0, h - 50 - 64, w, 50);
    // 40 high, so the banner ends at the screen's bottom edge.
    return QRectF(0, h - 40 - 64, w, 40);
}

QRectF TLHomeMetrics::interstitialFrame()
{
    const kit::DeviceProfile &d = screen();
    return QRectF(0, 0, 0.8 * d.width, 0.8 * (d.height - 64));
}

double TLHomeMetrics::contentHeightFor(const QSizeF &viewSize)
{
    if (screen().isPad())
        return viewSize.height();
    // A 320 x 480 phone has a 416-high view, which is below 504, so 504 is used and the content
    // scrolls.
    return qMax(viewSize.height(), constraints().contentHeight);
}

TLHomeMetrics::Frames TLHomeMetrics::frames(const QSizeF &viewSize)
{
    const Constraints c = constraints();
    const Grid g = grid();
    const double w = viewSize.width();
    const double scale = kit::Device::scale();
    Frames f;

    const double available = viewSize.height() + c.contentBottom;
    const double buttonBand = kit::Device::isPad() ? 44 : 0;
    // For 375 x 667 at scale 2: 3 x 93.75 + 2 x 18 + 2.5 = 319.75.
    const double gridHeight = g.rows * g.itemSize.height() + (g.rows - 1) * g.lineSpacing + 5 / scale;
    const double backgroundBottom = available - buttonBand - 4;
    const double gridBottom = backgroundBottom - c.gridBackgroundBottom;
    // Continuing with a 603-high view: available is 553, the background bottom 549, the grid
    // bottom 541 and the grid top 221.25. The carousel frame therefore ends at 221.25 - 8 - 8 =
    // 205.25.
    const double gridTop = gridBottom - gridHeight;
    // Each page is as wide as its row of three, centred between the insets.
    const double rowWidth = 3 * g.itemSize.width() + 2 * g.itemSpacing;
    f.grid = QRectF((w - rowWidth) / 2, gridTop, rowWidth, gridHeight);
    f.gridBackground = QRectF(c.gridInset, gridTop - c.gridBackgroundBottom, w - 2 * c.gridInset,
                              gridHeight + 2 * c.gridBackgroundBottom);
    const double carouselBottom = f.gridBackground.top() - 8;
    // qMax keeps the carousel's height from going negative when the grid leaves no room above it.
    f.carouselFrame = QRectF(0, 0, w, qMax(0.0, carouselBottom));
    const double m = c.carouselMargin;
    f.carousel = f.carouselFrame.adjusted(m, m, -m, -m);

    const double buttonSize = 16;
    // On phones the band is 0, so buttonY is 8 above backgroundBottom.
    const double buttonY = backgroundBottom + (buttonBand - buttonSize) / 2;
    f.leftButton = QRectF(w / 2 - buttonSize - 8, buttonY, buttonSize, buttonSize);
    f.rightButton = QRectF(w / 2 + 8, buttonY, buttonSize, buttonSize);
    f.midButton = QRectF(w / 2 - buttonSize / 2, buttonY, buttonSize, buttonSize);
    return f;
}
