#pragma once

// The seam between the app's HTTP clients and the network stack. The stack
// lives in a library of its own (canyon_net), loaded when the first request
// is sent, so a start that sends none never loads it. Only Qt core types
// cross the seam; the library links nothing of the kit. What a client does
// with a reply (limits, time limits, checks, caches) stays on its side.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QObject;

namespace kit {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    enum class Method { Get, Delete, Post, Put };

    Method method = Method::Get;
    QUrl url;
    HttpHeaders headers;
    // Post: a multipart form of name/value parts, names as they go on the wire.
    QList<QPair<QString, QByteArray>> form;
    // Put: the body, sent as application/json.
    QByteArray json;
    // Redirects are followed only to an address no less safe (https stays https).
    bool noLessSafeRedirects = false;
    // Milliseconds without any data before the transfer fails with Timeout; 0: none.
    int transferTimeoutMs = 0;
};

// How a transfer ended. An HTTP error status (400 and up) ends it with
// Other, the status in the meta data.
enum class HttpError { None, ConnectionRefused, RemoteHostClosed, HostNotFound, Timeout, Canceled, Other };

struct HttpMeta {
    // 0 while (or when) no HTTP answer came.
    int status = 0;
    // As the server sent them, each name once.
    HttpHeaders headers;
    // Content-Length, or -1 when the reply declares none.
    qint64 declaredLength = -1;

    // The first header of this name, compared case-insensitively.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return {};
    }
};

// The most body bytes the network stack holds for a transfer before its data
// handler has them: it stops reading from the socket while this much waits,
// so a body that comes faster than it is read never piles up in memory.
// Each data chunk is at most this long.
inline constexpr qint64 kHttpReadBufferBytes = 256 * 1024;

// What a transfer reports, on the thread that started it. Any of them may
// abort the transfer or destroy it; then nothing more is reported.
struct HttpHandlers {
    std::function<void(const HttpMeta &meta)> metaData;
    // Every byte of the body, in order, before finished.
    std::function<void(const QByteArray &chunk)> data;
    // Bytes received and the total expected (-1 when unknown).
    std::function<void(qint64 received, qint64 total)> progress;
    std::function<void(HttpError error, const HttpMeta &meta)> finished;
};

// One request on the way. Destroying it stops it silently: no handler is
// called after, also when that happens inside a handler.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Stops the transfer; finished comes at once (Canceled) unless it came already.
    virtual void abort() = 0;
    virtual bool isFinished() const = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Never null.
    virtual std::unique_ptr<HttpTransfer> start(const HttpRequest &request, HttpHandlers handlers) = 0;
    // Drops kept-alive connections, so the next request opens a new one.
    virtual void clearConnectionCache() = 0;
};

// One piece of HTTP work under way in this process, from its start until
// done() or its end: a request in flight, or a reply not yet handed to its
// caller. A client keeps the piece going until its caller has the answer, so
// a request sent from that answer keeps the count above zero. Tests wait for
// outstanding() to fall to zero ("idle") before they check that nothing more
// happens. Main thread only.
class HttpBusy {
public:
    HttpBusy();
    ~HttpBusy() { done(); }
    HttpBusy(const HttpBusy &) = delete;
    HttpBusy &operator=(const HttpBusy &) = delete;
    void done();
    static int outstanding();

private:
    bool m_counted = true;
};

// The library's one entry point, looked up by this name. What it makes keeps
// its network objects under `parent` and must be destroyed before it.
using HttpTransportFactory = HttpTransport *(*)(QObject *parent);
inline constexpr char kHttpTransportFactorySymbol[] = "canyon_net_create";
inline constexpr char kHttpTransportLibrary[] = "canyon_net";

// A transport of the library, which is loaded when the first is made (the
// clients make theirs at their first request). When the library cannot be
// loaded (a warning says so once), every request fails with Other on a
// later turn.
// Searched: $CANYON_NET_LIBRARY, then beside the program, its ../lib
// folders, then the build tree.
std::unique_ptr<HttpTransport> makeHttpTransport(QObject *parent);
// Whether the library is loaded in this process (for checks).
bool httpTransportLoaded();

}  // namespace kit
