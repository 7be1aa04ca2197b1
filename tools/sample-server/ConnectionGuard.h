#pragma once

#include "RequestFramer.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <memory>

class QTcpSocket;

// Limits a connection must keep to: Qt HTTP Server 6.4 buffers whatever a
// client sends and waits for it forever, so these are enforced in front of it.
struct ConnectionLimits {
    qint64 maxHeadBytes = 16 * 1024;
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    // How long a connection may stay silent between requests, and how long
    // one request may take to arrive.
    int idleTimeoutMs = 30000;
    // Request bytes the HTTP server may hold across all connections at once.
    // It keeps each unfinished request whole, about twice over, so this
    // bounds the server's memory however many clients leave a body
    // unfinished; a connection that would go beyond it is answered 503.
    qint64 maxBufferedBytes = 32 * 1024 * 1024;
};

// The request bytes held across connections, against one limit.
class BufferBudget {
public:
    bool take(qint64 bytes)
    {
        if (bytes > limit - used)
            return false;
        used += bytes;
        return true;
    }
    void give(qint64 bytes) { used -= bytes; }

    qint64 limit = 0;
    qint64 used = 0;
};

// Watches one connection ahead of the HTTP server (its readyRead slot runs
// first): a request over the limits is answered 431 or 413, one whose
// framing cannot be trusted 400, and one the shared budget has no room for
// 503, and the connection closed before the server buffers it; the requests
// completed before a 431, 413 or 400 are answered first, in order. A
// connection that stays silent, or sends a request too slowly, is closed.
// What the connection holds of the budget comes back when it ends.
class ConnectionGuard : public QObject {
    Q_OBJECT
public:
    ConnectionGuard(QTcpSocket *socket, const ConnectionLimits &limits, std::shared_ptr<BufferBudget> budget);
    ~ConnectionGuard() override;

    // The guard of a socket the guarded server accepted, or null.
    static ConnectionGuard *of(QTcpSocket *socket);

    // Called as the HTTP server hands over its next request, once for each
    // and in order: whether the connection stays open after its answer.
    // When it does not, the HTTP server reads nothing more of the
    // connection, even while the answer is still to come.
    bool takeRequest();
    // Called once an answer to a request it took is written, in order.
    void replied();
    // Serves no further request: the connection closes once what was
    // written to it is out.
    void closeAfterReply();

private:
    void onReadyRead();
    void onTimeout();
    // Refuses with `status` once the requests completed before the refused
    // one are answered; the HTTP server reads none after them.
    void refuseInTurn(int status);
    // Cuts the HTTP server off, answers `status` and closes once the answer
    // is out, reading and dropping what the client still sends meanwhile.
    void refuse(int status);
    // The HTTP server reads no more; what the client sends is dropped.
    void stopReading();
    // Stops reading and ends our side once everything written is out.
    void stopServing();
    void finishClosing();

    QTcpSocket *m_socket;
    RequestFramer m_framer;
    QTimer m_timer;
    int m_timeoutMs;
    std::shared_ptr<BufferBudget> m_budget;
    qint64 m_held = 0;  // of the budget, for what the HTTP server keeps of this connection
    // Bytes at the front of the socket's buffer that were framed already:
    // the requests after one the HTTP server took, which it reads later.
    qint64 m_framedUnread = 0;
    int m_taken = 0;  // requests the HTTP server took
    int m_answered = 0;  // of those, answered
    int m_refusal = 0;  // the status to answer once the earlier requests are answered
    bool m_reading = true;  // the HTTP server reads the connection
    bool m_refused = false;
    bool m_closing = false;
};

// A QTcpServer that puts a ConnectionGuard on every connection it accepts.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(QObject *parent = nullptr);
    void setLimits(const ConnectionLimits &limits);
    const ConnectionLimits &limits() const { return m_limits; }
    // Request bytes held across connections now.
    qint64 bufferedBytes() const { return m_budget->used; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    ConnectionLimits m_limits;
    // Shared with the guards, which may outlive this object's members while
    // its children are deleted.
    std::shared_ptr<BufferBudget> m_budget;
};
