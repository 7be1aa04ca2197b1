#pragma once

#include "GameCatalog.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Guide articles for every hero of the game data, written from the hero's
// own record (its roles, its late build, the heroes it counters and those
// that counter it), so the hero detail's guide list is never empty. Made
// from the database as it is, as its builds and matchups change.
class HeroGuides {
public:
    // The article list the hero detail asks its guides from.
    static inline const QString kTypeId = QStringLiteral("31329");

    // Articles like the data folder's ("aid", "title", "shorttitle",
    // "description", "pubdate", "typeid", "weight"), with "heroid" and the
    // page's paragraphs in "body"; in hero id order.
    static QList<QJsonObject> make(const GameCatalog &game);
    // A guide's aid: apart from the data folder's and from one another.
    static int aidOf(int heroId, int guide) { return 100000 + heroId * 10 + guide; }
};
