/*
 * Tracks board paging in the order begin, then accept or fail with the same generation. Trace:
 * begin(true) gives generation 1 and page 1, and accept(1, 1) moves to page 2.
 */
#include "board/TLBoardPaging.h"

int TLBoardPaging::begin(bool reload)
{
    if (reload) {
        ++m_generation;
        m_currentPage = 1;
    } else if (m_loading) {
        // Only reloads may overlap a running request; they win by bumping the generation.
        return -1;
    }
    m_loading = true;
    return m_generation;
}

bool TLBoardPaging::accept(int generation, int next)
{
    if (generation != m_generation)
        return false;
    m_loading = false;
    m_hasNext = next;
    // A zero "next" keeps the page, and wantsNextPage then stays false.
    if (next != 0)
        ++m_currentPage;
    return true;
}

void TLBoardPaging::fail(int generation)
{
    if (generation == m_generation)
        m_loading = false;
}

bool TLBoardPaging::wantsNextPage(int item, int count) const
{
    return count > 0 && item == count - 1 && m_hasNext != 0 && !m_loading;
}
