#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

// What the game data says a picture shows: hero, skill, item, role and rune
// names read once from the built database and rune table, so the pictures
// the server draws show their subject; and each hero's build and matchups,
// which its guides are written from.
class GameCatalog {
public:
    struct Hero {
        QString name;
        QString title;
        int role = 0;  // the first of its types
        QList<int> roles;  // all its types, in the data's order
        QList<int> lateItems;
        QList<int> counters;     // heroes it counters
        QList<int> counteredBy;  // heroes that counter it
    };
    struct Skill {
        QString name;
        int heroId = 0;
    };
    struct Item {
        QString name;
        QString gold;
    };

    // Reads `databasePath` (wzry.db) and `runesPath` (fwdb.json); what cannot
    // be read stays empty.
    GameCatalog(const QString &databasePath, const QString &runesPath);
    // The build's game data.
    static const GameCatalog &shared();

    QHash<int, Hero> heroes;
    QHash<int, Skill> skills;
    QHash<int, Item> items;
    QHash<int, QString> roles;
    QHash<int, QString> runes;

    // The colour a role's pictures and clips are drawn on.
    static QColor roleColour(int role);
};
