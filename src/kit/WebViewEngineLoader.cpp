/*
 * Finds the engine factory once and keeps it in a function-local static; a failed lookup stays
 * null for every later call.
 */
#include "kit/WebViewEngine.h"

#include "core/ModuleLoader.h"

namespace kit {

WebViewEngineFactory webViewEngineFactory()
{
    static const auto create = reinterpret_cast<WebViewEngineFactory>(
        loadModuleSymbol("CANYON_WEBVIEW_LIBRARY", kWebViewEngineLibrary, kWebViewEngineFactorySymbol,
                         "web view: cannot load the web engine library"));
    return create;
}

}  // namespace kit
