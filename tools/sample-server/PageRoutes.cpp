/*
 * Builds the sample server's HTML pages: article pages from the store, ad landing pages, each
 * channel's list of rooms, and each room's page with a hero clip. Every page goes through page(),
 * which wraps a title and an already built body in one shared layout. handle() returns nullopt for
 * paths it does not serve.
 */
#include "PageRoutes.h"

#include "GameCatalog.h"

#include <QJsonObject>
#include <algorithm>

namespace {
// Only the title is escaped here; the body is inserted as is, so callers escape any data text they
// put into it.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>body{font-family:sans-serif;margin:12px;background:#E7EADE;color:#222}"
               "h1{font-size:20px;color:#164879}img{max-width:100%;display:block;margin:8px 0}"
               "video{width:100%;display:block;margin:8px 0;background:#000}"
               "a{color:#164879}.date{color:#888;font-size:13px}</style></head><body>%2</body></html>")
        .arg(title.toHtmlEscaped(), body);
}

// A live channel: the path its list page is served at and the site name shown on its pages.
struct Channel {
    const char *path;
    const char *site;
    // The first part of the path; it names the channel's rooms ("/live/g/3").
    QString key() const { return QString::fromLatin1(path).section(QLatin1Char('/'), 1, 1); }
};
const Channel kChannels[] = {{"/directory/game/wzry", "斗鱼"}, {"/g/2336", "虎牙"}, {"/m/channels/wzry", "龙珠"}};
// Each channel has rooms 1 to kRooms.
constexpr int kRooms = 6;

// The hero a room's streamer plays: one per room, by id order, so rooms differ.
std::optional<std::pair<int, GameCatalog::Hero>> roomHero(int channel, int room)
{
    const GameCatalog &game = GameCatalog::shared();
    QList<int> ids = game.heroes.keys();
    if (ids.isEmpty())
        return std::nullopt;
    std::sort(ids.begin(), ids.end());
    // Rooms of all channels run through the sorted ids in turn: channel 1, room 3 takes index 1 *
    // 6 + 3 - 1 = 8, wrapping modulo the hero count.
    const int id = ids[(channel * kRooms + room - 1) % ids.size()];
    return std::make_pair(id, game.heroes[id]);
}

SampleReply roomPage(int channel, int room, const SampleContext &context)
{
    const Channel &c = kChannels[channel];
    const QString site = QString::fromUtf8(c.site);
    const QString title = QStringLiteral("%1直播间 %2").arg(site).arg(room);
    QString body = QStringLiteral("<h1>%1</h1><p class=\"date\">王者荣耀 · 正在直播</p>").arg(title);
    // Without any heroes, the room page has no clip, only its title and back link.
    if (const auto hero = roomHero(channel, room)) {
        body += QStringLiteral("<video id=\"video\" controls autoplay muted loop poster=\"%1/pic/live/%2-%3.jpg\" "
                               "src=\"%1/wzry/hero/%4.webm\"></video><p>主播正在用%5（%6）上分。</p>")
                    .arg(context.origin, c.key())
                    .arg(room)
                    .arg(hero->first)
                    .arg(hero->second.name.toHtmlEscaped(), hero->second.title.toHtmlEscaped());
    }
    body += QStringLiteral("<p><a href=\"%1%2\">返回%3直播频道</a></p>").arg(context.origin, QLatin1String(c.path), site);
    return SampleReply::html(page(title, body));
}
}  // namespace

SampleReply PageRoutes::articlePage(const SampleRequest &request, SampleContext &context)
{
    const QString aid = request.value(QStringLiteral("aid"));
    const QJsonObject *article = context.store.article(aid);
    // An unknown aid gets the same layout with status 404, not a bare error.
    if (!article)
        return SampleReply::bytes(page(QStringLiteral("文章不存在"), QStringLiteral("<p>文章不存在</p>")).toUtf8(),
                                  "text/html; charset=utf-8", 404);
    const QString title = article->value(QStringLiteral("title")).toString();
    // The next article's aid is one more, whether or not the store has it: aid "120" links to
    // "121".
    const QString next = QString::number(aid.toInt() + 1);
    // An article with a clip shows it under its summary: "poster" and, once
    // there is one, "src" are paths on this server.
    QString clip;
    const QJsonObject video = article->value(QStringLiteral("video")).toObject();
    if (!video.isEmpty()) {
        const QString src = video.value(QStringLiteral("src")).toString();
        clip = QStringLiteral("<video id=\"video\" controls preload=\"none\" poster=\"%1%2\"%3></video>")
                   .arg(context.origin, video.value(QStringLiteral("poster")).toString().toHtmlEscaped(),
                        src.isEmpty() ? QString()
                                      : QStringLiteral(" src=\"%1%2\"").arg(context.origin, src.toHtmlEscaped()));
    }
    // A hero's guide says more than its summary, under it.
    QString paragraphs;
    for (const QJsonValue &paragraph : article->value(QStringLiteral("body")).toArray())
        paragraphs += QStringLiteral("<p>%1</p>").arg(paragraph.toString().toHtmlEscaped());
    // The seventh argument fills %7, so the guide paragraphs and then the clip come after the
    // summary and before the pictures; QString::arg with several arguments fills the lowest
    // placeholder with the first.
    const QString body =
        QStringLiteral("<h1>%1</h1><p class=\"date\">%2</p><p>%3</p>%7"
                       "<img src=\"%4/pic/content/%5-1.jpg\" alt=\"配图\">"
                       "<p>本文由峡谷指南编辑整理，内容仅供参考。熟悉英雄的技能与定位，是上分的第一步。</p>"
                       "<img src=\"%4/pic/content/%5-2.png\" alt=\"示意图\">"
                       "<p>更多内容请看<a href=\"%4/index.php?m=Article&amp;a=show&amp;pageSize=10&amp;aid=%6\">下一篇文章</a>。</p>")
            .arg(title.toHtmlEscaped(), article->value(QStringLiteral("pubdate")).toString().toHtmlEscaped(),
                 article->value(QStringLiteral("description")).toString().toHtmlEscaped(), context.origin, aid, next,
                 paragraphs + clip);
    return SampleReply::html(page(title, body));
}

std::optional<SampleReply> PageRoutes::handle(const SampleRequest &request, SampleContext &context)
{
    for (int ci = 0; ci < int(std::size(kChannels)); ++ci) {
        const Channel &c = kChannels[ci];
        if (request.path == QLatin1String(c.path)) {
            const QString site = QString::fromUtf8(c.site);
            QString list;
            // Each room is a link to its own page.
            for (int i = 1; i <= kRooms; ++i) {
                // Room links and thumbnails use the channel key: "/g/2336" gives
                // "<origin>/live/g/3" and "<origin>/pic/live/g-3.jpg".
                list += QStringLiteral("<p><a href=\"%1/live/%2/%3\"><img src=\"%1/pic/live/%2-%3.jpg\">%4的直播间 %3</a></p>")
                            .arg(context.origin, c.key())
                            .arg(i)
                            .arg(site);
            }
            return SampleReply::html(page(site + QStringLiteral("直播"),
                                          QStringLiteral("<h1>%1 · 王者荣耀频道</h1>%2").arg(site, list)));
        }
    }
    if (request.path.startsWith(QLatin1String("/live/"))) {
        const QStringList parts = request.path.mid(6).split(QLatin1Char('/'));
        bool ok = false;
        // The rest must be exactly a key and a room, like "g/3"; anything else leaves ok false and
        // skips the loop.
        const int room = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        for (int ci = 0; ok && ci < int(std::size(kChannels)); ++ci) {
            // Comparing with QString::number(room) rejects forms toInt accepts, such as "03" or
            // "+3", so each room has one path.
            if (kChannels[ci].key() == parts[0] && room >= 1 && room <= kRooms && parts[1] == QString::number(room))
                return roomPage(ci, room, context);
        }
        return SampleReply::notFound();
    }
    if (request.path.startsWith(QLatin1String("/ad/")) && request.path.endsWith(QLatin1String(".html"))) {
        // "/ad/611.html" gives id "611", the key into the store's ads.
        const QString id = request.path.mid(4).chopped(5);
        const QJsonObject ad = context.store.ads.value(id).toObject();
        // An unknown id gives an empty object, hence not found.
        if (ad.isEmpty())
            return SampleReply::notFound();
        const QString name = ad.value(QStringLiteral("name")).toString();
        return SampleReply::html(page(name, QStringLiteral("<h1>%1</h1><img src=\"%2/pic/ad/%3.jpg\">")
                                                .arg(name.toHtmlEscaped(), context.origin, id)));
    }
    // nullopt tells the caller this path is not a page route, unlike notFound for paths this code
    // owns.
    return std::nullopt;
}
