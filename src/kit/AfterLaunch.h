#pragma once

#include <QObject>
#include <functional>

namespace kit {

// Work a start's first frame does not need (a request whose answer comes
// after that frame anyway, opening a store) waits until the start is over.
// Outside a start (a screen shown later, a test) it runs at once.
namespace AfterLaunch {

// A start begins: work waits until release(); if `owner` goes first, the
// waiting work is dropped.
void hold(QObject *owner);
// The start is over: waiting work runs, in the order it came.
void release();
bool isHeld();
// Runs `work` now, or once the start is over; never once `context` (when
// given) is gone.
void run(QObject *context, std::function<void()> work);

}  // namespace AfterLaunch

}  // namespace kit
