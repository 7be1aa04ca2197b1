#include "services/PushRelay.h"

#include "services/LogCategories.h"
#include "services/PushClient.h"
#include "services/PushLaunch.h"

#include <QDir>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 2000;
// An address travels as this prefix and its encoded form; any other line is
// a payload (a JSON object).
const QByteArray kAddressPrefix("url ");
// A start with nothing to hand over sends this line alone.
const QByteArray kRaiseLine("raise");
}  // namespace

QString PushRelay::defaultName()
{
    // The runtime folder is the user's own (mode 0700), so no other user
    // can connect, nor take the name first.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/canyon-guide-push");
}

PushRelay::PushRelay(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &PushRelay::accept);
}

PushRelay::~PushRelay()
{
    m_server.close();
}

bool PushRelay::listen()
{
    if (m_server.isListening())
        return true;
    // Listening would take the name over from a running app, so ask first.
    // A socket file nobody answers on is left from a run that ended badly.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.disconnectFromServer();
        return false;
    }
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void PushRelay::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void PushRelay::read(QLocalSocket *socket)
{
    // One payload or address a connection, ended by a newline.
    QByteArray buffered = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffered.indexOf('\n');
    if (end < 0) {
        if (buffered.size() > PushLaunch::kMaxPayloadBytes) {
            qCWarning(lcPush, "push relay: payload too large, dropped");
            socket->abort();
            return;
        }
        socket->setProperty("buffer", buffered);
        return;
    }
    socket->setProperty("buffer", QVariant());
    const QByteArray line = buffered.left(end);
    socket->disconnectFromServer();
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
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(line + '\n');
    const bool written = socket.waitForBytesWritten(kWriteTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return written;
}
