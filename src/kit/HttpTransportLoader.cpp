#include "kit/HttpTransport.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <vector>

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


// Loading the library maps the whole network stack, which a start's first
// frame does not need: while a window is shown but not yet on the screen,
// requests wait (in order) until it has painted, then a little more, so the
// frame's own work goes first. Should it never paint (a window that cannot
// be exposed), they go after a while anyway.
class FirstFrameGate : public QObject {
public:
    static constexpr int kLongestWaitMs = 2000;

    // Whether requests wait now; starts watching the window when they do.
    static bool closed()
    {
        static FirstFrameGate *gate = nullptr;
        if (g_passed)
            return false;
        if (!gate) {
            QWidget *window = unpaintedWindow();
            if (!window)
                return false;
            gate = new FirstFrameGate(window);
        }
        return true;
    }

    // Runs once the gate opens; only asked for while it is closed.
    static void whenOpen(std::function<void()> work) { s_waiting.push_back(std::move(work)); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            m_window->removeEventFilter(this);
            // Two turns of the loop: whatever the frame itself queued goes first.
            QTimer::singleShot(0, this, [] { QTimer::singleShot(0, [] { open(); }); });
        }
        return false;
    }

private:
    explicit FirstFrameGate(QWidget *window) : QObject(QCoreApplication::instance()), m_window(window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [] { open(); });
        QTimer::singleShot(kLongestWaitMs, this, [] { open(); });
    }

    // A window shown but not yet exposed: its first frame is on the way.
    static QWidget *unpaintedWindow()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->testAttribute(Qt::WA_Mapped) && !w->testAttribute(Qt::WA_DontShowOnScreen))
                return w;
        }
        return nullptr;
    }

    static void open()
    {
        if (g_passed)
            return;
        g_passed = true;
        const std::vector<std::function<void()>> waiting = std::move(s_waiting);
        s_waiting.clear();
        for (const auto &work : waiting)
            work();
    }

    static inline bool g_passed = false;
    static inline std::vector<std::function<void()>> s_waiting;
    QPointer<QWidget> m_window;
};

class GatedTransport;

// A request that waits for the gate, then runs as a transfer of the library's
// transport; stopped before that, it finishes as a stopped transfer does.
class WaitingTransfer : public HttpTransfer {
public:
    WaitingTransfer(GatedTransport *transport, HttpRequest request, HttpHandlers handlers)
        : m_transport(transport), m_request(std::move(request)), m_handlers(std::move(handlers))
    {
    }
    ~WaitingTransfer() override;

    void abort() override
    {
        if (m_started) {
            m_started->abort();
            return;
        }
        if (m_finished)
            return;
        m_finished = true;
        forget();
        // The handler may destroy this transfer; it runs from a copy.
        const auto finished = m_handlers.finished;
        if (finished)
            finished(HttpError::Canceled, HttpMeta());
    }
    bool isFinished() const override { return m_started ? m_started->isFinished() : m_finished; }

    void start(HttpTransport &real)
    {
        m_transport = nullptr;
        m_started = real.start(m_request, std::move(m_handlers));
    }
    void detach() { m_transport = nullptr; }

private:
    void forget();

    GatedTransport *m_transport;
    HttpRequest m_request;
    HttpHandlers m_handlers;
    std::unique_ptr<HttpTransfer> m_started;
    bool m_finished = false;
};

// The library's transport, made once the gate is open; until then requests wait.
class GatedTransport : public HttpTransport {
public:
    explicit GatedTransport(QObject *parent) : m_parent(parent) {}
    ~GatedTransport() override
    {
        for (WaitingTransfer *w : m_waiting)
            w->detach();
        *m_alive = false;
    }

    std::unique_ptr<HttpTransfer> start(const HttpRequest &request, HttpHandlers handlers) override
    {
        // Once the library is in, there is nothing left to wait for.
        if (!m_real && (g_loaded || !FirstFrameGate::closed()))
            m_real = loadTransport(m_parent);
        if (m_real)
            return m_real->start(request, std::move(handlers));
        auto waiting = std::make_unique<WaitingTransfer>(this, request, std::move(handlers));
        if (m_waiting.empty()) {
            FirstFrameGate::whenOpen([this, alive = m_alive] {
                if (*alive)
                    startWaiting();
            });
        }
        m_waiting.push_back(waiting.get());
        return waiting;
    }

    void clearConnectionCache() override
    {
        if (m_real)
            m_real->clearConnectionCache();
    }

    void forget(WaitingTransfer *transfer) { std::erase(m_waiting, transfer); }

    static std::unique_ptr<HttpTransport> loadTransport(QObject *parent)
    {
        static const HttpTransportFactory factory = load();
        if (factory) {
            if (HttpTransport *transport = factory(parent))
                return std::unique_ptr<HttpTransport>(transport);
        }
        return std::make_unique<FailedTransport>();
    }

private:
    void startWaiting()
    {
        if (!m_real)
            m_real = loadTransport(m_parent);
        // In the order they were sent; each starts once, taken off the list first.
        while (!m_waiting.empty()) {
            WaitingTransfer *next = m_waiting.front();
            m_waiting.erase(m_waiting.begin());
            next->start(*m_real);
        }
    }

    QPointer<QObject> m_parent;
    std::unique_ptr<HttpTransport> m_real;
    std::vector<WaitingTransfer *> m_waiting;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

WaitingTransfer::~WaitingTransfer()
{
    forget();
}

void WaitingTransfer::forget()
{
    if (m_transport)
        m_transport->forget(this);
    m_transport = nullptr;
}

}  // namespace

std::unique_ptr<HttpTransport> makeHttpTransport(QObject *parent)
{
    return std::make_unique<GatedTransport>(parent);
}

bool httpTransportLoaded()
{
    return g_loaded;
}

}  // namespace kit
