/*
 * Builds the built-in look with a bold 17-point title font, keeps one shared instance and can put
 * it back to that look.
 */
#include "kit/NavigationBarAppearance.h"

#include "core/Font.h"

namespace kit {

NavigationBarAppearance::NavigationBarAppearance() : titleFont(Font::boldSystem(17)) {}

NavigationBarAppearance &NavigationBarAppearance::shared()
{
    static NavigationBarAppearance look;
    return look;
}

void NavigationBarAppearance::resetShared()
{
    shared() = NavigationBarAppearance();
}

}  // namespace kit
