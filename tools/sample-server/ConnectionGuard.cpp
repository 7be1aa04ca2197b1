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
    default:
        return QByteArray::number(status) + " Error";
    }
}
}  // namespace

ConnectionGuard::ConnectionGuard(QTcpSocket *socket, const ConnectionLimits &limits)
    : QObject(socket),
      m_socket(socket),
      m_framer(limits.maxHeadBytes, limits.maxBodyBytes),
      m_timeoutMs(limits.idleTimeoutMs)
{
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionGuard::onTimeout);
    m_timer.start(m_timeoutMs);
}

void ConnectionGuard::onReadyRead()
{
    if (m_refused) {
        // Dropped unread: closing with unread bytes would reset the
        // connection and could lose the answer on its way.
        m_socket->readAll();
        return;
    }
    // The HTTP server reads everything it is given, so what is available
    // now is what arrived since its last read.
    const QByteArray fresh = m_socket->peek(m_socket->bytesAvailable());
    const bool wasIdle = m_framer.idle();
    const int before = m_framer.completed();
    const RequestFramer::Verdict verdict = m_framer.feed(fresh);
    switch (verdict) {
    case RequestFramer::Verdict::Fine:
        break;
    case RequestFramer::Verdict::HeadTooLarge:
        refuse(431);
        return;
    case RequestFramer::Verdict::BodyTooLarge:
        refuse(413);
        return;
    case RequestFramer::Verdict::Malformed:
        refuse(400);
        return;
    }
    // Each request gets the whole timeout to arrive, and so does the wait
    // for the next one.
    if (m_framer.completed() != before || (wasIdle && !m_framer.idle()))
        m_timer.start(m_timeoutMs);
}

void ConnectionGuard::onTimeout()
{
    if (m_refused || m_framer.idle()) {
        m_socket->abort();
        return;
    }
    refuse(408);
}

void ConnectionGuard::refuse(int status)
{
    m_refused = true;
    // The HTTP server stops reading this connection (also for the rest of
    // this readyRead); what it kept of the request is dropped.
    disconnect(m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
    connect(m_socket, &QTcpSocket::readyRead, this, &ConnectionGuard::onReadyRead);
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
    m_socket->readAll();

    const QByteArray body = statusLine(status).mid(4) + '\n';
    m_socket->write("HTTP/1.1 " + statusLine(status) + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket->bytesToWrite() == 0)
            finishClosing();
    });
    m_timer.start(kLingerMs);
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
}

void GuardedTcpServer::incomingConnection(qintptr handle)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    // Connected before the HTTP server connects its own slots, so it runs first.
    new ConnectionGuard(socket, m_limits);
    addPendingConnection(socket);
}
