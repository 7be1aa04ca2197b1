#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kit {

// Readies the browser engine before the first web view needs it, so that
// view neither stalls the window nor blacks it out.
namespace WebViewWarmUp {

// Starts the warm-up once the start is over (see AfterLaunch): the engine's
// library is loaded and linked on a worker thread, then the engine starts in
// short steps on the main loop, leaving a spare page in `host` (a top-level
// window) for the first web view. From this call until the warm-up ends, a
// web view waits for it instead of starting the engine all at once. Nothing
// when one runs or ran already.
void begin(QWidget *host);
bool isRunning();
// Runs `work` once no warm-up runs (at once if none does), never once
// `context` (when given) is gone.
void whenOver(QObject *context, std::function<void()> work);

}  // namespace WebViewWarmUp

}  // namespace kit
