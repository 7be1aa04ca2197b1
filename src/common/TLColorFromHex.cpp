/*
 * Parses a hex colour text into a QColor with a clamped alpha.
 */
#include "common/TLColorFromHex.h"

QColor TLColorFromHex(const QString &hex, double alpha)
{
    QString digits = hex.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    // Shorthand doubles each digit: "f80" becomes "ff8800".
    if (digits.size() == 3) {
        QString doubled;
        for (QChar c : digits)
            doubled += QString(2, c);
        digits = doubled;
    }
    if (digits.size() != 6)
        return {};
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    if (!ok)
        return {};
    QColor color(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff));
    // Alpha outside 0 to 1 is clamped, not rejected.
    color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return color;
}
