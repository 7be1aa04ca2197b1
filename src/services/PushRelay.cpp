#include "services/PushRelay.h"

#include "services/PushClient.h"
#include "services/PushLaunch.h"
#include "services/PushLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// Connections waiting to be taken; the running app takes them at once.
constexpr int kBacklog = 50;
// Out of descriptors, the relay waits this long before taking connections again.
constexpr int kAcceptRetryMs = 100;
// An address travels as this prefix and its encoded form; any other line is
// a payload (a JSON object).
const QByteArray kAddressPrefix("url ");
// A start with nothing to hand over sends this line alone.
const QByteArray kRaiseLine("raise");

// A bare name is a socket in the temporary folder, a path is taken as it is.
QByteArray socketPath(const QString &name)
{
    const QString path = name.startsWith(QLatin1Char('/')) ? name : QDir::tempPath() + QLatin1Char('/') + name;
    return QFile::encodeName(path);
}

// False when the path does not fit (with its terminating zero).
bool addressOf(const QByteArray &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

void closeFd(int fd)
{
    // Linux frees the descriptor even when close is interrupted: no retry.
    if (fd >= 0)
        ::close(fd);
}

// Waits for the events on fd until the deadline; false when it passed or
// polling failed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connected non-blocking socket, or -1 when nobody answers on the path
// within the time.
int connectTo(const QString &name, int timeoutMs)
{
    sockaddr_un address;
    if (!addressOf(socketPath(name), &address))
        return -1;
    const int fd = newSocket();
    if (fd < 0)
        return -1;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 || errno == EISCONN)
            return fd;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN && !deadline.hasExpired()) {
            // The listener's queue is full: try again shortly.
            ::poll(nullptr, 0, int(qMin<qint64>(10, deadline.remainingTime())));
            continue;
        }
        if ((errno == EINPROGRESS || errno == EALREADY) && waitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
                return fd;
        }
        closeFd(fd);
        return -1;
    }
}

// Writes all of data before the deadline; false when the peer went away,
// the time ran out or writing failed.
bool writeAll(int fd, const QByteArray &data, const QDeadlineTimer &deadline)
{
    qsizetype done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL: a peer that closed early is an error here, not a SIGPIPE.
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}
}  // namespace

// One accepted connection: its socket, told about by its notifier, and what
// it sent so far.
struct PushRelay::Connection {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray buffer;
};

QString PushRelay::defaultName()
{
    // The runtime folder is the user's own (mode 0700), so no other user
    // can connect, nor take the name first.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/canyon-guide-push");
}

PushRelay::PushRelay(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

PushRelay::~PushRelay()
{
    while (!m_connections.empty())
        close(m_connections.back().get());
    if (m_listenFd >= 0) {
        delete m_listenNotifier;
        closeFd(m_listenFd);
        // The name is free again for the next start.
        ::unlink(socketPath(m_name).constData());
    }
}

bool PushRelay::listen()
{
    if (isListening())
        return true;
    // Listening would take the name over from a running app, so ask first.
    // A socket file nobody answers on is left from a run that ended badly.
    const int probe = connectTo(m_name, kConnectTimeoutMs);
    if (probe >= 0) {
        closeFd(probe);
        return false;
    }
    const QByteArray path = socketPath(m_name);
    sockaddr_un address;
    if (!addressOf(path, &address))
        return false;
    ::unlink(path.constData());
    const int fd = newSocket();
    if (fd < 0)
        return false;
    // Nobody can connect before listen, so the mode is the user's only
    // before anyone could reach the socket.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        closeFd(fd);
        return false;
    }
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0) {
        closeFd(fd);
        ::unlink(path.constData());
        return false;
    }
    m_listenFd = fd;
    m_listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &PushRelay::accept);
    return true;
}

void PushRelay::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays queued and the socket stays readable:
                // listening on at once would spin. Try again in a while.
                m_listenNotifier->setEnabled(false);
                QTimer::singleShot(kAcceptRetryMs, this, [this] {
                    m_listenNotifier->setEnabled(true);
                    accept();
                });
            }
            return;  // none left (EAGAIN), or none to be had now
        }
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Connection *c = connection.get();
        connect(connection->notifier, &QSocketNotifier::activated, this, [this, c] { read(c); });
        m_connections.push_back(std::move(connection));
        // Whatever came with the connection is read when the notifier says so.
    }
}

void PushRelay::close(Connection *connection)
{
    // The notifier goes later: this may run inside its own signal.
    connection->notifier->setEnabled(false);
    connection->notifier->disconnect(this);
    connection->notifier->deleteLater();
    closeFd(connection->fd);
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        if (it->get() == connection) {
            m_connections.erase(it);
            break;
        }
    }
}

void PushRelay::read(Connection *connection)
{
    // One payload or address a connection, ended by a newline.
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(connection->fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;  // the rest comes later
        if (n <= 0) {
            // The sender went away before a whole line: nothing to do.
            close(connection);
            return;
        }
        connection->buffer.append(chunk, n);
        const qsizetype end = connection->buffer.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = connection->buffer.left(end);
            close(connection);
            handle(line);
            return;
        }
        if (connection->buffer.size() > PushLaunch::kMaxPayloadBytes) {
            qCWarning(lcPush, "push relay: payload too large, dropped");
            close(connection);
            return;
        }
    }
}

void PushRelay::handle(const QByteArray &line)
{
    QString message;
    if (line == kRaiseLine) {
        emit raiseRequested();
        return;
    }
    if (line.startsWith(kAddressPrefix)) {
        const auto address = PushLaunch::parseAddress(QString::fromUtf8(line.mid(kAddressPrefix.size())), &message);
        if (!address) {
            qCWarning(lcPush, "push relay: %s", qPrintable(message));
            return;
        }
        emit addressReceived(*address);
        emit raiseRequested();
        return;
    }
    const auto payload = PushLaunch::parsePayload(QString::fromUtf8(line), &message);
    if (!payload) {
        qCWarning(lcPush, "push relay: %s", qPrintable(message));
        return;
    }
    PushClient::shared().deliverPayload(*payload);
    emit raiseRequested();
}

bool PushRelay::sendToRunning(const QJsonObject &payload, const QString &name)
{
    return send(QJsonDocument(payload).toJson(QJsonDocument::Compact), name);
}

bool PushRelay::sendAddressToRunning(const QUrl &address, const QString &name)
{
    return send(kAddressPrefix + address.toEncoded(), name);
}

bool PushRelay::raiseRunning(const QString &name)
{
    return send(kRaiseLine, name);
}

bool PushRelay::handOver(const std::optional<QJsonObject> &payload, const std::optional<QUrl> &address,
                         const QString &name)
{
    if (payload) {
        if (!sendToRunning(*payload, name))
            return false;
        if (address)
            sendAddressToRunning(*address, name);
        return true;
    }
    if (address)
        return sendAddressToRunning(*address, name);
    return raiseRunning(name);
}

bool PushRelay::send(const QByteArray &line, const QString &name)
{
    const int fd = connectTo(name, kConnectTimeoutMs);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, line + '\n', QDeadlineTimer(kWriteTimeoutMs));
    closeFd(fd);
    return written;
}
