#pragma once

#include <QJsonObject>
#include <QString>

// An article as the lists show it. A field is unset (null) when its key is
// missing or null in the reply.
class TLKorvashItem {
public:
    QString aid;
    QString arcurl;
    QString arcdescription;
    QString litpic;
    QString pubdate;
    QString shorttitle;
    QString title;

    static TLKorvashItem fromJson(const QJsonObject &o);
    // Console text form: the article id.
    QString description() const { return aid; }
};
