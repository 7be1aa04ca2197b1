/*
 * Hands out several QStrings that share one allocated UTF-16 block. The constructor sets the
 * block's reference count at once to one for m_block plus one per planned text. Each fromUtf8 or
 * finish adopts one of those references for its slice, placed after the previous slice's
 * terminator, and the destructor returns the unused ones. When room or references run out, or
 * decoding fails, fromUtf8 falls back to an ordinary allocation.
 */
#include "common/TLTextBlock.h"

#include <cstring>

bool TLTextBlock::decodeUtf8(const char *begin, const char *stop, char16_t *&out)
{
    const auto *in = reinterpret_cast<const unsigned char *>(begin);
    const auto *end = reinterpret_cast<const unsigned char *>(stop);
    // Writes through a copy, so `out` moves only on success. A failed call may leave partial units
    // past it, which the next text overwrites.
    char16_t *o = out;
    while (in < end) {
        // Runs of ASCII (paths, numbers, ids) eight bytes at a time.
        while (end - in >= 8) {
            quint64 word;
            // memcpy avoids an unaligned load; any byte with its top bit set ends the fast path.
            std::memcpy(&word, in, 8);
            if (word & 0x8080808080808080ULL)
                break;
            for (int i = 0; i < 8; ++i)
                o[i] = in[i];
            in += 8;
            o += 8;
        }
        if (in == end)
            break;
        const unsigned c = *in;
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++in;
            continue;
        }
        // 0xC0 and 0xC1 are left out because they could only encode ASCII in overlong form.
        if (c >= 0xC2 && c <= 0xDF) {
            if (end - in < 2 || (in[1] & 0xC0) != 0x80)
                return false;
            *o++ = char16_t(((c & 0x1F) << 6) | (in[1] & 0x3F));
            in += 2;
            continue;
        }
        if (c >= 0xE0 && c <= 0xEF) {
            if (end - in < 3 || (in[1] & 0xC0) != 0x80 || (in[2] & 0xC0) != 0x80)
                return false;
            const unsigned u = ((c & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F);
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))
                return false;
            *o++ = char16_t(u);
            in += 3;
            continue;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (end - in < 4 || (in[1] & 0xC0) != 0x80 || (in[2] & 0xC0) != 0x80 || (in[3] & 0xC0) != 0x80)
                return false;
            const unsigned u =
                ((c & 0x07) << 18) | ((in[1] & 0x3F) << 12) | ((in[2] & 0x3F) << 6) | (in[3] & 0x3F);
            // F4 90 80 80 decodes to 0x110000 and is rejected.
            if (u < 0x10000 || u > 0x10FFFF)
                return false;
            *o++ = QChar::highSurrogate(u);
            *o++ = QChar::lowSurrogate(u);
            in += 4;
            continue;
        }
        return false;
    }
    out = o;
    return true;
}

TLTextBlock::TLTextBlock(qsizetype units, qsizetype texts)
{
    if (units <= 0 || texts <= 0)
        return;
    auto [header, data] = QTypedArrayData<char16_t>::allocate(units);
    // Nobody else sees the block yet: one reference for m_block, one per text.
    header->ref_.storeRelaxed(int(1 + texts));
    m_block = QString(QStringPrivate(header, data, 0));
    m_next = data;
    m_end = data + units;
    m_spareRefs = texts;
}

TLTextBlock::~TLTextBlock()
{
    // m_block still holds its own reference, so this never frees the block.
    if (m_spareRefs > 0)
        m_block.data_ptr().d_ptr()->ref_.fetchAndSubOrdered(int(m_spareRefs));
}

QString TLTextBlock::fromUtf8(const char *bytes, qsizetype size)
{
    // The worst case is one unit a byte plus the terminator, so 10 bytes need 11 units of room.
    if (m_spareRefs == 0 || room() < unitsForUtf8(size))
        return QString::fromUtf8(bytes, size);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    // QString::fromUtf8 drops a leading byte order mark; Qt does that one.
    const bool bom = size >= 3 && in[0] == 0xEF && in[1] == 0xBB && in[2] == 0xBF;
    char16_t *end = m_next;
    if (bom || !decodeUtf8(bytes, bytes + size, end))
        return QString::fromUtf8(bytes, size);
    return finish(end);
}

QString TLTextBlock::finish(char16_t *end)
{
    // end must stay below m_end so the terminator fits.
    Q_ASSERT(m_spareRefs > 0 && end >= m_next && end < m_end);
    *end = u'\0';
    --m_spareRefs;
    // The slice adopts one reference taken in the constructor, so no atomic increment happens
    // here.
    QString text(QStringPrivate(m_block.data_ptr().d_ptr(), m_next, end - m_next));
    m_next = end + 1;
    return text;
}
