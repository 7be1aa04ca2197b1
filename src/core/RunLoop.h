#pragma once

#include <QObject>
#include <functional>

namespace kit {

class Timer;

// Deferred calls on the main loop. A call with a guard is dropped once the
// guard object is gone.
class RunLoop {
public:
    static void post(std::function<void()> fn, QObject *guard = nullptr);
    static Timer *after(double seconds, std::function<void()> fn, QObject *guard = nullptr);
    // Runs posted calls until none is left (bounded, so a call that keeps
    // posting cannot hang the caller).
    static void flush();
};

}  // namespace kit
