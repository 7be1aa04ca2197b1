/*
 * Tests TLHttpClient: the helpers joinAddress and urlWithParams, and real requests sent through
 * the shared client to the ServerFixture test server. Each request gets success and failure
 * callbacks from onSuccess and onFailure. These record into one Outcome how often each ran, what
 * arrived, and whether they ran on the application's main thread. HttpClientTest::get points the
 * client at the server, sends, and waits until a callback has run. Failures are produced by
 * setting a SampleFault on a server path, and server->requests() shows what was actually sent.
 */
#include "net/TLHttpClient.h"
#include "support/ServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <QThread>

namespace {

// Shared by both callbacks of one request. done() turns true once either has run, and get() and
// the tests wait on that.
struct Outcome {
    int successes = 0;
    int failures = 0;
    QJsonValue reply;
    // Starts as TLNetError::nothing(), so a test can tell whether the failure callback stored an
    // error.
    TLNetError error = TLNetError::nothing();
    // Holds the thread check of whichever callback ran last.
    bool onMainThread = false;
    bool done() const { return successes + failures > 0; }
};

TLHttpClient::Success onSuccess(Outcome &o)
{
    // Captures the Outcome by reference, so it must outlive the request; get() ensures this by
    // waiting before it returns.
    return [&o](const QJsonValue &reply) {
        ++o.successes;
        o.reply = reply;
        // Compares the calling thread with the thread that owns the QCoreApplication instance.
        o.onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

TLHttpClient::Failure onFailure(Outcome &o)
{
    return [&o](const TLNetError &e) {
        ++o.failures;
        o.error = e;
        o.onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

class HttpClientTest : public ServerFixture {
protected:
    // The base address is static state on the shared client, so it is set to this fixture's server
    // before every request. requestWithPath must return true, which marks the request as accepted.
    Outcome get(const QString &path, const QVariantMap &params = {}, int method = TLHttpClient::Get)
    {
        Outcome o;
        TLHttpClient::setBaseUri(server->hostAndPort());
        EXPECT_TRUE(TLHttpClient::shareClient().requestWithPath(path, params, method, onSuccess(o), onFailure(o)));
        // If the wait times out, the Outcome is still returned with zero counts, and the caller's
        // own assertions report it.
        EXPECT_TRUE(waitFor([&] { return o.done(); }));
        return o;
    }
};

}  // namespace

TEST(HttpClientAddress, JoinsBaseAndPathWithExactlyOneSlash)
{
    struct Case {
        const char *base;
        const char *path;
        const char *joined;
    } cases[] = {
        {"content.example", "index.php", "http://content.example/index.php"},
        {"http://items.example/", "index.php", "http://items.example/index.php"},
        {"account.example", "/api2/reg/", "http://account.example/api2/reg/"},
        {"http://content.example/", "/index.php", "http://content.example/index.php"},
        // A secure base keeps its scheme.
        {"https://content.example", "index.php", "https://content.example/index.php"},
        {"127.0.0.1:8080", "user/loginjsonp", "http://127.0.0.1:8080/user/loginjsonp"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TLHttpClient::joinAddress(QString::fromUtf8(c.base), QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.joined))
            << c.base << " + " << c.path;
    }
}

TEST(HttpClientAddress, EncodesEveryQueryKeyAndValue)
{
    // Every reserved character in the value is percent-encoded, space as %20 rather than '+', and
    // non-ASCII text as its UTF-8 bytes. The int 2 is written as its decimal text.
    const QUrl url = TLHttpClient::urlWithParams(
        QStringLiteral("http://h/index.php"),
        {{QStringLiteral("keyword"), QStringLiteral("C++ & 李白=1 %/?#")}, {QStringLiteral("page"), 2}});
    const QByteArray encoded = url.toEncoded();
    EXPECT_EQ(encoded, QByteArray("http://h/index.php?keyword=C%2B%2B%20%26%20%E6%9D%8E%E7%99%BD%3D1%20%25%2F%3F%23"
                                  "&page=2"));
}

TEST_F(HttpClientTest, NoAddressOrUnknownMethodSendsNothing)
{
    Outcome o;
    TLHttpClient &client = TLHttpClient::shareClient();
    // An empty address, and the method codes 4 and -1, make requestWithURLString return false
    // before anything is sent.
    EXPECT_FALSE(client.requestWithURLString(QString(), {}, TLHttpClient::Get, onSuccess(o), onFailure(o)));
    const QString address = QStringLiteral("http://%1/index.php").arg(server->hostAndPort());
    EXPECT_FALSE(client.requestWithURLString(address, {}, 4, onSuccess(o), onFailure(o)));
    EXPECT_FALSE(client.requestWithURLString(address, {}, -1, onSuccess(o), onFailure(o)));
    // waitIdle lets queued work run, so a callback fired late would still be caught by the checks
    // below.
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_FALSE(o.done());
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(HttpClientTest, GetSendsUserAgentAndDecodableQuery)
{
    const QString keyword = QStringLiteral("C++ & 李白=1");
    const Outcome o = get(QStringLiteral("index.php"),
                          {{QStringLiteral("m"), QStringLiteral("Article")},
                           {QStringLiteral("a"), QStringLiteral("lists")},
                           {QStringLiteral("keyword"), keyword},
                           {QStringLiteral("page"), 1}});
    ASSERT_EQ(o.successes, 1);
    EXPECT_TRUE(o.onMainThread);
    EXPECT_TRUE(o.reply.isObject());
    const SampleRequest r = server->lastRequest(QStringLiteral("/index.php"));
    EXPECT_EQ(r.method, QStringLiteral("GET"));
    EXPECT_EQ(r.header("user-agent"), QByteArray("ios+android"));
    // The server decodes the query, so getting the keyword back unchanged shows that '+', '&', '='
    // and non-ASCII text survive the encoding.
    EXPECT_EQ(r.value(QStringLiteral("keyword")), keyword);
    EXPECT_EQ(r.value(QStringLiteral("page")), QStringLiteral("1"));
}

TEST_F(HttpClientTest, MethodCodesSendTheirForms)
{
    const QVariantMap params = {{QStringLiteral("username"), QStringLiteral("峡谷 新人")},
                                {QStringLiteral("json"), QStringLiteral("1")}};
    // 1: multipart form fields, nothing in the query.
    get(QStringLiteral("/api2/reg/"), params, TLHttpClient::Post);
    // get() is called only to send the request; the test checks the request the server recorded,
    // not the Outcome.
    SampleRequest r = server->lastRequest(QStringLiteral("/api2/reg/"));
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_TRUE(r.query.isEmpty());
    EXPECT_TRUE(r.header("content-type").startsWith("multipart/form-data"));
    EXPECT_EQ(r.form.value(QStringLiteral("username")), QStringLiteral("峡谷 新人"));
    EXPECT_EQ(r.form.value(QStringLiteral("json")), QStringLiteral("1"));

    // 2: the query string.
    get(QStringLiteral("x/delete"), params, TLHttpClient::Delete);
    r = server->lastRequest(QStringLiteral("/x/delete"));
    EXPECT_EQ(r.method, QStringLiteral("DELETE"));
    EXPECT_EQ(r.value(QStringLiteral("username")), QStringLiteral("峡谷 新人"));

    // 3: a JSON object body.
    get(QStringLiteral("x/put"), params, TLHttpClient::Put);
    r = server->lastRequest(QStringLiteral("/x/put"));
    EXPECT_EQ(r.method, QStringLiteral("PUT"));
    EXPECT_TRUE(r.query.isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(r.body).object().value(QStringLiteral("username")).toString(),
              QStringLiteral("峡谷 新人"));
}

TEST_F(HttpClientTest, AcceptsTheFourJsonContentTypes)
{
    for (const char *type : {"application/json", "text/json", "text/plain; charset=utf-8", "text/html"}) {
        // Faults are cleared each round so each content type is tested on its own.
        server->clearFaults();
        server->setFault(QStringLiteral("/t"), SampleFault::reply(R"({"a":null})", type));
        const Outcome o = get(QStringLiteral("t"));
        ASSERT_EQ(o.successes, 1) << type;
        // A JSON null stays a null, apart from a missing key.
        EXPECT_TRUE(o.reply.toObject().contains(QStringLiteral("a")));
        EXPECT_TRUE(o.reply.toObject().value(QStringLiteral("a")).isNull());
    }
}

TEST_F(HttpClientTest, RepliesAreParsedOrFail)
{
    // A JSON array and an empty body both count as success. A 500 status, a content type outside
    // the accepted four, a body that is not JSON and a dropped connection each call only the
    // failure callback, with a Transport error.
    struct Case {
        const char *name;
        SampleFault fault;
        bool succeeds;
    } cases[] = {
        {"array", SampleFault::of(SampleFault::JsonArray), true},
        {"empty body", SampleFault::reply(""), true},
        {"status 500", SampleFault::of(SampleFault::ServerError), false},
        {"octet-stream", SampleFault::of(SampleFault::WrongContentType), false},
        {"xml", SampleFault::reply("{}", "application/xml"), false},
        {"not json", SampleFault::of(SampleFault::NotJson), false},
        {"dropped", SampleFault::of(SampleFault::DropConnection), false},
    };
    for (const Case &c : cases) {
        server->clearFaults();
        server->setFault(QStringLiteral("/index.php"), c.fault);
        const Outcome o = get(QStringLiteral("index.php"), {{QStringLiteral("m"), QStringLiteral("ad")}});
        EXPECT_EQ(o.successes, c.succeeds ? 1 : 0) << c.name;
        EXPECT_EQ(o.failures, c.succeeds ? 0 : 1) << c.name;
        // Callbacks run on the main thread for failures as well as for successes.
        EXPECT_TRUE(o.onMainThread) << c.name;
        if (!c.succeeds) {
            EXPECT_EQ(o.error.kind(), TLNetError::Kind::Transport) << c.name;
        }
    }
    server->clearFaults();
    server->setFault(QStringLiteral("/index.php"), SampleFault::reply(""));
    // An empty body succeeds with an undefined QJsonValue, neither a JSON null nor an empty
    // object.
    EXPECT_TRUE(get(QStringLiteral("index.php")).reply.isUndefined());
    server->clearFaults();
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError));
    // For an HTTP error status, httpStatus carries the server's code.
    EXPECT_EQ(get(QStringLiteral("index.php")).error.httpStatus(), 500);
}

TEST_F(HttpClientTest, ReplyAfterItsContextIsGoneCallsNothing)
{
    // The 150 ms delay keeps the reply pending long enough for the context to be deleted first.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(150));
    Outcome o;
    auto *context = new QObject;
    TLHttpClient::setBaseUri(server->hostAndPort());
    // context is passed last. Deleting it before the reply arrives must keep both callbacks from
    // running.
    TLHttpClient::shareClient().requestWithPath(QStringLiteral("index.php"), {}, TLHttpClient::Get, onSuccess(o),
                                                onFailure(o), context);
    // Waiting until the server has seen the request means the deletion happens after sending, not
    // before it.
    EXPECT_TRUE(waitFor([&] { return server->countRequests(QStringLiteral("/index.php")) > 0; }));
    delete context;
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_FALSE(o.done());
}
