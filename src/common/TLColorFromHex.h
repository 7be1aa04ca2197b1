#pragma once

#include <QColor>
#include <QString>

// Colour from "#RGB", "RGB", "#RRGGBB" or "RRGGBB"; three digits are each
// doubled. Anything else gives an invalid colour.
QColor TLColorFromHex(const QString &hex, double alpha = 1.0);
