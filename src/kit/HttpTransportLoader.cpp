#include "kit/HttpTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QStringList>

namespace kit {

namespace {

bool g_loaded = false;

// Where the library may be: named outright, beside the program (the build
// tree's bin/ has it in ../lib), in the installed lib folder, or in the
// build tree this was compiled in; the same folders as the web engine's.
QStringList candidates()
{
    QStringList paths;
    const QString named = qEnvironmentVariable("CANYON_NET_LIBRARY");
    if (!named.isEmpty())
        paths << named;
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(kHttpTransportLibrary));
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

HttpTransportFactory load()
{
    QStringList tried;
    for (const QString &path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(QFileInfo(path).absoluteFilePath());
        // The network stack keeps threads of its own; it is never unloaded.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto make = reinterpret_cast<HttpTransportFactory>(library.resolve(kHttpTransportFactorySymbol))) {
            g_loaded = true;
            return make;
        }
        tried << library.errorString();
    }
    qWarning("network: cannot load the network library, every request fails (%s)",
             tried.isEmpty() ? "not found" : qPrintable(tried.join(QStringLiteral("; "))));
    return nullptr;
}

// Without the library every request fails, on a later turn as a real one would.
class FailedTransfer : public HttpTransfer {
public:
    explicit FailedTransfer(HttpHandlers handlers) : m_handlers(std::make_shared<HttpHandlers>(std::move(handlers)))
    {
        QMetaObject::invokeMethod(
            &m_guard, [this] { end(HttpError::Other); }, Qt::QueuedConnection);
    }
    void abort() override { end(HttpError::Canceled); }
    bool isFinished() const override { return m_finished; }

private:
    void end(HttpError error)
    {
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

std::unique_ptr<HttpTransport> makeHttpTransport(QObject *parent)
{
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
