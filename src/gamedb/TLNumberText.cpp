/*
 * Reads the leading number of a text by scanning it by hand: leading whitespace, an optional sign,
 * then digits, plus a fraction and an exponent for floats. intValue adds up the digits in 64 bits
 * and clamps at the 32-bit bound. floatValue only finds where the numeric prefix ends and passes
 * that slice to QByteArray::toFloat, which reads it in the C locale. idList splits on commas and
 * feeds each piece to intValue.
 */
#include "gamedb/TLNumberText.h"

#include <QByteArray>
#include <limits>

namespace {
// Only the six ASCII whitespace characters are skipped; other Unicode spaces end the scan, so such
// a text reads 0.
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

qint32 TLNumberText::intValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    // A lone sign with no digits after it reads 0, because value stays 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    // The limit is the size of the bound: 2147483648 when negative, 2147483647 otherwise, so
    // "-2147483648" reads exactly the minimum.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // The check runs after every digit, so value never exceeds limit*10+9 and cannot overflow
        // 64 bits. For "99999999999" the tenth digit gives 9999999999, which is clamped to
        // 2147483647.
        if (value >= limit) {
            value = limit;
            // Swallow the remaining digits; the result is already clamped.
            while (i < text.size() && isDigit(text[i]))
                ++i;
            break;
        }
    }
    return qint32(negative ? -value : value);
}

float TLNumberText::floatValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    // The start includes the sign, so the slice passed to toFloat keeps it.
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Integer and fraction digits are counted together, so ".5" reads 0.5 while "." or "-" reads
    // 0.
    qsizetype digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0f;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        // For "1e" or "1e+x" no digit follows, so i stays before the 'e' and only "1" is parsed.
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // The slice holds only ASCII signs, digits, dot and exponent, so toLatin1 loses nothing.
    return text.mid(start, i - start).toLatin1().toFloat();
}

QList<qint32> TLNumberText::idList(const QString &list)
{
    QList<qint32> ids;
    // QString::split on "" would give one empty piece and so one 0; returning early gives no ids
    // instead.
    if (list.isEmpty())
        return ids;
    // "1111,,1112" gives 1111, 0, 1112, because the empty middle piece reads 0.
    const QStringList pieces = list.split(QLatin1Char(','));
    ids.reserve(pieces.size());
    for (const QString &piece : pieces)
        ids.append(intValue(piece));
    return ids;
}
