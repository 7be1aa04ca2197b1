// Every request ends: by its time limit on the app clock, or as soon as its
// reply passes the size limit. Replies are parsed off the main thread and
// delivered on it.
#include "RequestLimitsTest.h"
#include "common/ConsoleLog.h"
#include "core/HttpTransport.h"
#include "net/TLHttpClient.h"
#include "net/TLNetworkTool.h"
#include "support/ChunkedFloodServer.h"
#include "support/QStringPrint.h"
#include "support/ServerFixture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

// Requires the application object to exist; compares the calling thread with the one that object
// lives on.
bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Counts the callbacks a request made and keeps the last error; a check waits on done and then
// reads the counts.
struct Outcome {
    int successes = 0;
    int failures = 0;
    TLNetError error = TLNetError::nothing();
    // True once either callback has run, whatever the result.
    bool done() const { return successes + failures > 0; }
    // Requests still running when a check gives up call back into nothing.
    std::unique_ptr<QObject> guard = std::make_unique<QObject>();
};

class RequestLimitsTest : public ServerFixture {
protected:
    // Points the shared client at the fake server and issues a GET with no parameters. The
    // callbacks write into o by reference, and passing o.guard as the context ties them to o's
    // lifetime.
    void send(Outcome &o, const QString &path = QStringLiteral("t"))
    {
        TLHttpClient::setBaseUri(server->hostAndPort());
        TLHttpClient::shareClient().requestWithPath(
            path, {}, TLHttpClient::Get, [&o](const QJsonValue &) { ++o.successes; },
            [&o](const TLNetError &e) {
                ++o.failures;
                o.error = e;
            },
            o.guard.get());
    }
    // Waits until the server has taken the request to `path`.
    bool taken(const QString &path = QStringLiteral("/t"))
    {
        return waitFor([&] { return server->countRequests(path) > 0; });
    }
};

// A JSON object of exactly `size` bytes.
QByteArray objectOfSize(qsizetype size)
{
    const QByteArray head = R"({"pad":")";
    return head + QByteArray(size - head.size() - 2, 'x') + "\"}";
}

}  // namespace

// Sixty seconds, and 16 MiB, which is 16777216 bytes of reply.
TEST(RequestLimitDefaults, SixtySecondsAndSixteenMegabytes)
{
    EXPECT_EQ(TLHttpClient::timeLimit(), 60.0);
    EXPECT_EQ(TLHttpClient::replySizeLimit(), 16 * 1024 * 1024);
}

TEST_F(RequestLimitsTest, ARequestTheServerNeverAnswersFailsAtItsTimeLimit)
{
    // With a five-second limit, 4.9 seconds of app clock leave the request out and still counted
    // busy; the next 0.1 brings it to 5.0 and ends it.
    RequestLimits limits(5, TLHttpClient::kDefaultReplySizeLimit);
    server->setFault(QStringLiteral("/t"), SampleFault::of(SampleFault::Silent));
    Outcome o;
    send(o);
    ASSERT_TRUE(taken());
    kit::testing::advance(4.9);
    EXPECT_FALSE(o.done());
    EXPECT_EQ(kit::HttpBusy::outstanding(), 1) << "the request is still out";

    kit::testing::advance(0.1);
    ASSERT_TRUE(waitFor([&] { return o.done(); }));
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.error.kind(), TLNetError::Kind::Transport);
    EXPECT_EQ(o.error.displayText(), QStringLiteral("请求超时"));
    // Once the client is idle the total is still one, so the timeout brings no later success or
    // second failure.
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(o.failures + o.successes, 1);
}

TEST_F(RequestLimitsTest, TheTimeLimitLeavesAnsweredRequestsAlone)
{
    RequestLimits limits(5, TLHttpClient::kDefaultReplySizeLimit);
    server->setFault(QStringLiteral("/t"), SampleFault::reply(R"({"a":1})"));
    Outcome o;
    send(o);
    ASSERT_TRUE(waitFor([&] { return o.done(); }));
    // Moving the clock 10 seconds, twice the limit, after the reply must not add a timeout
    // failure.
    kit::testing::advance(10);
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(o.failures, 0);
}

TEST_F(RequestLimitsTest, RepliesPastTheSizeLimitFailWithoutWaitingForTheirEnd)
{
    // 64 KiB is 65536 bytes; a reply of exactly that many succeeds and one byte more fails, so the
    // limit is inclusive.
    const qint64 limit = 64 * 1024;
    RequestLimits limits(5, limit);
    struct Case {
        const char *name;
        SampleFault fault;
        bool succeeds;
    } cases[] = {
        {"exactly the limit", SampleFault::reply(objectOfSize(limit)), true},
        {"one byte more", SampleFault::reply(objectOfSize(limit + 1)), false},
        {"huge declared length", SampleFault::of(SampleFault::Oversized), false},
        {"endless undeclared body", SampleFault::of(SampleFault::Endless), false},
    };
    for (const Case &c : cases) {
        // Clearing first leaves only this case's fault on /t.
        server->clearFaults();
        server->setFault(QStringLiteral("/t"), c.fault);
        Outcome o;
        send(o);
        // The clock stands still: an end by the time limit would not come.
        ASSERT_TRUE(waitFor([&] { return o.done(); })) << c.name;
        EXPECT_EQ(o.successes, c.succeeds ? 1 : 0) << c.name;
        if (!c.succeeds) {
            EXPECT_EQ(o.error.kind(), TLNetError::Kind::Transport) << c.name;
            EXPECT_EQ(o.error.displayText(), TLHttpClient::tooLargeText()) << c.name;
        }
    }
}

// A gigabyte poured out as fast as loopback takes it: the client breaks it
// off at the limit, so the server stops long before the end, and the
// failure comes without waiting for the time limit.
TEST_F(RequestLimitsTest, AChunkedReplyAtFullSpeedFailsAtTheSizeLimit)
{
    // With a 1 MiB limit, the server must have sent less than 1 MiB plus 64 MiB of buffering, far
    // short of the gigabyte.
    const qint64 limit = 1024 * 1024;
    RequestLimits limits(5, limit);
    const qint64 gigabyte = qint64(1) << 30;
    ChunkedFloodServer flood(gigabyte);
    ASSERT_TRUE(flood.isListening());
    Outcome o;
    TLHttpClient::setBaseUri(flood.hostAndPort());
    TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("t"), {}, TLHttpClient::Get, [&o](const QJsonValue &) { ++o.successes; },
        [&o](const TLNetError &e) {
            ++o.failures;
            o.error = e;
        },
        o.guard.get());
    ASSERT_TRUE(waitFor([&] { return o.done(); }, 30000));
    EXPECT_EQ(o.failures, 1);
    EXPECT_EQ(o.error.displayText(), TLHttpClient::tooLargeText());
    // Waits until the server has finished with its one request before its byte count is checked.
    ASSERT_TRUE(waitFor([&] { return flood.answered() == 1; }, 30000));
    // What the socket buffers took on top of what was read.
    EXPECT_LT(flood.sentBytes(), limit + 64 * 1024 * 1024);
    ASSERT_TRUE(kit::testing::waitIdle());
}

TEST_F(RequestLimitsTest, RepliesAreMappedOffTheMainThreadAndDeliveredOnIt)
{
    server->setFault(QStringLiteral("/t"), SampleFault::reply(R"({"data":[1,2,3]})"));
    // Starts true so that a mapper that never ran would fail the check; it is atomic because the
    // mapper writes it from another thread.
    std::atomic<bool> mappedOnMain{true};
    bool deliveredOnMain = false;
    // -1 marks nothing delivered, since a mapped size is never negative.
    qsizetype delivered = -1;
    TLHttpClient::setBaseUri(server->hostAndPort());
    TLHttpClient::shareClient().requestMapped<qsizetype>(
        QStringLiteral("t"), {}, TLHttpClient::Get,
        [&mappedOnMain](const QJsonValue &reply) {
            mappedOnMain = onMainThread();
            return reply.toObject().value(QStringLiteral("data")).toArray().size();
        },
        [&](qsizetype &size) {
            deliveredOnMain = onMainThread();
            delivered = size;
        },
        {});
    ASSERT_TRUE(waitFor([&] { return delivered >= 0; }));
    EXPECT_EQ(delivered, 3);
    EXPECT_FALSE(mappedOnMain);
    EXPECT_TRUE(deliveredOnMain);
}

TEST_F(RequestLimitsTest, ACallerGoneWhileItsReplyIsMappedGetsNothing)
{
    server->setFault(QStringLiteral("/t"), SampleFault::reply(R"({"a":1})"));
    // The mapper releases mapping to say it is running, then blocks on release until the test has
    // deleted the caller.
    QSemaphore mapping, release;
    // The pool thread is never left waiting, whatever happens here.
    const auto unblock = qScopeGuard([&release] {
        release.release();
        QThreadPool::globalInstance()->waitForDone();
    });
    int calls = 0;
    auto *caller = new QObject;
    TLHttpClient::setBaseUri(server->hostAndPort());
    TLHttpClient::shareClient().requestMapped<int>(
        QStringLiteral("t"), {}, TLHttpClient::Get,
        [&mapping, &release](const QJsonValue &) {
            mapping.release();
            release.acquire();
            return 1;
        },
        [&calls](int &) { ++calls; }, [&calls](const TLNetError &) { ++calls; }, caller);
    ASSERT_TRUE(waitFor([&] { return mapping.available() > 0; }));
    // The caller is deleted while its reply is mid-mapping, and only then is the mapper let go;
    // neither callback may run.
    delete caller;
    release.release();
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(calls, 0);
}

TEST_F(RequestLimitsTest, ACatalogueRequestPastItsTimeLimitReachesItsErrorBlock)
{
    RequestLimits limits(5, TLHttpClient::kDefaultReplySizeLimit);
    server->setFault(QStringLiteral("/user/loginjsonp"), SampleFault::of(SampleFault::Silent));
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::Silent));
    int completes = 0;
    QList<TLNetError> signInErrors, listErrors;
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    tool.userLoginWithUserName(
        "canyon", "123456", [&](const QString &, int) { ++completes; },
        [&](const TLNetError &e) { signInErrors << e; });
    tool.requestSizePageDataWithTypeID(
        "31323", 10, 1, [&](const QList<TLKorvashItem> &, int) { ++completes; },
        [&](const TLNetError &e) { listErrors << e; });
    // The clock moves only once the server holds both requests, so the five-second advance spans
    // each one's whole limit.
    ASSERT_TRUE(waitFor([&] {
        return server->countRequests(QStringLiteral("/user/loginjsonp")) > 0 &&
               server->countRequests(QStringLiteral("/index.php")) > 0;
    }));
    kit::testing::advance(5);
    ASSERT_TRUE(waitFor([&] { return signInErrors.size() + listErrors.size() == 2; }));
    EXPECT_EQ(completes, 0);
    // The sign-in hands the transport failure on; the lists report nothing, as for any transport failure.
    ASSERT_EQ(signInErrors.size(), 1);
    EXPECT_EQ(signInErrors.first().displayText(), QStringLiteral("请求超时"));
    ASSERT_EQ(listErrors.size(), 1);
    EXPECT_TRUE(listErrors.first().isNothing());
}

TEST_F(RequestLimitsTest, ConsoleLinesCarryOnlyAHeadOfALongReply)
{
    // 2000 rows plus a 500-character msg make a reply far longer than any console head.
    QJsonArray data;
    for (int i = 0; i < 2000; ++i)
        data.append(QJsonObject{{"aid", QString::number(100000 + i)}, {"title", QStringLiteral("李白连招详解")}});
    const QByteArray body = QJsonDocument(QJsonObject{{"data", data}, {"next", 1}, {"msg", QString(500, 'm')}})
                                .toJson(QJsonDocument::Compact);
    server->setFault(QStringLiteral("/index.php"), SampleFault::reply(body));
    ConsoleLog::Capture console;
    int lists = 0, singles = 0;
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    tool.requestCircleScrollWithTypeID(
        "31323", 1, [&](const QList<TLKorvashItem> &items, int) { lists += int(items.size()); }, {});
    tool.requestSingleDataWithDictionary(
        {}, server->hostAndPort(), QStringLiteral("index.php"), [&](const QJsonObject &, int) { ++singles; }, {});
    ASSERT_TRUE(waitFor([&] { return lists > 0 && singles > 0; }));
    EXPECT_EQ(lists, 2000);
    // Each of the three lines is cut; 220 leaves room for a label such as "responseObject=="
    // before a 200-character head and its ellipsis.
    ASSERT_EQ(console.lines().size(), 3);
    for (const QString &line : console.lines()) {
        EXPECT_LE(line.size(), 220) << line.left(40).toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral("…"))) << line.left(40).toStdString();
    }
    // One line shows the aids as a list and another the reply object's text, each from its start.
    EXPECT_TRUE(console.text().contains(QStringLiteral("_responseData=(100000, 100001, ")));
    EXPECT_TRUE(console.text().contains(QStringLiteral("responseObject=={\"data\":[{\"aid\":\"100000\"")));
}
