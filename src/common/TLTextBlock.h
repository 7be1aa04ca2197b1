#pragma once

#include <QString>

// Several texts made in one allocation, for records that are read many fields
// at a time: each QString handed out is a slice of one shared block, so a
// record costs one allocation instead of one per field. The slices are
// ordinary QStrings (implicitly shared, zero-terminated); changing one copies
// it out of the block first unless it is the last text still holding it.
class TLTextBlock {
public:
    // Room for `units` UTF-16 code units, each text's terminator included,
    // and for up to `texts` texts (the block's references are taken for them
    // at once, not one atomic step per text).
    TLTextBlock(qsizetype units, qsizetype texts);
    ~TLTextBlock();
    TLTextBlock(const TLTextBlock &) = delete;
    TLTextBlock &operator=(const TLTextBlock &) = delete;

    // The most units fromUtf8() takes for `bytes` bytes, terminator included.
    static constexpr qsizetype unitsForUtf8(qsizetype bytes) { return bytes + 1; }

    // Decodes well-formed UTF-8 to UTF-16 at `out` (at most one unit a byte)
    // and moves `out` past it; false, with `out` left as it was, at anything
    // ill-formed: overlong forms, surrogates, values past U+10FFFF, cut sequences.
    static bool decodeUtf8(const char *begin, const char *end, char16_t *&out);

    // The same text as QString::fromUtf8(bytes, size). Ill-formed input (rare)
    // is handed to QString::fromUtf8 itself and gets an allocation of its own,
    // as does a text past the room or the count the block was made for.
    QString fromUtf8(const char *bytes, qsizetype size);

    // Writing a text in place: it starts at start(), room() units are free
    // (keep one for the terminator), and finish() ends it at `end`.
    char16_t *start() const { return m_next; }
    qsizetype room() const { return m_end - m_next; }
    QString finish(char16_t *end);

private:
    QString m_block;  // one reference to the block while texts are made
    char16_t *m_next = nullptr;
    char16_t *m_end = nullptr;
    qsizetype m_spareRefs = 0;  // references taken for texts not made yet
};
