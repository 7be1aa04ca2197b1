#include "net/TLReplyValue.h"

#include <cmath>
#include <limits>

QString TLReplyValue::text(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

QString TLReplyValue::text(QJsonValueConstRef v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return text(QJsonValue(v));
    default:
        return {};
    }
}

std::optional<qint64> TLReplyValue::wholeNumber(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // 2^63: the first double past qint64; the lowest qint64 is exact.
        constexpr double kLimit = 9223372036854775808.0;
        if (!std::isfinite(d) || std::trunc(d) != d || d < -kLimit || d >= kLimit)
            return std::nullopt;
        return qint64(d);
    }
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (!v.isString())
        return std::nullopt;
    // Leading optional sign and digits after leading spaces, as text-to-int reads them.
    const QString s = v.toString().trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        negative = s[i++] == QLatin1Char('-');
    // Accumulated as a negative number, whose range reaches the lowest qint64.
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
        const int digit = s[i].unicode() - '0';
        if (value < (kLowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == kLowest)
        return std::nullopt;
    return -value;
}

QString TLReplyValue::id(const QJsonValue &v)
{
    if (v.isString())
        return idOfText(v.toString());
    if (!v.isDouble())
        return {};
    const double d = v.toDouble();
    // From 2^53 on a double may be a neighbour rounded onto it (2^53 + 1
    // reads as 2^53), so it no longer names one id.
    constexpr double kFirstInexact = 9007199254740992.0;
    if (!std::isfinite(d) || std::trunc(d) != d || d < 0 || d >= kFirstInexact)
        return {};
    return QString::number(qint64(d));
}

QString TLReplyValue::idOfText(const QString &text)
{
    if (text.isEmpty())
        return text;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    bool ok = false;
    text.toLongLong(&ok);
    return ok ? text : QString();
}

QString TLReplyValue::consoleHead(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    qsizetype cut = max;
    // Never split a surrogate pair.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}
