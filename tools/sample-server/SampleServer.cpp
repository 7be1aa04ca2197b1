/*
 * Turns each parsed request into a SampleRequest, logs a trimmed copy, then either answers it
 * through the route groups or applies the newest matching fault rule. Replies are written by hand
 * as HTTP/1.1 with Content-Length and a Connection header. The ConnectionGuard of the socket, when
 * there is one, decides keep-alive before anything else, is told of each reply and closes the
 * connection when the request asked for that. start must run before any request arrives; the
 * limits, faults, clock and signing key set on the server feed every later request.
 */
#include "SampleServer.h"

#include "AccountRoutes.h"
#include "AppSettings.h"
#include "ClipRoutes.h"
#include "ContentRoutes.h"
#include "ItemDbRoutes.h"
#include "MultipartForm.h"
#include "PageRoutes.h"
#include "PictureRoutes.h"
#include "SampleContext.h"
#include "core/Clock.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {
// Methods other than these five reach the routes as "OTHER".
QString methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    default:
        return QStringLiteral("OTHER");
    }
}

// Statuses without a phrase here still go out with their own code, followed by the phrase
// "Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
}  // namespace

// QStringLiteral needs a string literal, so the directory is fixed when the server is built.
QString SampleServer::defaultDataDir()
{
    return QStringLiteral(SAMPLE_SERVER_DATA_DIR);
}

// The key starts as the app's setting, read as UTF-8; setSigningKey replaces it.
SampleServer::SampleServer(const QString &dataDir, QObject *parent)
    : QAbstractHttpServer(parent),
      m_store(std::make_unique<SampleStore>(dataDir)),
      m_signingKey(QString::fromUtf8(settings::kSigningKey))
{
}

SampleServer::~SampleServer() = default;

quint16 SampleServer::start(quint16 port)
{
    // The TCP server is a child of this one; when listening fails it is deleted and m_tcpServer
    // and m_port keep their earlier values.
    auto *tcpServer = new GuardedTcpServer(this);
    tcpServer->setLimits(m_limits);
    if (!tcpServer->listen(QHostAddress::LocalHost, port)) {
        delete tcpServer;
        return 0;
    }
    bind(tcpServer);
    m_tcpServer = tcpServer;
    // The port actually bound, which differs from `port` when 0 was asked for.
    m_port = tcpServer->serverPort();
    return m_port;
}

void SampleServer::setConnectionLimits(const ConnectionLimits &limits)
{
    // Kept so that a later start applies them too.
    m_limits = limits;
    if (m_tcpServer)
        m_tcpServer->setLimits(limits);
}

void SampleServer::setRequestLogSize(int size)
{
    // A negative size counts as 0, which stops logging; shrinking drops the oldest entries, e.g.
    // 1000 held and size 10 removes the first 990.
    m_requestLogSize = qMax(0, size);
    if (m_requests.size() > m_requestLogSize)
        m_requests.remove(0, m_requests.size() - m_requestLogSize);
}

qint64 SampleServer::bufferedRequestBytes() const
{
    return m_tcpServer ? m_tcpServer->bufferedBytes() : 0;
}

QString SampleServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void SampleServer::setFault(const QString &path, SampleFault fault, const QString &match)
{
    // Rules are only appended; faultFor searches from the newest, so a later rule for the same
    // path and match hides an earlier one.
    m_faults.append({path, match, fault});
}

void SampleServer::clearFaults()
{
    m_faults.clear();
}

SampleRequest SampleServer::lastRequest(const QString &path) const
{
    // Searched from the newest, so the most recent request to the path is returned.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->path == path)
            return *it;
    }
    return {};
}

int SampleServer::countRequests(const QString &path) const
{
    int n = 0;
    for (const SampleRequest &r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

const SampleServer::FaultRule *SampleServer::faultFor(const SampleRequest &request) const
{
    for (auto it = m_faults.crbegin(); it != m_faults.crend(); ++it) {
        if (it->path != request.path)
            continue;
        bool all = true;
        // Each pair splits at its first '=', so "q=a=b" needs the value "a=b", and "k" alone needs
        // k present with an empty value; has and value also look in the form fields. An empty
        // match gives no pairs and so matches every request.
        for (const QString &pair : it->match.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            all = all && request.has(key) && request.value(key) == value;
        }
        if (all)
            return &*it;
    }
    return nullptr;
}

bool SampleServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Taken first: a request that ends the connection stops the reading of
    // the ones pipelined after it.
    ConnectionGuard *connection = ConnectionGuard::of(socket);
    // With no guard on the socket the connection is kept open.
    const bool keepAlive = !connection || connection->takeRequest();
    SampleRequest r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    r.query = request.query().queryItems(QUrl::FullyDecoded);
    for (const auto &h : request.headers())
        r.headers.insert(h.first.toLower(), h.second);
    r.body = request.body();
    r.bodySize = r.body.size();
    if (r.method == QLatin1String("POST"))
        r.form = MultipartForm::parse(r.header("content-type"), r.body);
    if (m_requestLogSize > 0) {
        // Makes room for exactly one entry: with a size of 1000 and 1000 held, one is removed
        // before the append.
        if (m_requests.size() >= m_requestLogSize)
            m_requests.remove(0, m_requests.size() - m_requestLogSize + 1);
        m_requests.append(r.trimmedForLog());
    }

    // Looked up after logging, so faulted requests are still counted and visible to tests.
    const FaultRule *rule = faultFor(r);
    if (!rule) {
        send(socket, route(r), keepAlive);
        return true;
    }
    const SampleFault fault = rule->fault;
    SampleReply reply;
    switch (fault.kind) {
    case SampleFault::Delay: {
        QPointer<QTcpSocket> guard(socket);
        // The reply is built now, from the store and clock at arrival; only the sending waits, and
        // it is skipped if the socket is gone by then.
        const SampleReply later = route(r);
        QTimer::singleShot(fault.delayMs, this, [guard, later, keepAlive]() {
            if (guard)
                send(guard, later, keepAlive);
        });
        return true;
    }
    case SampleFault::DropConnection:
        // Queued, so the abort runs once control is back in the event loop, not inside this call.
        QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
        return true;
    case SampleFault::Silent:
        // Nothing is written and send is not called, so the guard is never told of a reply.
        return true;
    case SampleFault::Endless:
        sendEndless(socket);
        return true;
    case SampleFault::Oversized:
        // Declares 1099511627776 bytes (2^40), sends nine, and never sends more or tells the guard
        // of a reply.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1099511627776\r\n\r\n"
                      "{\"data\":[");
        return true;
    case SampleFault::ServerError:
        // The remaining faults go through send, so they carry a Content-Length and honour
        // keepAlive like normal answers.
        reply = SampleReply::bytes(R"({"errcode":"500","msg":"服务器错误"})", "application/json", 500);
        break;
    case SampleFault::WrongContentType:
        reply = route(r);
        // Status and body come from the normal route; only the type changes.
        reply.contentType = fault.contentType.isEmpty() ? QByteArray("application/octet-stream") : fault.contentType;
        break;
    case SampleFault::Body:
        reply = SampleReply::bytes(fault.body, fault.contentType.isEmpty() ? QByteArray("application/json")
                                                                         : fault.contentType);
        break;
    case SampleFault::NotJson:
        reply = SampleReply::bytes("<html><body>服务器维护中</body></html>", "application/json");
        break;
    case SampleFault::JsonArray:
        reply = SampleReply::bytes(R"([{"aid":"1","title":"数组"}])", "application/json");
        break;
    }
    send(socket, reply, keepAlive);
    return true;
}

void SampleServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // Never reached, as handleRequest answers every request (and took it
    // from the guard already); closing is right whatever the request asked.
    send(socket, SampleReply::notFound(), false);
}

SampleReply SampleServer::route(const SampleRequest &request)
{
    // Absolute addresses name where this server listens, never the client's Host header.
    SampleContext context{*m_store, QStringLiteral("http://") + hostAndPort(),
                          m_clock ? m_clock() : kit::Clock::nowMs() / 1000, m_signingKey};
    const QString &path = request.path;

    // For these paths the item database answers when its match holds; otherwise a content route
    // that returns nothing lets the request fall through to the groups below.
    if (path == QLatin1String("/index.php") || path == QLatin1String("/")) {
        if (ItemDbRoutes::matches(request))
            return ItemDbRoutes::handle(request, context);
        if (auto reply = ContentRoutes::handle(request, context))
            return *reply;
    }
    if (path == QLatin1String("/user/loginjsonp"))
        return AccountRoutes::signIn(request, context);
    if (path == QLatin1String("/api2/reg/") || path == QLatin1String("/api2/reg"))
        return AccountRoutes::registration(request, context);
    if (path == QLatin1String("/member.php"))
        return AccountRoutes::passwordReset(request, context);
    // Each group returns nothing for requests it does not take; the first that answers wins, and
    // none answering gives 404.
    if (auto reply = PageRoutes::handle(request, context))
        return *reply;
    if (auto reply = ClipRoutes::handle(request))
        return *reply;
    if (auto reply = PictureRoutes::handle(request, context))
        return *reply;
    return SampleReply::notFound();
}

void SampleServer::sendEndless(QTcpSocket *socket)
{
    // With no Content-Length and Connection: close, the body can end only when the socket closes.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"data\":[");
    QByteArray chunk;
    // One JSON object with a trailing comma, repeated 1000 times, so the array never closes.
    for (int i = 0; i < 1000; ++i)
        chunk += R"({"aid":"1001","title":"没有尽头"},)";
    // Topped up while the client reads; stops with the socket.
    auto *pump = new QTimer(socket);
    pump->setInterval(1);
    connect(pump, &QTimer::timeout, socket, [socket, chunk]() {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size())
            socket->write(chunk);
    });
    pump->start();
}

void SampleServer::send(QTcpSocket *socket, const SampleReply &reply, bool keepAlive)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // The length is the body's size as given, so a test's fault body is framed exactly as set.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // The guard is told after the bytes are queued; disconnectFromHost waits until queued bytes
    // are written before closing.
    ConnectionGuard *guard = ConnectionGuard::of(socket);
    if (guard)
        guard->replied();
    if (!keepAlive) {
        if (guard)
            guard->closeAfterReply();
        else
            socket->disconnectFromHost();
    }
}
