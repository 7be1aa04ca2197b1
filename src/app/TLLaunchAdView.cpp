/*
 * Builds the launch ad's picture and skip button inside the cover. Their frames are computed as
 * shares of the screen size, so the layout scales with the width instead of using fixed points.
 */
#include "app/TLLaunchAdView.h"

#include "core/Device.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"

TLLaunchAdView TLLaunchAdView::build(QWidget *cover)
{
    TLLaunchAdView ad;
    const double w = kit::Device::screenWidth();
    ad.picture = new kit::ImageView(pictureFrame(w, kit::Device::screenHeight(), kit::Device::isPad()), cover);
    ad.picture->setUserInteractionEnabled(true);
    ad.picture->hide();
    ad.skipButton = new kit::Button(skipFrame(w), ad.picture);
    ad.skipButton->setImage(kit::Resources::image(QStringLiteral("点击跳过")));
    ad.skipButton->setImageContentMode(kit::ContentMode::ScaleToFill);
    return ad;
}

QRectF TLLaunchAdView::pictureFrame(double screenWidth, double screenHeight, bool pad)
{
    // On a 320x568 phone the band is 70, which leaves a 320x498 picture. On a 768-wide tablet the
    // band is 100.
    const double band = pad ? 100.0 / 768 * screenWidth : 7.0 / 32 * screenWidth;
    return QRectF(0, 0, screenWidth, screenHeight - band);
}

QRectF TLLaunchAdView::skipFrame(double width)
{
    // At width 477 this gives (358, 24, 86, 45), so the button ends 33 points from the picture's
    // right edge.
    return QRectF(358.0 / 477 * width, 24.0 / 477 * width, 86.0 / 477 * width, 45.0 / 477 * width);
}
