/*
 * Holds a grid's rows and its one-at-a-time request cycle. begin() marks a request out and returns
 * the current generation as its ticket. take() and fail() act only while that ticket is still
 * current. restart() bumps the generation, so a reply still in flight is refused.
 */
#include "article/TLTitleGridPaging.h"

const TLKorvashItem *TLTitleGridPaging::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
}

void TLTitleGridPaging::restart(bool emptyRows)
{
    ++m_generation;
    m_loading = false;
    m_page = 1;
    m_next = 0;
    if (emptyRows)
        m_rows.clear();
}

bool TLTitleGridPaging::wantsNextPage(int item) const
{
    return !m_loading && m_next != 0 && !m_rows.isEmpty() && item == m_rows.size() - 1;
}

std::optional<TLTitleGridPaging::Ticket> TLTitleGridPaging::begin()
{
    if (m_loading)
        return std::nullopt;
    m_loading = true;
    return m_generation;
}

bool TLTitleGridPaging::take(Ticket ticket, const QList<TLKorvashItem> &items, int next)
{
    if (!isCurrent(ticket))
        return false;
    m_loading = false;
    // The request has already ended here, so an empty page under NonEmpty leaves the rows, next
    // and page as they were.
    if (m_accept == Accept::NonEmpty && items.isEmpty())
        return false;
    m_rows.append(items);
    m_next = next;
    ++m_page;
    return true;
}

bool TLTitleGridPaging::fail(Ticket ticket)
{
    if (!isCurrent(ticket))
        return false;
    m_loading = false;
    return true;
}
