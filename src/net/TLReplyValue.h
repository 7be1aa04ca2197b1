#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <concepts>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

// Reading reply values the way the servers send them: mostly text, at times
// numbers. A JSON null reads as unset.
class TLReplyValue {
public:
    // Text, or a number's text form; a null QString for missing, null and other types.
    static QString text(const QJsonValue &v);
    // The same, read in place from an object or array entry (no copy of the value).
    static QString text(QJsonValueConstRef v);

    // The integer a reply value stands for, when it fits T: a JSON number that
    // is whole, true and false as 1 and 0, or a text's leading sign and digits
    // (a text without digits reads as 0). Missing, null, NaN, infinite and
    // fractional numbers, and values beyond T, are unset: a cast would be
    // undefined or silently wrong.
    template <std::integral T = qint64>
    static std::optional<T> integral(const QJsonValue &v)
    {
        const std::optional<qint64> n = wholeNumber(v);
        if (!n || !std::in_range<T>(*n))
            return std::nullopt;
        return static_cast<T>(*n);
    }
    // integral(), or 0 when unset.
    static qint64 integer(const QJsonValue &v) { return integral<qint64>(v).value_or(0); }

    // An id the servers sent (an article's "aid", a record's "id"), as the
    // text that goes back into requests: a whole number from 0 to 2^53 - 1
    // (from 2^53 on, a JSON number may not hold the server's exact id), or
    // a text of ASCII digits within qint64, kept as sent. Everything else
    // (fractions, negative or out-of-range numbers, other texts, true and
    // false, null) is unset: an id is never written into a request as a
    // float. An empty text stays empty.
    static QString id(const QJsonValue &v);
    static QString id(QJsonValueConstRef v) { return id(QJsonValue(v)); }
    // The same rule for an id that arrived as text.
    static QString idOfText(const QString &text);

    // The head of a reply's text for a console line: at most `max` characters,
    // "…" marking what was left out.
    static QString consoleHead(const QString &text, qsizetype max = 200);

    // A reply key and the text member of a record it fills; an id field is
    // read by id().
    template <typename Record>
    struct TextField {
        const char *key;
        QString Record::*member;
        bool isId = false;
    };

    // Sets each member of `fields` to text() (or id()) of its key in `o`.
    template <typename Record>
    static void fillText(Record &record, const QJsonObject &o,
                         std::span<const TextField<std::type_identity_t<Record>>> fields)
    {
        // Found in place: no QJsonValue is made for a field, and a missing
        // key costs no string.
        const auto end = o.constEnd();
        for (const auto &f : fields) {
            const auto it = o.constFind(QLatin1String(f.key));
            record.*f.member = it == end ? QString() : f.isId ? id(*it) : text(*it);
        }
    }

private:
    static std::optional<qint64> wholeNumber(const QJsonValue &v);
};
