/*
 * Tests TLNetworkTool, which builds each API request, sends it through the shared tool to the
 * ServerFixture test server, and turns the reply into records for a completion block or into a
 * TLNetError for an error block. Each operation is a lambda that calls one tool method with blocks
 * that all write into one Result. The blocks come from onArticles, onPlayers and onError, or are
 * written inline. NetworkToolTest::run starts an operation, waits for a block, waits until idle,
 * then checks that exactly one block ran exactly once. operations() pairs each operation with the
 * exact query it must send. runWithReply replaces the /index.php reply with a given body to drive
 * the reply-shape edge cases. TLPlayer and AdItem records, sign-in and console output are tested
 * as well.
 */
#include "AppSettings.h"
#include "common/ConsoleLog.h"
#include "common/TLGlobal.h"
#include "core/Clock.h"
#include "net/TLNetworkTool.h"
#include "support/ServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// What one operation delivered: which block ran, how often, with what.
struct Result {
    int completes = 0;
    int errors = 0;
    QList<TLKorvashItem> articles;
    QList<TLPlayer> players;
    QJsonArray words;
    QList<QJsonObject> entries;
    QJsonObject reply;
    QString uid;
    int status = 0;
    // Starts at -1 so a block that passed 0 can be told apart from one that never ran.
    int next = -1;
    std::optional<TLADResponse> ad;
    // Starts empty, so isNothing() after an error block means the block was given an empty error.
    TLNetError error = TLNetError::nothing();
    bool done() const { return completes + errors > 0; }
};

using Operation = std::function<void(TLNetworkTool &, Result &)>;

// Each block factory captures the Result by reference. run() keeps the Result alive until a block
// has run and the loop is idle.
TLNetworkTool::ErrorBlock onError(Result &r)
{
    return [&r](const TLNetError &e) {
        ++r.errors;
        r.error = e;
    };
}

TLNetworkTool::ArticleListBlock onArticles(Result &r)
{
    return [&r](const QList<TLKorvashItem> &items, int next) {
        ++r.completes;
        r.articles = items;
        r.next = next;
    };
}

TLNetworkTool::PlayerListBlock onPlayers(Result &r)
{
    return [&r](const QList<TLPlayer> &players, int next) {
        ++r.completes;
        r.players = players;
        r.next = next;
    };
}

// The expected query is compared as a map, so key order does not matter. A key sent twice is
// caught by the separate size check.
struct NamedOperation {
    const char *name;
    Operation run;
    // The query the server must receive, exactly.
    QMap<QString, QString> query;
};

// Order matters: later tests take entries by index, 0 for the carousel, 10 for the single object,
// 11 for the dictionary and 12 for the full list.
QList<NamedOperation> operations()
{
    const QString key888 = QStringLiteral("888");
    return {
        {"carousel",
         [](TLNetworkTool &t, Result &r) { t.requestCircleScrollWithTypeID("31323", 3, onArticles(r), onError(r)); },
         {{"m", "Article"}, {"a", "lists"}, {"flag", "p"}, {"locations", "ios"}, {key888, "888"}, {"typeid", "31323"}}},
        {"paged list",
         [](TLNetworkTool &t, Result &r) { t.requestSizePageDataWithTypeID("35326", 10, 2, onArticles(r), onError(r)); },
         {{"m", "Article"}, {"a", "lists"}, {"pageSize", "10"}, {"page", "2"}, {"typeid", "35326"}}},
        {"weight order",
         [](TLNetworkTool &t, Result &r) {
             // The weight-ordered variant sends the paged-list query plus order=weight.
             t.requestSizePageDataShenXuWithTypeID("31392", 10, 1, onArticles(r), onError(r));
         },
         {{"m", "Article"}, {"a", "lists"}, {"order", "weight"}, {"pageSize", "10"}, {"page", "1"}, {"typeid", "31392"}}},
        {"keyword search",
         [](TLNetworkTool &t, Result &r) {
             // The keyword overload adds keyword to the paged query. Its spaces and '&' must
             // arrive as one value.
             t.requestSizePageDataWithTypeID("31323", 10, 1, QStringLiteral("李白 & 韩信"), onArticles(r), onError(r));
         },
         {{"m", "Article"}, {"a", "lists"}, {"pageSize", "10"}, {"page", "1"}, {"typeid", "31323"},
          {"keyword", "李白 & 韩信"}}},
        {"arcenum list",
         [](TLNetworkTool &t, Result &r) { t.requestPageDataWithArcenumID("5263", 1, onArticles(r), onError(r)); },
         {{"m", "Article"}, {"a", "lists"}, {"page", "1"}, {"arcenumid", "5263"}}},
        {"hero guides",
         [](TLNetworkTool &t, Result &r) {
             // Hero guides send the hero name as keyword, along with the paging keys and typeid.
             t.requestHeroRaidersDataWithTypeID("31329", QStringLiteral("李白"), 10, 1, onArticles(r), onError(r));
         },
         {{"m", "Article"}, {"a", "lists"}, {"keyword", "李白"}, {"pageSize", "10"}, {"page", "1"}, {"typeid", "31329"}}},
        {"board list",
         [](TLNetworkTool &t, Result &r) { t.getPlayersListWithDid("31323", 10, 1, onPlayers(r), onError(r)); },
         {{"m", "love"}, {"a", "index"}, {"pageSize", "10"}, {"page", "1"}, {"did", "31323"}}},
        {"own entries",
         [](TLNetworkTool &t, Result &r) { t.getMyinformListWithDid("31323", "20001", 10, 1, onPlayers(r), onError(r)); },
         {{"m", "love"}, {"a", "index"}, {"pageSize", "10"}, {"page", "1"}, {"did", "31323"}, {"uid", "20001"}}},
        {"hot words",
         [](TLNetworkTool &t, Result &r) {
             // Hot words have their own block, which gets the "data" array as a QJsonArray
             // together with a next value.
             t.requestHoldFoundKeyworldWithTypeID(
                 "1223005",
                 [&r](const QJsonArray &words, int next) {
                     ++r.completes;
                     r.words = words;
                     r.next = next;
                 },
                 onError(r));
         },
         {{"m", "zhuanqu"}, {"a", "getZqKeyword"}, {"did", "1223005"}}},
        {"ad",
         [](TLNetworkTool &t, Result &r) {
             // The ad block gets a single TLADResponse and no next value.
             t.requestADDataWithID(
                 "887",
                 [&r](const TLADResponse &ad) {
                     ++r.completes;
                     r.ad = ad;
                 },
                 onError(r));
         },
         {{"m", "ad"}, {"a", "view"}, {"id", "887"}}},
        {"single object",
         [](TLNetworkTool &t, Result &r) {
             // The dictionary is sent as the query unchanged, with base and path given separately.
             // The block gets the whole reply object plus a next value.
             t.requestSingleDataWithDictionary(
                 {{"m", "love"}, {"a", "create"}, {"uid", "20001"}, {"nick", "小明"}},
                 QStringLiteral("http://") + ServerSettings::contentHost(), QStringLiteral("index.php"),
                 [&r](const QJsonObject &reply, int next) {
                     ++r.completes;
                     r.reply = reply;
                     r.next = next;
                 },
                 onError(r));
         },
         {{"m", "love"}, {"a", "create"}, {"uid", "20001"}, {"nick", "小明"}}},
        {"dictionary",
         [](TLNetworkTool &t, Result &r) {
             t.requestDataDicWithBaseUrl(
                 ServerSettings::contentHost(), QStringLiteral("index.php"),
                 {{"m", "statistics"}, {"a", "index"}, {"aid", "611"}},
                 [&r](const QJsonObject &reply) {
                     ++r.completes;
                     r.reply = reply;
                 },
                 onError(r));
         },
         {{"m", "statistics"}, {"a", "index"}, {"aid", "611"}}},
        {"full list",
         [](TLNetworkTool &t, Result &r) {
             // Int values in the dictionary are sent as decimal text, so page 0 arrives as "0".
             // The block gets the list of entry objects plus next.
             t.requestDataWithDictionary(
                 {{"g", "terraria"}, {"m", "api"}, {"a", "equip"}, {"class", "武器"}, {"page", 0}, {"pageSize", 10}},
                 QStringLiteral("http://%1/").arg(ServerSettings::itemDbHost()), QStringLiteral("index.php"),
                 [&r](const QList<QJsonObject> &entries, int next) {
                     ++r.completes;
                     r.entries = entries;
                     r.next = next;
                 },
                 onError(r));
         },
         {{"g", "terraria"}, {"m", "api"}, {"a", "equip"}, {"class", "武器"}, {"page", "0"}, {"pageSize", "10"}}},
    };
}

class NetworkToolTest : public ServerFixture {
protected:
    // waitFor returns as soon as any block has run. waitIdle then lets a late second call arrive
    // before the count of exactly one is checked.
    Result run(const Operation &op)
    {
        Result r;
        op(TLNetworkTool::shareTool(), r);
        EXPECT_TRUE(waitFor([&] { return r.done(); })) << "no block was called";
        // Exactly one block, exactly once, also once everything is in.
        EXPECT_TRUE(kit::testing::waitIdle());
        EXPECT_EQ(r.completes + r.errors, 1);
        return r;
    }
    Result runWithReply(const Operation &op, const QByteArray &body)
    {
        // Earlier faults are cleared so that /index.php serves only this body.
        server->clearFaults();
        server->setFault(QStringLiteral("/index.php"), SampleFault::reply(body));
        return run(op);
    }
    static Operation articleList()
    {
        // The standard article list used by the reply-shape tests below.
        return [](TLNetworkTool &t, Result &r) { t.requestSizePageDataWithTypeID("31323", 10, 1, onArticles(r), onError(r)); };
    }
};

// Flattens the server's ordered pairs into a map. A key seen twice keeps only its last value,
// which is why the caller also compares sizes.
QMap<QString, QString> queryOf(const SampleRequest &r)
{
    QMap<QString, QString> q;
    for (const auto &item : r.query)
        q.insert(item.first, item.second);
    return q;
}

}  // namespace

TEST_F(NetworkToolTest, EachOperationSendsExactlyItsQuery)
{
    for (const NamedOperation &op : operations()) {
        // Clearing first means requests() holds only this operation's request.
        server->clearRequests();
        const Result r = run(op.run);
        EXPECT_EQ(r.completes, 1) << op.name;
        ASSERT_EQ(server->requests().size(), 1) << op.name;
        const SampleRequest sent = server->requests().first();
        EXPECT_EQ(sent.path, QStringLiteral("/index.php")) << op.name;
        EXPECT_EQ(sent.query.size(), op.query.size()) << op.name << ": a key was sent twice";
        EXPECT_EQ(queryOf(sent), op.query) << op.name;
        EXPECT_EQ(sent.header("user-agent"), QByteArray("ios+android")) << op.name;
    }
}

TEST_F(NetworkToolTest, EveryOperationFailsCleanlyAgainstAMisbehavingServer)
{
    // JsonArray counts as a failure for every tool operation, although TLHttpClient itself accepts
    // an array body.
    const SampleFault faults[] = {SampleFault::of(SampleFault::ServerError),
                                  SampleFault::of(SampleFault::WrongContentType),
                                  SampleFault::of(SampleFault::NotJson),
                                  SampleFault::of(SampleFault::JsonArray),
                                  SampleFault::of(SampleFault::DropConnection)};
    QList<NamedOperation> ops = operations();
    // Sign-in is added only for this test, and its query map is left empty because it is not
    // checked here.
    ops.append({"sign-in",
                [](TLNetworkTool &t, Result &r) {
                    t.userLoginWithUserName("canyon", "123456", [&r](const QString &, int) { ++r.completes; },
                                            onError(r));
                },
                {}});
    for (const NamedOperation &op : ops) {
        for (const SampleFault &fault : faults) {
            server->clearFaults();
            server->setFault(QStringLiteral("/index.php"), fault);
            // Both paths get the fault, so sign-in, which goes to /user/loginjsonp, fails as the
            // others do.
            server->setFault(QStringLiteral("/user/loginjsonp"), fault);
            const Result r = run(op.run);
            EXPECT_EQ(r.errors, 1) << op.name << " fault " << fault.kind;
        }
    }
}

TEST_F(NetworkToolTest, ArticleListFromTheServerPagesWithNext)
{
    // The checks rely on the server's sample data: page 1 of this type holds 10 items with next 1,
    // and page 2 ends the list with next 0.
    Result first = run([](TLNetworkTool &t, Result &r) { t.requestSizePageDataWithTypeID("31323", 10, 1, onArticles(r), onError(r)); });
    Result second = run([](TLNetworkTool &t, Result &r) { t.requestSizePageDataWithTypeID("31323", 10, 2, onArticles(r), onError(r)); });
    ASSERT_EQ(first.articles.size(), 10);
    EXPECT_EQ(first.next, 1);
    EXPECT_EQ(second.next, 0);
    EXPECT_GT(second.articles.size(), 0);
    // Each completion keeps its own records.
    EXPECT_NE(first.articles.first().aid, second.articles.first().aid);
    const TLKorvashItem &a = first.articles.first();
    EXPECT_FALSE(a.aid.isEmpty());
    EXPECT_FALSE(a.title.isEmpty());
    // litpic is checked for a full address with a scheme, not a relative path.
    EXPECT_TRUE(a.litpic.startsWith(QStringLiteral("http://")));
    EXPECT_FALSE(a.arcdescription.isEmpty());
}

TEST_F(NetworkToolTest, ListEnvelopeEdgeCases)
{
    // Each case gives the body served, whether the completion block must run, and then the item
    // count and next it reports. "data" as an object gives 0 items, "next" as the text "1" gives
    // 1, and five elements with three non-objects give 2 items. A null next gives 0, and an array
    // body goes to the error block.
    struct Case {
        const char *body;
        bool completes;
        int items;
        int next;
    } cases[] = {
        {R"({"data":[],"next":0})", true, 0, 0},
        {R"({"data":{"aid":"1"},"next":1})", true, 0, 1},
        {R"({"next":"1"})", true, 0, 1},
        {R"({})", true, 0, 0},
        {R"({"data":[{"aid":"7"},3,"x",null,{"aid":"8"}],"next":2})", true, 2, 2},
        {R"({"data":[{"aid":"7"}],"next":null})", true, 1, 0},
        {R"([{"aid":"7"}])", false, 0, 0},
    };
    for (const Case &c : cases) {
        const Result r = runWithReply(articleList(), c.body);
        EXPECT_EQ(r.completes, c.completes ? 1 : 0) << c.body;
        if (c.completes) {
            EXPECT_EQ(r.articles.size(), c.items) << c.body;
            EXPECT_EQ(r.next, c.next) << c.body;
        } else {
            // No caller is left waiting: a non-object goes to the error block with nothing.
            EXPECT_TRUE(r.error.isNothing()) << c.body;
        }
    }
}

TEST_F(NetworkToolTest, ListErrcodeGoesToTheErrorBlockAlone)
{
    // Even with data present, an errcode sends the reply only to the error block. Its
    // replyDictionary holds the errcode key alone, without msg or data.
    Result r = runWithReply(articleList(), R"({"errcode":5,"msg":"x","data":[{"aid":"1"}],"next":1})");
    ASSERT_EQ(r.errors, 1);
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Reply);
    EXPECT_EQ(r.error.replyDictionary(), (QJsonObject{{"errcode", 5}}));

    // A null "errcode" is still an "errcode".
    r = runWithReply(articleList(), R"({"errcode":null,"data":[{"aid":"1"}]})");
    ASSERT_EQ(r.errors, 1);
    EXPECT_TRUE(r.error.replyDictionary().value("errcode").isNull());
    // A null errcode still gives a Reply error, whose display text is the fixed network-error
    // text.
    EXPECT_EQ(r.error.displayText(), QStringLiteral("网络异常"));

    server->clearFaults();
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError));
    r = run(articleList());
    // A 500 reaches list callers as an empty error, whereas TLHttpClient reports it as Transport.
    EXPECT_TRUE(r.error.isNothing());
}

TEST_F(NetworkToolTest, ArticleFieldsAreUnsetWhenMissingOrNull)
{
    // A numeric aid becomes its decimal text. A null title and a missing arcurl stay null
    // QStrings. The reply's "description" key fills arcdescription, and an empty shorttitle stays
    // empty but not null.
    const Result r = runWithReply(
        articleList(), R"({"data":[{"aid":1024,"title":null,"description":"简介","shorttitle":""}],"next":0})");
    ASSERT_EQ(r.articles.size(), 1);
    const TLKorvashItem &a = r.articles.first();
    EXPECT_EQ(a.aid, QStringLiteral("1024"));
    EXPECT_TRUE(a.title.isNull());
    EXPECT_TRUE(a.arcurl.isNull());
    EXPECT_EQ(a.arcdescription, QStringLiteral("简介"));
    EXPECT_TRUE(a.shorttitle.isEmpty() && !a.shorttitle.isNull());
}

TEST_F(NetworkToolTest, PlayerEntriesGetTheirDefaults)
{
    const Operation board = [](TLNetworkTool &t, Result &r) { t.getPlayersListWithDid("31323", 10, 1, onPlayers(r), onError(r)); };
    // The first entry has a null id, an empty nick, a null introduce, and no type, did, game or
    // senddate. The second has senddate "0".
    const Result r = runWithReply(board, R"({"data":[{"id":null,"nick":"","sex":"1","number":"123","introduce":null},
                                                    {"id":"9","type":"1","nick":"阿飞","introduce":"你好","senddate":"0"}],"next":1})");
    ASSERT_EQ(r.players.size(), 2);
    const TLPlayer &p = r.players.at(0);
    // Defaults differ by field: uid, did and game become empty, type becomes "0", and nick and
    // introduce get fixed placeholder texts. nick gets its placeholder even when it was present
    // but empty.
    EXPECT_EQ(p.uid, QStringLiteral(""));
    EXPECT_EQ(p.nick, QStringLiteral("未填写"));
    EXPECT_EQ(p.sex, QStringLiteral("1"));
    EXPECT_EQ(p.type, QStringLiteral("0"));
    EXPECT_EQ(p.number, QStringLiteral("123"));
    EXPECT_EQ(p.introduce, QStringLiteral("太懒了, 什么也没写..."));
    EXPECT_EQ(p.did, QStringLiteral(""));
    EXPECT_EQ(p.game, QStringLiteral(""));
    // A missing or zero send date shows nothing.
    EXPECT_EQ(p.senddate, QStringLiteral(""));
    EXPECT_EQ(r.players.at(1).senddate, QStringLiteral(""));
    EXPECT_EQ(r.players.at(1).type, QStringLiteral("1"));
    EXPECT_EQ(r.next, 1);
}

// A default TLPlayer has every field empty but not null, unlike article fields, which stay null
// when unset.
TEST(PlayerRecord, NewEntryHoldsEmptyStrings)
{
    const TLPlayer p;
    for (const QString *f : {&p.uid, &p.type, &p.sex, &p.number, &p.nick, &p.did, &p.game, &p.introduce, &p.senddate}) {
        EXPECT_FALSE(f->isNull());
        EXPECT_TRUE(f->isEmpty());
    }
}

TEST(PlayerRecord, SendDateIsLocalTimeShiftedOnce)
{
    // 2016-04-30 07:06:40 UTC.
    const qint64 t = 1462000000;
    // timeFormatted shows seconds since the epoch as month-day and time in the given zone. The
    // same t reads 15:06:40 in Shanghai, 8 hours ahead of UTC's 07:06:40, and 03:06:40 in New
    // York, 4 hours behind.
    EXPECT_EQ(TLPlayer::timeFormatted(t, QTimeZone("Asia/Shanghai")), QStringLiteral("04-30 15:06:40"));
    EXPECT_EQ(TLPlayer::timeFormatted(t, QTimeZone::utc()), QStringLiteral("04-30 07:06:40"));
    EXPECT_EQ(TLPlayer::timeFormatted(t, QTimeZone("America/New_York")), QStringLiteral("04-30 03:06:40"));
    // fromJson must give the same text as timeFormatted for that zone, so the zone offset is
    // applied once and not a second time on top.
    const TLPlayer p = TLPlayer::fromJson(QJsonObject{{"senddate", 1462000000}}, QTimeZone("Asia/Shanghai"));
    EXPECT_EQ(p.senddate, QStringLiteral("04-30 15:06:40"));
}

TEST(AdRecord, AdReadAsAnArticleTakesItsFourFields)
{
    // "data" is read as a single object, and aid, name, url and litpic map onto aid, title, arcurl
    // and litpic. token is dropped, and the other three text fields stay null.
    const QList<TLKorvashItem> items = TLNetworkTool::parseADJsonWithResponseObject(QJsonObject{
        {"data", QJsonObject{{"aid", 611}, {"name", "广告"}, {"url", "http://a/611"}, {"litpic", "p.jpg"}, {"token", "t"}}}});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].aid, QStringLiteral("611"));
    EXPECT_EQ(items[0].title, QStringLiteral("广告"));
    EXPECT_EQ(items[0].arcurl, QStringLiteral("http://a/611"));
    EXPECT_EQ(items[0].litpic, QStringLiteral("p.jpg"));
    EXPECT_TRUE(items[0].arcdescription.isNull() && items[0].shorttitle.isNull() && items[0].pubdate.isNull());
    // An empty data object, data as an array, or no data at all each give an empty list rather
    // than a blank item.
    for (const char *body : {R"({"data":{}})", R"({"data":[{"aid":"1"}]})", R"({})"})
        EXPECT_TRUE(TLNetworkTool::parseADJsonWithResponseObject(QJsonDocument::fromJson(body).object()).isEmpty()) << body;
}

TEST(AdRecord, ArchiveKeepsTheSetFieldsUnderTheReplyKeys)
{
    // itemWithDictionary turns the numeric aid into text, keeps the null name as a null string,
    // and keeps the empty token as an empty one.
    const AdItem item = AdItem::itemWithDictionary(QJsonObject{{"aid", 7}, {"name", QJsonValue::Null}, {"url", "u"}, {"token", ""}});
    // archived() writes only the fields that are set, under the reply's key names. The null name
    // and the missing litpic are left out, while the empty token is kept.
    EXPECT_EQ(item.archived(), (QJsonObject{{"aid", "7"}, {"url", "u"}, {"token", ""}}));
    // A round trip through the archive restores set fields and keeps null and empty apart.
    const AdItem back = AdItem::fromArchive(item.archived());
    EXPECT_EQ(back.aid, item.aid);
    EXPECT_EQ(back.url, item.url);
    EXPECT_TRUE(back.name.isNull() && back.litpic.isNull());
    EXPECT_TRUE(back.token.isEmpty() && !back.token.isNull());
}

TEST_F(NetworkToolTest, HotWordsAlwaysReportNextOne)
{
    const Operation hot = [](TLNetworkTool &t, Result &r) {
        t.requestHoldFoundKeyworldWithTypeID("1223005", [&r](const QJsonArray &w, int next) { ++r.completes; r.words = w; r.next = next; },
                                             onError(r));
    };
    // The block gets next 1 whatever the reply says, whether next is 0 or missing.
    Result r = runWithReply(hot, R"({"data":["铠","貂蝉"],"next":0})");
    EXPECT_EQ(r.words, (QJsonArray{"铠", "貂蝉"}));
    EXPECT_EQ(r.next, 1);
    r = runWithReply(hot, R"({"next":0})");
    EXPECT_TRUE(r.words.isEmpty());
    EXPECT_EQ(r.next, 1);
    // A text errcode goes to the error block, and the dictionary holds errcode alone.
    r = runWithReply(hot, R"({"errcode":"2","data":["a"]})");
    EXPECT_EQ(r.error.replyDictionary(), (QJsonObject{{"errcode", "2"}}));
    // An array body gives the error block an empty error.
    r = runWithReply(hot, R"(["a"])");
    EXPECT_TRUE(r.error.isNothing());
}

TEST_F(NetworkToolTest, SignInAgainstTheAccountServer)
{
    // Unlike run(), this waits only for a first block and does not check how many ran.
    const auto signIn = [](const QString &name, const QString &password) {
        Result r;
        TLNetworkTool::shareTool().userLoginWithUserName(
            name, password,
            [&r](const QString &uid, int status) {
                ++r.completes;
                r.uid = uid;
                r.status = status;
            },
            onError(r));
        EXPECT_TRUE(waitFor([&] { return r.done(); })) << "no answer to the sign-in";
        return r;
    };
    Result r = signIn(QStringLiteral("canyon"), QStringLiteral("123456"));
    ASSERT_EQ(r.completes, 1) << r.error.displayText().toStdString();
    EXPECT_EQ(r.uid, QStringLiteral("10086"));
    EXPECT_EQ(r.status, 1);
    // The sign-in request carries json=1, the name as passUserid, and time as the current second
    // from kit::Clock, five keys in all.
    const SampleRequest sent = server->lastRequest(QStringLiteral("/user/loginjsonp"));
    EXPECT_EQ(sent.value("json"), QStringLiteral("1"));
    EXPECT_EQ(sent.value("passUserid"), QStringLiteral("canyon"));
    EXPECT_EQ(sent.value("time"), QString::number(kit::Clock::nowMs() / 1000));
    EXPECT_EQ(sent.query.size(), 5);

    // A name in mail form signs in to the same uid.
    r = signIn(QStringLiteral("canyon@example.com"), QStringLiteral("123456"));
    EXPECT_EQ(r.uid, QStringLiteral("10086"));

    // A wrong password arrives as a Message error that carries the server's text.
    r = signIn(QStringLiteral("canyon"), QStringLiteral("wrong"));
    ASSERT_EQ(r.errors, 1);
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Message);
    EXPECT_EQ(r.error.messageText(), QStringLiteral("用户名或密码错误"));

    // A stale signature time is refused by the server.
    TLGlobal::setSignatureClock([] { return quint64(1000); });
    r = signIn(QStringLiteral("canyon"), QStringLiteral("123456"));
    TLGlobal::setSignatureClock({});
    EXPECT_EQ(r.error.messageText(), QStringLiteral("签名错误"));
}

TEST_F(NetworkToolTest, SignInEnvelopeEdgeCases)
{
    // Each case gives the sign-in body, whether completion runs, the expected error kind, and
    // either the uid or the error's display text. status works as text or as a number, and a
    // numeric uid 78 becomes "78". Status 1 with no info, a null uid, 1e300 or 78.5 gives the
    // fixed sign-in failure text. Status 2 gives the network text, and an array gives an empty
    // error with that text.
    struct Case {
        const char *body;
        bool completes;
        TLNetError::Kind kind;
        const char *text;
    } cases[] = {
        {R"({"status":"1","info":{"uid":"77"}})", true, TLNetError::Kind::Nothing, "77"},
        {R"({"status":"1","info":{"uid":78}})", true, TLNetError::Kind::Nothing, "78"},
        {R"({"status":1,"info":{"uid":"79"}})", true, TLNetError::Kind::Nothing, "79"},
        {R"({"status":"0","msg":"密码错误"})", false, TLNetError::Kind::Message, "密码错误"},
        {R"({"status":"1","msg":"ok"})", false, TLNetError::Kind::Message, "登陆失败，请稍后再试"},
        {R"({"status":"1","info":{"uid":null}})", false, TLNetError::Kind::Message, "登陆失败，请稍后再试"},
        // The uid goes back with every board post: a number no id can be is no sign-in.
        {R"({"status":"1","info":{"uid":1e300}})", false, TLNetError::Kind::Message, "登陆失败，请稍后再试"},
        {R"({"status":"1","info":{"uid":78.5}})", false, TLNetError::Kind::Message, "登陆失败，请稍后再试"},
        {R"({"status":"2"})", false, TLNetError::Kind::Message, "网络异常"},
        {R"([])", false, TLNetError::Kind::Nothing, "网络异常"},
    };
    for (const Case &c : cases) {
        server->clearFaults();
        server->setFault(QStringLiteral("/user/loginjsonp"), SampleFault::reply(c.body));
        const Result r = run([](TLNetworkTool &t, Result &r) {
            t.userLoginWithUserName("a", "b", [&r](const QString &uid, int) { ++r.completes; r.uid = uid; }, onError(r));
        });
        EXPECT_EQ(r.completes, c.completes ? 1 : 0) << c.body;
        if (c.completes) {
            EXPECT_EQ(r.uid, QString::fromUtf8(c.text)) << c.body;
        } else {
            EXPECT_EQ(r.error.kind(), c.kind) << c.body;
            EXPECT_EQ(r.error.displayText(), QString::fromUtf8(c.text)) << c.body;
        }
    }
    server->clearFaults();
    server->setFault(QStringLiteral("/user/loginjsonp"), SampleFault::of(SampleFault::ServerError));
    // An empty completion block is accepted. A 500 on sign-in reports Transport, unlike the list
    // operations, which report an empty error.
    const Result r = run([](TLNetworkTool &t, Result &r) { t.userLoginWithUserName("a", "b", {}, onError(r)); });
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Transport);
}

TEST_F(NetworkToolTest, AdEnvelope)
{
    const auto ad = [](const char *id) {
        return [id](TLNetworkTool &t, Result &r) {
            t.requestADDataWithID(id, [&r](const TLADResponse &a) { ++r.completes; r.ad = a; }, onError(r));
        };
    };
    // Uses the server's sample ad. The item's aid matches the requested id, and litpic ends with a
    // path built from that id.
    Result r = run(ad("611"));
    ASSERT_TRUE(r.ad && r.ad->adItem);
    EXPECT_EQ(r.ad->adItem->aid, QStringLiteral("611"));
    EXPECT_TRUE(r.ad->adItem->litpic.endsWith(QStringLiteral("/pic/ad/611.jpg")));
    EXPECT_TRUE(r.ad->adItem->url.startsWith(QStringLiteral("http://")));
    EXPECT_EQ(r.ad->status, QStringLiteral("1"));

    r = run(ad("12345"));  // the server has no such ad
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Reply);

    // Of these, an errcode that is an empty string or null still completes, and "data" that is not
    // an object completes without an item. An errcode of "1" or number 0 goes to the error block,
    // as does an array body.
    struct Case {
        const char *body;
        bool completes;
        bool hasItem;
    } cases[] = {
        {R"({"errcode":""})", true, false},
        {R"({"errcode":null,"data":{"aid":"1"}})", true, true},
        {R"({"data":"none"})", true, false},
        {R"({"errcode":"1","data":{"aid":"1"}})", false, false},
        {R"({"errcode":0})", false, false},
        {R"([{"data":{}}])", false, false},
    };
    for (const Case &c : cases) {
        r = runWithReply(ad("887"), c.body);
        EXPECT_EQ(r.completes, c.completes ? 1 : 0) << c.body;
        if (c.completes) {
            EXPECT_EQ(bool(r.ad->adItem), c.hasItem) << c.body;
        }
    }
    // An ad errcode reply keeps only errcode in replyDictionary.
    r = runWithReply(ad("887"), R"({"errcode":"1"})");
    EXPECT_EQ(r.error.replyDictionary(), (QJsonObject{{"errcode", "1"}}));
}

TEST_F(NetworkToolTest, SingleObjectTakesEveryObject)
{
    // Entry 10 of operations() is the single-object call.
    const Operation single = operations().at(10).run;
    // The capture records console lines for as long as it is in scope.
    ConsoleLog::Capture console;
    // The single-object call hands even an errcode reply to the completion block, and next given
    // as the text "1" arrives as 1. The call also logs msg and the whole reply object.
    Result r = runWithReply(single, R"({"errcode":"3","msg":"重复发布","next":"1"})");
    ASSERT_EQ(r.completes, 1);
    EXPECT_EQ(r.reply.value("msg").toString(), QStringLiteral("重复发布"));
    EXPECT_EQ(r.next, 1);
    EXPECT_TRUE(console.lines().contains(QStringLiteral("msg==重复发布")));
    EXPECT_TRUE(std::any_of(console.lines().cbegin(), console.lines().cend(),
                            [](const QString &l) { return l.startsWith(QStringLiteral("responseObject==")); }));

    // An array body here gives a Reply error with an empty dictionary, not the empty error the
    // lists give.
    r = runWithReply(single, R"([1,2])");
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Reply);
    EXPECT_TRUE(r.error.replyDictionary().isEmpty());

    server->clearFaults();
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::DropConnection));
    // A dropped connection gives the error block an empty error.
    r = run(single);
    EXPECT_TRUE(r.error.isNothing());
}

TEST_F(NetworkToolTest, DictionaryAndFullListEnvelopes)
{
    const Operation dictionary = operations().at(11).run;
    Result r = run(dictionary);
    EXPECT_EQ(r.reply.value("status").toString(), QStringLiteral("1"));
    // The dictionary call gives an empty error for an array body, but a Transport error for a 500.
    r = runWithReply(dictionary, "[]");
    EXPECT_TRUE(r.error.isNothing());
    server->clearFaults();
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError));
    r = run(dictionary);
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Transport);

    const Operation fullList = operations().at(12).run;
    server->clearFaults();
    // Served sample data: 10 entries with next 1.
    r = run(fullList);
    EXPECT_EQ(r.entries.size(), 10);
    EXPECT_EQ(r.next, 1);
    // An errcode next to data does not stop the full list. Non-object elements are dropped, so
    // three elements give 2 entries.
    r = runWithReply(fullList, R"({"data":[{"id":"1"},2,{"id":"3"}],"errcode":"9","next":0})");
    EXPECT_EQ(r.entries.size(), 2);
    // An errcode without data becomes a Reply error holding only errcode. A reply with neither
    // data nor errcode becomes a Reply error with an empty dictionary.
    r = runWithReply(fullList, R"({"errcode":"9"})");
    EXPECT_EQ(r.error.replyDictionary(), (QJsonObject{{"errcode", "9"}}));
    r = runWithReply(fullList, R"({"msg":"x"})");
    EXPECT_EQ(r.error.kind(), TLNetError::Kind::Reply);
    EXPECT_TRUE(r.error.replyDictionary().isEmpty());
}

TEST_F(NetworkToolTest, CarouselLogsItsIdsAndNeverSendsAPage)
{
    ConsoleLog::Capture console;
    // Whatever page is passed, the carousel query has no page key and the server returns the same
    // 5 items.
    for (int page : {0, 1, 7}) {
        server->clearRequests();
        const Result r = run([page](TLNetworkTool &t, Result &r) { t.requestCircleScrollWithTypeID("31323", page, onArticles(r), onError(r)); });
        EXPECT_FALSE(server->lastRequest(QStringLiteral("/index.php")).has(QStringLiteral("page")));
        EXPECT_EQ(r.articles.size(), 5);
    }
    ASSERT_FALSE(console.lines().isEmpty());
    // The last console line lists the received ids after the _responseData= prefix.
    EXPECT_TRUE(console.lines().last().startsWith(QStringLiteral("_responseData=(1001, ")));
}

TEST_F(NetworkToolTest, TwoListsInFlightEachKeepTheirOwnRecords)
{
    // Only the typeid=35326 request is delayed, so the second request is answered before the
    // first.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(100), QStringLiteral("typeid=35326"));
    Result slow, fast;
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    tool.requestSizePageDataWithTypeID("35326", 10, 1, onArticles(slow), onError(slow));
    tool.requestSizePageDataWithTypeID("31331", 10, 1, onArticles(fast), onError(fast));
    ASSERT_TRUE(waitFor([&] { return slow.done() && fast.done(); }));
    ASSERT_FALSE(fast.articles.isEmpty());
    // 6 and 8 are the sample list sizes for the two types, so each block must have its own list
    // and not the other's.
    EXPECT_EQ(slow.articles.size(), 6);
    EXPECT_EQ(fast.articles.size(), 8);
    EXPECT_NE(slow.articles.first().aid, fast.articles.first().aid);
}

TEST_F(NetworkToolTest, CallerGoneBeforeTheReplyIsNotCalled)
{
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(100));
    Result r;
    auto *screen = new QObject;
    // screen is the context object. Deleting it at once, while the delayed reply is pending, must
    // keep both blocks from running.
    TLNetworkTool::shareTool().requestPageDataWithArcenumID("5263", 1, onArticles(r), onError(r), screen);
    delete screen;
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_FALSE(r.done());
}

TEST_F(NetworkToolTest, NoSecretReachesTheConsole)
{
    const QString password = QStringLiteral("Pw-7f3a9c!");
    ConsoleLog::Capture console;
    quint64 t = 0;
    // Computes a real signature with the clock at the current second, so the logs can be searched
    // for it.
    TLGlobal::setSignatureClock([] { return quint64(kit::Clock::nowMs() / 1000); });
    const QString signature = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t);
    TLGlobal::setSignatureClock({});

    // A sign-in that succeeds, one that fails in transport, and the logging operations.
    Result ok, failed;
    // One sign-in succeeds, and a second, with the 500 fault, fails in transport and carries a
    // display text to inspect.
    TLNetworkTool::shareTool().userLoginWithUserName("canyon", password, [&ok](const QString &, int) { ++ok.completes; }, onError(ok));
    EXPECT_TRUE(waitFor([&] { return ok.done(); }));
    server->setFault(QStringLiteral("/user/loginjsonp"), SampleFault::of(SampleFault::ServerError));
    TLNetworkTool::shareTool().userLoginWithUserName("canyon", password, {}, onError(failed));
    EXPECT_TRUE(waitFor([&] { return failed.done(); }));
    run(operations().at(0).run);
    run(operations().at(10).run);
    // Checks that the capture sees qDebug output, so the absence checks below do not pass merely
    // because nothing was captured.
    qDebug() << "debug output is captured too";

    ASSERT_TRUE(console.text().contains(QStringLiteral("captured too")));
    const QString key = QString::fromUtf8(settings::kSigningKey);
    // The password, the signing key, the signature and the key's MD5 must appear neither in the
    // console nor in the failed sign-in's display text.
    for (const QString &secret : {password, key, signature, TLGlobal::md5HexDigest(key)}) {
        EXPECT_FALSE(console.text().contains(secret));
        EXPECT_FALSE(failed.error.displayText().contains(secret));
    }
    // The failed sign-in's display text must not name the sign-in path either.
    EXPECT_FALSE(failed.error.displayText().contains(QStringLiteral("loginjsonp")));
}
