// The article page's requests to the content API, against the sample server.
#include "article/TLArticleContentApi.h"
#include "kit/testing/Harness.h"
#include "support/ServerFixture.h"

using ArticleContentApiTest = ServerFixture;

namespace {
// Collects what the callbacks report: done and reply come from the success callback, failed from
// the failure callback; the tests wait until one of the two flags is set.
struct Outcome {
    bool done = false;
    bool failed = false;
    QJsonObject reply;
};
}  // namespace

// Each case sends one request for article 1001 and checks two things: the reply holds a key the
// sample server returns for that action, and the recorded query names module Article, the action,
// the aid exactly as given, and a type only for setDing.
TEST_F(ArticleContentApiTest, EachRequestSendsItsActionAndTheIdUnchanged)
{
    TLArticleContentApi api;
    const struct {
        const char *action;
        // Wrapping each call in a lambda lets every case run through the same loop with the shared
        // Done and Failed callbacks.
        std::function<void(TLArticleContentApi &, TLArticleContentApi::Done, TLArticleContentApi::Failed)> send;
        const char *type;  // null: no type sent
        // A key the reply must contain, showing that the success callback got the parsed answer.
        const char *replyKey;
    } cases[] = {
        {"view", [](auto &a, auto d, auto f) { a.view(QStringLiteral("1001"), d, f); }, nullptr, "title"},
        {"getDing", [](auto &a, auto d, auto f) { a.getDing(QStringLiteral("1001"), d, f); }, nullptr, "data"},
        {"setDing", [](auto &a, auto d, auto f) { a.setDing(QStringLiteral("1001"), QStringLiteral("good"), d, f); },
         "good", "data"},
        {"setDing", [](auto &a, auto d, auto f) { a.setDing(QStringLiteral("1001"), QStringLiteral("bad"), d, f); },
         "bad", "data"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + (c.type ? c.type : ""));
        // Cleared per case so that lastRequest sees only this case's request.
        server->clearRequests();
        Outcome out;
        // The comma operator sets both fields in one expression.
        c.send(api, [&](const QJsonObject &r) { out.done = true, out.reply = r; }, [&] { out.failed = true; });
        // ASSERT rather than EXPECT: if neither callback ran in time, the checks below would read
        // an empty reply and an old request.
        ASSERT_TRUE(waitFor([&] { return out.done || out.failed; }));
        EXPECT_TRUE(out.done);
        EXPECT_TRUE(out.reply.contains(QString::fromLatin1(c.replyKey)));
        const SampleRequest r = server->lastRequest("/index.php");
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.value("m"), "Article");
        EXPECT_EQ(r.value("a"), QString::fromLatin1(c.action));
        EXPECT_EQ(r.value("aid"), "1001");
        // A null QString compares equal to an empty one, so the cases without a type accept either
        // a missing or an empty type parameter.
        EXPECT_EQ(r.value("type"), c.type ? QString::fromLatin1(c.type) : QString());
    }
}

TEST_F(ArticleContentApiTest, AnIdThatNamesNoArticleFailsWithoutBeingSent)
{
    TLArticleContentApi api;
    // The ids cover letters, a trailing letter, a minus sign, a fraction, exponent notation and
    // the empty string; none of them is a plain run of digits.
    for (const char *aid : {"x1", "12x", "-5", "1.5", "1e+300", ""}) {
        SCOPED_TRACE(aid);
        server->clearRequests();
        Outcome out;
        api.getDing(QString::fromLatin1(aid), [&](const QJsonObject &) { out.done = true; }, [&] { out.failed = true; });
        // The failure callback must already have run inside getDing, before the event loop turns
        // once.
        EXPECT_TRUE(out.failed) << "at once";
        // Letting queued work finish shows that no success arrives later and that no request goes
        // out afterwards.
        ASSERT_TRUE(kit::testing::waitIdle());
        EXPECT_FALSE(out.done);
        EXPECT_TRUE(server->requests().isEmpty());
    }
}

TEST_F(ArticleContentApiTest, RepliesThatAreNoDictionaryFail)
{
    TLArticleContentApi api;
    // A JSON array, a body that is not JSON, a server error and a dropped connection must each
    // reach the failure callback, never the success callback with an empty object.
    for (SampleFault::Kind kind : {SampleFault::JsonArray, SampleFault::NotJson, SampleFault::ServerError,
                                   SampleFault::DropConnection}) {
        SCOPED_TRACE(int(kind));
        // The third argument narrows the fault to requests whose query holds a=getDing.
        server->setFault("/index.php", SampleFault::of(kind), "a=getDing");
        Outcome out;
        api.getDing(QStringLiteral("1001"), [&](const QJsonObject &) { out.done = true; }, [&] { out.failed = true; });
        ASSERT_TRUE(waitFor([&] { return out.done || out.failed; }, 15000));
        EXPECT_TRUE(out.failed);
        // Cleared so that the next pass runs with only its own fault set.
        server->clearFaults();
    }
}

// A plain TEST: pageAddress and articleIdOf are static and are checked without the server fixture.
TEST(ArticleContentApi, AddressesOfArticlePages)
{
    const struct {
        const char *aid;
        const char *ending;  // "" when there is no page
    } cases[] = {{"123", "index.php?m=Article&a=show&pageSize=10&aid=123"}, {"x1", ""}, {"12x", ""}, {"", ""},
                 {"-5", ""}};
    for (const auto &c : cases) {
        const QString address = TLArticleContentApi::pageAddress(QString::fromLatin1(c.aid));
        // A non-empty ending means the id should produce a page address.
        if (*c.ending) {
            EXPECT_TRUE(address.endsWith(QString::fromLatin1(c.ending))) << address.toStdString();
            // Round trip: reading the built address back must give the same id.
            EXPECT_EQ(TLArticleContentApi::articleIdOf(QUrl(address)), QString::fromLatin1(c.aid));
        } else {
            EXPECT_EQ(address, "") << c.aid;
        }
    }
}
