#pragma once

#include "gamedb/TLNumberText.h"

#include <QList>
#include <QString>

// The records behind an id list such as "1111,1112", in list order: the first
// row `lookup(id)` gives for each id; ids it finds nothing for are skipped, and
// an empty list asks nothing.
template <typename Row, typename Lookup>
QList<Row> TLRowsForIds(const QString &ids, Lookup lookup)
{
    QList<Row> rows;
    if (ids.isEmpty())
        return rows;
    for (qint32 id : TLNumberText::idList(ids)) {
        const QList<Row> found = lookup(id);
        if (!found.isEmpty())
            rows.append(found.first());
    }
    return rows;
}
