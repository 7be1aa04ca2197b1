/*
 * Loads the rune table from the bundled fwdb.json and returns it nested as colour groups, each
 * holding five level lists. groupsFromJson turns the "data" array into TLFuwen records.
 * getNewDataWithArray splits them by colour, and fuwendejiArray splits each colour by level,
 * keeping table order throughout.
 */
#include "rune/TLFuwenOperation.h"

#include "core/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TLFuwenGroups TLFuwenOperation::getdata()
{
    return groupsFromJson(kit::Resources::data(QStringLiteral("fwdb.json")));
}

TLFuwenGroups TLFuwenOperation::groupsFromJson(const QByteArray &json)
{
    QList<TLFuwen> runes;
    // Invalid JSON, a non-object root or a missing "data" key all give an empty array, which still
    // yields three groups of five empty lists.
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    const QJsonArray data = doc.object().value(QLatin1String("data")).toArray();
    for (const QJsonValue &element : data) {
        // Elements that are not objects are no runes at all.
        if (element.isObject())
            runes.append(TLFuwen::useWithDic(element.toObject()));
    }
    return getNewDataWithArray(runes);
}

TLFuwenGroups TLFuwenOperation::getNewDataWithArray(const QList<TLFuwen> &runes)
{
    TLFuwenGroups groups;
    // This order makes group indexes 0, 1 and 2 blue, green and red. A rune whose type is none of
    // these texts lands in no group.
    for (const char *colour : {"2", "3", "1"}) {
        QList<TLFuwen> ofColour;
        for (const TLFuwen &rune : runes) {
            if (rune.type == QLatin1String(colour))
                ofColour.append(rune);
        }
        groups.append(fuwendejiArray(ofColour));
    }
    return groups;
}

TLFuwenLevels TLFuwenOperation::fuwendejiArray(const QList<TLFuwen> &runes)
{
    TLFuwenLevels levels;
    // Only level texts "1" to "5" are kept. A numeric or other level drops the rune.
    for (const char *level : {"1", "2", "3", "4", "5"}) {
        QList<TLFuwen> ofLevel;
        for (const TLFuwen &rune : runes) {
            if (rune.level == QLatin1String(level))
                ofLevel.append(rune);
        }
        levels.append(ofLevel);
    }
    return levels;
}
