#pragma once

#include "kit/DropDownBanner.h"

#include <QColor>

// The push banner in the colours the app hands it (deep blue, a cyan button
// with a blue title, a cyan edge), so the kit's pictures of it show what
// users see.
inline kit::DropDownBannerColors appLikeColors()
{
    kit::DropDownBannerColors colors;
    colors.background = QColor(0x0F, 0x33, 0x57);
    colors.topButton = QColor(0x2C, 0xFE, 0xFB);
    colors.topButtonTitle = QColor(0x16, 0x48, 0x79);
    colors.edge = QColor(0x2C, 0xFE, 0xFB, 90);
    return colors;
}
