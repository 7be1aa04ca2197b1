/*
 * Connects makeHttpTransport to the network library's factory and keeps HttpBusy's process-wide
 * count. The library is looked up once, on the first call. When the library or its factory yields
 * nothing, a FailedTransport is returned instead, whose transfers end with Other on a later
 * event-loop turn.
 */
#include "core/HttpTransport.h"

#include "core/ModuleLoader.h"

#include <QObject>

namespace kit {

namespace {

bool g_loaded = false;
int g_busy = 0;

HttpTransportFactory load()
{
    auto make = reinterpret_cast<HttpTransportFactory>(loadModuleSymbol(
        "CANYON_NET_LIBRARY", kHttpTransportLibrary, kHttpTransportFactorySymbol,
        "network: cannot load the network library, every request fails"));
    g_loaded = make != nullptr;
    return make;
}

// Without the library every request fails, on a later turn as a real one would.
class FailedTransfer : public HttpTransfer {
public:
    explicit FailedTransfer(HttpHandlers handlers) : m_handlers(std::make_shared<HttpHandlers>(std::move(handlers)))
    {
        // Queued with m_guard as context, so a transfer destroyed before that turn takes its guard
        // with it and the queued call never runs.
        QMetaObject::invokeMethod(
            &m_guard, [this] { end(HttpError::Other); }, Qt::QueuedConnection);
    }
    void abort() override { end(HttpError::Canceled); }
    bool isFinished() const override { return m_finished; }

private:
    void end(HttpError error)
    {
        // Reports once: an abort after the queued failure, or the failure after an abort, does
        // nothing.
        if (m_finished)
            return;
        m_finished = true;
        // The handler may destroy this transfer; it runs from a copy.
        const std::shared_ptr<HttpHandlers> handlers = m_handlers;
        if (handlers->finished)
            handlers->finished(error, HttpMeta());
    }

    std::shared_ptr<HttpHandlers> m_handlers;
    bool m_finished = false;
    QObject m_guard;
};

class FailedTransport : public HttpTransport {
public:
    std::unique_ptr<HttpTransfer> start(const HttpRequest &, HttpHandlers handlers) override
    {
        return std::make_unique<FailedTransfer>(std::move(handlers));
    }
    void clearConnectionCache() override {}
};

}  // namespace

HttpBusy::HttpBusy()
{
    ++g_busy;
}

void HttpBusy::done()
{
    // Makes done idempotent, so the destructor after an explicit done does not count down twice.
    if (!m_counted)
        return;
    m_counted = false;
    --g_busy;
}

int HttpBusy::outstanding()
{
    return g_busy;
}

std::unique_ptr<HttpTransport> makeHttpTransport(QObject *parent)
{
    // The static runs load once, which also sets g_loaded; later calls reuse its result.
    static const HttpTransportFactory factory = load();
    if (factory) {
        if (HttpTransport *transport = factory(parent))
            return std::unique_ptr<HttpTransport>(transport);
    }
    return std::make_unique<FailedTransport>();
}

bool httpTransportLoaded()
{
    return g_loaded;
}

}  // namespace kit
