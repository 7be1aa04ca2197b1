#pragma once

#include "core/Device.h"
#include "kit/EdgeInsets.h"

#include <QRectF>
#include <QSizeF>

// A flow layout's numbers: item size, spacings and the section inset. The
// defaults are those of a layout nobody configured.
struct TLGridFlow {
    QSizeF itemSize{50, 50};
    double lineSpacing = 10;
    double interitemSpacing = 10;
    kit::EdgeInsets inset;
};

// Where the title grids put things, by screen. Every function takes the
// screen it lays out for, so each size can be checked on its own.
class TLTitleGridMetrics {
public:
    TLTitleGridMetrics() = delete;

    // The general grid's items by item type, in fractions of the screen width.
    static TLGridFlow titleGrid(int itemType, double screenWidth);

    // The framed grid of one type id.
    static TLGridFlow chooseGrid(const kit::DeviceProfile &d);

    // The two-button switch screen.
    struct SwitchHeader {
        double height = 0;
        QRectF leftButton;
        QRectF rightButton;
    };
    static SwitchHeader switchHeader(const kit::DeviceProfile &d);
    static QRectF switchBackground(const kit::DeviceProfile &d);
    static QRectF switchLine(const kit::DeviceProfile &d);
    static QRectF switchGridFrame(const kit::DeviceProfile &d);
    static TLGridFlow switchGrid(const kit::DeviceProfile &d, int style);

    // The grid on a framed background.
    static QRectF myGridFrame(const kit::DeviceProfile &d);
    static QRectF myFrameImage(const kit::DeviceProfile &d);
    static TLGridFlow myGrid(const kit::DeviceProfile &d);
    static double myCellFontSize(const kit::DeviceProfile &d);

    // The title font of the grid cell with an icon; the tablet size is fixed.
    static double chooseCellFontSize(const kit::DeviceProfile &d);
};
