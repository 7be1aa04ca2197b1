/*
 * Drives the sample server through raw sockets, Qt's network manager and the app's own network
 * tool to check how it handles oversized or malformed input. It covers paging bounds, request-log
 * limits, size limits on heads and bodies, idle timeouts, keep-alive and pipelining, a shared
 * budget for unfinished bodies, and how accounts and passwords are stored and kept across runs.
 * exchange opens one socket per request. readAnswer and answersIn cut Content-Length-framed
 * answers out of a stream, so several pipelined answers on one connection can be told apart. Tests
 * that depend on timing set the server's limits with setConnectionLimits before any socket
 * connects.
 */
#include "common/TLGlobal.h"
#include "net/TLHttpClient.h"
#include "net/TLNetworkTool.h"
#include "support/ServerFixture.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// What came back on one raw connection.
struct RawReply {
    // Every byte read from the socket, which may hold the head and body of several answers.
    QByteArray bytes;
    // True when the server had dropped the connection by the end of the read.
    bool closed = false;

    // Reads the three digits after the version. It returns 0 when nothing came or the reply does
    // not start with HTTP/1.1, and tests use that 0 to mean a close without an answer.
    int status() const
    {
        // "HTTP/1.1 431 ..."
        return bytes.startsWith("HTTP/1.1 ") ? bytes.mid(9, 3).toInt() : 0;
    }
    // Everything after the first blank line, so with several answers it also holds the later ones.
    // It is empty when no head has ended.
    QByteArray body() const
    {
        const qsizetype at = bytes.indexOf("\r\n\r\n");
        return at < 0 ? QByteArray() : bytes.mid(at + 4);
    }
};

class SampleServerSafetyTest : public ServerFixture {
protected:
    // Sends `request` on a fresh connection and reads until the server closes
    // it, or until a whole answer came when `untilAnswered`.
    RawReply exchange(const QByteArray &request, bool untilAnswered = false)
    {
        // A fresh socket for each call, so one exchange never sees another's leftover bytes.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(request);
        RawReply reply;
        // True once the head has ended and as many body bytes as Content-Length announces have
        // come; a missing header counts as 0. For example, a head ending at index 100 with length
        // 5 needs 109 bytes.
        const auto answered = [&] {
            const qsizetype head = reply.bytes.indexOf("\r\n\r\n");
            if (head < 0)
                return false;
            const QByteArray headers = reply.bytes.left(head).toLower();
            const qsizetype at = headers.indexOf("content-length:");
            // 15 is the length of "content-length:", so the slice starts at the value. Only the
            // first such header is read, up to its CR.
            const qsizetype length = at < 0 ? 0 : headers.mid(at + 15).split('\r').first().trimmed().toLongLong();
            return reply.bytes.size() >= head + 4 + length;
        };
        reply.closed = waitFor([&] {
            reply.bytes += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState || (untilAnswered && answered());
        });
        // Picks up bytes that arrived after the last poll.
        reply.bytes += socket.readAll();
        // Set from the socket's state whatever the wait returned. With untilAnswered the
        // connection may still be open.
        reply.closed = socket.state() == QAbstractSocket::UnconnectedState;
        return reply;
    }
    // Sends a GET through Qt's network manager, expects a 200 and parses the body. A body that is
    // not a JSON object gives an empty object.
    QJsonObject json(const QString &pathAndQuery)
    {
        QNetworkAccessManager manager;
        QNetworkReply *reply =
            manager.get(QNetworkRequest(QUrl(QStringLiteral("http://%1%2").arg(server->hostAndPort(), pathAndQuery))));
        EXPECT_TRUE(waitFor([reply] { return reply->isFinished(); })) << pathAndQuery.toStdString();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << pathAndQuery.toStdString();
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return object;
    }
    // Posts the form through the fixture's postForm and takes the answer as a JSON object.
    QJsonObject post(const QString &path, const QVariantMap &form) { return postForm(*server, path, form).toObject(); }
    // The key and the value t written by the TLGlobal call are sent together as trelvinkey and
    // time.
    QJsonObject registerAccount(const QString &name, const QString &password)
    {
        quint64 t = 0;
        const QString key = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t);
        return post(QStringLiteral("/api2/reg/"), {{"username", name},
                                                   {"email", name + QStringLiteral("@example.com")},
                                                   {"password", password},
                                                   {"trelvinkey", key},
                                                   {"time", QString::number(t)},
                                                   {"json", "1"}});
    }
    // Signs in through the app's shared network tool. The uid stays empty when the error callback
    // runs, so an empty result means the sign-in was refused.
    QString signIn(const QString &name, const QString &password)
    {
        QString uid;
        bool done = false;
        TLNetworkTool::shareTool().userLoginWithUserName(
            name, password,
            [&](const QString &u, int) {
                uid = u;
                done = true;
            },
            [&](const TLNetError &) { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; })) << name.toStdString();
        return uid;
    }
};

// List routes with %1 for page and %2 for pageSize. The third route's class value stays
// percent-encoded in the path.
const char *const kLists[] = {
    "/index.php?m=Article&a=lists&typeid=31323&page=%1&pageSize=%2",
    "/index.php?m=love&a=index&did=31323&page=%1&pageSize=%2",
    "/index.php?g=terraria&m=api&a=equip&class=%E6%AD%A6%E5%99%A8&page=%1&pageSize=%2",
};

}  // namespace

// Any page and pageSize, whether out of range, negative, zero, non-numeric or empty, must get an
// answer without errcode and with at most 100 entries.
TEST_F(SampleServerSafetyTest, PagingAnswersAnyPageAndPageSize)
{
    // 429496730 × 10 and 214748365 × 10 land just past 2^32 and 2^31, and the larger values pass
    // 32 and 64 bits outright. All must still read as beyond every list, while zero, negative and
    // unreadable values must still return entries.
    struct Case {
        const char *page;
        const char *pageSize;
        bool empty;  // beyond every list
    } cases[] = {
        {"429496730", "10", true},          {"214748365", "10", true},
        {"2147483647", "2147483647", true}, {"9223372036854775807", "10", true},
        {"99999999999999999999999", "10", true}, {"0", "2147483647", false},
        {"-1", "10", false},                {"0", "0", false},
        {"-2147483648", "-2147483648", false}, {"abc", "x", false},
        {"", "", false},                    {"1e3", "1.5", false},
    };
    for (const char *list : kLists) {
        for (const Case &c : cases) {
            const QString path = QString::fromLatin1(list).arg(QLatin1String(c.page), QLatin1String(c.pageSize));
            const QJsonObject reply = json(path);
            // An errcode would mean the route rejected the parameters instead of clamping them.
            EXPECT_FALSE(reply.contains("errcode")) << path.toStdString();
            const QJsonArray data = reply.value("data").toArray();
            EXPECT_EQ(data.isEmpty(), c.empty) << path.toStdString();
            // 100 is the page cap, which the next test checks exactly.
            EXPECT_LE(data.size(), 100) << path.toStdString();
            if (c.empty) {
                // A page past the end names no following page.
                EXPECT_EQ(reply.value("next").toInt(), 0) << path.toStdString();
            }
        }
    }
}

TEST_F(SampleServerSafetyTest, LargePageSizesAreClampedAndPagesStillFollowOn)
{
    // 130 board entries: a page of any size above the cap holds the cap,
    // and the next page starts where it ended.
    for (int i = 0; i < 130; ++i) {
        server->store().players.append(QJsonObject{{"id", QString::number(9000 + i)},
                                                   {"did", "777"},
                                                   {"uid", "1"},
                                                   {"senddate", 1464700000 + i}});
    }
    const QJsonObject first = json(QStringLiteral("/index.php?m=love&a=index&did=777&page=1&pageSize=100000"));
    const QJsonObject second = json(QStringLiteral("/index.php?m=love&a=index&did=777&page=2&pageSize=100000"));
    const QJsonArray a = first.value("data").toArray();
    const QJsonArray b = second.value("data").toArray();
    // A pageSize of 100000 is clamped to 100.
    ASSERT_EQ(a.size(), 100);
    EXPECT_EQ(first.value("next").toInt(), 1);
    EXPECT_EQ(b.size(), 30);
    EXPECT_EQ(second.value("next").toInt(), 0);
    // The expected order is newest first: page 1 holds ids 9129 down to 9030 and page 2 picks up
    // at 9029. Clamping therefore neither skips nor repeats an entry.
    EXPECT_EQ(a.last().toObject().value("id").toString(), QStringLiteral("9030"));
    EXPECT_EQ(b.first().toObject().value("id").toString(), QStringLiteral("9029"));
}

TEST_F(SampleServerSafetyTest, RequestLogKeepsNoLargeBodies)
{
    // A field of 1 << 20 characters, far beyond what the log keeps.
    const QString big(1 << 20, QLatin1Char('x'));
    post(QStringLiteral("/api2/reg/"), {{"username", "n"}, {"note", big}});
    const SampleRequest logged = server->lastRequest(QStringLiteral("/api2/reg/"));
    EXPECT_EQ(logged.method, QStringLiteral("POST"));
    EXPECT_EQ(logged.value(QStringLiteral("username")), QStringLiteral("n"));
    // The log trims the body and each field to at most 4096 bytes. bodySize still records the full
    // size, which includes the form encoding and so exceeds 1 << 20.
    EXPECT_LE(logged.body.size(), 4096);
    EXPECT_LE(logged.value(QStringLiteral("note")).size(), 4096);
    EXPECT_GT(logged.bodySize, 1 << 20);
}

// Each oversized request must be answered with 431 or 413 and then closed, without reaching any
// route.
TEST_F(SampleServerSafetyTest, OversizedHeadersAndBodiesAreRefused)
{
    // A 64 KB request line, far past the head limit.
    const QByteArray longLine = "GET /index.php?q=" + QByteArray(64 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    // 1000 lines of 28 bytes each, so 28,000 bytes of header fields.
    const QByteArray manyHeaders = "GET / HTTP/1.1\r\n" + QByteArray("X-Filler: 0123456789abcdef\r\n").repeated(1000) + "\r\n";
    // Announces 104857600 bytes (100 MiB) and sends no body, so the refusal must come from the
    // head alone.
    const QByteArray announced =
        "POST /api2/reg/ HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\nContent-Length: 104857600\r\n\r\n";
    // Nine chunks of hex size 100000, which is 1 MiB each and 9 MiB in all. No single chunk is
    // large, so only their running sum can trip the limit.
    const QByteArray chunked = "POST /api2/reg/ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               QByteArray("100000\r\n" + QByteArray(0x100000, 'b') + "\r\n").repeated(9) + "0\r\n\r\n";
    struct Case {
        const char *what;
        QByteArray request;
        int status;
    } cases[] = {
        {"a 64 KB request line", longLine, 431},
        {"28 KB of header fields", manyHeaders, 431},
        {"a 100 MB body announced", announced, 413},
        {"a 9 MB chunked body", chunked, 413},
    };
    for (const Case &c : cases) {
        const RawReply reply = exchange(c.request);
        EXPECT_EQ(reply.status(), c.status) << c.what;
        EXPECT_TRUE(reply.closed) << c.what;
    }
    // Nothing of them reached the routes, and the server still answers.
    EXPECT_EQ(server->countRequests(QStringLiteral("/index.php")), 0);
    EXPECT_EQ(server->countRequests(QStringLiteral("/api2/reg/")), 0);
    // A later ordinary request still gets a non-empty list, so the server is still answering.
    EXPECT_FALSE(json(QStringLiteral("/index.php?m=Article&a=lists&typeid=31323")).value("data").toArray().isEmpty());
}

// A 12 KB path and a 7 MiB body stay under the limits and must get through.
TEST_F(SampleServerSafetyTest, RequestsJustWithinTheLimitsAreAnswered)
{
    const QByteArray path = "/index.php?m=Article&a=lists&typeid=31323&pad=" + QByteArray(12 * 1024, 'p');
    // untilAnswered is needed because the server keeps this connection open after answering.
    const RawReply get = exchange("GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n", true);
    EXPECT_EQ(get.status(), 200);

    const QByteArray body(7 * 1024 * 1024, 'c');
    const RawReply post =
        exchange("POST /x/upload HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body,
                 true);
    // The status is 404 only because /x/upload has no route; the request was still read in full
    // and logged.
    EXPECT_EQ(post.status(), 404);
    EXPECT_EQ(server->lastRequest(QStringLiteral("/x/upload")).bodySize, body.size());
}

TEST_F(SampleServerSafetyTest, HostHeaderIsNeverReflected)
{
    // A Host value that would close an attribute and open a script if it were copied into a page.
    const QByteArray evil = "evil.example\"><script>alert(1)</script>";
    const char *const paths[] = {
        "/index.php?m=Article&a=lists&typeid=31323",
        "/index.php?m=Article&a=show&pageSize=10&aid=1001",
        "/index.php?m=ad&a=view&id=611",
        "/ad/611.html",
        "/directory/game/wzry",
        "/index.php?g=terraria&m=api&a=equip&class=%E6%AD%A6%E5%99%A8&page=0&pageSize=10",
    };
    for (const char *path : paths) {
        // With Connection: close the server ends the connection, and untilAnswered stops the read
        // once the whole answer is in.
        const RawReply reply =
            exchange(QByteArray("GET ") + path + " HTTP/1.1\r\nHost: " + evil + "\r\nConnection: close\r\n\r\n", true);
        ASSERT_EQ(reply.status(), 200) << path;
        EXPECT_FALSE(reply.body().contains("evil")) << path;
        EXPECT_FALSE(reply.body().contains("<script>")) << path;
        // Absolute addresses name the address the server listens on.
        const QByteArray own = "http://" + server->hostAndPort().toLatin1();
        const QByteArray escapedOwn = QByteArray(own).replace("/", "\\/");
        EXPECT_TRUE(reply.body().contains(own) || reply.body().contains(escapedOwn)) << path;
    }
}

// A new account must get a uid that no seeded board entry or account already uses, and it must not
// be able to edit a seeded entry.
TEST_F(SampleServerSafetyTest, NewAccountsOwnNoSeededBoardEntry)
{
    // Every uid already held by a seeded board entry or account.
    QSet<QString> taken;
    for (const QJsonObject &p : server->store().players)
        taken.insert(p.value("uid").toString());
    for (const QJsonObject &u : server->store().users)
        taken.insert(u.value("uid").toString());

    const QJsonObject reply = registerAccount(QStringLiteral("newcomer"), QStringLiteral("pw-123456"));
    ASSERT_EQ(reply.value("status").toInt(), 1);
    const QString uid = reply.value("uid").toString();
    // A reused uid would make the newcomer owner of another account's entries.
    EXPECT_FALSE(taken.contains(uid)) << uid.toStdString();
    EXPECT_EQ(signIn(QStringLiteral("newcomer"), QStringLiteral("pw-123456")), uid);

    // Editing a seeded entry as the new account is refused, and the entry stays.
    const QJsonObject seeded = server->store().players.first();
    // The seeded entry's id paired with the new account's uid.
    const QJsonObject edit = json(QStringLiteral("/index.php?m=love&a=edit&id=%1&uid=%2&nick=taken")
                                      .arg(seeded.value("id").toString(), uid));
    // Refused with errcode 2, and the stored nick must stay as it was.
    EXPECT_EQ(edit.value("errcode").toString(), QStringLiteral("2"));
    EXPECT_EQ(server->store().player(seeded.value("id").toString())->value("nick"), seeded.value("nick"));
}

TEST_F(SampleServerSafetyTest, PasswordsAreKeptOnlyAsSaltedHashes)
{
    ASSERT_EQ(registerAccount(QStringLiteral("hashme"), QStringLiteral("secret-pw")).value("status").toInt(), 1);
    QSet<QString> salts;
    for (const QJsonObject &u : server->store().users) {
        const QByteArray text = QJsonDocument(u).toJson();
        // No stored user may hold a password field, or the plain password anywhere in its JSON.
        EXPECT_FALSE(u.contains("password")) << text.constData();
        EXPECT_FALSE(text.contains("secret-pw"));
        // The seeded account's password 123456, as a quoted JSON string value, must not appear
        // either.
        EXPECT_FALSE(text.contains("\"123456\""));
        salts.insert(u.value("salt").toString());
    }
    // A set drops duplicates, so equal sizes mean every user has its own salt.
    EXPECT_EQ(salts.size(), server->store().users.size());

    // A uid of * in the cases means any non-empty uid, because the account made above has no fixed
    // uid.
    struct Case {
        const char *name;
        const char *password;
        const char *uid;  // empty: refused
    } cases[] = {
        {"canyon", "123456", "10086"},    {"canyon@example.com", "123456", "10086"},
        {"canyon", "1234567", ""},        {"canyon", "12345", ""},
        {"canyon", "", ""},               {"hashme", "secret-pw", "*"},
        {"hashme", "secret-PW", ""},      {"nobody", "123456", ""},
    };
    // The seeded account signs in by name or by email. A password one character longer or shorter,
    // an empty password, a different letter case, or an unknown name must all be refused.
    for (const Case &c : cases) {
        const QString uid = signIn(QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        if (QByteArray(c.uid) == "*")
            EXPECT_FALSE(uid.isEmpty()) << c.name << " " << c.password;
        else
            EXPECT_EQ(uid, QString::fromUtf8(c.uid)) << c.name << " " << c.password;
    }
}

TEST_F(SampleServerSafetyTest, RequestLogKeepsTheLastRequestsOnly)
{
    // The log keeps only the three newest requests.
    server->setRequestLogSize(3);
    for (int i = 1; i <= 5; ++i)
        json(QStringLiteral("/index.php?m=Article&a=view&aid=1001&n=%1").arg(i));
    ASSERT_EQ(server->requests().size(), 3);
    // Oldest first: requests 3, 4 and 5 remain, so entry i holds n = i + 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server->requests().at(i).value(QStringLiteral("n")), QString::number(i + 3));
    // countRequests counts only what the log still holds.
    EXPECT_EQ(server->countRequests(QStringLiteral("/index.php")), 3);
}

TEST_F(SampleServerSafetyTest, SilentOrSlowConnectionsAreClosed)
{
    // The limits are, in order, head bytes, body bytes and a short idle wait, so silent
    // connections close within the test's wait.
    server->setConnectionLimits({16 * 1024, 8 * 1024 * 1024, 200});
    // A request still half-sent when the idle wait runs out gets 408. A connection that sent
    // nothing is closed without an answer. A whole request is answered first, and the connection
    // is closed once it falls silent.
    struct Case {
        const char *what;
        QByteArray sent;
        int status;  // 0: closed without an answer
    } cases[] = {
        {"nothing sent", "", 0},
        {"half a head", "GET /index.php HTTP/1.1\r\nHost: x\r\n", 408},
        {"half a body", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc", 408},
        {"a whole request, then silence", "GET /index.php?m=Article&a=view&aid=1001 HTTP/1.1\r\nHost: x\r\n\r\n", 200},
    };
    for (const Case &c : cases) {
        const RawReply reply = exchange(c.sent);
        EXPECT_TRUE(reply.closed) << c.what;
        EXPECT_EQ(reply.status(), c.status) << c.what;
    }
}

// One socket carries a GET, a body framed by length and a chunked body in turn, each answered
// before the next is sent.
TEST_F(SampleServerSafetyTest, OneConnectionCarriesRequestAfterRequest)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    QByteArray received;
    // Clears earlier bytes, sends the request, and waits until a head has ended or the connection
    // dropped. It returns the first 12 bytes of what came back.
    const auto ask = [&](const QByteArray &request) {
        received.clear();
        socket.write(request);
        EXPECT_TRUE(waitFor([&] {
            received += socket.readAll();
            return received.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
        })) << request.left(40).constData();
        return received.left(12);
    };
    EXPECT_EQ(ask("GET /index.php?m=Article&a=view&aid=1001 HTTP/1.1\r\nHost: x\r\n\r\n"), "HTTP/1.1 200");
    EXPECT_EQ(ask("POST /x/y HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"), "HTTP/1.1 404");
    EXPECT_EQ(ask("POST /x/z HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"),
              "HTTP/1.1 404");
    // The chunked body is reassembled, so the log holds the decoded abc and not the chunk framing.
    EXPECT_EQ(server->lastRequest(QStringLiteral("/x/z")).body, QByteArray("abc"));
    // The limits hold for every request on it, not only the first.
    EXPECT_EQ(ask("GET /" + QByteArray(20 * 1024, 'a') + " HTTP/1.1\r\n\r\n"), "HTTP/1.1 431");
    // A refused head also ends the connection.
    EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(SampleServerSafetyTest, AnAccountMadeInOneRunSignsInTheNext)
{
    QTemporaryDir temp;
    // keepIn ties the store to the folder. Calling it again after the restart must bring back what
    // was made here.
    ASSERT_TRUE(server->store().keepIn(temp.path()));
    const QJsonObject made = registerAccount(QStringLiteral("returning"), QStringLiteral("again-pw"));
    ASSERT_EQ(made.value("status").toInt(), 1);
    const QJsonObject created = json(QStringLiteral("/index.php?m=love&a=create&type=0&number=555&sex=1&did=31323"
                                                    "&game=g&nick=kept&introduce=hi&uid=%1")
                                         .arg(made.value("uid").toString()));
    EXPECT_EQ(created.value("msg").toString(), QStringLiteral("发布成功"));

    // The next run, on another port, from the same folder.
    stopLocalServer(server);
    ASSERT_TRUE(startLocalServer(server));
    ASSERT_TRUE(server->store().keepIn(temp.path()));
    EXPECT_EQ(signIn(QStringLiteral("returning"), QStringLiteral("again-pw")), made.value("uid").toString());
    const QJsonArray own = json(QStringLiteral("/index.php?m=love&a=index&pageSize=10&page=1&did=31323&uid=%1")
                                    .arg(made.value("uid").toString()))
                               .value("data")
                               .toArray();
    // Exactly the one entry made in the first run.
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.at(0).toObject().value("nick").toString(), QStringLiteral("kept"));
    // A second registration of the name is still refused.
    EXPECT_EQ(registerAccount(QStringLiteral("returning"), QStringLiteral("x")).value("status").toInt(), -1);
}

namespace {

// Reads from `socket` until a whole answer (head and Content-Length body) is in.
QByteArray readAnswer(QTcpSocket &socket, QByteArray &pending)
{
    // Stops once a whole answer is in or the connection has dropped, whichever comes first.
    EXPECT_TRUE(kit::testing::runUntil([&] {
        pending += socket.readAll();
        const qsizetype head = pending.indexOf("\r\n\r\n");
        if (head < 0)
            return socket.state() == QAbstractSocket::UnconnectedState;
        const QByteArray headers = pending.left(head).toLower();
        const qsizetype at = headers.indexOf("content-length:");
        const qsizetype length = at < 0 ? 0 : headers.mid(at + 15).split('\r').first().trimmed().toLongLong();
        return pending.size() >= head + 4 + length || socket.state() == QAbstractSocket::UnconnectedState;
    }));
    const qsizetype head = pending.indexOf("\r\n\r\n");
    const QByteArray headers = pending.left(head).toLower();
    const qsizetype at = headers.indexOf("content-length:");
    const qsizetype length = at < 0 ? 0 : headers.mid(at + 15).split('\r').first().trimmed().toLongLong();
    // Without a head, all of pending is returned and cleared. Otherwise exactly one answer is cut
    // off, and the bytes of any later pipelined answer stay in pending for the next call.
    const QByteArray answer = head < 0 ? std::exchange(pending, {}) : pending.left(head + 4 + length);
    pending.remove(0, answer.size());
    return answer;
}

// The whole answers at the start of `bytes`, each as its status and its
// Connection header ("200 keep-alive"); what follows the last is left in
// `rest`.
std::vector<std::string> answersIn(const QByteArray &bytes, QByteArray *rest = nullptr)
{
    std::vector<std::string> answers;
    qsizetype at = 0;
    for (;;) {
        // Searches from the end of the previous answer.
        const qsizetype head = bytes.indexOf("\r\n\r\n", at);
        if (head < 0)
            break;
        // Splits on LF, so each line still ends in CR; trimmed() removes it later.
        const QList<QByteArray> lines = bytes.mid(at, head - at).split('\n');
        qsizetype length = 0;
        QByteArray connection = "(none)";
        // Skips the status line and reads only the Content-Length and Connection headers.
        for (const QByteArray &line : lines.mid(1)) {
            const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "connection")
                connection = value.toLower();
        }
        // An answer whose body has not fully arrived is left in rest and not counted.
        if (bytes.size() < head + 4 + length)
            break;
        // The status digits start at offset 9, after "HTTP/1.1 ". For example, HTTP/1.1 404 Not
        // Found with Connection: close gives "404 close".
        answers.push_back((lines.first().mid(9, 3) + ' ' + connection).toStdString());
        // The next answer starts right after this one's body.
        at = head + 4 + length;
    }
    if (rest)
        *rest = bytes.mid(at);
    return answers;
}

}  // namespace

// A close token, or HTTP/1.0 without keep-alive, makes the server close the connection right after
// the answer. Otherwise the connection must carry a second request.
TEST_F(SampleServerSafetyTest, ConnectionCloseAndHttp10ClientsAreClosedAfterTheAnswer)
{
    // Idle connections stay open far longer than any wait here: a close
    // seen comes from the answer, not from the idle limit.
    server->setConnectionLimits({16 * 1024, 8 * 1024 * 1024, 10 * 60 * 1000});
    const QByteArray get = "GET /index.php?m=Article&a=view&aid=1001 ";
    struct Case {
        const char *what;
        QByteArray request;
        bool keptOpen;
    } cases[] = {
        {"HTTP/1.1", get + "HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {"HTTP/1.1, Connection: close", get + "HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", false},
        {"HTTP/1.1, Connection: Keep-Alive, Close", get + "HTTP/1.1\r\nConnection: Keep-Alive, Close\r\n\r\n", false},
        {"HTTP/1.0", get + "HTTP/1.0\r\n\r\n", false},
        {"HTTP/1.0, Connection: keep-alive", get + "HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true},
        {"a POST with a body, Connection: close",
         "POST /x/y HTTP/1.1\r\nConnection: close\r\nContent-Length: 5\r\n\r\nhello", false},
        {"a route that is missing, HTTP/1.0", "GET /nowhere HTTP/1.0\r\n\r\n", false},
    };
    for (const Case &c : cases) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) << c.what;
        socket.write(c.request);
        QByteArray pending;
        const QByteArray answer = readAnswer(socket, pending);
        ASSERT_TRUE(answer.startsWith("HTTP/1.1 200") || answer.startsWith("HTTP/1.1 404")) << c.what;
        // Keeps the CRLF after the last header line, so a Connection header matches the
        // CRLF-bounded pattern wherever it sits.
        const QByteArray head = answer.left(answer.indexOf("\r\n\r\n") + 2).toLower();
        if (!c.keptOpen) {
            EXPECT_TRUE(head.contains("\r\nconnection: close\r\n")) << c.what;
            EXPECT_FALSE(head.contains("keep-alive")) << c.what;
            // The server ends the connection; this side never closes it.
            EXPECT_TRUE(waitFor([&] {
                pending += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            })) << c.what;
            // Nothing may follow the closing answer.
            EXPECT_TRUE(pending.isEmpty()) << c.what << ": " << pending.constData();
            continue;
        }
        EXPECT_TRUE(head.contains("\r\nconnection: keep-alive\r\n")) << c.what;
        // The same connection carries the next request.
        socket.write(get + "HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_TRUE(readAnswer(socket, pending).startsWith("HTTP/1.1 200")) << c.what;
        // The connection must still be open after the second answer.
        EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState) << c.what;
    }
}

// Two requests in one write get their answers in order, each following its own request's
// Connection choice. A closing request ends the connection, so what follows it is not served.
TEST_F(SampleServerSafetyTest, PipelinedRequestsEachDecideWhetherTheConnectionStays)
{
    // Idle connections stay open far longer than any wait here.
    server->setConnectionLimits({16 * 1024, 8 * 1024 * 1024, 10 * 60 * 1000});
    // Answered 200 and 404, so the order shows in the answers.
    const QByteArray first = "GET /index.php?m=Article&a=view&aid=1001 ";
    // No route answers /second, so its 404 tells its answer apart from the first request's 200.
    const QByteArray second = "GET /second ";
    // In the case with a body, Content-Length 7 takes exactly "GET / H", leaving the /second
    // request behind it. The connection closes before that request is read.
    struct Case {
        const char *what;
        QByteArray sent;  // two requests, in one write
        std::vector<std::string> answers;
        bool closed;  // by the server after the answers
    } cases[] = {
        {"keep-alive, then close",
         first + "HTTP/1.1\r\nHost: x\r\n\r\n" + second + "HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         {"200 keep-alive", "404 close"}, true},
        {"close, then keep-alive",
         first + "HTTP/1.1\r\nConnection: close\r\n\r\n" + second + "HTTP/1.1\r\nConnection: keep-alive\r\n\r\n",
         {"200 close"}, true},
        {"HTTP/1.0, then HTTP/1.1", first + "HTTP/1.0\r\n\r\n" + second + "HTTP/1.1\r\n\r\n", {"200 close"}, true},
        {"HTTP/1.0 keep-alive, then close",
         first + "HTTP/1.0\r\nConnection: keep-alive\r\n\r\n" + second + "HTTP/1.1\r\nConnection: close\r\n\r\n",
         {"200 keep-alive", "404 close"}, true},
        {"a body that closes, then keep-alive",
         "POST /first HTTP/1.1\r\nConnection: close\r\nContent-Length: 7\r\n\r\nGET / H" + second + "HTTP/1.1\r\n\r\n",
         {"404 close"}, true},
        {"keep-alive, then HTTP/1.0 keep-alive",
         first + "HTTP/1.1\r\n\r\n" + second + "HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
         {"200 keep-alive", "404 keep-alive"}, false},
    };
    for (const Case &c : cases) {
        server->clearRequests();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) << c.what;
        socket.write(c.sent);
        QByteArray received;
        // A connection that closes is read to its end; one that stays, until
        // both answers are in.
        EXPECT_TRUE(waitFor([&] {
            received += socket.readAll();
            // Closing cases are read to the end; cases that stay open are read until two answers
            // are in.
            return socket.state() == QAbstractSocket::UnconnectedState ||
                   (!c.closed && answersIn(received).size() >= 2);
        })) << c.what;
        received += socket.readAll();
        QByteArray rest;
        EXPECT_EQ(answersIn(received, &rest), c.answers) << c.what;
        EXPECT_TRUE(rest.isEmpty()) << c.what << ": " << rest.constData();
        EXPECT_EQ(socket.state() == QAbstractSocket::UnconnectedState, c.closed) << c.what;
        if (c.closed) {
            // What came after the closing request was never served.
            EXPECT_EQ(server->countRequests(QStringLiteral("/second")), c.answers.size() > 1 ? 1 : 0) << c.what;
            continue;
        }
        // The connection carries a third request, which closes it: counted
        // as the third, however the first two arrived.
        socket.write(first + "HTTP/1.1\r\nConnection: close\r\n\r\n");
        EXPECT_TRUE(waitFor([&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        })) << c.what;
        received += socket.readAll();
        // The expected answers are the two earlier ones plus the third, which closes.
        std::vector<std::string> answers = c.answers;
        answers.push_back("200 close");
        EXPECT_EQ(answersIn(received, &rest), answers) << c.what;
        EXPECT_TRUE(rest.isEmpty()) << c.what << ": " << rest.constData();
    }
}

// A refusal of a head, a body or a length comes only after every earlier request on the connection
// has been answered, and it ends the connection.
TEST_F(SampleServerSafetyTest, RequestsBeforeARefusedOneAreAnsweredFirst)
{
    // Idle connections stay open far longer than any wait here: a close
    // seen comes from the refusal.
    server->setConnectionLimits({16 * 1024, 8 * 1024 * 1024, 10 * 60 * 1000});
    // /slow answers only after a delay of 100, so the refusal that follows must wait behind it.
    server->setFault(QStringLiteral("/slow"), SampleFault::delay(100));
    const QByteArray first = "GET /index.php?m=Article&a=view&aid=1001 HTTP/1.1\r\nHost: x\r\n\r\n";
    const QByteArray second = "GET /second HTTP/1.1\r\nHost: x\r\n\r\n";
    // A 20 KB head, past the 16 KB head limit set above.
    const QByteArray bigHead = "GET /refused?" + QByteArray(20 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    // Announces 100 MiB, past the 8 MiB body limit, while sending only 1 KB of body.
    const QByteArray bigBody = "POST /refused HTTP/1.1\r\nHost: x\r\nContent-Length: 104857600\r\n\r\n" + QByteArray(1024, 'b');
    // 1e3 is not a plain decimal, so the length is malformed.
    const QByteArray badLength = "POST /refused HTTP/1.1\r\nHost: x\r\nContent-Length: 1e3\r\n\r\n";
    // The HTTP server would read these as chunked; whatever sits in between
    // may go by the length.
    const QByteArray lengthAndChunks =
        "POST /refused HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n";
    const QByteArray chunksAndLength =
        "POST /refused HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n3\r\nabc\r\n0\r\n\r\n";
    // Whatever comes after a refused or closing request is never served. In the last case the
    // closing request ends the connection, so the big head behind it gets no 431.
    struct Case {
        const char *what;
        QByteArray sent;  // in one write
        std::vector<std::string> answers;
        int seconds;  // requests to /second that reached the routes
    } cases[] = {
        {"a request, then a head too large", first + bigHead, {"200 keep-alive", "431 close"}, 0},
        {"a request, then a body too large", first + bigBody, {"200 keep-alive", "413 close"}, 0},
        {"a request, then a length that is no number", first + badLength, {"200 keep-alive", "400 close"}, 0},
        {"two requests, then a length beside chunks", first + second + lengthAndChunks,
         {"200 keep-alive", "404 keep-alive", "400 close"}, 1},
        {"a length beside chunks", lengthAndChunks + second, {"400 close"}, 0},
        {"chunks beside a length", chunksAndLength + second, {"400 close"}, 0},
        {"a late answer, then a head too large", "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n" + bigHead,
         {"404 keep-alive", "431 close"}, 0},
        {"a request that closes, then a head too large",
         "GET /index.php?m=Article&a=view&aid=1001 HTTP/1.1\r\nConnection: close\r\n\r\n" + bigHead, {"200 close"}, 0},
    };
    for (const Case &c : cases) {
        server->clearRequests();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; })) << c.what;
        socket.write(c.sent);
        QByteArray received;
        // The server ends the connection; this side never closes it.
        EXPECT_TRUE(waitFor([&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        })) << c.what;
        received += socket.readAll();
        QByteArray rest;
        EXPECT_EQ(answersIn(received, &rest), c.answers) << c.what;
        EXPECT_TRUE(rest.isEmpty()) << c.what << ": " << rest.constData();
        // The refused requests never reach the routes.
        EXPECT_EQ(server->countRequests(QStringLiteral("/refused")), 0) << c.what;
        // /second counts only when it came before the refusal.
        EXPECT_EQ(server->countRequests(QStringLiteral("/second")), c.seconds) << c.what;
    }
}

// Bytes of unfinished requests on all connections draw on one shared budget, and a connection that
// ends gives its bytes back.
TEST_F(SampleServerSafetyTest, UnfinishedBodiesShareOneBudgetThatEndedConnectionsGiveBack)
{
    // One budget of 1 MiB for all connections' unfinished requests.
    constexpr qint64 kBudget = 1024 * 1024;
    // The fourth limit is that budget; the idle limit is far longer than any wait here.
    server->setConnectionLimits({16 * 1024, 8 * 1024 * 1024, 10 * 60 * 1000, kBudget});
    const auto head = [](qint64 length) {
        return "POST /x/upload HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
               QByteArray::number(length) + "\r\n\r\n";
    };
    const auto open = [&](QTcpSocket &socket) {
        socket.connectToHost(QHostAddress::LocalHost, server->port());
        return waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; });
    };

    // A sends 500 KB of a 600 KB body and waits.
    QTcpSocket a;
    ASSERT_TRUE(open(a));
    const QByteArray aHead = head(600 * 1024);
    // A's head plus 500 KB are held while A withholds its last 100 KB.
    a.write(aHead + QByteArray(500 * 1024, 'a'));
    ASSERT_TRUE(waitFor([&] { return server->bufferedRequestBytes() == aHead.size() + 500 * 1024; }));

    // B's 600 KB do not fit beside it: 503, closed, and nothing of B is held.
    QTcpSocket b;
    ASSERT_TRUE(open(b));
    // 500 KB + 600 KB = 1100 KB, more than the 1024 KB budget, so B is refused with 503.
    b.write(head(600 * 1024) + QByteArray(600 * 1024, 'b'));
    QByteArray bPending;
    EXPECT_TRUE(readAnswer(b, bPending).startsWith("HTTP/1.1 503"));
    EXPECT_TRUE(waitFor([&] { return b.state() == QAbstractSocket::UnconnectedState; }));
    // B's bytes are given back, and only A's remain counted.
    EXPECT_TRUE(waitFor([&] { return server->bufferedRequestBytes() == aHead.size() + 500 * 1024; }));

    // A finishes and is answered; its answered request is held until A ends.
    a.write(QByteArray(100 * 1024, 'a'));
    QByteArray aPending;
    EXPECT_TRUE(readAnswer(a, aPending).startsWith("HTTP/1.1 404"));
    // All 600 KB of A's body arrived.
    EXPECT_EQ(server->lastRequest(QStringLiteral("/x/upload")).bodySize, 600 * 1024);
    a.disconnectFromHost();
    // Ending A returns its bytes, so the budget is empty again.
    EXPECT_TRUE(waitFor([&] { return server->bufferedRequestBytes() == 0; }));

    // With A and B gone, C's 900 KB fit.
    QTcpSocket c;
    ASSERT_TRUE(open(c));
    // 900 KB plus a head fit within 1024 KB once the budget is empty.
    c.write(head(900 * 1024) + QByteArray(900 * 1024, 'c'));
    QByteArray cPending;
    EXPECT_TRUE(readAnswer(c, cPending).startsWith("HTTP/1.1 404"));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/x/upload")).bodySize, 900 * 1024);
    // A and C reached the route; B never did.
    EXPECT_EQ(server->countRequests(QStringLiteral("/x/upload")), 2);
}
