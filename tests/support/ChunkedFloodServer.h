#pragma once

// A loopback server that answers every request with a chunked body of a
// given size, written as fast as the socket takes it from a thread of its
// own, so the client's main loop cannot slow it down. It counts what it sent
// and stops writing when the client hangs up.
#include <QByteArray>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class ChunkedFloodServer {
public:
    explicit ChunkedFloodServer(qint64 bodyBytes, QByteArray contentType = "application/json")
        : m_bodyBytes(bodyBytes), m_contentType(std::move(contentType))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 8) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~ChunkedFloodServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    ChunkedFloodServer(const ChunkedFloodServer &) = delete;
    ChunkedFloodServer &operator=(const ChunkedFloodServer &) = delete;

    bool isListening() const { return m_port != 0; }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString url(const QString &path) const { return QStringLiteral("http://") + hostAndPort() + path; }
    // Body bytes written to the socket so far, over all requests.
    qint64 sentBytes() const { return m_sent; }
    // Requests whose answer has ended: the whole body went, or the client hung up.
    int answered() const { return m_answered; }

private:
    // Waits for `events` on `fd` in short steps, so a stop is seen.
    bool ready(int fd, short events) const
    {
        pollfd p{fd, events, 0};
        while (!m_stop) {
            const int n = ::poll(&p, 1, 50);
            if (n > 0)
                return (p.revents & events) != 0;
            if (n < 0 && errno != EINTR)
                return false;
        }
        return false;
    }
    bool sendAll(int fd, const char *data, qsizetype size)
    {
        while (size > 0) {
            if (!ready(fd, POLLOUT))
                return false;
            const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return true;
    }
    void run()
    {
        while (!m_stop) {
            if (!ready(m_listener, POLLIN))
                continue;
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            answer(fd);
            ::close(fd);
            ++m_answered;
        }
    }
    void answer(int fd)
    {
        QByteArray head;
        char buffer[4096];
        while (!head.contains("\r\n\r\n")) {
            if (!ready(fd, POLLIN))
                return;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, n);
        }
        const QByteArray start = "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType
                                 + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        if (!sendAll(fd, start.constData(), start.size()))
            return;
        constexpr qsizetype kChunk = 64 * 1024;
        const QByteArray chunk = QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, ' ') + "\r\n";
        qint64 left = m_bodyBytes;
        while (left > 0) {
            const qsizetype size = qsizetype(qMin<qint64>(left, kChunk));
            const QByteArray piece =
                size == kChunk ? chunk : QByteArray::number(size, 16) + "\r\n" + QByteArray(size, ' ') + "\r\n";
            if (!sendAll(fd, piece.constData(), piece.size()))
                return;
            m_sent += size;
            left -= size;
        }
        sendAll(fd, "0\r\n\r\n", 5);
    }

    const qint64 m_bodyBytes;
    const QByteArray m_contentType;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    std::atomic<int> m_answered{0};
    std::thread m_thread;
};
