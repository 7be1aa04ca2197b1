/*
 * Keeps the paging state of one list. reload and nextPage hand out a Ticket and mark a request as
 * under way. The reply or failure for that ticket comes back through reply or fail, and isCurrent
 * gates both: only the newest generation's request for the current page can end the loading state
 * or move the page.
 */
#include "article/TLArticlePaging.h"

TLArticlePaging::Ticket TLArticlePaging::reload(const QString &keyword)
{
    ++m_generation;
    m_page = 1;
    m_next = 0;
    m_keyword = keyword;
    return start();
}

TLArticlePaging::Ticket TLArticlePaging::nextPage(int row, int rowCount)
{
    // Example: with 20 rows only row 19 asks, and only when next is non-zero and no request is
    // under way.
    if (m_loading || m_next == 0 || rowCount <= 0 || row != rowCount - 1)
        return {};
    return start();
}

TLArticlePaging::Ticket TLArticlePaging::start()
{
    m_loading = true;
    return {m_generation, m_page, m_keyword};
}

bool TLArticlePaging::isCurrent(const Ticket &ticket) const
{
    // Requiring m_loading means a second reply, or a reply after fail, for the same ticket is
    // ignored.
    return ticket.valid() && ticket.generation == m_generation && ticket.page == m_page && m_loading;
}

bool TLArticlePaging::reply(const Ticket &ticket, bool accepted, int next)
{
    if (!isCurrent(ticket))
        return false;
    m_loading = false;
    if (accepted) {
        m_next = next;
        // The page moves only on an accepted reply; a refused one keeps m_page, so the same page
        // is asked for again.
        ++m_page;
    }
    return true;
}

void TLArticlePaging::fail(const Ticket &ticket)
{
    if (isCurrent(ticket))
        m_loading = false;
}
