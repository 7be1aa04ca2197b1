#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Number reading as the game data needs it: the leading number of a text
// (leading spaces allowed, trailing text ignored, 0 when there is none).
class TLNumberText {
public:
    // An integer prefix; clamps to the 32-bit range instead of wrapping.
    static qint32 intValue(QStringView text);
    // A decimal prefix ("1.6%" reads 1.6), always in the C locale.
    static float floatValue(QStringView text);
    // Splits an id list such as "1111,1112" on "," and reads each piece with
    // intValue; empty pieces read 0, like any other piece without a number.
    static QList<qint32> idList(const QString &list);
};
