#include "ConnectionGuard.h"

#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace {
// How long a refused client gets to take its answer and close.
constexpr int kLingerMs = 2000;

QByteArray statusLine(int status)
{
    switch (status) {
    case 400:
        return "400 Bad Request";
    case 408:
        return "408 Request Timeout";
    case 413:
        return "413 Content Too Large";
    case 431:
        return "431 Request Header Fields Too Large";
    case 503:
        return "503 Service Unavailable";
    default:
        return QByteArray::number(status) + " Error";
    }
}
}  // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket *socket, const ConnectionLimits &limits,
                                 std::shared_ptr<BufferBudget> budget)
    : QObject(socket),
      m_socket(socket),
      m_framer(limits.maxHeadBytes, limits.maxBodyBytes),
      m_timeoutMs(limits.idleTimeoutMs),
      m_budget(std::move(budget))
{
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionGuard::onTimeout);
    m_timer.start(m_timeoutMs);
}

ConnectionGuard::~ConnectionGuard()
{
    // The HTTP server's request of this connection goes with the socket.
    m_budget->give(m_held);
}

ConnectionGuard *ConnectionGuard::of(QTcpSocket *socket)
{
    return socket ? socket->findChild<ConnectionGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ConnectionGuard::onReadyRead()
{
    if (!m_reading) {
        // Dropped unread: closing with unread bytes would reset the
        // connection and could lose the answer on its way.
        m_socket->readAll();
        return;
    }
    // The HTTP server still reads the requests before a refused one.
    if (m_refusal)
        return;
    // The HTTP server reads one request at a time. What it left after the
    // last one it took was framed then; the rest arrived since.
    const qint64 available = m_socket->bytesAvailable();
    const qint64 framed = qMin(m_framedUnread, available);
    const QByteArray fresh = m_socket->peek(available).mid(framed);
    // It reads all of this next, unless it stops at the end of a request,
    // and then takeRequest() counts what it left.
    m_framedUnread = 0;
    const bool wasIdle = m_framer.idle();
    // The server keeps a request it answered until it reads on, and every
    // byte of an unfinished one: in its socket buffer and in the request.
    const qint64 kept = wasIdle ? framed : m_held;
    const qint64 held = kept + fresh.size();
    if (held > m_held && !m_budget->take(held - m_held)) {
        refuse(503);
        return;
    }
    if (held < m_held)
        m_budget->give(m_held - held);
    m_held = held;
    const int before = m_framer.completed();
    const RequestFramer::Verdict verdict = m_framer.feed(fresh);
    switch (verdict) {
    case RequestFramer::Verdict::Fine:
        break;
    case RequestFramer::Verdict::HeadTooLarge:
        refuseInTurn(431);
        return;
    case RequestFramer::Verdict::BodyTooLarge:
        refuseInTurn(413);
        return;
    case RequestFramer::Verdict::Malformed:
        refuseInTurn(400);
        return;
    }
    // Each request gets the whole timeout to arrive, and so does the wait
    // for the next one.
    if (m_framer.completed() != before || (wasIdle && !m_framer.idle()))
        m_timer.start(m_timeoutMs);
}

void ConnectionGuard::onTimeout()
{
    // A refusal waiting for an earlier answer that never came goes unsaid.
    if (m_refused || m_closing || m_refusal || m_framer.idle()) {
        m_socket->abort();
        return;
    }
    refuse(408);
}

void ConnectionGuard::refuseInTurn(int status)
{
    if (m_answered >= m_framer.completed()) {
        refuse(status);
        return;
    }
    // A client that sent requests before this one gets their answers, then
    // the refusal; they have the whole timeout for it.
    m_refusal = status;
    m_timer.start(m_timeoutMs);
    if (m_taken >= m_framer.completed())
        stopReading();
}

void ConnectionGuard::refuse(int status)
{
    m_refused = true;
    const QByteArray body = statusLine(status).mid(4) + '\n';
    m_socket->write("HTTP/1.1 " + statusLine(status) + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    stopServing();
    m_timer.start(kLingerMs);
}

bool ConnectionGuard::takeRequest()
{
    ++m_taken;
    // The HTTP server read up to the end of this request.
    m_framedUnread = m_socket->bytesAvailable();
    if (m_refusal && m_taken >= m_framer.completed()) {
        // The last request before a refused one: its answer keeps the
        // connection open for the refusal, which closes it.
        stopReading();
        return true;
    }
    if (!m_framer.ended() || m_taken < m_framer.completed())
        return true;
    // The connection's last request: the ones sent after it are never
    // served, even when its answer is delayed.
    stopReading();
    return false;
}

void ConnectionGuard::replied()
{
    ++m_answered;
    if (m_refusal && !m_refused && m_answered >= m_framer.completed())
        refuse(m_refusal);
}

void ConnectionGuard::closeAfterReply()
{
    if (m_refused || m_closing)
        return;
    m_closing = true;
    stopServing();
}

void ConnectionGuard::stopReading()
{
    m_reading = false;
    // The HTTP server stops reading this connection (also for the rest of
    // this readyRead); what it kept of the request is dropped.
    disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
    connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
    m_socket->readAll();
}

void ConnectionGuard::stopServing()
{
    stopReading();
    if (m_socket->bytesToWrite() == 0) {
        finishClosing();
        return;
    }
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket->bytesToWrite() == 0)
            finishClosing();
    });
}

void ConnectionGuard::finishClosing()
{
#ifdef Q_OS_UNIX
    // Ends our side only: the client reads the answer, then closes, and the
    // socket follows; the linger timer aborts a client that does not.
    ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
#else
    m_socket->disconnectFromHost();
#endif
    m_timer.start(kLingerMs);
}

GuardedTcpServer::GuardedTcpServer(QObject *parent)
    : QTcpServer(parent), m_budget(std::make_shared<BufferBudget>())
{
    m_budget->limit = m_limits.maxBufferedBytes;
}

void GuardedTcpServer::setLimits(const ConnectionLimits &limits)
{
    m_limits = limits;
    m_budget->limit = limits.maxBufferedBytes;
}

void GuardedTcpServer::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server connects its own slots, so it runs first.
    new ConnectionGuard(socket, m_limits, m_budget);
    addPendingConnection(socket);
}
