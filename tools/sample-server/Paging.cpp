/*
 * Turns page and pageSize text into a first row and a row count without overflow.
 */
#include "Paging.h"

#include <QtNumeric>
#include <limits>

namespace {
constexpr qint64 kBeyondEveryList = std::numeric_limits<qint64>::max();

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
}  // namespace

Paging::Paging(const QString &page, const QString &pageSize, int firstPage)
{
    bool ok = false;
    const qint64 size = pageSize.toLongLong(&ok);
    // A zero, negative or non-number size keeps the default of 10.
    if (ok && size > 0)
        m_size = qMin(size, kMaxPageSize);
    else if (!ok && allDigits(pageSize))
        m_size = kMaxPageSize;  // too large even for 64 bits

    const qint64 number = page.toLongLong(&ok);
    if (!ok) {
        m_first = allDigits(page) ? kBeyondEveryList : 0;
        return;
    }
    if (number <= firstPage)
        return;
    qint64 first = 0;
    // With first page 1, page "3" and size 10 start at row 20; a product past 64 bits starts past
    // every list.
    m_first = qMulOverflow(number - firstPage, m_size, &first) ? kBeyondEveryList : first;
}
