#pragma once

#include <QPixmap>
#include <QSizeF>

// The image drawn stretched into a new transparent bitmap of `size` points
// at scale 1; the aspect ratio is not kept.
QPixmap TLScaleToSize(const QPixmap &image, const QSizeF &size);
