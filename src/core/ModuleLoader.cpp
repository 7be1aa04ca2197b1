/*
 * Finds a named library among a fixed list of places and resolves one symbol from it. candidates
 * builds the ordered paths, and loadModuleSymbol walks them, skipping missing files and returning
 * the first symbol found. The reason for each failure is gathered, and all of them are reported
 * together in one warning only when no candidate yields the symbol.
 */
#include "core/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace kit {

namespace {

// Named outright, beside the program (the build tree's bin/ has it in
// ../lib), in the installed lib folder, or in the build tree this was
// compiled in.
QStringList candidates(const char *environmentVariable, const char *library)
{
    QStringList paths;
    const QString named = qEnvironmentVariable(environmentVariable);
    // An empty or unset variable adds no path.
    if (!named.isEmpty())
        paths << named;
    // For library "net" this is "libnet.so".
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(library));
    const QDir appDir(QCoreApplication::applicationDirPath());
    paths << appDir.filePath(file);
#ifdef CANYON_WEBVIEW_INSTALL_LIBDIR
    paths << appDir.filePath(QStringLiteral(CANYON_WEBVIEW_INSTALL_LIBDIR "/") + file);
#endif
    paths << appDir.filePath(QStringLiteral("../lib/") + file);
#ifdef CANYON_WEBVIEW_BUILD_LIBDIR
    paths << QStringLiteral(CANYON_WEBVIEW_BUILD_LIBDIR "/") + file;
#endif
    return paths;
}

}  // namespace

QFunctionPointer loadModuleSymbol(const char *environmentVariable, const char *library, const char *symbol,
                                  const char *what)
{
    QStringList tried;
    for (const QString &path : candidates(environmentVariable, library)) {
        // Missing files add no reason, so the warning says "not found" only when no candidate
        // exists at all.
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(QFileInfo(path).absoluteFilePath());
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) {
            tried << module.errorString();
            continue;
        }
        if (QFunctionPointer entry = module.resolve(symbol))
            return entry;
        // A library that loaded but lacks the symbol is noted, and the search goes on to the next
        // path.
        tried << QStringLiteral("%1 has no %2").arg(module.fileName(), QLatin1String(symbol));
    }
    qWarning("%s (%s)", what, tried.isEmpty() ? "not found" : qPrintable(tried.join(QStringLiteral("; "))));
    return nullptr;
}

}  // namespace kit
