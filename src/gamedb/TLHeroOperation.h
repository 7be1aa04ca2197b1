#pragma once

#include "gamedb/TLEquipment.h"
#include "gamedb/TLHero.h"
#include "gamedb/TLHeroType.h"

#include <QList>
#include <QString>

// The only reader of the game database (wzry.db in the resources). One
// read-only connection is kept open and each SELECT is prepared once; rows come
// in the order SQLite returns them. A missing file, a failed open or a
// statement that fails at any row gives an empty list and one warning line.
class TLHeroOperation {
public:
    TLHeroOperation() = delete;

    // Heroes listed under a type id: every hero whose comma-separated
    // herotype holds exactly that id, wherever it stands in the list.
    static QList<TLHero> SelectWZRYTableViewWithHerotype(const QString &type);
    // Heroes whose name starts or ends with the text.
    static QList<TLHero> SelectWZRYTableViewWithsearchStr(const QString &searchStr);
    // The skill rows of one hero; the id is compared as text.
    static QList<TLHeroType> selectWZRYTableViewWithHero_ID(const QString &heroId);
    // The hero-type rows with that name (战士, 法师, ...).
    static QList<TLHeroType> selectWZRYTableViewWithName(const QString &name);
    static QList<TLHero> SelectWZRYTableViewWithHeroId(qint32 heroId);
    static QList<TLEquipment> selectWZRYTableViewWithequiptype(const QString &equipType);
    // Equipment whose name starts or ends with the text.
    static QList<TLEquipment> selectWZRYEquipmentTableViewWithsearchText(const QString &searchText);
    static QList<TLEquipment> selectWZRYTableViewWithequipID(qint32 equipId);

    // Where the database is read from: the resource "wzry.db".
    static QString databasePath();
};
