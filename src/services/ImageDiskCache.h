#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Downloaded pictures as files, one per address, named by a hash of the
// address so no part of it reaches the file system.
class ImageDiskCache {
public:
    explicit ImageDiskCache(QString dir);

    QString dir() const { return m_dir; }
    QString fileFor(const QUrl &url) const;
    // Empty when the address has no file.
    QByteArray read(const QUrl &url) const;
    // Written whole or not at all.
    bool write(const QUrl &url, const QByteArray &bytes) const;
    // Removes the least recently written files until at most `maxBytes` stay.
    void trim(qint64 maxBytes) const;

private:
    QString m_dir;
};
