#pragma once

#include "kit/EdgeInsets.h"

#include <QList>
#include <QRectF>

// Frames of the feedback screen, in points, from the screen width W.
class TLSuggestionLayout {
public:
    static constexpr double kBarHeight = 45;
    static constexpr double kControlHeight = 30;
    // Measured label heights stop here.
    static constexpr double kMaxTextHeight = 2000;
    static constexpr double kBubbleFontSize = 17;
    static constexpr double kKeyboardSeconds = 0.8;

    // Input bar contents, in the bar's coordinates.
    static QRectF fieldFrame(double screenWidth);
    static QRectF buttonFrame(double screenWidth);
    // 15 on the 414 × 736 phone, 14 on the 375 × 667 phone, 13 elsewhere.
    static double buttonFontSize(double screenWidth, double screenHeight);

    // What of the bubble pictures keeps its size when they stretch: the
    // rounded corners, and the tail near the top of either side.
    static kit::EdgeInsets bubbleCaps() { return {21, 19, 11, 19}; }

    static double labelWidth(double screenWidth) { return 290 * screenWidth / 416; }

    struct Bubble {
        bool left = true;
        double labelHeight = 0;
    };
    struct BubbleFrame {
        QRectF bubble;  // in the conversation's content
        QRectF label;   // in the bubble
    };
    // One frame per bubble, stacked from the top of a conversation view that
    // is `scrollWidth` wide.
    static QList<BubbleFrame> bubbleFrames(double screenWidth, double scrollWidth, const QList<Bubble> &bubbles);
    // The last bubble's bottom, 0 without bubbles.
    static double contentHeight(const QList<BubbleFrame> &frames);
    // The offset that puts the content's bottom on the view's bottom; false
    // when the content fits and nothing needs to scroll.
    static bool bottomOffset(double contentHeight, double viewHeight, double *offset);
};
