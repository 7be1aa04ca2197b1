/*
 * Reads an article-list reply in one hand-written pass over its bytes. Reader walks the top object
 * with the pointer m_p, takes the objects of the "data" array into TLKorvashItem records and
 * "next" into an int, and skips every other value while still checking its syntax. Any doubt makes
 * the whole read give nothing, never a partial page: an escaped key, a number in a text field, a
 * duplicate, too deep a nesting or bad UTF-8. Strings are first only checked and located. Once a
 * record's fields are known, their texts are decoded together into one TLTextBlock sized from
 * their raw lengths.
 */
#include "net/TLArticleListReader.h"

#include "common/TLTextBlock.h"
#include "net/TLReplyValue.h"

#include <QJsonValue>
#include <array>
#include <cstring>

namespace {

// Nesting a reply of this shape never needs; deeper ones go to the document path.
constexpr int kMaxDepth = 32;
// Longest number taken here; longer ones (and exponents) go to the document path.
constexpr qsizetype kMaxNumber = 20;

// A string as it stands in the body, between its quotes.
struct RawString {
    // Points into the body. end is the closing quote's position, so the text excludes both quotes.
    // escaped is set when any backslash occurs.
    const char *begin = nullptr;
    const char *end = nullptr;
    bool escaped = false;
};

// Other covers objects and arrays, and is also what a field that never appeared keeps as
// RawValue's default.
enum class Kind { String, Null, True, False, Number, Other };

struct RawValue {
    Kind kind = Kind::Other;
    RawString text;  // Kind::String
    // Set only for Kind::Number: the number's characters, sign included.
    const char *numberBegin = nullptr;
    const char *numberEnd = nullptr;
};

// The article fields, by reply key, in the order of TLKorvashItem's members.
struct Field {
    // key is compared over length bytes only, so length must equal the key's character count.
    const char *key;
    qsizetype length;
    QString TLKorvashItem::*member;
};
// article indexes its values and seen arrays by a field's position here, so this order also fixes
// both arrays.
const std::array<Field, 7> kFields = {{
    {"aid", 3, &TLKorvashItem::aid},
    {"arcurl", 6, &TLKorvashItem::arcurl},
    {"description", 11, &TLKorvashItem::arcdescription},
    {"litpic", 6, &TLKorvashItem::litpic},
    {"pubdate", 7, &TLKorvashItem::pubdate},
    {"shorttitle", 10, &TLKorvashItem::shorttitle},
    {"title", 5, &TLKorvashItem::title},
}};

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads exactly four hex digits, already checked by isHex. (c | 0x20) lower-cases a letter, so 'B'
// and 'b' both give 11, and "00e9" gives 0xE9.
unsigned hexValue(const char *p)
{
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        v = v * 16 + unsigned(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return v;
}

class Reader {
public:
    Reader(const char *begin, const char *end) : m_p(begin), m_end(end) {}

    // Parses the whole body as one object. nullopt sends the caller to the document path.
    std::optional<TLArticleListPage> page()
    {
        skipSpace();
        if (!take('{'))
            return std::nullopt;
        TLArticleListPage page;
        bool sawData = false;
        bool sawNext = false;
        skipSpace();
        if (!take('}')) {
            for (;;) {
                RawString key;
                // An escaped key may spell any name: the document path's.
                if (!string(key) || key.escaped || !colon())
                    return std::nullopt;
                // An error reply is left whole to the document path.
                if (keyIs(key, "errcode", 7))
                    return std::nullopt;
                if (keyIs(key, "data", 4)) {
                    // Only an array is taken, and only once.
                    if (sawData || !peek('['))
                        return std::nullopt;
                    sawData = true;
                    if (!articles(page.items))
                        return std::nullopt;
                } else if (keyIs(key, "next", 4)) {
                    RawValue value;
                    // nextValue may still refuse a number, which fails the page.
                    if (sawNext || !scalar(value, 1) || !nextValue(value, page.next))
                        return std::nullopt;
                    sawNext = true;
                } else if (!skipValue(1)) {
                    return std::nullopt;
                }
                if (!afterMember('}'))
                    return std::nullopt;
                if (m_closed)
                    break;
            }
        }
        skipSpace();
        // Anything after the object other than whitespace makes the body more than one JSON value.
        if (m_p != m_end)
            return std::nullopt;
        return page;
    }

private:
    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool peek(char c)
    {
        skipSpace();
        return m_p < m_end && *m_p == c;
    }
    bool take(char c)
    {
        // Skips no whitespace; callers skip it where JSON allows.
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    bool colon()
    {
        skipSpace();
        if (!take(':'))
            return false;
        skipSpace();
        return true;
    }
    // After a member or element: a comma (then the next one starts) or the
    // closing bracket, which sets m_closed.
    bool afterMember(char close)
    {
        skipSpace();
        // Reset on each call, so it reports only the last separator.
        m_closed = false;
        if (take(',')) {
            skipSpace();
            // A trailing comma is the document path's to reject.
            return m_p < m_end && *m_p != close;
        }
        if (take(close)) {
            m_closed = true;
            return true;
        }
        return false;
    }

    static bool keyIs(const RawString &key, const char *name, qsizetype length)
    {
        // An escaped key never matches, whatever it would decode to.
        return !key.escaped && key.end - key.begin == length && std::memcmp(key.begin, name, length) == 0;
    }

    // A string at m_p, checked: no control characters, only the standard
    // escapes, \u surrogates only as pairs, no byte order mark (Qt drops it
    // inside strings), well-formed UTF-8.
    bool string(RawString &out)
    {
        if (!take('"'))
            return false;
        // On success, m_p stands just past the closing quote.
        out.begin = m_p;
        out.escaped = false;
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                out.end = m_p++;
                return true;
            }
            // Raw control characters, newlines included, must be escaped in JSON.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                out.escaped = true;
                if (!escape())
                    return false;
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            // A byte from 0x80 starts a multi-byte sequence; utf8Sequence either steps past it or
            // fails.
            if (!utf8Sequence())
                return false;
        }
        // The body ended before a closing quote.
        return false;
    }

    bool escape()
    {
        ++m_p;  // the backslash
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++m_p;
            return true;
        case 'u': {
            const unsigned u = unicodeEscape();
            // Fewer than four hex digits follow the u.
            if (u == 0x110000)
                return false;
            // A low surrogate with no high one before it.
            if (u >= 0xDC00 && u <= 0xDFFF)
                return false;
            if (u >= 0xD800 && u <= 0xDBFF) {
                if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                    return false;
                // Steps onto the 'u', where unicodeEscape expects to start.
                ++m_p;
                const unsigned low = unicodeEscape();
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
            }
            if (u == 0xFEFF)
                return false;
            return true;
        }
        default:
            return false;
        }
    }
    // At the 'u' of \uXXXX: its value, or 0x110000 when it is no such escape.
    unsigned unicodeEscape()
    {
        // Needs the 'u' plus four characters. Four hex digits never exceed 0xFFFF, so 0x110000 is
        // free to mark failure.
        if (m_end - m_p < 5 || !isHex(m_p[1]) || !isHex(m_p[2]) || !isHex(m_p[3]) || !isHex(m_p[4]))
            return 0x110000;
        const unsigned u = hexValue(m_p + 1);
        m_p += 5;
        return u;
    }
    bool utf8Sequence()
    {
        const auto c = static_cast<unsigned char>(*m_p);
        // The lead byte gives the length: four from 0xF0, three from 0xE0, otherwise two.
        // decodeUtf8 then judges the bytes themselves.
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (m_end - m_p < length)
            return false;
        // EF BB BF is U+FEFF in UTF-8.
        if (length == 3 && c == 0xEF && static_cast<unsigned char>(m_p[1]) == 0xBB &&
            static_cast<unsigned char>(m_p[2]) == 0xBF)
            return false;
        // The decoded units are only needed for the check, so they land in scratch and are
        // dropped.
        char16_t scratch[2];
        char16_t *o = scratch;
        if (!TLTextBlock::decodeUtf8(m_p, m_p + length, o))
            return false;
        m_p += length;
        return true;
    }

    // A JSON number in the strict grammar, without exponent and not too long.
    bool number(RawValue &out)
    {
        // start includes the minus sign, so the length limit counts it.
        const char *start = m_p;
        take('-');
        if (m_p >= m_end)
            return false;
        // A leading 0 stands alone. In "012" only "0" is read, and the '1' then fails afterMember.
        if (*m_p == '0') {
            ++m_p;
        } else if (*m_p >= '1' && *m_p <= '9') {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        } else {
            return false;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            const char *digits = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            // A point needs at least one digit after it, so "1." fails.
            if (m_p == digits)
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E'))
            return false;
        // For example, "-12.5" is 5 characters, well inside 20.
        if (m_p - start > kMaxNumber)
            return false;
        out.kind = Kind::Number;
        out.numberBegin = start;
        out.numberEnd = m_p;
        return true;
    }

    bool literal(const char *word, qsizetype length)
    {
        // Compares the full word, so "nul" at the body's end fails.
        if (m_end - m_p < length || std::memcmp(m_p, word, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    // A value other than an object or array; those are skipped (checked) and
    // come back as Kind::Other.
    bool scalar(RawValue &out, int depth)
    {
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '"':
            out.kind = Kind::String;
            return string(out.text);
        case 'n':
            out.kind = Kind::Null;
            return literal("null", 4);
        case 't':
            out.kind = Kind::True;
            return literal("true", 4);
        case 'f':
            out.kind = Kind::False;
            return literal("false", 5);
        case '{':
        case '[':
            out.kind = Kind::Other;
            // Nested containers are checked at the caller's depth.
            return skipValue(depth);
        default:
            // Anything else must be a number; a stray character fails in number.
            return number(out);
        }
    }

    bool skipValue(int depth)
    {
        // Depth is 1 for the top object's members, and each container inside one adds one.
        if (depth > kMaxDepth || m_p >= m_end)
            return false;
        const char open = *m_p;
        if (open != '{' && open != '[') {
            RawValue ignored;
            return scalar(ignored, depth);
        }
        const char close = open == '{' ? '}' : ']';
        ++m_p;
        skipSpace();
        if (take(close))
            return true;
        for (;;) {
            if (open == '{') {
                RawString key;
                // Object keys here are only checked, never compared, so escaped ones are fine.
                if (!string(key) || !colon())
                    return false;
            }
            // A value sits one level deeper than its container.
            if (!skipValue(depth + 1) || !afterMember(close))
                return false;
            if (m_closed)
                return true;
        }
    }

    // "next" as TLReplyValue::integral<int> reads it from the document.
    bool nextValue(const RawValue &value, int &next)
    {
        switch (value.kind) {
        case Kind::Null:
        case Kind::Other:
            next = 0;
            return true;
        case Kind::True:
            next = 1;
            return true;
        case Kind::False:
            next = 0;
            return true;
        case Kind::String:
            // The string is decoded alone and read the document path's way. A text that yields no
            // number gives 0.
            next = TLReplyValue::integral<int>(QJsonValue(decodeAlone(value.text))).value_or(0);
            return true;
        case Kind::Number: {
            // Whole numbers only; a fraction or a value past int is the document path's.
            qint64 n = 0;
            const char *p = value.numberBegin;
            const bool negative = *p == '-';
            if (negative)
                ++p;
            // Nine digits at most, so n stays below 10^9 and fits an int with either sign; more
            // digits fail the page.
            if (value.numberEnd - p > 9)
                return false;
            for (; p < value.numberEnd; ++p) {
                // A '.' fails here, so "2.0" is left to the document path.
                if (*p < '0' || *p > '9')
                    return false;
                n = n * 10 + (*p - '0');
            }
            // For example, "-42" gives -42.
            next = int(negative ? -n : n);
            return true;
        }
        }
        return false;
    }

    // The records of the "data" array; elements that are not objects are
    // skipped, as the document path skips them.
    bool articles(QList<TLKorvashItem> &items)
    {
        ++m_p;  // '['
        skipSpace();
        if (take(']'))
            return true;
        // A first guess at capacity; the list grows as needed.
        items.reserve(16);
        for (;;) {
            if (m_p < m_end && *m_p == '{') {
                // The record is appended first and filled in place. On failure the whole page is
                // dropped, so a half-filled record never reaches the caller.
                if (!article(items.emplaceBack()))
                    return false;
            } else if (!skipValue(2)) {
                return false;
            }
            if (!afterMember(']'))
                return false;
            if (m_closed)
                return true;
        }
    }

    bool article(TLKorvashItem &item)
    {
        ++m_p;  // '{'
        std::array<RawValue, kFields.size()> values{};
        std::array<bool, kFields.size()> seen{};
        skipSpace();
        if (!take('}')) {
            for (;;) {
                RawString key;
                // An escaped key could spell a field name, so it fails the record instead of being
                // skipped.
                if (!string(key) || key.escaped || !colon())
                    return false;
                const Field *field = nullptr;
                for (const Field &f : kFields) {
                    if (keyIs(key, f.key, f.length)) {
                        field = &f;
                        break;
                    }
                }
                if (field) {
                    // The field's index in kFields, and so in values and seen.
                    const std::size_t i = std::size_t(field - kFields.data());
                    // A repeated key is the document path's to settle.
                    if (seen[i] || !scalar(values[i], 3))
                        return false;
                    seen[i] = true;
                    // A number's text form is the document path's to make.
                    if (values[i].kind == Kind::Number)
                        return false;
                } else if (!skipValue(3)) {
                    return false;
                }
                if (!afterMember('}'))
                    return false;
                if (m_closed)
                    break;
            }
        }

        // One buffer serves all texts: each string's raw byte length plus one. Decoding never
        // yields more UTF-16 units than raw bytes. For example, a title "abc" and an aid "12" need
        // (3+1)+(2+1) = 7 units for 2 texts.
        qsizetype units = 0;
        qsizetype texts = 0;
        for (const RawValue &v : values) {
            if (v.kind == Kind::String) {
                units += (v.text.end - v.text.begin) + 1;
                ++texts;
            }
        }
        TLTextBlock block(units, texts);
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const RawValue &v = values[i];
            QString &member = item.*(kFields[i].member);
            // The id is read as TLReplyValue::id reads it: true and false are no id.
            const bool isId = kFields[i].member == &TLKorvashItem::aid;
            switch (v.kind) {
            case Kind::String:
                member = decode(v.text, block);
                if (isId)
                    member = TLReplyValue::idOfText(member);
                break;
            case Kind::True:
                // A true field other than the id becomes "1", and false becomes "0".
                if (!isId)
                    member = QStringLiteral("1");
                break;
            case Kind::False:
                if (!isId)
                    member = QStringLiteral("0");
                break;
            default:
                break;  // missing, null, object or array: unset
            }
        }
        return true;
    }

    // A checked string's text; escapes and UTF-8 were checked when it was read.
    static QString decode(const RawString &s, TLTextBlock &block)
    {
        // Decoded units are written one after another from the block's start; finish takes the
        // text ending at o.
        char16_t *o = block.start();
        const char *p = s.begin;
        while (p < s.end) {
            const char *run = p;
            // Each run without a backslash is decoded as UTF-8 in one call.
            while (p < s.end && *p != '\\')
                ++p;
            if (run != p && !TLTextBlock::decodeUtf8(run, p, o))
                return QString();  // not reached: checked already
            if (p == s.end)
                break;
            ++p;  // the backslash
            // The escape letter was checked when the string was read.
            switch (*p++) {
            case '"':
                *o++ = u'"';
                break;
            case '\\':
                *o++ = u'\\';
                break;
            case '/':
                *o++ = u'/';
                break;
            case 'b':
                *o++ = u'\b';
                break;
            case 'f':
                *o++ = u'\f';
                break;
            case 'n':
                *o++ = u'\n';
                break;
            case 'r':
                *o++ = u'\r';
                break;
            case 't':
                *o++ = u'\t';
                break;
            default:  // 'u'
                *o++ = char16_t(hexValue(p));
                p += 4;
                break;
            }
        }
        return block.finish(o);
    }

    static QString decodeAlone(const RawString &s)
    {
        // A block for this one text: its raw length plus one.
        TLTextBlock block((s.end - s.begin) + 1, 1);
        return decode(s, block);
    }

    const char *m_p;
    const char *m_end;
    bool m_closed = false;
};

}  // namespace

std::optional<TLArticleListPage> TLReadArticleList(QByteArrayView body)
{
    // The reader points into body only during this call.
    return Reader(body.data(), body.data() + body.size()).page();
}
