#pragma once

#include "ConnectionGuard.h"
#include "SampleFault.h"
#include "SampleReply.h"
#include "SampleRequest.h"
#include "SampleStore.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class GuardedTcpServer;
class QTcpSocket;

// One loopback server that plays every server role the app talks to: the
// content API, the account server, the forum, the item database, avatars and
// pictures, and the live-stream pages. Tests start it on port 0, point the
// app at hostAndPort(), read what it received and make paths misbehave.
class SampleServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static QString defaultDataDir();

    explicit SampleServer(const QString &dataDir = defaultDataDir(), QObject *parent = nullptr);
    ~SampleServer() override;

    // Listens on 127.0.0.1; 0 picks a free port. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString hostAndPort() const;

    // Misbehaves on requests to `path` whose query holds every "key=value"
    // of `match` (joined by "&"; empty matches all).
    void setFault(const QString &path, SampleFault fault, const QString &match = {});
    void clearFaults();

    // Limits on every connection accepted from now on (the budget across
    // connections at once).
    void setConnectionLimits(const ConnectionLimits &limits);
    // Request bytes held for the open connections now.
    qint64 bufferedRequestBytes() const;

    // The last requests received (kDefaultRequestLogSize unless set), oldest
    // first, as SampleRequest::trimmedForLog keeps them.
    static constexpr int kDefaultRequestLogSize = 1000;
    void setRequestLogSize(int size);
    const QList<SampleRequest> &requests() const { return m_requests; }
    // The last request to `path`, or an empty one.
    SampleRequest lastRequest(const QString &path) const;
    int countRequests(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    SampleStore &store() { return *m_store; }
    void setSigningKey(const QString &key) { m_signingKey = key; }
    // The server's now in seconds; the app's clock unless set.
    void setClock(std::function<qint64()> secondsNow) { m_clock = std::move(secondsNow); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct FaultRule {
        QString path;
        QString match;
        SampleFault fault;
    };
    SampleReply route(const SampleRequest &request);
    const FaultRule *faultFor(const SampleRequest &request) const;
    // Answers on `socket`, and closes it after the answer unless the request
    // lets it stay open.
    static void send(QTcpSocket *socket, const SampleReply &reply, bool keepAlive);
    static void sendEndless(QTcpSocket *socket);

    std::unique_ptr<SampleStore> m_store;
    GuardedTcpServer *m_tcpServer = nullptr;
    ConnectionLimits m_limits;
    QList<SampleRequest> m_requests;
    int m_requestLogSize = kDefaultRequestLogSize;
    QList<FaultRule> m_faults;
    QString m_signingKey;
    std::function<qint64()> m_clock;
    quint16 m_port = 0;
};
