#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace kit {

// A decoded picture kept as a file, so that a later start maps its pixels
// instead of decoding the picture again. The file names the picture it holds
// (a key) and the source file it was decoded from, and serves only while that
// source is unchanged. Files are written whole and renamed into place, never
// changed where they are, so a mapping never sees its file shrink.
namespace PictureFile {

// Who a source file is: it counts as unchanged while all of these are.
struct Source {
    QString path;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;

    bool isValid() const { return !path.isEmpty(); }
    bool operator==(const Source &) const = default;
};
// Invalid when the file cannot be looked at.
Source sourceOf(const QString &path);

// Where the pixels of a kept picture lie in its file.
struct Layout {
    qsizetype offset = 0;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;
    // Device pixels per point.
    double ratio = 1;
};
// Checks a file's bytes: a kept picture of `key`, decoded from `source`, and
// exactly as long as its pixels need.
std::optional<Layout> parse(const uchar *data, qsizetype size, const QByteArray &key, const Source &source);

// The picture kept in `file` for `key` and `source`, mapped privately: what
// draws into it never reaches the file. Null when there is none.
QImage read(const QString &file, const QByteArray &key, const Source &source, double *ratio);
// Keeps `image` in `file`: a pixmap's own pixels, 32-bit RGB or premultiplied
// ARGB. False when it could not, or the image is of another kind.
bool write(const QString &file, const QByteArray &key, const Source &source, const QImage &image, double ratio);

}  // namespace PictureFile

}  // namespace kit
