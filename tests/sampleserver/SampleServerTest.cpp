/*
 * Checks the sample server end to end through the fixture's fetch and form-post helpers. It covers
 * article lists and paging, like counts, article pages, generated pictures and which picture
 * addresses are served, live and ad pages, the player board, signed registration, password reset,
 * the item database, and injected faults. Each test reads JSON or raw replies and compares them
 * with the server's store or with fixed counts from its seeded data. The board and like tests
 * change server state and then read it back, so their checks depend on the order of the calls.
 */
#include "AccountRoutes.h"
#include "AppSettings.h"
#include "common/TLGlobal.h"
#include "core/Clock.h"
#include "net/TLHttpClient.h"
#include "net/TLNetworkTool.h"
#include "support/ServerFixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>

namespace {

// Adds small helpers on top of ServerFixture so each test can state a request as a path and query
// string.
class SampleServerTest : public ServerFixture {
protected:
    // Fetches a path and expects a 200 JSON reply before parsing it. A body that is not a JSON
    // object parses to an empty object, so later checks fail instead of crashing.
    QJsonObject json(const QString &pathAndQuery)
    {
        const Fetched f = fetch(pathAndQuery);
        EXPECT_EQ(f.status, 200) << pathAndQuery.toStdString();
        EXPECT_EQ(f.contentType, QByteArray("application/json")) << pathAndQuery.toStdString();
        return QJsonDocument::fromJson(f.body).object();
    }
    // Posts a form to the fixture's running server and returns the parsed reply value.
    QJsonValue post(const QString &path, const QVariantMap &form) { return postForm(*server, path, form); }
    // Takes the form by value so the signing fields are added to a copy and the caller's map stays
    // unchanged.
    QVariantMap signedForm(QVariantMap form)
    {
        // The digest call writes the time it signed into t. Reading that value back keeps the
        // "time" field paired with the same signature, so the server can recompute the signature
        // from the time it receives.
        quint64 t = 0;
        form.insert(QStringLiteral("trelvinkey"), TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t));
        form.insert(QStringLiteral("time"), QString::number(t));
        form.insert(QStringLiteral("json"), QStringLiteral("1"));
        return form;
    }
};

}  // namespace

TEST_F(SampleServerTest, ArticlesCoverEveryListOfTheHomeMenu)
{
    const QList<QJsonObject> &articles = server->store().articles;
    // At least 60 articles are needed to fill every list that is queried below.
    EXPECT_GE(articles.size(), 60);
    QSet<QString> aids;
    for (const QJsonObject &a : articles) {
        aids.insert(a.value("aid").toString());
        EXPECT_FALSE(a.value("title").toString().isEmpty());
        EXPECT_FALSE(a.value("description").toString().isEmpty());
        // Each pubdate has a fixed width of 19 characters.
        EXPECT_EQ(a.value("pubdate").toString().size(), 19);
    }
    // Each aid is unique, so the set is exactly as large as the list.
    EXPECT_EQ(aids.size(), articles.size());

    // Each home-menu type id must return a first page whose first entry has a .jpg thumbnail.
    for (const char *typeId : {"31323", "35326", "31331", "31392", "31394", "31396", "31398", "31329"}) {
        const QJsonObject reply = json(QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&page=1&typeid=%1").arg(typeId));
        const QJsonArray data = reply.value("data").toArray();
        ASSERT_FALSE(data.isEmpty()) << typeId;
        EXPECT_TRUE(data.at(0).toObject().value("litpic").toString().endsWith(".jpg")) << typeId;
    }
    for (const char *arcenum : {"5263", "5303"}) {
        // No page size: the server's own page of 10.
        const QJsonObject reply = json(QStringLiteral("/index.php?m=Article&a=lists&page=1&arcenumid=%1").arg(arcenum));
        // Six entries fit in one page of 10, so the server reports no next page.
        EXPECT_EQ(reply.value("data").toArray().size(), 6) << arcenum;
        EXPECT_EQ(reply.value("next").toInt(), 0) << arcenum;
    }
}

// Type 31323 holds 16 articles. With pageSize 10, page 1 returns 10 entries with next=1, page 2
// returns the remaining 6 with next=0, and page 3 returns nothing.
TEST_F(SampleServerTest, PagingSaysWhetherAnotherPageFollows)
{
    const QJsonObject first = json(QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&page=1&typeid=31323"));
    const QJsonObject second = json(QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&page=2&typeid=31323"));
    const QJsonObject third = json(QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&page=3&typeid=31323"));
    EXPECT_EQ(first.value("data").toArray().size(), 10);
    EXPECT_EQ(first.value("next").toInt(), 1);
    EXPECT_EQ(second.value("data").toArray().size(), 6);
    EXPECT_EQ(second.value("next").toInt(), 0);
    EXPECT_TRUE(third.value("data").toArray().isEmpty());

    // With a keyword, each hit must contain the term in its title or its description.
    const QJsonObject search = json(QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&page=1&typeid=31323&keyword=%E6%9D%8E%E7%99%BD"));
    ASSERT_FALSE(search.value("data").toArray().isEmpty());
    for (const QJsonValue &v : search.value("data").toArray()) {
        const QJsonObject a = v.toObject();
        EXPECT_TRUE(a.value("title").toString().contains("李白") || a.value("description").toString().contains("李白"));
    }
}

// The counts are read before and after the change, so the test holds whatever likes article 1001
// already has.
TEST_F(SampleServerTest, LikesCountUp)
{
    // The counts come back as strings, so each one is converted with toInt before it is compared.
    const auto counts = [this] {
        return json(QStringLiteral("/index.php?m=Article&a=getDing&aid=1001")).value("data").toObject();
    };
    const int good = counts().value("goodpost").toString().toInt();
    const int bad = counts().value("badpost").toString().toInt();
    // One good and one bad vote must each raise only their own count by one.
    EXPECT_TRUE(json(QStringLiteral("/index.php?m=Article&a=setDing&aid=1001&type=good")).value("data").toBool());
    EXPECT_TRUE(json(QStringLiteral("/index.php?m=Article&a=setDing&aid=1001&type=bad")).value("data").toBool());
    EXPECT_EQ(counts().value("goodpost").toString().toInt(), good + 1);
    EXPECT_EQ(counts().value("badpost").toString().toInt(), bad + 1);
    const QJsonObject view = json(QStringLiteral("/index.php?m=Article&a=view&aid=1001"));
    EXPECT_FALSE(view.value("title").toString().isEmpty());
    EXPECT_FALSE(view.value("pubdate").toString().isEmpty());
}

// Article pages are HTML, not JSON, so they are fetched raw. Each page must embed at least one
// quoted .jpg and one .png image source, a link, and the stored title.
TEST_F(SampleServerTest, ArticlePageHasPicturesAndALink)
{
    const Fetched page = fetch(QStringLiteral("/index.php?m=Article&a=show&pageSize=10&aid=1001"));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    const QString html = QString::fromUtf8(page.body);
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<img src=\"[^\"]+\\.jpg\""))));
    EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral("<img src=\"[^\"]+\\.png\""))));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=")));
    EXPECT_TRUE(html.contains(server->store().article("1001")->value("title").toString()));
}

// Each picture address must return a decodable image of the stated type that is at least 64 pixels
// wide. This includes the avatar service with an empty nk.
TEST_F(SampleServerTest, PicturesAreGeneratedAndReadable)
{
    struct Case {
        const char *path;
        const char *type;
    } cases[] = {
        {"/uploads/wzry/hero/107-head.jpg", "image/jpeg"}, {"/uploads/wzry/fw/1101.png", "image/png"},
        {"/pic/article/1001.jpg", "image/jpeg"},          {"/pic/ad/887.jpg", "image/jpeg"},
        {"/avatar.php?uid=10086&size=big", "image/jpeg"}, {"/g?b=qq&nk=12345&s=100&t=1255555555", "image/jpeg"},
        {"/uploads/wzry/equip/1311.png", "image/png"},    {"/g?b=qq&nk=&s=100&t=1255555555", "image/jpeg"},
    };
    for (const Case &c : cases) {
        const Fetched f = fetch(QString::fromUtf8(c.path));
        EXPECT_EQ(f.status, 200) << c.path;
        EXPECT_EQ(f.contentType, QByteArray(c.type)) << c.path;
        const QImage image = QImage::fromData(f.body);
        EXPECT_FALSE(image.isNull()) << c.path;
        EXPECT_GE(image.width(), 64) << c.path;
    }
}

// The server answers only the exact address shapes listed below. Each refused variant, such as a
// wrong extension, a missing or extra path segment, an unknown folder, or a missing or malformed
// query field, must get a 404 whose body does not decode as an image.
TEST_F(SampleServerTest, PicturesOnlyInTheFormsTheAppForms)
{
    // Every kind of picture address the app forms, as the data and the
    // server's own replies give it.
    const char *const answered[] = {
        "/uploads/wzry/fw/1101.png",        "/uploads/wzry/fw/3508.png",       "/uploads/wzry/hero/105-small.jpg",
        "/uploads/wzry/hero/105-big.jpg",   "/uploads/wzry/herotype/7.png",    "/uploads/wzry/skill/1054.png",
        "/uploads/wzry/equip/1411.png",     "/pic/article/8801.jpg",           "/pic/content/1001-1.jpg",
        "/pic/content/1001-2.png",          "/pic/ad/611.jpg",                 "/pic/live/directory-1.jpg",
        "/pic/item/1.png",                  "/avatar.php?uid=%E7%94%A8%E6%88%B7&size=big",
    };
    for (const char *path : answered)
        EXPECT_EQ(fetch(QString::fromUtf8(path)).status, 200) << path;

    const char *const refused[] = {
        "/uploads/wzry/fw/1101",             // a rune icon without ".png"
        "/uploads/wzry/fw/1101.jpg",         "/uploads/wzry/fw/.png",
        "/uploads/wzry/fw/1101.png/x",       "/uploads/wzry/fw//1101.png",
        "/uploads/wzry/fw1101.png",          "/uploads/wzry/hero/libai.jpg",
        "/uploads/wzry/hero/105.jpg",        "/uploads/wzry/equip/noextension",
        "/uploads/wzry/skill/1054.jpg",      "/uploads/anything.png",
        "/uploads/wzry/video/105.jpg",       "/pic/article/1001.png",
        "/pic/ad/611",                       "/pic/content/1001-3.jpg",
        "/wzry/fw/1101.png",                 "/picture.jpg",
        "/avatar.php?uid=10086",             "/avatar.php?size=big",
        "/g?b=qq&nk=12a&s=100&t=1255555555", "/g?b=qq&s=100&t=1255555555",
        "/g?b=wx&nk=1&s=100&t=1255555555",
    };
    for (const char *path : refused) {
        const Fetched f = fetch(QString::fromUtf8(path));
        EXPECT_EQ(f.status, 404) << path;
        EXPECT_TRUE(QImage::fromData(f.body).isNull()) << path;
    }
}

TEST_F(SampleServerTest, LiveStreamAndAdPages)
{
    // Only the path of each configured stream URL is fetched, so the request goes to the test
    // server whatever host the setting names.
    for (const QString &url : ServerSettings::liveStreamUrls()) {
        const Fetched f = fetch(QUrl(url).path());
        EXPECT_EQ(f.status, 200) << url.toStdString();
        EXPECT_TRUE(f.contentType.startsWith("text/html"));
    }
    const QJsonObject ad = json(QStringLiteral("/index.php?m=ad&a=view&id=611")).value("data").toObject();
    // The ad's own target URL must also be served.
    EXPECT_EQ(fetch(QUrl(ad.value("url").toString()).path()).status, 200);
    EXPECT_EQ(json(QStringLiteral("/index.php?m=statistics&a=index&aid=611&idfa=iosadX&package=p")).value("status").toString(),
              QStringLiteral("1"));
}

// Creating an entry for uid 30001 and then listing only that uid's entries must return exactly
// this one entry, and its id is used for the later edit.
TEST_F(SampleServerTest, PlayerBoardCreateEditAndOwnEntries)
{
    QJsonObject reply = json(QStringLiteral("/index.php?m=love&a=create&type=0&number=123456&sex=1&did=31323&game=g"
                                            "&nick=%E5%B0%8F%E6%98%8E&introduce=hi&uid=30001"));
    EXPECT_EQ(reply.value("msg").toString(), QStringLiteral("发布成功"));
    QJsonArray own = json(QStringLiteral("/index.php?m=love&a=index&pageSize=10&page=1&did=31323&uid=30001")).value("data").toArray();
    ASSERT_EQ(own.size(), 1);
    const QString id = own.at(0).toObject().value("id").toString();
    EXPECT_EQ(own.at(0).toObject().value("nick").toString(), QStringLiteral("小明"));

    // The test clock is moved forward 60 seconds before the edit, so a senddate equal to the new
    // time shows that the edit restamped the entry.
    kit::Clock::advance(60000);
    reply = json(QStringLiteral("/index.php?m=love&a=edit&type=0&number=123456&sex=1&did=31323&game=g&nick=A&introduce=B&id=%1&uid=30001").arg(id));
    EXPECT_EQ(reply.value("msg").toString(), QStringLiteral("修改成功"));
    own = json(QStringLiteral("/index.php?m=love&a=index&pageSize=10&page=1&did=31323&uid=30001")).value("data").toArray();
    EXPECT_EQ(own.at(0).toObject().value("nick").toString(), QStringLiteral("A"));
    EXPECT_EQ(own.at(0).toObject().value("senddate").toInteger(), kit::Clock::nowMs() / 1000);

    // Someone else's entry, or nobody signed in, is refused.
    EXPECT_TRUE(json(QStringLiteral("/index.php?m=love&a=edit&id=%1&uid=30002").arg(id)).contains("errcode"));
    // A create call without a uid is refused in the same way as an edit by another uid.
    EXPECT_TRUE(json(QStringLiteral("/index.php?m=love&a=create&nick=x")).contains("errcode"));

    // The newest entry comes first in the whole list.
    const QJsonObject all = json(QStringLiteral("/index.php?m=love&a=index&pageSize=10&page=1&did=31323"));
    EXPECT_EQ(all.value("data").toArray().at(0).toObject().value("id").toString(), id);
    // next=1 shows that more than 10 entries share this did.
    EXPECT_EQ(all.value("next").toInt(), 1);
}

// Status 1 means the account was created. Sending the same form again returns -1 with the
// duplicate-name message.
TEST_F(SampleServerTest, RegistrationChecksSignatureAndDuplicates)
{
    const QVariantMap form = {{"username", "新玩家"}, {"email", "new@example.com"}, {"password", "pw123456"}};
    QJsonObject reply = post(QStringLiteral("/api2/reg/"), signedForm(form)).toObject();
    EXPECT_EQ(reply.value("status").toInt(), 1);
    reply = post(QStringLiteral("/api2/reg/"), signedForm(form)).toObject();
    EXPECT_EQ(reply.value("status").toInt(), -1);
    EXPECT_EQ(reply.value("msg").toString(), QStringLiteral("用户名已被注册"));

    QVariantMap forged = signedForm({{"username", "x"}, {"email", "x@example.com"}, {"password", "p"}});
    // The signature is replaced after signing, so it no longer belongs to the time field, and the
    // server answers -4.
    forged.insert("trelvinkey", QStringLiteral("0").repeated(32));
    EXPECT_EQ(post(QStringLiteral("/api2/reg/"), forged).toObject().value("status").toInt(), -4);

    // The new account can sign in.
    QString uid;
    // Sign-in reports through a callback, so the test polls until the uid arrives or waitFor gives
    // up.
    TLNetworkTool::shareTool().userLoginWithUserName("新玩家", "pw123456", [&](const QString &u, int) { uid = u; }, {});
    EXPECT_TRUE(waitFor([&] { return !uid.isEmpty(); })) << "the new account did not sign in";
}

TEST_F(SampleServerTest, SignatureIsCheckedIndependently)
{
    // A fixed key and time pin the server's signature routine to a known digest, without going
    // through a request.
    EXPECT_EQ(AccountRoutes::expectedSignature(QStringLiteral("0123456789abcdefghijkl"), QStringLiteral("1462000000")),
              QStringLiteral("c0e6e8039d20c6dda8dd5bb19dab8422"));
}

TEST_F(SampleServerTest, PasswordResetAndItemDatabase)
{
    // A registered email gets status "1". An unknown one gets msg "-1".
    EXPECT_EQ(json(QStringLiteral("/member.php?mod=lostpasswd&lostpwsubmitkorvashapi=yes&email=canyon%40example.com"))
                  .value("status").toString(),
              QStringLiteral("1"));
    EXPECT_EQ(json(QStringLiteral("/member.php?mod=lostpasswd&lostpwsubmitkorvashapi=yes&email=none%40example.com"))
                  .value("msg").toString(),
              QStringLiteral("-1"));

    // The store holds 21 item categories. Paging here starts at 0: page 0 returns 10 entries with
    // next=1, and page 1 is the last page.
    EXPECT_EQ(server->store().itemCategories.size(), 21);
    const QJsonObject page0 = json(QStringLiteral("/index.php?g=terraria&m=api&a=equip&class=%E6%AD%A6%E5%99%A8&page=0&pageSize=10"));
    const QJsonObject page1 = json(QStringLiteral("/index.php?g=terraria&m=api&a=equip&class=%E6%AD%A6%E5%99%A8&page=1&pageSize=10"));
    EXPECT_EQ(page0.value("data").toArray().size(), 10);
    EXPECT_EQ(page0.value("next").toInt(), 1);
    EXPECT_EQ(page1.value("next").toInt(), 0);
    const QJsonObject first = page0.value("data").toArray().at(0).toObject();
    for (const char *key : {"id", "name", "quality", "icon"})
        EXPECT_TRUE(first.contains(key)) << key;
    // The detail record for the first listed item must carry the same name, include composeData,
    // and point to an icon that can be fetched.
    const QJsonObject detail = json(QStringLiteral("/index.php?g=terraria&m=api&a=equipinfo&id=%1").arg(first.value("id").toString()));
    EXPECT_EQ(detail.value("name"), first.value("name"));
    EXPECT_TRUE(detail.contains("composeData"));
    EXPECT_EQ(fetch(QUrl(detail.value("icon").toString()).path()).status, 200);
}

TEST_F(SampleServerTest, FaultsApplyOnlyWhereTheyMatch)
{
    // The fault applies only to /index.php requests whose query matches the given string. Other
    // actions on the same path still return 200 until clearFaults removes the fault.
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError), QStringLiteral("m=love&a=index"));
    EXPECT_EQ(fetch(QStringLiteral("/index.php?m=love&a=index")).status, 500);
    EXPECT_EQ(fetch(QStringLiteral("/index.php?m=love&a=create")).status, 200);
    EXPECT_EQ(fetch(QStringLiteral("/index.php?m=Article&a=lists")).status, 200);
    server->clearFaults();
    EXPECT_EQ(fetch(QStringLiteral("/index.php?m=love&a=index")).status, 200);
}
