/*
 * Turns the screen width into frames by scaling fixed sizes from reference widths: 375 for the
 * input bar and 416 for the bubbles.
 */
#include "feedback/TLSuggestionLayout.h"

QRectF TLSuggestionLayout::fieldFrame(double w)
{
    // The control is centred in the 45-point bar; at width 375 this is x 20, y 7.5, width 265,
    // height 30.
    return {20 * w / 375, (kBarHeight - kControlHeight) / 2, 265 * w / 375, kControlHeight};
}

QRectF TLSuggestionLayout::buttonFrame(double w)
{
    const double width = 60 * w / 375;
    // The button sits 20/375 of the width from the right edge; at 375 it spans x 295 to 355.
    return {w - 20 * w / 375 - width, (kBarHeight - kControlHeight) / 2, width, kControlHeight};
}

double TLSuggestionLayout::buttonFontSize(double w, double h)
{
    // Only exact screen sizes match; anything else, even close, gets 13.
    if (w == 414 && h == 736)
        return 15;
    if (w == 375 && h == 667)
        return 14;
    return 13;
}

QList<TLSuggestionLayout::BubbleFrame> TLSuggestionLayout::bubbleFrames(double w, double scrollWidth,
                                                                        const QList<Bubble> &bubbles)
{
    const double labelW = labelWidth(w);
    const double pad = 28 * w / 416;
    const double leftWidth = 346 * w / 416;
    // At width 416: pad 28, left bubbles 346 wide, right ones 336, gap 5, height labelHeight + 56.
    const double rightWidth = leftWidth - 10;
    const double gap = 5 * w / 416;
    QList<BubbleFrame> out;
    double top = 0;
    for (const Bubble &b : bubbles) {
        const double height = b.labelHeight + 56 * w / 416;
        BubbleFrame f;
        if (b.left) {
            f.bubble = QRectF(10, top, leftWidth, height);
            f.label = QRectF(pad, pad, labelW, b.labelHeight);
        } else {
            // Right bubbles are placed from scrollWidth, not the screen width, so they follow the
            // view's right edge.
            f.bubble = QRectF(scrollWidth - 10 - rightWidth, top, rightWidth, height);
            f.label = QRectF(13 * w / 320, pad, labelW, b.labelHeight);
        }
        out.append(f);
        // Each bubble starts one gap below the previous one's bottom.
        top = f.bubble.bottom() + gap;
    }
    return out;
}

double TLSuggestionLayout::contentHeight(const QList<BubbleFrame> &frames)
{
    return frames.isEmpty() ? 0 : frames.last().bubble.bottom();
}

bool TLSuggestionLayout::bottomOffset(double contentHeight, double viewHeight, double *offset)
{
    if (contentHeight <= viewHeight)
        return false;
    *offset = contentHeight - viewHeight;
    return true;
}
