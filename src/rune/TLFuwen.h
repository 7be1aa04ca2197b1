#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One rune of the rune table. Texts that were missing, null or not strings
// in the table stay null; `count` stays null until the user places a copy.
struct TLFuwen {
    QString Id;
    QString name;
    QString level;  // "1" to "5"
    QString type;   // "1" red, "2" blue, "3" green
    QString common_attr;
    QString adven_attr;
    QJsonObject common;
    QJsonObject adven;
    QString count;  // copies placed, as decimal text

    void initWithDic(const QJsonObject &dic);
    static TLFuwen useWithDic(const QJsonObject &dic);
};

// Colour groups (blue, green, red) of five level lists (level "1" to "5").
using TLFuwenLevels = QList<QList<TLFuwen>>;
using TLFuwenGroups = QList<TLFuwenLevels>;
