#include "kit/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

namespace kit {

namespace {
QString g_dir;
QHash<QString, QPixmap> &imageCache()
{
    static QHash<QString, QPixmap> cache;
    return cache;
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
    auto &cache = imageCache();
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    // Pictures drawn for 2x or 3x screens carry that scale, so their size in
    // points comes out right wherever they are drawn. A name may come with or
    // without its ".png".
    QPixmap pixmap;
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
        const QString p = path(c.file);
        if (!p.isEmpty() && pixmap.load(p)) {
            pixmap.setDevicePixelRatio(c.scale);
            break;
        }
    }
    cache.insert(name, pixmap);
    return pixmap;
}

}  // namespace kit
