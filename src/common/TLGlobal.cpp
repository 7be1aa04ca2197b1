/*
 * Gathers helpers over shared services: MD5 digests and the time-stamped account signature,
 * query-value and address builders on ServerSettings hosts, and a favourites list kept as a JSON
 * array under one user-defaults key. It also picks list metrics by screen size and scales images.
 * The only state is the optional signature clock. The favourites functions read the whole stored
 * array on each call and write it back whole.
 */
#include "common/TLGlobal.h"

#include "AppSettings.h"
#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "common/TLCurrentUser.h"
#include "core/Clock.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/UserDefaults.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QUrl>

namespace {
const QString kCollections = QStringLiteral("collections");
std::function<quint64()> g_signatureClock;

// Numbers become text with 17 significant digits, so an "aid" stored as the number 123 matches the
// text "123". Other kinds give an empty string.
QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

int indexOfAid(const QJsonArray &records, const QString &aid)
{
    for (int i = 0; i < records.size(); ++i) {
        const QJsonValue v = records.at(i).toObject().value(QStringLiteral("aid"));
        // Records without "aid", or with a null one, never match; the first match wins.
        if (!v.isUndefined() && !v.isNull() && textOf(v) == aid)
            return i;
    }
    return -1;
}

struct Metrics {
    double font;
    double row;
    double imageRow;
};

// Only three phone sizes have their own values; all others, tablets included, take the 320 x 568
// ones. The 375 x 667 row is 1.05 times those (15 x 1.05 = 15.75). The 414 x 736 row is 1.2 times
// for font and row, and 1.1 times for the image row.
Metrics metrics()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.is(320, 568))
        return {15, 70, 98};
    if (d.is(375, 667))
        return {15.75, 73.5, 102.9};
    if (d.is(414, 736))
        return {18, 84, 107.8};
    return {15, 70, 98};
}
}  // namespace

QString TLGlobal::md5HexDigest(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString TLGlobal::signature(const QString &signingKey, quint64 seconds)
{
    // The inner digest is 32 lowercase hex digits. The seconds are appended in decimal and the
    // whole is hashed again.
    return md5HexDigest(md5HexDigest(signingKey) + QString::number(seconds));
}

QString TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(quint64 *outSeconds)
{
    // Whole seconds, truncated; the injected clock, when set, replaces the app clock.
    const quint64 t = g_signatureClock ? g_signatureClock() : quint64(kit::Clock::nowMs() / 1000);
    if (outSeconds)
        *outSeconds = t;
    return signature(QString::fromUtf8(settings::kSigningKey), t);
}

void TLGlobal::setSignatureClock(std::function<quint64()> secondsNow)
{
    g_signatureClock = std::move(secondsNow);
}

QString TLGlobal::getVersion()
{
    return QString::fromUtf8(settings::kAppVersion);
}

QString TLGlobal::getValueOfUrl(const QString &url, const QString &key)
{
    if (url.isNull() || key.isNull())
        return {};
    // Plain substring search, and the value comes back without percent decoding. In "a?x=1&y=2",
    // key "y" gives "2", running to the next "&" or the end.
    const QString needle = key + QLatin1Char('=');
    const int at = url.indexOf(needle);
    if (at < 0) {
        ConsoleLog::write(lcApp(), QStringLiteral("%1:没在url:%2里没找到key:%3").arg(QLatin1String(Q_FUNC_INFO), url, key));
        return {};
    }
    const int start = at + needle.size();
    const int end = url.indexOf(QLatin1Char('&'), start);
    return end < 0 ? url.mid(start) : url.mid(start, end - start);
}

QString TLGlobal::GetUserPicPath(const QString &uid)
{
    QString id = uid;
    // Only a null uid falls back to the signed-in user; an empty one is used as given.
    if (id.isNull()) {
        if (TLCurrentUid.isEmpty())
            return {};
        id = TLCurrentUid;
    }
    return QStringLiteral("http://%1/avatar.php?uid=%2&size=big")
        .arg(ServerSettings::avatarHost(), QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

QString TLGlobal::makeUrlWithEnumTypeOrAid(qint64 id, int contentType)
{
    QString path;
    if (contentType == 2)
        path = QStringLiteral("/index.php?m=Article&a=show&pageSize=10&aid=");
    else if (contentType == 1)
        path = QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&arcenumid=");
    else
        path = QStringLiteral("/index.php?m=Article&a=lists&pageSize=10&typeid=");
    return QStringLiteral("http://") + ServerSettings::contentHost() + path + QString::number(id);
}

QJsonArray TLGlobal::collections()
{
    return kit::UserDefaults::standard().array(kCollections);
}

bool TLGlobal::setLocalCollection(const QJsonObject &record, bool erase)
{
    QJsonArray records = collections();
    const QString aid = textOf(record.value(QStringLiteral("aid")));
    const int at = indexOfAid(records, aid);
    if (!erase) {
        // Adding an aid already present reports success without writing. Removing an absent one
        // writes the unchanged list back.
        if (at >= 0)
            return true;
        records.append(record);
    } else if (at >= 0) {
        records.removeAt(at);
    }
    return kit::UserDefaults::standard().setValue(kCollections, records);
}

bool TLGlobal::isAidInLocalCollection(const QString &aid)
{
    return !aid.isNull() && indexOfAid(collections(), aid) >= 0;
}

QFont TLGlobal::getPublicTableViewFont()
{
    return kit::Font::system(metrics().font);
}

double TLGlobal::getPublicTableViewFontSize()
{
    return metrics().font;
}

double TLGlobal::getPublicTableViewHeight()
{
    return metrics().row;
}

double TLGlobal::getPublicImageCellHeight()
{
    return metrics().imageRow;
}

QImage TLGlobal::OriginImage(const QImage &image, const QSize &size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), image);
    return out;
}
