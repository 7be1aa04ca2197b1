#include "kit/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace kit {

namespace {
QString g_dir;
QHash<QString, QPixmap> &imageCache()
{
    static QHash<QString, QPixmap> cache;
    return cache;
}

// Reads a picture file. With `atMost` (device pixels) the picture is kept at
// a fraction of its size, the largest power of two that still covers
// `atMost`, so the pixels a screen never shows are not kept. A format that
// can decode at that fraction (JPEG) does; another is decoded whole and every
// k-th pixel kept, as the unsmoothed drawing of the whole picture would pick
// them. `*reduction` is that fraction.
QImage decode(const QString &file, const QSize &atMost, int *reduction)
{
    QImageReader reader(file);
    *reduction = 1;
    const QSize full = atMost.isEmpty() ? QSize() : reader.size();
    if (!full.isValid())
        return reader.read();
    auto covers = [&](int k) {
        return (full.width() + k - 1) / k >= atMost.width() && (full.height() + k - 1) / k >= atMost.height();
    };
    int k = 1;
    while (k < 8 && covers(k * 2))
        k *= 2;
    if (k == 1)
        return reader.read();
    *reduction = k;
    const QSize reduced((full.width() + k - 1) / k, (full.height() + k - 1) / k);
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(reduced);
        return reader.read();
    }
    const QImage whole = reader.read();
    if (whole.isNull())
        return whole;
    return whole.scaled(reduced, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap load(const QString &name, const QSize &atMost)
{
    // Pictures drawn for 2x or 3x screens carry that scale, so their size in
    // points comes out right wherever they are drawn. A name may come with or
    // without its ".png".
    const QString exact = QStringLiteral("images/") + name;
    QString stem = exact;
    if (stem.endsWith(QLatin1String(".png")))
        stem.chop(4);
    const struct {
        QString file;
        qreal scale;
    } candidates[] = {{exact, 1}, {stem + QStringLiteral(".png"), 1}, {stem + QStringLiteral("@2x.png"), 2},
                      {stem + QStringLiteral("@3x.png"), 3}, {stem + QStringLiteral(".jpg"), 1}};
    for (const auto &c : candidates) {
        const QString p = Resources::path(c.file);
        if (p.isEmpty())
            continue;
        int reduction = 1;
        QImage image = decode(p, atMost, &reduction);
        if (image.isNull())
            continue;
        // Converted in place: a copy of every picture would cost as much again.
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (pixmap.isNull())
            continue;
        // A picture kept smaller keeps its size in points.
        pixmap.setDevicePixelRatio(c.scale / reduction);
        return pixmap;
    }
    return {};
}

QPixmap cached(const QString &key, const QString &name, const QSize &atMost)
{
    auto &cache = imageCache();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QPixmap pixmap = load(name, atMost);
    cache.insert(key, pixmap);
    return pixmap;
}
}  // namespace

QString Resources::dir()
{
    if (g_dir.isEmpty()) {
        const QString env = qEnvironmentVariable("CANYON_RESOURCES");
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../resources");
        if (!env.isEmpty())
            g_dir = env;
        else if (QDir(beside).exists())
            g_dir = QDir(beside).absolutePath();
        else
            g_dir = QStringLiteral(CANYON_RESOURCE_DIR);
    }
    return g_dir;
}

void Resources::setDir(const QString &dir)
{
    g_dir = dir;
    imageCache().clear();
}

QString Resources::path(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    const QString full = dir() + QLatin1Char('/') + name;
    return QFile::exists(full) ? full : QString();
}

QByteArray Resources::data(const QString &name)
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QPixmap Resources::image(const QString &name)
{
    if (name.isEmpty())
        return {};
    return cached(name, name, QSize());
}

QPixmap Resources::image(const QString &name, const QSizeF &shownSize)
{
    if (name.isEmpty())
        return {};
    const QGuiApplication *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const qreal ratio = gui ? gui->devicePixelRatio() : 1.0;
    const QSize atMost = (shownSize * ratio).toSize();
    if (atMost.isEmpty())
        return image(name);
    return cached(name + QStringLiteral("@%1x%2").arg(atMost.width()).arg(atMost.height()), name, atMost);
}

}  // namespace kit
