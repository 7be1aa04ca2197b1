#pragma once

#include "core/Resources.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PushRelay;
class QWidget;

// What the program's entry does around the app: how loud the console is, and
// bringing the window forward when a later start asks for it.
namespace LaunchSupport {

// How the console is set up for one start.
struct ConsoleSettings {
    bool verbose = false;
    // For QLoggingCategory::setFilterRules (QT_LOGGING_RULES still wins).
    QString rules;
    // The browser engine's command-line flags to set; none when the user set
    // their own or --verbose keeps the engine's output.
    std::optional<QByteArray> engineFlags;
};

QCommandLineOption verboseOption();
// `arguments` as the program got them; `userEngineFlags` the value of
// QTWEBENGINE_CHROMIUM_FLAGS (empty when unset).
ConsoleSettings consoleSettings(const QStringList &arguments, const QByteArray &userEngineFlags, bool offscreen);
// Applies consoleSettings() for this process; call in main once the
// application object exists, before anything of the app logs and before the
// engine exists.
void prepareConsole(int argc, char **argv);

// Shows the window un-minimized, on top and active.
void bringToFront(QWidget *window);
// Brings `window` forward whenever a later start asks the relay.
void raiseOnRequest(PushRelay &relay, QWidget *window);

// Runs `work` once `window` has painted its first frame, so start-up work
// that frame does not show does not hold it up. Nothing runs if the window
// goes first.
void afterFirstFrame(QWidget *window, std::function<void()> work);

// Starts, on worker threads, what the first frame will wait for: the font
// database (the platform's font list and settings) and the first frame's
// `pictures`. Call once the application object exists; call
// finishWarmUp() before it goes.
void warmUp(const QList<kit::Resources::Picture> &pictures);
void finishWarmUp();

}  // namespace LaunchSupport
