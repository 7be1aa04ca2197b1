/*
 * Exercises the transport from kit::makeHttpTransport against local servers. The tests cover how
 * each answer or network failure is reported, how abort and destruction end a transfer, how a fast
 * body arrives in bounded pieces, and where the transport's Qt objects live. Handlers are recorded
 * through Record, whose event list merges runs of data into one entry so that the order can be
 * compared. Every test drives the event loop with runUntil and keeps the owner QObject alive for
 * as long as the transport.
 */
#include "TinyHttpServer.h"
#include "core/HttpTransport.h"
#include "kit/testing/Harness.h"
#include "support/ChunkedFloodServer.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using kit::testing::runUntil;

namespace {

// What a transfer reported, in order.
struct Record {
    QStringList events;
    kit::HttpMeta meta;
    QByteArray body;
    std::optional<kit::HttpError> error;
    // Counts finished calls so that any report after the first is caught.
    int finishedCount = 0;
};

// The handlers hold a reference to r, so r must outlive the transfer they are given to.
// Consecutive data chunks collapse into one "data" event, so the list reads meta, data, finished
// however the body was split.
kit::HttpHandlers recordInto(Record &r)
{
    kit::HttpHandlers h;
    h.metaData = [&r](const kit::HttpMeta &meta) {
        r.events << QStringLiteral("meta");
        r.meta = meta;
    };
    h.data = [&r](const QByteArray &chunk) {
        if (r.events.isEmpty() || r.events.last() != QLatin1String("data"))
            r.events << QStringLiteral("data");
        r.body += chunk;
    };
    h.progress = [](qint64, qint64) {};
    h.finished = [&r](kit::HttpError error, const kit::HttpMeta &meta) {
        r.events << QStringLiteral("finished");
        r.error = error;
        r.meta = meta;
        ++r.finishedCount;
    };
    return h;
}

kit::HttpRequest get(const QString &url)
{
    kit::HttpRequest request;
    request.url = QUrl(url);
    return request;
}

bool hasNetworkReply(const QObject &owner)
{
    // findChildren searches the whole subtree, and matching by class name also catches any
    // QNetworkReply subclass.
    for (const QObject *o : owner.findChildren<QObject *>()) {
        if (o->inherits("QNetworkReply"))
            return true;
    }
    return false;
}

// A loopback port nobody listens on.
quint16 closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port; closing the server leaves that port with no
    // listener.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

TEST(HttpTransport, ReportsTheAnswerOrTheFailureAsTheNetworkGaveIt)
{
    TinyHttpServer server;
    server.serve("/ok", {200, "application/json", R"({"x":1})"});
    server.serve("/gone", {404, "text/plain", "missing"});
    server.serve("/broken", {500, "text/html", "<p>no</p>"});
    struct Case {
        QString url;
        kit::HttpError error;
        int status;
        QByteArray body;
    };
    // The 404 and 500 answers still deliver their status and body but finish with
    // HttpError::Other. The refused connection never gets a status, so it keeps 0 and an empty
    // body.
    const Case cases[] = {
        {server.url(QStringLiteral("/ok")), kit::HttpError::None, 200, R"({"x":1})"},
        {server.url(QStringLiteral("/gone")), kit::HttpError::Other, 404, "missing"},
        {server.url(QStringLiteral("/broken")), kit::HttpError::Other, 500, "<p>no</p>"},
        {QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), kit::HttpError::ConnectionRefused, 0, {}},
    };
    QObject owner;
    const auto transport = kit::makeHttpTransport(&owner);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        Record r;
        const auto transfer = transport->start(get(c.url), recordInto(r));
        ASSERT_TRUE(transfer);
        // Even the refused connection does not finish inside start; every outcome arrives through
        // the loop.
        EXPECT_FALSE(transfer->isFinished());
        ASSERT_TRUE(runUntil([&] { return r.error.has_value(); }));
        EXPECT_TRUE(transfer->isFinished());
        EXPECT_EQ(*r.error, c.error);
        EXPECT_EQ(r.meta.status, c.status);
        EXPECT_EQ(r.body, c.body);
        // Only answers that got a status are checked for meta coming first and for a declared
        // length that matches the body.
        if (c.status != 0) {
            EXPECT_EQ(r.events.first(), QStringLiteral("meta"));
            EXPECT_EQ(r.meta.declaredLength, c.body.size());
            EXPECT_FALSE(r.meta.header("content-type").isEmpty()) << "looked up in any case";
        }
        EXPECT_EQ(r.events.last(), QStringLiteral("finished"));
        EXPECT_EQ(r.finishedCount, 1);
    }
    // After these transfers the transport reports itself loaded.
    EXPECT_TRUE(kit::httpTransportLoaded());
}

TEST(HttpTransport, AStoppedTransferFinishesOnceAsCanceled)
{
    TinyHttpServer server;
    server.serve("/slow", {200, "application/json", "{}"});
    server.hold("/slow");
    QObject owner;
    const auto transport = kit::makeHttpTransport(&owner);
    Record r;
    const auto transfer = transport->start(get(server.url(QStringLiteral("/slow"))), recordInto(r));
    ASSERT_TRUE(runUntil([&] { return server.requests("/slow") == 1; }));
    // abort reports finished synchronously with Canceled; the second abort below must not report
    // again.
    transfer->abort();
    ASSERT_TRUE(r.error.has_value()) << "finished comes at once";
    EXPECT_EQ(*r.error, kit::HttpError::Canceled);
    EXPECT_TRUE(transfer->isFinished());
    transfer->abort();
    // Hung up: the held answer has no way back any more.
    ASSERT_TRUE(runUntil([&] { return server.allClosed(); }));
    // Releasing the held answer after the hang-up must produce neither a second finished nor any
    // body.
    server.release("/slow");
    kit::testing::flush();
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_TRUE(r.body.isEmpty());
}

// A body the server pours out faster than the main loop reads comes in
// pieces no larger than the read buffer: the network stack holds back the
// rest, so a client that counts the pieces can stop at its limit before
// much more than the limit was ever in memory.
TEST(HttpTransport, AFastChunkedBodyComesInPiecesNoLargerThanTheReadBuffer)
{
    const qint64 limit = 4 * 1024 * 1024;
    // The server offers 1 GiB (1 << 30 bytes), far beyond the 4 MiB limit.
    ChunkedFloodServer server(qint64(1) << 30);
    ASSERT_TRUE(server.isListening());
    QObject owner;
    const auto transport = kit::makeHttpTransport(&owner);
    std::unique_ptr<kit::HttpTransfer> transfer;
    qint64 received = 0;
    qsizetype largestPiece = 0;
    std::optional<kit::HttpError> error;
    kit::HttpHandlers h;
    h.data = [&](const QByteArray &chunk) {
        received += chunk.size();
        largestPiece = qMax(largestPiece, chunk.size());
        // The transfer is aborted from inside the data handler once the count passes the limit.
        // Before the crossing piece, received was at most limit, and one piece adds at most
        // kHttpReadBufferBytes, which gives the upper bound checked below.
        if (received > limit)
            transfer->abort();
    };
    h.finished = [&](kit::HttpError e, const kit::HttpMeta &) { error = e; };
    transfer = transport->start(get(server.url(QStringLiteral("/flood"))), std::move(h));
    // A 30 s timeout, since megabytes pass through the loop before the abort.
    ASSERT_TRUE(runUntil([&] { return error.has_value(); }, 30000));
    EXPECT_EQ(*error, kit::HttpError::Canceled);
    EXPECT_LE(largestPiece, kit::kHttpReadBufferBytes);
    EXPECT_GT(received, limit);
    EXPECT_LE(received, limit + kit::kHttpReadBufferBytes);
    // Hung up: the server stops writing long before the gigabyte.
    ASSERT_TRUE(runUntil([&] { return server.answered() == 1; }, 30000));
    EXPECT_LT(server.sentBytes(), qint64(1) << 30);
}

// A handler may end its own transfer; nothing is reported after, and nothing
// touches the transfer that is gone.
TEST(HttpTransport, ATransferDestroyedInOneOfItsHandlersReportsNothingMore)
{
    TinyHttpServer server;
    // The body is 20000 bytes, large enough for data and progress calls to come before finished.
    server.serve("/a", {200, "application/json", QByteArray(20000, ' ')});
    enum class In { Meta, Data, Progress, Finished };
    // Each pass ends the transfer in a different handler, each time with a new transport and
    // owner.
    for (const In where : {In::Meta, In::Data, In::Progress, In::Finished}) {
        SCOPED_TRACE(int(where));
        QObject owner;
        const auto transport = kit::makeHttpTransport(&owner);
        std::unique_ptr<kit::HttpTransfer> transfer;
        int calls = 0;
        int callsAfter = 0;
        bool ended = false;
        // Resetting the unique_ptr inside a handler destroys the transfer while it is still
        // reporting. Every call after that one is counted in callsAfter, which must stay 0.
        const auto step = [&](In here) {
            if (ended) {
                ++callsAfter;
                return;
            }
            ++calls;
            if (here == where) {
                ended = true;
                transfer.reset();
            }
        };
        kit::HttpHandlers h;
        h.metaData = [&](const kit::HttpMeta &) { step(In::Meta); };
        h.data = [&](const QByteArray &) { step(In::Data); };
        h.progress = [&](qint64, qint64) { step(In::Progress); };
        h.finished = [&](kit::HttpError, const kit::HttpMeta &) { step(In::Finished); };
        transfer = transport->start(get(server.url(QStringLiteral("/a"))), std::move(h));
        ASSERT_TRUE(runUntil([&] { return ended; }));
        // Once the network reply is gone, nothing can report any more.
        ASSERT_TRUE(runUntil([&] { return !hasNetworkReply(owner); }));
        EXPECT_EQ(callsAfter, 0);
        // At least the call that ended the transfer was made.
        EXPECT_GE(calls, 1);
    }
}

// The transport's network objects live under its owner, so whoever tears
// the owner's tree down finds them; they go with the transport.
TEST(HttpTransport, ItsNetworkObjectsAreTheOwnersChildrenAndGoWithIt)
{
    TinyHttpServer server;
    server.serve("/a", {200, "application/json", "{}"});
    server.hold("/a");
    QObject owner;
    auto transport = kit::makeHttpTransport(&owner);
    Record r;
    auto transfer = transport->start(get(server.url(QStringLiteral("/a"))), recordInto(r));
    ASSERT_TRUE(runUntil([&] { return server.requests("/a") == 1; }));
    // While the request is held, the transport's network objects are already children of owner.
    EXPECT_FALSE(owner.children().isEmpty());
    transfer.reset();
    transport.reset();
    // Destroying the transfer and then the transport removes all of them from owner at once, with
    // no loop turn in between.
    EXPECT_TRUE(owner.children().isEmpty());
    ASSERT_TRUE(runUntil([&] { return server.allClosed(); }));
    server.release("/a");
    kit::testing::flush();
    // Unlike abort, destroying a transfer reports nothing, not even finished.
    EXPECT_TRUE(r.events.isEmpty());
}

}  // namespace
