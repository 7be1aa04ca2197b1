#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

namespace kit {

// The look of navigation bars. New bars copy the shared look, so the app
// sets it once at start; a bar's own copy can then be changed per screen.
class NavigationBarAppearance {
public:
    static NavigationBarAppearance &shared();
    // Back to the built-in look (tests).
    static void resetShared();

    // The image, when set, is stretched over the bar in place of the colour.
    QColor backgroundColor = QColor(0xF7, 0xF7, 0xF7);
    QPixmap backgroundImage;
    // Along the bar's bottom edge: the image stretched across, or else a
    // hairline in the shadow colour.
    QPixmap shadowImage;
    QColor shadowColor = QColor(0, 0, 0, 77);
    QColor titleColor = Qt::black;
    QFont titleFont;
    // Text items and the back button.
    QColor tintColor = QColor(0, 122, 255);

    NavigationBarAppearance();
};

}  // namespace kit
