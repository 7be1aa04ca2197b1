#pragma once

#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <functional>

// Shared helpers: digests, the account request signature, addresses, the
// favourites store and the list metrics by screen size. No state of its own
// beyond the signature clock tests may set.
class TLGlobal {
public:
    static QString md5HexDigest(const QString &text);

    // The account server's signature md5hex(md5hex(key) + t) for the current
    // time t (whole seconds since 1970), which is handed back in outSeconds.
    static QString md5HexDigestWithTrelvinKeyAndOutMD5Value(quint64 *outSeconds);
    static QString signature(const QString &signingKey, quint64 seconds);
    // The clock the signature reads; an empty function restores the app clock.
    static void setSignatureClock(std::function<quint64()> secondsNow);

    static QString getVersion();
    // Value of `key` in the query of `url`; a null string when absent.
    static QString getValueOfUrl(const QString &url, const QString &key);
    // Avatar address of `uid`; with a null uid the signed-in user's, and a
    // null string when nobody is signed in.
    static QString GetUserPicPath(const QString &uid = QString());
    // contentType 2: article page; 1: list by arcenumid; other: list by typeid.
    static QString makeUrlWithEnumTypeOrAid(qint64 id, int contentType);

    // Adds (erase false) or removes (erase true) the favourite with the
    // record's "aid"; at most one record per "aid", in the order added.
    // False when the change could not be stored; the stored list is then unchanged.
    static bool setLocalCollection(const QJsonObject &record, bool erase);
    static bool isAidInLocalCollection(const QString &aid);
    static QJsonArray collections();

    static QFont getPublicTableViewFont();
    // The list font's size in points, before the font rounds it to pixels.
    static double getPublicTableViewFontSize();
    static double getPublicTableViewHeight();
    static double getPublicImageCellHeight();

    static QImage OriginImage(const QImage &image, const QSize &size);
};
