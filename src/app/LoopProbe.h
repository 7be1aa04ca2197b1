#pragma once

#include <QElapsedTimer>

class QWidget;

// For the first-article benchmark: with CANYON_LOOP_PROBE=SECONDS set, the
// app watches its main loop for that long from `started` and then prints one
// line to stdout and quits:
//   loop-probe first-frame-ms=<f> web-made-ms=<f> web-shown-ms=<f> longest-gap-ms=<f> gap-at-ms=<f> gaps-over-250=<n>
// Gaps are counted after the first frame; web-made is when the first web
// view appeared, web-shown when it first finished a load (-1: never).
// Otherwise nothing happens.
namespace LoopProbe {
void armFromEnvironment(QWidget *screen, const QElapsedTimer &started);
}
