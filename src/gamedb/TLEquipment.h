/*
 * Id holds the integer id column; other columns hold text, null for NULL.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// One row of tp_wzry_tblequipment.
struct TLEquipment {
    qint32 Id = 0;
    QString name;
    QString icon_ossdata;
    QString gold;
    QString descs;
    QString base_equip;
    QString skip_equip;
    QString equip_type;
};
