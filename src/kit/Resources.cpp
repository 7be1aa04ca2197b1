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
    QPixmap pixmap;
    const QString base = QStringLiteral("images/") + name;
    const QStringList candidates = {base, base + QStringLiteral(".png"), base + QStringLiteral("@2x.png"),
                                    base + QStringLiteral("@3x.png"), base + QStringLiteral(".jpg")};
    for (const QString &c : candidates) {
        const QString p = path(c);
        if (!p.isEmpty() && pixmap.load(p))
            break;
    }
    cache.insert(name, pixmap);
    return pixmap;
}

}  // namespace kit
