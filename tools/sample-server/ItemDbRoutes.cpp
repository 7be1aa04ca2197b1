#include "ItemDbRoutes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const char *const kDetailKeys[] = {"name", "enname", "oid", "quality", "dig", "attack", "fell", "crit", "hammer",
                                   "speed", "defense", "repel", "magicCap", "manacost", "movingSpeed", "toolRange",
                                   "Mana", "XDamage", "XCrit", "XSpeed", "waving", "explain", "composeData", "drop",
                                   "npc", "buyTerm", "price"};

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
        const int page = qMax(0, request.value(QStringLiteral("page")).toInt());
        int pageSize = request.value(QStringLiteral("pageSize")).toInt();
        if (pageSize <= 0)
            pageSize = 10;
        QList<QJsonObject> chosen;
        for (const QJsonObject &item : context.store.items) {
            if (item.value(QStringLiteral("class")).toString() == category)
                chosen.append(item);
        }
        QJsonArray data;
        const int start = page * pageSize;
        for (int i = start; i < chosen.size() && i < start + pageSize; ++i) {
            const QJsonObject &item = chosen.at(i);
            data.append(QJsonObject{{QStringLiteral("id"), item.value(QStringLiteral("id"))},
                                    {QStringLiteral("name"), item.value(QStringLiteral("name"))},
                                    {QStringLiteral("quality"), item.value(QStringLiteral("quality"))},
                                    {QStringLiteral("icon"), iconOf(item, context.origin)}});
        }
        return SampleReply::json(QJsonObject{{QStringLiteral("data"), data},
                                             {QStringLiteral("next"), start + pageSize < chosen.size() ? 1 : 0}});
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
