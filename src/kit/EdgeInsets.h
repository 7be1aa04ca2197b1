#pragma once

#include <QRectF>

namespace kit {

// Distances in points from the edges of a rectangle inwards; negative values
// push outwards.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    QRectF inset(const QRectF &r) const { return r.adjusted(left, top, -right, -bottom); }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    bool operator==(const EdgeInsets &) const = default;
};

}  // namespace kit
