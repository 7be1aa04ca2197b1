#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

// Hands a `--push` payload or an address from a second start of the app to
// the one that runs already, over a local socket only this user can reach.
// The running app listens; a payload it receives goes to the push client's
// receive handler, as a payload from a push server would, and an address
// comes out of addressReceived. A second start with nothing to hand over
// asks the running app to come to the front; so does everything it takes.
class PushRelay : public QObject {
    Q_OBJECT
public:
    // A socket in the user's private runtime folder.
    static QString defaultName();

    explicit PushRelay(const QString &name = defaultName(), QObject *parent = nullptr);
    ~PushRelay() override;

    // False when the name cannot be taken (another instance listens).
    bool listen();
    bool isListening() const { return m_listenFd >= 0; }

    // From the second start: true when a running app took the payload.
    static bool sendToRunning(const QJsonObject &payload, const QString &name = defaultName());
    static bool sendAddressToRunning(const QUrl &address, const QString &name = defaultName());
    static bool raiseRunning(const QString &name = defaultName());
    // What a second start does: hands the payload and the address over, or
    // with neither asks for the window. True when a running app took it, so
    // this start should end.
    static bool handOver(const std::optional<QJsonObject> &payload, const std::optional<QUrl> &address,
                         const QString &name = defaultName());

signals:
    void addressReceived(const QUrl &address);
    // A later start wants the app in front (after its payload or address).
    void raiseRequested();

private:
    struct Connection;
    void accept();
    void read(Connection *connection);
    void close(Connection *connection);
    void handle(const QByteArray &line);
    static bool send(const QByteArray &line, const QString &name);

    QString m_name;
    int m_listenFd = -1;
    QSocketNotifier *m_listenNotifier = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
