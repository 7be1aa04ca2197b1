#include "rune/TLFuwen.h"

#include <QJsonValue>
#include <cmath>

namespace {
QString text(const QJsonObject &dic, const char *key)
{
    const QJsonValue v = dic.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}
}  // namespace

void TLFuwen::initWithDic(const QJsonObject &dic)
{
    // The id only forms the icon address, so a numeric id becomes its plain
    // decimal text ("101", never "101.0").
    const QJsonValue id = dic.value(QLatin1String("id"));
    if (id.isString()) {
        Id = id.toString();
    } else if (id.isDouble()) {
        const double d = id.toDouble();
        Id = d == std::floor(d) && std::abs(d) < 9.0e15 ? QString::number(qint64(d)) : QString::number(d);
    }
    name = text(dic, "name");
    // Level and colour are compared as text; a number there matches nothing.
    level = text(dic, "level");
    type = text(dic, "type");
    common_attr = text(dic, "common_attr");
    adven_attr = text(dic, "adven_attr");
    common = dic.value(QLatin1String("common")).toObject();
    adven = dic.value(QLatin1String("adven")).toObject();
}

TLFuwen TLFuwen::useWithDic(const QJsonObject &dic)
{
    TLFuwen rune;
    rune.initWithDic(dic);
    return rune;
}
