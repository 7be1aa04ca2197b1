/*
 * Tests the shared helpers in `TLGlobal`, `URLObtaineTool`, `ServerSettings` and `UserPreference`.
 * The digest tests pin the MD5 output and the signature built from the signing key and the time in
 * seconds, with the time either injected or read from the app clock. The address tests point every
 * host at one address with `useSingleServer` and put the built-in servers back at the end. The
 * favourites tests read and write the "collections" array in the standard user defaults. The
 * metric tests check font and row sizes for each device profile.
 */
#include "AppSettings.h"
#include "common/ServerSettings.h"
#include "common/TLCurrentUser.h"
#include "common/TLGlobal.h"
#include "common/URLObtaineTool.h"
#include "common/UserPreference.h"
#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "kit/testing/Harness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

TEST(Digest, Md5OfUtf8Text)
{
    // The non-ASCII case checks that the text is hashed as UTF-8 bytes.
    EXPECT_EQ(TLGlobal::md5HexDigest(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(TLGlobal::md5HexDigest(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(TLGlobal::md5HexDigest(QStringLiteral("中文")), QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07"));
}

TEST(Digest, SignatureForAFixedTime)
{
    EXPECT_EQ(TLGlobal::signature(QStringLiteral("0123456789abcdefghijkl"), 1462000000),
              QStringLiteral("c0e6e8039d20c6dda8dd5bb19dab8422"));

    // Injecting the clock fixes the time, so the result can be rebuilt by hand below. The clock is
    // reset before the checks so later tests read the real clock again.
    TLGlobal::setSignatureClock([] { return quint64(1462000000); });
    quint64 t = 0;
    const QString signature = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t);
    TLGlobal::setSignatureClock({});
    EXPECT_EQ(t, 1462000000u);
    const QString key = QString::fromUtf8(settings::kSigningKey);
    EXPECT_EQ(key.size(), 22);
    // The expected value traces how the signature is built: the hex digest of the key, then the
    // decimal seconds appended ("…1462000000"), then that text hashed again.
    EXPECT_EQ(signature, TLGlobal::md5HexDigest(TLGlobal::md5HexDigest(key) + QStringLiteral("1462000000")));
}

TEST(Digest, SignatureReadsTheAppClockByDefault)
{
    quint64 t = 0;
    TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t);
    // By default the time is the app clock in whole seconds (milliseconds divided by 1000,
    // truncated). After 2500 ms more it must still match the same division.
    EXPECT_EQ(qint64(t), kit::Clock::nowMs() / 1000);
    kit::Clock::advance(2500);
    TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&t);
    EXPECT_EQ(qint64(t), kit::Clock::nowMs() / 1000);
}

TEST(Addresses, AvatarOfAUserOrOfTheSignedInUser)
{
    // Port 9 is used only to build addresses; no connection is made.
    ServerSettings::useSingleServer(QStringLiteral("127.0.0.1:9"));
    TLCurrentUid = QStringLiteral("");
    // With no argument, the signed-in uid is used, and an empty one gives a null string. An empty
    // argument given explicitly still builds an address, with an empty "uid=".
    EXPECT_TRUE(TLGlobal::GetUserPicPath().isNull());
    EXPECT_EQ(TLGlobal::GetUserPicPath(QStringLiteral("")), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=&size=big"));
    EXPECT_EQ(TLGlobal::GetUserPicPath(QStringLiteral("42")), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=42&size=big"));
    TLCurrentUid = QStringLiteral("10086");
    EXPECT_EQ(TLGlobal::GetUserPicPath(), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=10086&size=big"));
    TLCurrentUid = QStringLiteral("");
    ServerSettings::useBuiltInServers();
}

// The second set of address helpers: the avatar by the same rules, the
// article page as an address object.
TEST(Addresses, ObtainToolAvatarAndArticlePage)
{
    ServerSettings::useSingleServer(QStringLiteral("127.0.0.1:9"));
    // A null uid falls back to the signed-in uid, and an empty uid is used as it is. The result is
    // null only when both the uid and the signed-in uid give nothing.
    const struct {
        QString uid;
        QString signedIn;
        QString avatar;  // null: none
    } cases[] = {
        {QString(), QStringLiteral(""), QString()},
        {QString(), QStringLiteral("10086"), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=10086&size=big")},
        {QStringLiteral(""), QStringLiteral("10086"), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=&size=big")},
        {QStringLiteral("42"), QStringLiteral(""), QStringLiteral("http://127.0.0.1:9/avatar.php?uid=42&size=big")},
    };
    for (const auto &c : cases) {
        TLCurrentUid = c.signedIn;
        const QString avatar = URLObtaineTool::obtainUserAvatarWithUserId(c.uid);
        EXPECT_EQ(avatar, c.avatar) << c.uid.toStdString() << "/" << c.signedIn.toStdString();
        // This separate check is needed because QString equality treats null and empty as the
        // same.
        EXPECT_EQ(avatar.isNull(), c.avatar.isNull()) << c.uid.toStdString() << "/" << c.signedIn.toStdString();
    }
    TLCurrentUid = QStringLiteral("");
    EXPECT_EQ(URLObtaineTool::obatinEssayWebURLWithAid(1001),
              QUrl(QStringLiteral("http://127.0.0.1:9/index.php?m=Article&a=show&pageSize=10&aid=1001")));
    ServerSettings::useBuiltInServers();
}

TEST(Addresses, ArticleAndListPages)
{
    ServerSettings::useSingleServer(QStringLiteral("h.example:80"));
    // The second argument picks the page: 2 gives the article for an aid, 1 a list by "arcenumid",
    // and 0 a list by "typeid".
    EXPECT_EQ(TLGlobal::makeUrlWithEnumTypeOrAid(1001, 2),
              QStringLiteral("http://h.example:80/index.php?m=Article&a=show&pageSize=10&aid=1001"));
    EXPECT_EQ(TLGlobal::makeUrlWithEnumTypeOrAid(5263, 1),
              QStringLiteral("http://h.example:80/index.php?m=Article&a=lists&pageSize=10&arcenumid=5263"));
    EXPECT_EQ(TLGlobal::makeUrlWithEnumTypeOrAid(31323, 0),
              QStringLiteral("http://h.example:80/index.php?m=Article&a=lists&pageSize=10&typeid=31323"));
    ServerSettings::useBuiltInServers();
}

TEST(Addresses, QueryValueOfAKey)
{
    // The key is found in the middle or at the end of the query. A missing key or a null address
    // gives a null string.
    EXPECT_EQ(TLGlobal::getValueOfUrl(QStringLiteral("http://h/p?a=1&b=two&c=3"), QStringLiteral("b")), QStringLiteral("two"));
    EXPECT_EQ(TLGlobal::getValueOfUrl(QStringLiteral("http://h/p?a=1&b=two"), QStringLiteral("b")), QStringLiteral("two"));
    EXPECT_TRUE(TLGlobal::getValueOfUrl(QStringLiteral("http://h/p?a=1"), QStringLiteral("z")).isNull());
    EXPECT_TRUE(TLGlobal::getValueOfUrl(QString(), QStringLiteral("z")).isNull());
}

TEST(ServerOverride, AcceptsHostAndPortOnly)
{
    // Rejected forms: empty, no port, no host, port 0 or above 65535, a port that is not a number,
    // a space, and a slash. After these, `singleServer` is still empty, so a rejected call leaves
    // no override.
    for (const char *bad : {"", "host", ":80", "host:0", "host:70000", "host:x", "ho st:80", "a/b:80"})
        EXPECT_FALSE(ServerSettings::useSingleServer(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(ServerSettings::singleServer().isEmpty());
    ASSERT_TRUE(ServerSettings::useSingleServer(QStringLiteral("127.0.0.1:8737")));
    EXPECT_EQ(ServerSettings::contentHost(), QStringLiteral("127.0.0.1:8737"));
    EXPECT_EQ(ServerSettings::accountHost(), QStringLiteral("127.0.0.1:8737"));
    EXPECT_EQ(ServerSettings::imageHost(), QStringLiteral("http://127.0.0.1:8737"));
    EXPECT_EQ(ServerSettings::liveStreamUrls(),
              (QStringList{"http://127.0.0.1:8737/directory/game/wzry", "http://127.0.0.1:8737/g/2336",
                           "http://127.0.0.1:8737/m/channels/wzry"}));
    ServerSettings::useBuiltInServers();
    EXPECT_EQ(ServerSettings::contentHost(), QString::fromUtf8(settings::kContentHost));
}

namespace {
// Builds a full favourite record; the lookups below compare only "aid".
QJsonObject favourite(const char *aid, const char *title)
{
    return {{"aid", aid}, {"title", title}, {"time", "2016-05-03"}, {"litpic", "http://h/p.jpg"}};
}
}  // namespace

TEST(Favourites, AddKeepsTheFirstRecordOfAnAid)
{
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection(QStringLiteral("1001")));
    TLGlobal::setLocalCollection(favourite("1001", "first"), false);
    TLGlobal::setLocalCollection(favourite("1002", "second"), false);
    // A repeated aid is ignored: the first record stays, and the insertion order holds.
    TLGlobal::setLocalCollection(favourite("1001", "again"), false);
    const QJsonArray stored = kit::UserDefaults::standard().array(QStringLiteral("collections"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).toObject(), favourite("1001", "first"));
    EXPECT_EQ(stored.at(1).toObject().value("aid").toString(), QStringLiteral("1002"));
    EXPECT_TRUE(TLGlobal::isAidInLocalCollection(QStringLiteral("1001")));
    // "100" is not found, so aids must match exactly and a prefix of "1001" is not enough.
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection(QStringLiteral("100")));
    EXPECT_EQ(UserPreference::collectedData(), stored);

    // Written to the file at once.
    kit::UserDefaults reread(kit::UserDefaults::standard().path());
    EXPECT_EQ(reread.array(QStringLiteral("collections")).size(), 2);
}

TEST(Favourites, RemoveByAid)
{
    TLGlobal::setLocalCollection(favourite("1001", "a"), false);
    TLGlobal::setLocalCollection(favourite("1002", "b"), false);
    // Only "aid" matters when removing.
    TLGlobal::setLocalCollection(QJsonObject{{"aid", "1001"}}, true);
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection(QStringLiteral("1001")));
    EXPECT_TRUE(TLGlobal::isAidInLocalCollection(QStringLiteral("1002")));
    // Removing what is not there rewrites the store unchanged.
    TLGlobal::setLocalCollection(QJsonObject{{"aid", "9999"}}, true);
    const QJsonArray stored = kit::UserDefaults::standard().array(QStringLiteral("collections"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).toObject(), favourite("1002", "b"));
}

TEST(Favourites, ANonArrayStoreReadsAsEmpty)
{
    EXPECT_TRUE(UserPreference::collectedData().isEmpty()) << "nothing stored";
    // A value in the store that is not an array reads as empty, and adding a favourite still works
    // on top of it.
    kit::UserDefaults::standard().setValue(QStringLiteral("collections"), QStringLiteral("broken"));
    EXPECT_TRUE(UserPreference::collectedData().isEmpty());
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection(QStringLiteral("1")));
    TLGlobal::setLocalCollection(favourite("1", "x"), false);
    EXPECT_TRUE(TLGlobal::isAidInLocalCollection(QStringLiteral("1")));
}

TEST(ListMetrics, ByScreenSize)
{
    // Phone sizes scale from 15 and 70. For iphone6, ×1.05 gives 15.75 and 73.5, and the image row
    // 98 becomes 102.9. For iphone6plus, ×1.2 gives 18 and 84, but the image row is 107.8, which
    // is 98 × 1.1. The iPads keep the base values.
    struct Case {
        const char *device;
        double font;
        double row;
        double imageRow;
    } cases[] = {
        {"iphone4", 15, 70, 98},      {"iphone5", 15, 70, 98},          {"iphone6", 15.75, 73.5, 102.9},
        {"iphone6plus", 18, 84, 107.8}, {"ipad", 15, 70, 98},           {"ipadpro", 15, 70, 98},
    };
    for (const Case &c : cases) {
        kit::testing::DeviceScope device(QString::fromUtf8(c.device));
        EXPECT_DOUBLE_EQ(TLGlobal::getPublicTableViewFontSize(), c.font) << c.device;
        // The font's pixel size is the fractional size rounded, so 15.75 becomes 16.
        EXPECT_EQ(TLGlobal::getPublicTableViewFont().pixelSize(), int(std::lround(c.font))) << c.device;
        EXPECT_DOUBLE_EQ(TLGlobal::getPublicTableViewHeight(), c.row) << c.device;
        EXPECT_DOUBLE_EQ(TLGlobal::getPublicImageCellHeight(), c.imageRow) << c.device;
    }
}
