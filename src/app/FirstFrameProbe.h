#pragma once

#include <QElapsedTimer>

class TLAppDelegate;
namespace kit {
class Screen;
}

// For the launch benchmark: with CANYON_FIRST_FRAME_EXIT set, the app grabs
// its first frame once the home screen has painted, prints the time since
// `started` and its peak memory so far on one line to stdout, and quits.
//   first-frame ms=<float> peak-rss-kib=<int> web-engine-loaded=<0|1>
// With CANYON_FIRST_FRAME_SAVE=FILE too, the grabbed frame is saved there
// (the time printed includes the saving). Otherwise nothing happens.
namespace FirstFrameProbe {
void armFromEnvironment(TLAppDelegate *delegate, kit::Screen *screen, const QElapsedTimer &started);
}
