#pragma once

#include <QJsonObject>
#include <QString>

// One ad of an ad reply's "data".
class AdItem {
public:
    QString aid;
    QString litpic;
    QString name;
    QString token;
    QString url;

    static AdItem itemWithDictionary(const QJsonObject &o);
    // Archived form: the same five keys.
    QJsonObject archived() const;
    static AdItem fromArchive(const QJsonObject &o) { return itemWithDictionary(o); }
};
