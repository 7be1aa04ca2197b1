/*
 * Answers the item database's two actions from the store's item list. "equip" filters items by the
 * request's "class", pages them from page 0 and returns short rows with a "next" flag. "equipinfo"
 * returns one item with a fixed set of detail fields. Any other action gets errcode "404" and an
 * unknown item gets errcode "1", both as JSON bodies.
 */
#include "ItemDbRoutes.h"

#include "Paging.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The fields "equipinfo" copies from an item, each as text.
const char *const kDetailKeys[] = {"name", "enname", "oid", "quality", "dig", "attack", "fell", "crit", "hammer",
                                   "speed", "defense", "repel", "magicCap", "manacost", "movingSpeed", "toolRange",
                                   "Mana", "XDamage", "XCrit", "XSpeed", "waving", "explain", "composeData", "drop",
                                   "npc", "buyTerm", "price"};

// Icons are served by this server: origin "<origin>" and id "7" give "<origin>/pic/item/7.png".
QString iconOf(const QJsonObject &item, const QString &origin)
{
    return QStringLiteral("%1/pic/item/%2.png").arg(origin, item.value(QStringLiteral("id")).toString());
}
}  // namespace

bool ItemDbRoutes::matches(const SampleRequest &request)
{
    return request.value(QStringLiteral("g")) == QLatin1String("terraria");
}

SampleReply ItemDbRoutes::handle(const SampleRequest &request, SampleContext &context)
{
    const QString a = request.value(QStringLiteral("a"));
    if (a == QLatin1String("equip")) {
        const QString category = request.value(QStringLiteral("class"));
        // This database counts pages from 0.
        const Paging paging(request.value(QStringLiteral("page")), request.value(QStringLiteral("pageSize")), 0);
        QList<QJsonObject> chosen;
        for (const QJsonObject &item : context.store.items) {
            if (item.value(QStringLiteral("class")).toString() == category)
                chosen.append(item);
        }
        QJsonArray data;
        for (const QJsonObject &item : paging.rows(chosen)) {
            data.append(QJsonObject{{QStringLiteral("id"), item.value(QStringLiteral("id"))},
                                    {QStringLiteral("name"), item.value(QStringLiteral("name"))},
                                    {QStringLiteral("quality"), item.value(QStringLiteral("quality"))},
                                    {QStringLiteral("icon"), iconOf(item, context.origin)}});
        }
        // "next" is 1 only when rows remain after this page: with 25 chosen items, page 1 of size
        // 10 gives rows 10 to 19 and next 1.
        return SampleReply::json(QJsonObject{{QStringLiteral("data"), data},
                                             {QStringLiteral("next"), paging.hasMore(chosen.size()) ? 1 : 0}});
    }
    if (a == QLatin1String("equipinfo")) {
        const QJsonObject *item = context.store.item(request.value(QStringLiteral("id")));
        if (!item)
            return SampleReply::json(QJsonObject{{QStringLiteral("errcode"), QStringLiteral("1")}});
        QJsonObject out{{QStringLiteral("id"), item->value(QStringLiteral("id"))},
                        {QStringLiteral("icon"), iconOf(*item, context.origin)}};
        for (const char *key : kDetailKeys)
            out.insert(QLatin1String(key), item->value(QLatin1String(key)).toString());
        return SampleReply::json(out);
    }
    return SampleReply::json(QJsonObject{{QStringLiteral("errcode"), QStringLiteral("404")}});
}
