/*
 * Serves canned HTTP replies on a loopback port picked at start. Tests register answers with
 * serve() keyed by the request target, then point clients at url(). Each incoming socket becomes a
 * child of the server and is read until its header block ends. It is then counted under its target
 * and either answered and closed, or, if the target was passed to hold(), parked until release()
 * answers every socket waiting on it.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server for loader tests: canned answers by path, a count
// of requests per path, and paths whose answers wait until released.
class TinyHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray contentType = "image/png";
        QByteArray body;
    };

    TinyHttpServer()
    {
        // Port 0 lets the system pick a free port; url() reads it back with serverPort().
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void serve(const QByteArray &path, Answer answer) { m_answers[path] = std::move(answer); }
    void hold(const QByteArray &path) { m_held.insert(path); }
    void release(const QByteArray &path)
    {
        m_held.remove(path);
        // Taking the list out empties it, so each parked socket is answered once; a socket deleted
        // meanwhile leaves a null pointer and is skipped.
        const auto waiting = std::exchange(m_waiting[path], {});
        for (const QPointer<QTcpSocket> &s : waiting) {
            if (s)
                respond(s, path);
        }
    }
    int requests(const QByteArray &path) const { return m_count.value(path); }
    // Whether every connection made to it is closed; while answers are held,
    // that is the client having hung up.
    bool allClosed() const
    {
        for (const QTcpSocket *s : findChildren<QTcpSocket *>()) {
            if (s->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    }

private:
    void read(QTcpSocket *s)
    {
        // Partial reads pile up in the socket's "buf" property until a blank line ends the
        // headers; any body is ignored.
        QByteArray buffer = s->property("buf").toByteArray() + s->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            s->setProperty("buf", buffer);
            return;
        }
        // The second space-separated word is the request target, query included, so "GET /a?b=1
        // HTTP/1.1" is counted and answered under "/a?b=1".
        const QByteArray path = buffer.split(' ').value(1);
        ++m_count[path];
        if (m_held.contains(path))
            m_waiting[path].append(s);
        else
            respond(s, path);
    }
    void respond(QTcpSocket *s, const QByteArray &path)
    {
        // A target never passed to serve() gets a 404 with a plain-text body.
        const Answer a = m_answers.value(path, Answer{404, "text/plain", "not found"});
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: " + a.contentType
                         + "\r\nContent-Length: " + QByteArray::number(a.body.size())
                         + "\r\nConnection: close\r\n\r\n" + a.body;
        s->write(out);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QByteArray, int> m_count;
    QSet<QByteArray> m_held;
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> m_waiting;
};
