#pragma once

#include <QtGlobal>

namespace kit {

// The app's notion of now. Real wall time in the app; in tests a virtual
// clock that only moves when the test advances it, firing due timers in
// fire-date order on the way.
class Clock {
public:
    static qint64 nowMs();
    static double nowSeconds() { return nowMs() / 1000.0; }

    static bool isVirtual();
    static void useVirtualTime(qint64 startMs);
    static void useRealTime();
    // Virtual time only: moves now forward by ms, firing every timer that
    // falls due and running posted calls between them.
    static void advance(qint64 ms);
};

}  // namespace kit
