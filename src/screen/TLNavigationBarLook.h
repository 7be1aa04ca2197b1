#pragma once

// Every navigation bar of the app: solid Palette::appBlue() with a dark
// hairline. The launch sets it; screen tests set it too, so they see the bars
// users see.
namespace TLNavigationBarLook {

void apply();

}  // namespace TLNavigationBarLook
