#pragma once

#include <QRectF>

class QWidget;

namespace kit {
class Button;
class ImageView;
}  // namespace kit

// The launch ad over the launch cover: the ad picture, screen-wide above a
// bottom band, with the skip button in its top right part.
struct TLLaunchAdView {
    kit::ImageView *picture = nullptr;
    kit::Button *skipButton = nullptr;

    // Built hidden in `cover` for the current screen; the picture takes touches.
    static TLLaunchAdView build(QWidget *cover);
    // The picture on a screen of that size: the band below it is 100/768 of
    // the width on a tablet and 7/32 of it on a phone.
    static QRectF pictureFrame(double screenWidth, double screenHeight, bool pad);
    // The skip button in a picture `width` wide, placed by its share of it.
    static QRectF skipFrame(double width);
};
