/*
 * Fills the shared navigation-bar appearance with the app's blue background, white title and tint,
 * and a dark hairline one device pixel tall.
 */
#include "screen/TLNavigationBarLook.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "kit/NavigationBarAppearance.h"

#include <QImage>
#include <QPixmap>

namespace {

QPixmap filledPixel(const QColor &color)
{
    // A single pixel of the colour serves as a solid background image.
    QPixmap pixmap(1, 1);
    pixmap.fill(color);
    return pixmap;
}

// A point-high image whose top device pixel is the bar's hairline.
QPixmap shadowLine(const QColor &color)
{
    const double scale = kit::Device::scale();
    // At scale 2 the image is 2×2 device pixels, which is one point, and only its top row is
    // coloured. The size is never less than one pixel.
    const int pixels = qMax(1, qRound(scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int x = 0; x < pixels; ++x)
        image.setPixelColor(x, 0, color);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

void TLNavigationBarLook::apply()
{
    kit::NavigationBarAppearance &look = kit::NavigationBarAppearance::shared();
    look.backgroundColor = Palette::appBlue();
    look.backgroundImage = filledPixel(look.backgroundColor);
    look.shadowImage = shadowLine(TLColorFromHex(QStringLiteral("#010303")));
    look.titleColor = Qt::white;
    look.tintColor = Qt::white;
}
