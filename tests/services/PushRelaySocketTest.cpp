/*
 * Exercises the relay's Unix socket at the system-call level: a raw client connects and writes
 * bytes as another program would, and the count of entries in /proc/self/fd shows when the relay
 * has closed its ends. The fixture gives each test a socket name in its own temporary folder, and
 * runUntil turns the event loop until a condition holds. The tests cover the socket file's mode
 * and removal, names too long for sun_path, taking over a dead socket, lines split across writes,
 * closing every descriptor, and what the relay does when the process has no descriptors left.
 */
#include "kit/testing/Harness.h"
#include "services/PushRelay.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using kit::testing::runUntil;

namespace {

// The address starts zeroed, so a path shorter than sun_path is followed by a zero byte.
sockaddr_un unixAddress(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

// A raw client of the relay's socket, as another program would be.
class RawClient {
public:
    explicit RawClient(const QString &path)
    {
        // If connect fails, connected() stays false and the descriptor stays open until close().
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = unixAddress(path);
        m_connected = ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawClient() { close(); }
    bool connected() const { return m_connected; }
    // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of SIGPIPE; true
    // only when every byte was queued by a single send.
    bool write(const QByteArray &bytes) { return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }
    // Bytes sent that the other end has not read yet.
    int unread() const
    {
        int n = 0;
        // SIOCOUTQ reports the bytes still in the send queue; a failed ioctl gives -1, which never
        // equals 0, so taken() keeps waiting until runUntil gives up.
        return ::ioctl(m_fd, SIOCOUTQ, &n) == 0 ? n : -1;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Resetting to -1 lets the destructor call close() after an explicit close without closing
        // a number the process has reused since.
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

int openDescriptors()
{
    // Reads /proc/self/fd, so this works only on Linux; the tests only compare counts taken the
    // same way.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}

class PushRelaySocket : public ::testing::Test {
protected:
    QString name() const { return dir.path() + QStringLiteral("/relay.sock"); }
    // Until the relay has read everything the client sent.
    static bool taken(const RawClient &client) { return runUntil([&] { return client.unread() == 0; }); }

    QTemporaryDir dir;
};

TEST_F(PushRelaySocket, TheSocketIsTheUsersOnlyAndGoesWithTheRelay)
{
    {
        PushRelay relay(name());
        ASSERT_TRUE(relay.listen());
        EXPECT_TRUE(relay.listen()) << "listening twice is still listening";
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(name()).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        // Only the permission bits are compared: the owner may read and write, and nobody else has
        // any access.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(QFile::exists(name())) << "the next start finds the name free";
}

TEST_F(PushRelaySocket, ANameTooLongForASocketFailsCleanly)
{
    // sun_path holds 108 bytes with its terminating zero.
    const QString longName = dir.path() + QLatin1Char('/') + QString(120, QLatin1Char('n'));
    PushRelay relay(longName);
    EXPECT_FALSE(relay.listen());
    EXPECT_FALSE(relay.isListening());
    // Every client-side entry point has to refuse the long name as well, not only listen().
    const std::function<bool()> senders[] = {
        [&] { return PushRelay::sendToRunning(QJsonObject{{QStringLiteral("aid"), QStringLiteral("1")}}, longName); },
        [&] { return PushRelay::sendAddressToRunning(QUrl(QStringLiteral("https://a.example/")), longName); },
        [&] { return PushRelay::raiseRunning(longName); },
        [&] { return PushRelay::handOver(std::nullopt, std::nullopt, longName); },
    };
    for (const auto &send : senders)
        EXPECT_FALSE(send());
}

TEST_F(PushRelaySocket, ASocketLeftByARunThatDiedIsTakenOver)
{
    {
        // Binds and listens, then closes without unlinking, which leaves the socket file behind
        // with no listener, as a run that died would.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = unixAddress(name());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(fd, 1), 0);
        ::close(fd);  // the file stays, nobody answers on it
    }
    ASSERT_TRUE(QFile::exists(name()));
    PushRelay relay(name());
    ASSERT_TRUE(relay.listen());
    int raised = 0;
    QObject::connect(&relay, &PushRelay::raiseRequested, [&] { ++raised; });
    // The raise reaches the new relay, so the old file was replaced by a live socket.
    EXPECT_TRUE(PushRelay::raiseRunning(name()));
    EXPECT_TRUE(runUntil([&] { return raised == 1; }));
}

TEST_F(PushRelaySocket, ALineSentInPiecesArrivesWholeAndAnUnfinishedOneIsDropped)
{
    PushRelay relay(name());
    ASSERT_TRUE(relay.listen());
    QList<QUrl> addresses;
    QObject::connect(&relay, &PushRelay::addressReceived, [&](const QUrl &url) { addresses << url; });

    {
        const int before = openDescriptors();
        RawClient early(name());
        ASSERT_TRUE(early.connected());
        // No newline, so the relay can only hold this as an unfinished line.
        ASSERT_TRUE(early.write("url https://a.example/ear"));
        // Waits until the relay has read the bytes, so the close does not overtake the data.
        ASSERT_TRUE(taken(early));
        early.close();  // gone before its newline
        // The relay has closed its end too: it has seen the end of the line.
        ASSERT_TRUE(runUntil([&] { return openDescriptors() == before; }));
    }
    // A line cut off by the close never becomes an address.
    EXPECT_TRUE(addresses.isEmpty());

    RawClient client(name());
    ASSERT_TRUE(client.connected());
    for (const QByteArray &piece : {QByteArray("ur"), QByteArray("l https://a.exa"), QByteArray("mple/whole\nrest")}) {
        ASSERT_TRUE(client.write(piece));
        ASSERT_TRUE(taken(client));
    }
    ASSERT_TRUE(runUntil([&] { return !addresses.isEmpty(); }));
    EXPECT_EQ(addresses, QList<QUrl>{QUrl(QStringLiteral("https://a.example/whole"))});
}

TEST_F(PushRelaySocket, EveryDescriptorIsClosed)
{
    const int before = openDescriptors();
    {
        PushRelay relay(name());
        ASSERT_TRUE(relay.listen());
        int raised = 0;
        QObject::connect(&relay, &PushRelay::raiseRequested, [&] { ++raised; });
        // A second relay on a name that has a live listener fails, and the final count shows its
        // attempt leaves no descriptor open.
        PushRelay second(name());
        EXPECT_FALSE(second.listen());
        // Connections that never send a line stay open until the relay goes.
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < 3; ++i) {
            idle.push_back(std::make_unique<RawClient>(name()));
            ASSERT_TRUE(idle.back()->connected());
        }
        // Connections are taken in the order they came: once the raise is
        // in, so are the idle ones.
        EXPECT_TRUE(PushRelay::raiseRunning(name()));
        ASSERT_TRUE(runUntil([&] { return raised == 1; }));
        // At least rather than exactly, since the relay may hold descriptors beyond these seven.
        EXPECT_GE(openDescriptors(), before + 7) << "the listener, three clients and the relay's ends of them";
        idle.clear();
    }
    // With the relay gone, nothing answers on the name, so the raise is refused.
    EXPECT_FALSE(PushRelay::raiseRunning(name()));
    // Back at the starting count: the listener, the accepted connections and the second relay's
    // attempt are all closed.
    EXPECT_EQ(openDescriptors(), before);
}

}  // namespace

namespace {

// Holds the process at its descriptor limit: the soft limit is lowered to
// the first free number and every lower hole is filled.
class DescriptorsSpent {
public:
    // dup returns the lowest free number, so next is the first hole; with the soft limit set to
    // it, any new descriptor would need a number below next. For example, with 0 to 3 open, next
    // is 4, the limit becomes 4, and the next dup fails with EMFILE.
    DescriptorsSpent()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        const int next = ::dup(0);
        ::close(next);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(next);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::dup(0)) >= 0;)
            m_held.push_back(fd);
    }
    ~DescriptorsSpent() { release(); }
    // Closes what was held and restores the saved limit; when the destructor calls this again,
    // m_held is empty and only the limit is set again.
    void release()
    {
        for (int fd : m_held)
            ::close(fd);
        m_held.clear();
        ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }

private:
    rlimit m_saved{};
    std::vector<int> m_held;
};

TEST_F(PushRelaySocket, OutOfDescriptorsTheRelayWaitsAndThenTakesTheConnection)
{
    PushRelay relay(name());
    ASSERT_TRUE(relay.listen());
    int raised = 0;
    QObject::connect(&relay, &PushRelay::raiseRequested, [&] { ++raised; });
    // findChild gives the first notifier among the relay's children; the test treats it as the one
    // on the listening socket.
    auto *listening = relay.findChild<QSocketNotifier *>();
    ASSERT_NE(listening, nullptr);

    RawClient client(name());
    ASSERT_TRUE(client.connected());
    // The connect and the write happen before the limit is lowered, so the connection waits in the
    // listen queue with its line.
    ASSERT_TRUE(client.write("raise\n"));
    {
        DescriptorsSpent spent;
        ASSERT_EQ(::dup(0), -1);
        ASSERT_EQ(errno, EMFILE);
        // The relay tries to accept, gets no descriptor, and is expected to switch its notifier
        // off instead of being woken again at once.
        ASSERT_TRUE(runUntil([&] { return !listening->isEnabled(); }));
        // Not listening while nothing can be taken: the queued connection
        // would wake it on every turn of the loop.
        EXPECT_FALSE(listening->isEnabled());
        EXPECT_EQ(raised, 0);
    }
    // Once the descriptors are released and the limit restored, the relay has to resume by itself
    // and take the queued raise.
    EXPECT_TRUE(runUntil([&] { return raised == 1; }));
    EXPECT_TRUE(listening->isEnabled());
}

}  // namespace
