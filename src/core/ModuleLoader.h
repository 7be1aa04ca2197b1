#pragma once

#include <QFunctionPointer>
#include <QString>

namespace kit {

// Loads one of the program's own modules (a library kept out of the start,
// such as the browser engine's or the network stack's) and returns its
// entry `symbol`, or null after a warning that names `what` and why. The
// module is looked for where `environmentVariable` names it, beside the
// program, in the installed lib folder and in the build tree; once loaded it
// is never unloaded, as it keeps threads of its own.
QFunctionPointer loadModuleSymbol(const char *environmentVariable, const char *library, const char *symbol,
                                  const char *what);

}  // namespace kit
