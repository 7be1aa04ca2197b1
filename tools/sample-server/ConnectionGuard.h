#pragma once

#include "RequestFramer.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// Limits a connection must keep to: Qt HTTP Server 6.4 buffers whatever a
// client sends and waits for it forever, so these are enforced in front of it.
struct ConnectionLimits {
    qint64 maxHeadBytes = 16 * 1024;
    qint64 maxBodyBytes = 8 * 1024 * 1024;
    // How long a connection may stay silent between requests, and how long
    // one request may take to arrive.
    int idleTimeoutMs = 30000;
};

// Watches one connection ahead of the HTTP server (its readyRead slot runs
// first): a request over the limits is answered 431 or 413 and the
// connection closed before the server buffers it; a connection that stays
// silent, or sends a request too slowly, is closed.
class ConnectionGuard : public QObject {
    Q_OBJECT
public:
    ConnectionGuard(QTcpSocket *socket, const ConnectionLimits &limits);

private:
    void onReadyRead();
    void onTimeout();
    // Cuts the HTTP server off, answers `status` and closes once the answer
    // is out, reading and dropping what the client still sends meanwhile.
    void refuse(int status);
    void finishClosing();

    QTcpSocket *m_socket;
    RequestFramer m_framer;
    QTimer m_timer;
    int m_timeoutMs;
    bool m_refused = false;
};

// A QTcpServer that puts a ConnectionGuard on every connection it accepts.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(QObject *parent = nullptr) : QTcpServer(parent) {}
    void setLimits(const ConnectionLimits &limits) { m_limits = limits; }
    const ConnectionLimits &limits() const { return m_limits; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    ConnectionLimits m_limits;
};
