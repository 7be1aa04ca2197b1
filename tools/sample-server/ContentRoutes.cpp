/*
 * Answers the content API's query-string requests by dispatching on the m and a parameters. The
 * actions cover article lists, the article page, details and likes, hot words, ads, a fixed
 * statistics reply and the player board. Every answer is JSON except the article page, which
 * PageRoutes builds. Unknown pairs get errcode 404 in the body rather than an HTTP error. setDing,
 * create and edit change context.store in place, and list rows carry URLs built on context.origin.
 */
#include "ContentRoutes.h"

#include "HeroGuides.h"
#include "PageRoutes.h"
#include "Paging.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {
QJsonObject errcode(const QString &code, const QString &msg)
{
    return QJsonObject{{QStringLiteral("errcode"), code}, {QStringLiteral("msg"), msg}};
}

// Copies only the fields a list row shows and derives the pictures and links from the aid, so aid
// 42 on origin O gives O/pic/article/42.jpg and an arcurl ending in aid=42.
QJsonObject listedArticle(const QJsonObject &a, const QString &origin)
{
    const QString aid = a.value(QStringLiteral("aid")).toString();
    QJsonObject out;
    out.insert(QStringLiteral("aid"), aid);
    out.insert(QStringLiteral("title"), a.value(QStringLiteral("title")));
    out.insert(QStringLiteral("shorttitle"), a.value(QStringLiteral("shorttitle")));
    out.insert(QStringLiteral("description"), a.value(QStringLiteral("description")));
    out.insert(QStringLiteral("pubdate"), a.value(QStringLiteral("pubdate")));
    out.insert(QStringLiteral("litpic"), QStringLiteral("%1/pic/article/%2.jpg").arg(origin, aid));
    out.insert(QStringLiteral("arcurl"),
               QStringLiteral("%1/index.php?m=Article&a=show&pageSize=10&aid=%2").arg(origin, aid));
    return out;
}

// Wraps the rows Paging picks from all in data, with next set to 1 while hasMore reports rows
// beyond this page and 0 otherwise.
QJsonObject page(const QList<QJsonObject> &all, const Paging &paging)
{
    QJsonArray data;
    for (const QJsonObject &row : paging.rows(all))
        data.append(row);
    return QJsonObject{{QStringLiteral("data"), data}, {QStringLiteral("next"), paging.hasMore(all.size()) ? 1 : 0}};
}

Paging pagingOf(const SampleRequest &request)
{
    return Paging(request.value(QStringLiteral("page")), request.value(QStringLiteral("pageSize")), 1);
}
}  // namespace

std::optional<SampleReply> ContentRoutes::handle(const SampleRequest &request, SampleContext &context)
{
    const QString m = request.value(QStringLiteral("m"));
    const QString a = request.value(QStringLiteral("a"));
    if (m == QLatin1String("Article")) {
        if (a == QLatin1String("lists"))
            return articleLists(request, context);
        if (a == QLatin1String("show"))
            return PageRoutes::articlePage(request, context);
        // Every other Article action needs an existing aid. A missing aid gets errcode 1 even for
        // an unknown action, while a known aid with an unknown action falls through to errcode 404
        // below.
        const QString aid = request.value(QStringLiteral("aid"));
        const QJsonObject *article = context.store.article(aid);
        if (!article)
            return SampleReply::json(errcode(QStringLiteral("1"), QStringLiteral("文章不存在")));
        // Held by reference, so setDing's increments change the counts the store keeps and later
        // getDing calls see them.
        SampleStore::Likes &likes = context.store.likesOf(aid);
        if (a == QLatin1String("view")) {
            return SampleReply::json(QJsonObject{{QStringLiteral("aid"), aid},
                                                 {QStringLiteral("title"), article->value(QStringLiteral("title"))},
                                                 {QStringLiteral("pubdate"), article->value(QStringLiteral("pubdate"))}});
        }
        if (a == QLatin1String("getDing")) {
            return SampleReply::json(QJsonObject{{QStringLiteral("data"),
                                                  QJsonObject{{QStringLiteral("goodpost"), QString::number(likes.good)},
                                                              {QStringLiteral("badpost"), QString::number(likes.bad)}}}});
        }
        if (a == QLatin1String("setDing")) {
            const QString type = request.value(QStringLiteral("type"));
            // Only type good or bad counts; any other type, or none, answers data false and
            // changes nothing.
            if (type == QLatin1String("good"))
                ++likes.good;
            else if (type == QLatin1String("bad"))
                ++likes.bad;
            else
                return SampleReply::json(QJsonObject{{QStringLiteral("data"), false}});
            return SampleReply::json(QJsonObject{{QStringLiteral("data"), true}});
        }
    }
    if (m == QLatin1String("zhuanqu") && a == QLatin1String("getZqKeyword"))
        return SampleReply::json(QJsonObject{{QStringLiteral("data"), context.store.hotWords}, {QStringLiteral("next"), 0}});
    if (m == QLatin1String("ad") && a == QLatin1String("view"))
        return ad(request, context);
    if (m == QLatin1String("statistics") && a == QLatin1String("index"))
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("1")}, {QStringLiteral("msg"), QStringLiteral("ok")}});
    if (m == QLatin1String("love"))
        return playerBoard(request, context);
    return SampleReply::json(errcode(QStringLiteral("404"), QStringLiteral("未知请求")));
}

// Picks the articles for one list or search, optionally orders them by weight, and pages the
// resulting list rows.
SampleReply ContentRoutes::articleLists(const SampleRequest &request, SampleContext &context)
{
    const QString typeId = request.value(QStringLiteral("typeid"));
    const QString arcenumId = request.value(QStringLiteral("arcenumid"));
    const QString keyword = request.value(QStringLiteral("keyword"));
    // The heroes' own guides answer the guide list only, after the
    // hand-written articles; other lists and searches keep to the data folder.
    const QList<QJsonObject> all = typeId == HeroGuides::kTypeId
                                       ? context.store.articles + context.store.heroGuides
                                       : context.store.articles;

    QList<QJsonObject> chosen;
    if (!keyword.isEmpty()) {
        // A search looks through every article, whatever list it came from.
        for (const QJsonObject &a : all) {
            if (a.value(QStringLiteral("title")).toString().contains(keyword, Qt::CaseInsensitive) ||
                a.value(QStringLiteral("description")).toString().contains(keyword, Qt::CaseInsensitive))
                chosen.append(a);
        }
    } else {
        // A non-null arcenumid filters on that field instead of typeid. With neither given, wanted
        // is null, which Qt compares equal to an empty string, so articles lacking a typeid match;
        // if none do, the rule below shows all.
        const QString key = arcenumId.isNull() ? QStringLiteral("typeid") : QStringLiteral("arcenumid");
        const QString wanted = arcenumId.isNull() ? typeId : arcenumId;
        for (const QJsonObject &a : all) {
            if (a.value(key).toString() == wanted)
                chosen.append(a);
        }
        // Lists the data does not name (the crafting grids) show every article.
        if (chosen.isEmpty())
            chosen = all;
    }
    if (request.value(QStringLiteral("order")) == QLatin1String("weight")) {
        // Highest weight first. The sort is stable, so equal weights (including the 0 a missing
        // weight reads as) keep their order, with hand-written articles before hero guides.
        std::stable_sort(chosen.begin(), chosen.end(), [](const QJsonObject &l, const QJsonObject &r) {
            return l.value(QStringLiteral("weight")).toInt() > r.value(QStringLiteral("weight")).toInt();
        });
    }
    QList<QJsonObject> listed;
    for (const QJsonObject &a : chosen)
        listed.append(listedArticle(a, context.origin));

    // The carousel asks with flag "p" and no page: the first five, no next page.
    if (request.value(QStringLiteral("flag")) == QLatin1String("p"))
        return SampleReply::json(page(listed.mid(0, 5), Paging(QStringLiteral("1"), QStringLiteral("5"), 1)));
    return SampleReply::json(page(listed, pagingOf(request)));
}

SampleReply ContentRoutes::ad(const SampleRequest &request, SampleContext &context)
{
    const QString id = request.value(QStringLiteral("id"));
    // An unknown id reads as an empty object, and so does an ad stored empty; both answer errcode
    // 1.
    const QJsonObject ad = context.store.ads.value(id).toObject();
    if (ad.isEmpty())
        return SampleReply::json(errcode(QStringLiteral("1"), QStringLiteral("没有广告")));
    QJsonObject data = ad;
    data.insert(QStringLiteral("litpic"), QStringLiteral("%1/pic/ad/%2.jpg").arg(context.origin, id));
    // The ad's other fields go out as stored: litpic is made from the id, and url, a path in the
    // data, is prefixed with the origin.
    data.insert(QStringLiteral("url"), context.origin + ad.value(QStringLiteral("url")).toString());
    return SampleReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("1")}, {QStringLiteral("data"), data}});
}

SampleReply ContentRoutes::playerBoard(const SampleRequest &request, SampleContext &context)
{
    SampleStore &store = context.store;
    const QString a = request.value(QStringLiteral("a"));
    const QString uid = request.value(QStringLiteral("uid"));
    if (a == QLatin1String("index")) {
        const QString did = request.value(QStringLiteral("did"));
        QList<QJsonObject> chosen;
        for (const QJsonObject &p : store.players) {
            // A missing or empty did and a null uid each leave their filter off. An empty uid
            // matches only entries whose uid is empty or missing.
            if ((did.isEmpty() || p.value(QStringLiteral("did")).toString() == did) &&
                (uid.isNull() || p.value(QStringLiteral("uid")).toString() == uid))
                chosen.append(p);
        }
        // Newest senddate first, so a just created or edited entry leads page one; entries with
        // equal times keep insertion order.
        std::stable_sort(chosen.begin(), chosen.end(), [](const QJsonObject &l, const QJsonObject &r) {
            return l.value(QStringLiteral("senddate")).toInteger() > r.value(QStringLiteral("senddate")).toInteger();
        });
        return SampleReply::json(page(chosen, pagingOf(request)));
    }
    if (a != QLatin1String("create") && a != QLatin1String("edit"))
        return SampleReply::json(errcode(QStringLiteral("404"), QStringLiteral("未知请求")));
    // Both writes need a uid, and an empty or absent one answers errcode 1 before anything is
    // looked up.
    if (uid.isEmpty())
        return SampleReply::json(errcode(QStringLiteral("1"), QStringLiteral("请先登录")));

    // On create each of these fields is copied, absent ones as whatever request.value gives. On
    // edit only the fields the request has are overwritten.
    static const char *const fields[] = {"type", "number", "sex", "did", "game", "nick", "introduce"};
    if (a == QLatin1String("create")) {
        QJsonObject entry{{QStringLiteral("id"), store.nextPlayerId()}, {QStringLiteral("uid"), uid},
                          {QStringLiteral("senddate"), context.nowSeconds}};
        for (const char *f : fields)
            entry.insert(QLatin1String(f), request.value(QLatin1String(f)));
        store.players.append(entry);
        store.boardChanged();
        return SampleReply::json(QJsonObject{{QStringLiteral("msg"), QStringLiteral("发布成功")}, {QStringLiteral("next"), 0}});
    }

    // Edit finds its entry by id when one is given, and that entry may belong to another uid.
    // Otherwise it takes the first entry with this uid and the request's number.
    QJsonObject *entry = nullptr;
    const QString id = request.value(QStringLiteral("id"));
    if (!id.isEmpty()) {
        entry = store.player(id);
    } else {
        // Iterated by reference, so entry points into store.players itself; nothing is appended to
        // the list before the pointer is used.
        for (QJsonObject &p : store.players) {
            if (p.value(QStringLiteral("uid")).toString() == uid &&
                p.value(QStringLiteral("number")).toString() == request.value(QStringLiteral("number"))) {
                entry = &p;
                break;
            }
        }
    }
    if (!entry)
        return SampleReply::json(errcode(QStringLiteral("3"), QStringLiteral("没有找到信息")));
    // A mismatch can only come from the id path, since the number search already matched the uid;
    // another uid's entry answers errcode 2 and stays unchanged.
    if (entry->value(QStringLiteral("uid")).toString() != uid)
        return SampleReply::json(errcode(QStringLiteral("2"), QStringLiteral("无权修改")));
    for (const char *f : fields) {
        if (request.has(QLatin1String(f)))
            entry->insert(QLatin1String(f), request.value(QLatin1String(f)));
    }
    // Refreshing senddate moves the edited entry to the top of the board's index.
    entry->insert(QStringLiteral("senddate"), context.nowSeconds);
    store.boardChanged();
    return SampleReply::json(QJsonObject{{QStringLiteral("msg"), QStringLiteral("修改成功")}, {QStringLiteral("next"), 0}});
}
