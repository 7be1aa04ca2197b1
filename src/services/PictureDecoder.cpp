#include "services/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace PictureDecoder {

namespace {
// Megabytes Qt may allocate for one decoded picture: the largest accepted
// area at 4 bytes a pixel, with room for a decoder's own buffers.
constexpr int kAllocationLimitMiB = int(kMaxPixels * 4 / (1024 * 1024)) + 16;
}  // namespace

bool acceptsSize(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide
           && qint64(size.width()) * size.height() <= kMaxPixels;
}

QImage decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // A format without a size in its header is refused too: its size shows
    // only once it has been decoded.
    if (!acceptsSize(reader.size()))
        return {};
    QImage image;
    if (!reader.read(&image) || image.isNull() || !acceptsSize(image.size()))
        return {};
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

}  // namespace PictureDecoder
