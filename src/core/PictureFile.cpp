/*
 * Stores one decoded picture per file as a 72-byte little-endian header, then the key and source
 * path bytes, zero padding up to a 64-byte boundary, then the raw pixel rows. write builds the
 * header from the image and Source and commits it through QSaveFile. read maps the whole file
 * privately and hands it to parse, which accepts it only if the key, path, source identity, size
 * limits and total length all match. The mapped pixels are then wrapped in a QImage that unmaps
 * them when released, and sourceOf supplies the identity both sides compare.
 */
#include "core/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::PictureFile {

namespace {

// "CG" pictures, little-endian, version 1.
constexpr char kMagic[8] = {'C', 'G', 'P', 'I', 'C', 'L', '0', '1'};
constexpr qsizetype kFixedHeader = 72;
constexpr qsizetype kAlign = 64;
// Caps each side on both write and parse, so a file holds at most 16384 * 16384 * 4 bytes, 1 GiB,
// of pixels.
constexpr int kMaxSide = 16384;

qint64 nanoseconds(const timespec &t)
{
    // 2 s and 5 ns gives 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qsizetype pixelOffset(qsizetype keyBytes, qsizetype pathBytes)
{
    const qsizetype end = kFixedHeader + keyBytes + pathBytes;
    // A 40-byte key and a 30-byte path end at 142, so the pixels start at 192.
    return (end + kAlign - 1) / kAlign * kAlign;
}

bool keptFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

template <typename T>
T at(const uchar *data, qsizetype offset)
{
    return qFromLittleEndian<T>(data + offset);
}

struct Mapping {
    void *base;
    size_t size;
};

// Given to QImage as its cleanup: it runs once the image's last copy lets go of the mapped pixels,
// then frees its Mapping.
void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->base, mapping->size);
    delete mapping;
}

}  // namespace

Source sourceOf(const QString &path)
{
    struct stat st {};
    // stat follows links; folders and other non-regular files yield an invalid Source.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {path, qint64(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim), quint64(st.st_ino)};
}

std::optional<Layout> parse(const uchar *data, qsizetype size, const QByteArray &key, const Source &source)
{
    if (!data || size < kFixedHeader || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const QByteArray path = source.path.toUtf8();
    const quint32 keyBytes = at<quint32>(data, 64);
    const quint32 pathBytes = at<quint32>(data, 68);
    // Lengths are compared before any bytes are, and offset is checked against size before the
    // memcmp calls read past the fixed header.
    if (keyBytes != quint32(key.size()) || pathBytes != quint32(path.size()))
        return std::nullopt;
    const qsizetype offset = pixelOffset(keyBytes, pathBytes);
    if (size < offset || std::memcmp(data + kFixedHeader, key.constData(), keyBytes) != 0 ||
        std::memcmp(data + kFixedHeader + keyBytes, path.constData(), pathBytes) != 0)
        return std::nullopt;
    if (at<qint64>(data, 32) != source.size || at<qint64>(data, 40) != source.modifiedNs ||
        at<qint64>(data, 48) != source.changedNs || at<quint64>(data, 56) != source.inode)
        return std::nullopt;

    Layout layout;
    layout.offset = offset;
    const quint32 width = at<quint32>(data, 8);
    const quint32 height = at<quint32>(data, 12);
    const quint32 format = at<quint32>(data, 16);
    const quint32 bytesPerLine = at<quint32>(data, 20);
    const quint64 ratioBits = at<quint64>(data, 24);
    // The ratio is stored as the bit pattern of a double.
    std::memcpy(&layout.ratio, &ratioBits, sizeof layout.ratio);
    // The format is range-checked before the cast, and only rows of exactly four bytes per pixel,
    // with no padding, are accepted.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || format >= QImage::NImageFormats ||
        !keptFormat(QImage::Format(format)) || bytesPerLine != width * 4)
        return std::nullopt;
    if (!std::isfinite(layout.ratio) || layout.ratio <= 0 || layout.ratio > 16)
        return std::nullopt;
    layout.width = int(width);
    layout.height = int(height);
    layout.format = QImage::Format(format);
    layout.bytesPerLine = bytesPerLine;
    // The file must end exactly after the last row; truncated or longer files are rejected.
    if (size != offset + layout.bytesPerLine * layout.height)
        return std::nullopt;
    return layout;
}

QImage read(const QString &file, const QByteArray &key, const Source &source, double *ratio)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    void *base = MAP_FAILED;
    // Files shorter than the fixed header are never mapped.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kFixedHeader)
        // Private and writable: what draws into it writes pages of its own,
        // never the file, and Qt need not copy it first (as it would for
        // read-only pixels even to set their scale).
        base = ::mmap(nullptr, size_t(st.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (base == MAP_FAILED)
        return {};
    auto *bytes = static_cast<uchar *>(base);
    const std::optional<Layout> layout = parse(bytes, qsizetype(st.st_size), key, source);
    if (!layout) {
        ::munmap(base, size_t(st.st_size));
        return {};
    }
    *ratio = layout->ratio;
    // There is no copy: the image points into the mapping, and ratio is set only on success.
    return QImage(bytes + layout->offset, layout->width, layout->height, layout->bytesPerLine, layout->format,
                  unmap, new Mapping{base, size_t(st.st_size)});
}

bool write(const QString &file, const QByteArray &key, const Source &source, const QImage &image, double ratio)
{
    if (image.isNull() || !keptFormat(image.format()) || image.width() > kMaxSide || image.height() > kMaxSide ||
        image.bytesPerLine() != qsizetype(image.width()) * 4 || !source.isValid())
        return false;
    const QByteArray path = source.path.toUtf8();
    // Zero-filled, so the padding before the pixels is zeros.
    QByteArray header(pixelOffset(key.size(), path.size()), '\0');
    auto *h = reinterpret_cast<uchar *>(header.data());
    std::memcpy(h, kMagic, sizeof kMagic);
    quint64 ratioBits = 0;
    std::memcpy(&ratioBits, &ratio, sizeof ratio);
    qToLittleEndian<quint32>(quint32(image.width()), h + 8);
    qToLittleEndian<quint32>(quint32(image.height()), h + 12);
    qToLittleEndian<quint32>(quint32(image.format()), h + 16);
    qToLittleEndian<quint32>(quint32(image.bytesPerLine()), h + 20);
    qToLittleEndian<quint64>(ratioBits, h + 24);
    qToLittleEndian<qint64>(source.size, h + 32);
    qToLittleEndian<qint64>(source.modifiedNs, h + 40);
    qToLittleEndian<qint64>(source.changedNs, h + 48);
    qToLittleEndian<quint64>(source.inode, h + 56);
    qToLittleEndian<quint32>(quint32(key.size()), h + 64);
    qToLittleEndian<quint32>(quint32(path.size()), h + 68);
    std::memcpy(h + kFixedHeader, key.constData(), size_t(key.size()));
    std::memcpy(h + kFixedHeader + key.size(), path.constData(), size_t(path.size()));

    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(header);
    // With bytesPerLine equal to width * 4, this is exactly the length parse requires after the
    // header. A failed write makes commit fail and leaves any earlier file in place.
    out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return out.commit();
}

}  // namespace kit::PictureFile
