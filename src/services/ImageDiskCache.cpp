/*
 * Stores each picture in a file under one folder. QSaveFile makes each write appear whole or not
 * at all, and trim deletes the oldest-modified files first until the total fits.
 */
#include "services/ImageDiskCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QFile>
#include <QSaveFile>

ImageDiskCache::ImageDiskCache(QString dir) : m_dir(std::move(dir)) {}

QString ImageDiskCache::fileFor(const QUrl &url) const
{
    // The name is 64 hex characters from the SHA-256 of the encoded URL, whatever the URL
    // contains.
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
    // The folder is made only on write; a read from a missing folder just returns empty.
    if (!QDir().mkpath(m_dir))
        return false;
    QSaveFile file(fileFor(url));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

void ImageDiskCache::trim(qint64 maxBytes) const
{
    QList<QFileInfo> files = QDir(m_dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    qint64 total = 0;
    for (const QFileInfo &f : files)
        total += f.size();
    if (total <= maxBytes)
        return;
    // Files are ordered oldest first. A file that cannot be removed is skipped, and its bytes
    // still count toward the total.
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &f : files) {
        if (total <= maxBytes)
            break;
        if (QFile::remove(f.absoluteFilePath()))
            total -= f.size();
    }
}
