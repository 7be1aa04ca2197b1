#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// The home screen's sizes for the current screen (w x h in points).
class TLHomeMetrics {
public:
    // The constants the home layout is tuned by.
    struct Constraints {
        double contentHeight = 0;
        double gridInset = 0;          // grid left inset; the right one is its negative
        double gridBackgroundBottom = 0;
        double contentBottom = 0;      // negative: the band kept free at the bottom
        double carouselMargin = 0;     // each side of the carousel inside its frame
    };
    struct Grid {
        QSizeF itemSize;
        double lineSpacing = 0;
        double itemSpacing = 0;
        int rows = 0;
        int sections = 0;
        QList<int> itemsPerSection;
    };
    // The height the content is laid out in for a view of `viewSize`: the
    // phone's content height when the screen is shorter (it scrolls then),
    // else the view's own height.
    static double contentHeightFor(const QSizeF &viewSize);
    struct Frames {
        QRectF carouselFrame;     // carouselbg
        QRectF carousel;          // inside carouselbg
        QRectF gridBackground;
        QRectF grid;
        QRectF leftButton;
        QRectF rightButton;
        QRectF midButton;
    };

    static Constraints constraints();
    static Grid grid();
    // The banner ad at the bottom; it fits on every screen.
    static QRectF bannerFrame();
    // The interstitial is loaded for this size at 0, 0.
    static QRectF interstitialFrame();
    // Everything of the home view laid out in a view of `viewSize`.
    static Frames frames(const QSizeF &viewSize);
};
