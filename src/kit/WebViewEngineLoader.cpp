#include "kit/WebViewEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace kit {

namespace {

bool g_loaded = false;

// Where the library may be: named outright, beside the program (the build
// tree's bin/ has it in ../lib), in the installed lib folder, or in the
// build tree this was compiled in.
QStringList candidates()
{
    QStringList paths;
    const QString named = qEnvironmentVariable("CANYON_WEBVIEW_LIBRARY");
    if (!named.isEmpty())
        paths << named;
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(kWebViewEngineLibrary));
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

WebViewEngineFactory load()
{
    QStringList tried;
    for (const QString &path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(QFileInfo(path).absoluteFilePath());
        // The engine keeps threads of its own; it is never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto make = reinterpret_cast<WebViewEngineFactory>(library.resolve(kWebViewEngineFactorySymbol))) {
            g_loaded = true;
            return make;
        }
        tried << library.errorString();
    }
    qWarning("web view: cannot load the web engine library (%s)",
             tried.isEmpty() ? "not found" : qPrintable(tried.join(QStringLiteral("; "))));
    return nullptr;
}

}  // namespace

WebViewEngineFactory webViewEngineFactory()
{
    static const WebViewEngineFactory factory = load();
    return factory;
}

bool webViewEngineLoaded()
{
    return g_loaded;
}

}  // namespace kit
