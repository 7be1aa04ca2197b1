// What the sample server shows: pictures of their subjects, the video clips
// the build makes, and a page for every live-stream room.
#include "GameCatalog.h"
#include "PictureRoutes.h"
#include "common/ServerSettings.h"
#include "support/ServerFixture.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

// Fixture on the running sample server. It asks the picture routes directly what a path shows and
// recognises clips by their bytes.
class SampleMediaTest : public ServerFixture {
protected:
    // Builds the context from the server's store and its own http address, the inputs a served
    // request uses. It returns no value for a path that names no picture, such as a hero id
    // without a size suffix.
    std::optional<PictureMaker::Card> subject(const char *path)
    {
        SampleContext context{server->store(), QStringLiteral("http://") + server->hostAndPort()};
        return PictureRoutes::subject(QString::fromUtf8(path), context);
    }
    // A clip passes when it starts with a fixed four-byte signature and contains the ASCII word
    // webm somewhere.
    static bool isWebm(const QByteArray &bytes) { return bytes.startsWith("\x1A\x45\xDF\xA3") && bytes.contains("webm"); }
};

TEST_F(SampleMediaTest, PicturesShowTheirSubjectNeverAFileName)
{
    const struct {
        const char *path;
        const char *title;
        const char *subtitle;
        int role;  // the ground is this role's colour; 0: not a hero's
    } cases[] = {
        {"/uploads/wzry/hero/107-small.jpg", "赵云", "苍天翔龙", 1},
        {"/uploads/wzry/hero/142-big.jpg", "安琪拉", "暗夜萝莉", 2},
        {"/uploads/wzry/hero/113-head.jpg", "庄周", "逍遥梦幻", 7},
        {"/uploads/wzry/skill/1071.png", "龙鸣", "赵云", 1},
        {"/uploads/wzry/skill/1054.png", "天崩地裂", "廉颇", 3},
        {"/uploads/wzry/equip/1111.png", "铁剑", "250 金币", 0},
        {"/uploads/wzry/herotype/5.png", "射手", "", 5},
        {"/uploads/wzry/fw/1101.png", "勇气", "", 0},
        {"/pic/article/1001.jpg", "版本更新：S1赛季开启，排位赛正式上线", "", 0},
        {"/pic/content/1065-poster.jpg", "视频演示：峡谷开局三十秒", "", 0},
        {"/pic/ad/887.jpg", "限时活动：登录领皮肤", "", 0},
        {"/pic/live/g-3.jpg", "虎牙直播间 3", "王者荣耀", 0},
        {"/pic/item/1.png", "铜短剑", "", 0},
        // Not in the data: the kind of picture, still no file name.
        {"/uploads/wzry/hero/99-small.jpg", "英雄", "", 0},
        {"/pic/article/8801.jpg", "文章配图", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<PictureMaker::Card> card = subject(c.path);
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->title, QString::fromUtf8(c.title));
        EXPECT_EQ(card->subtitle, QString::fromUtf8(c.subtitle));
        // Only cases with a role fix the colour. For role 0 the ground is left unchecked.
        if (c.role) {
            EXPECT_EQ(card->ground, GameCatalog::roleColour(c.role));
        }
        // The same path served over HTTP must decode to an image, so the card is rendered as well
        // as described.
        const Fetched f = fetch(QString::fromUtf8(c.path));
        EXPECT_EQ(f.status, 200);
        EXPECT_FALSE(QImage::fromData(f.body).isNull());
    }
    EXPECT_TRUE(subject("/uploads/wzry/hero/107-head.jpg")->textInCorner) << "the screen writes its own name over it";
    EXPECT_TRUE(subject("/uploads/wzry/hero/107-big.jpg")->plateBelow) << "the grid's name plate covers its foot";
    const QImage portrait = QImage::fromData(fetch(QStringLiteral("/uploads/wzry/hero/107-big.jpg")).body);
    EXPECT_LT(portrait.width(), portrait.height()) << "the grid's cells are portrait";
    // Without a size suffix the path names no picture kind and yields no card.
    EXPECT_FALSE(subject("/uploads/wzry/hero/107.jpg").has_value());
    // Two heroes' portraits differ.
    EXPECT_NE(fetch(QStringLiteral("/uploads/wzry/hero/107-small.jpg")).body,
              fetch(QStringLiteral("/uploads/wzry/hero/108-small.jpg")).body);
}

TEST_F(SampleMediaTest, EveryHeroHasAClipAtItsVideoAddress)
{
    const GameCatalog &game = GameCatalog::shared();
    ASSERT_GE(game.heroes.size(), 30);
    for (auto it = game.heroes.cbegin(); it != game.heroes.cend(); ++it) {
        // The address the app loads with --server.
        ServerSettings::useSingleServer(server->hostAndPort());
        const QUrl routed = ServerSettings::routed(
            QUrl(QStringLiteral("https://video.canyon-guide.example/wzry/hero/%1.webm").arg(it.key())));
        ServerSettings::useBuiltInServers();
        EXPECT_EQ(routed.authority(), server->hostAndPort());
        // Only the path is passed to fetch, as in every other fetch in these tests.
        const Fetched f = fetch(routed.path());
        EXPECT_EQ(f.status, 200) << it->name.toStdString();
        EXPECT_EQ(f.contentType, QByteArray("video/webm"));
        EXPECT_TRUE(isWebm(f.body));
        EXPECT_LT(f.body.size(), 100 * 1024) << "clips stay tiny";
    }
    // Each must be refused with 404: an unknown id, another extension, a non-numeric id, article
    // 1001 (which must have no clip), and a dot-dot segment leading out of the hero folder.
    for (const char *missing : {"/wzry/hero/99.webm", "/wzry/hero/107.mp4", "/wzry/hero/x.webm", "/video/article/1001.webm",
                                "/wzry/hero/../article/1065.webm"})
        EXPECT_EQ(fetch(QString::fromUtf8(missing)).status, 404) << missing;
}

TEST_F(SampleMediaTest, VideoArticlesHoldAPlayableClip)
{
    // Only articles whose typeid matches the video list, plus article 1065, are expected to carry
    // a clip.
    int videos = 0;
    for (const QJsonObject &article : server->store().articles) {
        const QString aid = article.value(QStringLiteral("aid")).toString();
        const bool inVideoList = article.value(QStringLiteral("typeid")).toString() == QLatin1String("31331");
        if (!inVideoList && aid != QLatin1String("1065"))
            continue;
        ++videos;
        SCOPED_TRACE(aid.toStdString());
        const Fetched page = fetch(QStringLiteral("/index.php?m=Article&a=show&pageSize=10&aid=") + aid);
        // Captures the clip's path under any host. %1 pins the file name to this article's aid.
        const QRegularExpression src(QStringLiteral("<video [^>]*src=\"http://[^/\"]+(/video/article/%1\\.webm)\"").arg(aid));
        const QRegularExpressionMatch m = src.match(QString::fromUtf8(page.body));
        ASSERT_TRUE(m.hasMatch()) << page.body.toStdString();
        const Fetched clip = fetch(m.captured(1));
        EXPECT_EQ(clip.contentType, QByteArray("video/webm"));
        EXPECT_TRUE(isWebm(clip.body));
    }
    // Fails if the filter matches too few articles, which would otherwise let the loop pass
    // vacuously.
    EXPECT_GE(videos, 9);
}

TEST_F(SampleMediaTest, EveryLiveRoomHasItsPage)
{
    for (const QString &url : ServerSettings::liveStreamUrls()) {
        const QString channel = QString::fromUtf8(fetch(QUrl(url).path()).body);
        // The channel key is the URL's first path segment: for the path /g, section 1 gives g.
        const QString key = QUrl(url).path().section(QLatin1Char('/'), 1, 1);
        // Captures each room's path and its number, which the room page must then show.
        const QRegularExpression link(QStringLiteral("<a href=\"http://[^/\"]+(/live/%1/(\\d+))\">").arg(key));
        int rooms = 0;
        // rooms counts every link found, whether or not its checks pass.
        for (auto it = link.globalMatch(channel); it.hasNext(); ++rooms) {
            const QRegularExpressionMatch m = it.next();
            const Fetched room = fetch(m.captured(1));
            EXPECT_EQ(room.status, 200) << m.captured(1).toStdString();
            EXPECT_TRUE(room.contentType.startsWith("text/html"));
            const QString html = QString::fromUtf8(room.body);
            // The page names the room by a fixed label, a space, and the number taken from its
            // link.
            EXPECT_TRUE(html.contains(QStringLiteral("直播间 ") + m.captured(2)));
            // Each room embeds a hero clip, and that clip must itself be served.
            const QRegularExpressionMatch clip =
                QRegularExpression(QStringLiteral("<video [^>]*src=\"http://[^/\"]+(/wzry/hero/\\d+\\.webm)\"")).match(html);
            ASSERT_TRUE(clip.hasMatch());
            EXPECT_EQ(fetch(clip.captured(1)).status, 200);
        }
        // Every channel must list exactly six rooms.
        EXPECT_EQ(rooms, 6) << url.toStdString();
    }
    // Each must be refused: 0 and 7 fall outside the six rooms, then a leading zero, an unknown
    // key, a missing number, and an extra segment.
    for (const char *missing : {"/live/g/0", "/live/g/7", "/live/g/03", "/live/x/1", "/live/g", "/live/g/1/2"})
        EXPECT_EQ(fetch(QString::fromUtf8(missing)).status, 404) << missing;
}

}  // namespace
