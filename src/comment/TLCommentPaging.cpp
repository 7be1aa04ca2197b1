/*
 * Keeps one page request out at a time: begin hands out a page number and generation, accept takes
 * only the answer matching both, and shouldLoadMore asks for the next page once the last row
 * shows.
 */
#include "comment/TLCommentPaging.h"

std::optional<TLCommentPaging::Request> TLCommentPaging::begin(bool reload)
{
    if (reload) {
        ++m_generation;
        m_currentPage = 1;
        m_hasNext = 0;
    } else if (m_loading) {
        return std::nullopt;
    }
    m_loading = true;
    return Request{m_currentPage, m_generation};
}

bool TLCommentPaging::accept(const Request &request, int count)
{
    if (!m_loading || request.generation != m_generation || request.page != m_currentPage)
        return false;
    m_loading = false;
    if (count > 0) {
        m_hasNext = 1;
        ++m_currentPage;
    } else {
        m_hasNext = 0;
    }
    return true;
}

bool TLCommentPaging::shouldLoadMore(int row, int rowCount) const
{
    return m_hasNext == 1 && !m_loading && rowCount > 0 && row == rowCount - 1;
}
