#include "kit/WebViewEngine.h"

#include "kit/ModuleLoader.h"

namespace kit {

namespace {

bool g_loaded = false;

WebViewEngineFactory load()
{
    auto make = reinterpret_cast<WebViewEngineFactory>(loadModuleSymbol(
        "CANYON_WEBVIEW_LIBRARY", kWebViewEngineLibrary, kWebViewEngineFactorySymbol,
        "web view: cannot load the web engine library"));
    g_loaded = make != nullptr;
    return make;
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
