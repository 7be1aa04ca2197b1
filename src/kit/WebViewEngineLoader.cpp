#include "kit/WebViewEngine.h"

#include "kit/ModuleLoader.h"

#include <atomic>

namespace kit {

namespace {

std::atomic<bool> g_loaded = false;

struct Entries {
    WebViewEngineFactory create = nullptr;
    WebViewEngineWarmStep warmStep = nullptr;
};

Entries load()
{
    Entries entries;
    entries.create = reinterpret_cast<WebViewEngineFactory>(loadModuleSymbol(
        "CANYON_WEBVIEW_LIBRARY", kWebViewEngineLibrary, kWebViewEngineFactorySymbol,
        "web view: cannot load the web engine library"));
    if (entries.create)
        entries.warmStep = reinterpret_cast<WebViewEngineWarmStep>(loadModuleSymbol(
            "CANYON_WEBVIEW_LIBRARY", kWebViewEngineLibrary, kWebViewEngineWarmStepSymbol,
            "web view: the web engine library has no warm-up"));
    g_loaded = entries.create != nullptr;
    return entries;
}

const Entries &entries()
{
    // Once, whichever thread comes first; others wait for it.
    static const Entries e = load();
    return e;
}

}  // namespace

WebViewEngineFactory webViewEngineFactory()
{
    return entries().create;
}

WebViewEngineWarmStep webViewEngineWarmStep()
{
    return entries().warmStep;
}

bool webViewEngineLoaded()
{
    return g_loaded;
}

}  // namespace kit
