#pragma once

#include <QString>
#include <QtGlobal>

// One row of tp_wzry_heroskill or of tp_wzry_herotype; the other table's
// fields stay null.
struct TLHeroType {
    qint32 Id = 0;
    QString name;
    QString hero_id;
    QString icon_ossdata;
    QString skill_desc;
    QString type_ossdata;
};
