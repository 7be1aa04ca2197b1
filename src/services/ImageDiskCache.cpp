#include "services/ImageDiskCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

ImageDiskCache::ImageDiskCache(QString dir) : m_dir(std::move(dir)) {}

QString ImageDiskCache::fileFor(const QUrl &url) const
{
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    return m_dir + QLatin1Char('/') + QString::fromLatin1(key);
}

QByteArray ImageDiskCache::read(const QUrl &url) const
{
    QFile file(fileFor(url));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool ImageDiskCache::write(const QUrl &url, const QByteArray &bytes) const
{
    if (!QDir().mkpath(m_dir))
        return false;
    QSaveFile file(fileFor(url));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
