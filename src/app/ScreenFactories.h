#pragma once

// Screens that lower layers open without naming them: the search item every
// screen has, and the equipment pages' search, which the hero folder holds.
namespace ScreenFactories {

// Registers a maker for each; the launch calls it before the first screen.
void registerAll();

}  // namespace ScreenFactories
