#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures from outside (downloads, the picture cache folder) made into
// pixels. Safe on any thread: the loader runs it on the pool, never on the
// main loop.
namespace PictureDecoder {

// Sides and area past which a picture is refused from its header alone,
// before any pixel is decoded: no screen shows more, and the pixels of a
// bigger one would take memory no phone picture needs.
inline constexpr int kMaxSide = 16384;
inline constexpr qint64 kMaxPixels = qint64(4096) * 4096;

// Whether a picture whose header declares `size` is decoded at all.
bool acceptsSize(const QSize &size);

// The picture in `bytes`, in a format a pixmap takes without converting
// (32-bit RGB, or premultiplied ARGB when it has alpha); null when the bytes
// are no picture or declare one past the limits.
QImage decode(const QByteArray &bytes);

}  // namespace PictureDecoder
