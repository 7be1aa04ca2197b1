#pragma once

#include "net/TLKorvashItem.h"

#include <QList>
#include <optional>

// The rows of one title grid and where its paging stands: the page to ask
// next, the server's "next" flag and the request that is out. At most one
// request is out at a time; a restart begins a new generation, and replies
// of an older one are dropped.
class TLTitleGridPaging {
public:
    // Which replies count: any array, even an empty one, or only one with
    // records (an empty reply then changes nothing).
    enum class Accept { AnyArray, NonEmpty };
    using Ticket = int;

    explicit TLTitleGridPaging(Accept accept = Accept::NonEmpty) : m_accept(accept) {}

    Accept accept() const { return m_accept; }
    void setAccept(Accept accept) { m_accept = accept; }

    const QList<TLKorvashItem> &rows() const { return m_rows; }
    void setRows(const QList<TLKorvashItem> &rows) { m_rows = rows; }
    // The record at `index`, or nullptr outside the rows.
    const TLKorvashItem *row(int index) const;
    int page() const { return m_page; }
    int next() const { return m_next; }
    bool isLoading() const { return m_loading; }

    // Back to page 1 with no next page and nothing out; the rows go too when
    // asked.
    void restart(bool emptyRows);
    // The item about to show asks for the next page: it is the last row, the
    // server said there is more, and nothing is out.
    bool wantsNextPage(int item) const;

    // Marks a request for page() as out; nothing while one is out already.
    std::optional<Ticket> begin();
    // A reply for `ticket`. Returns false when it is dropped (stale) or does
    // not count; otherwise its records are appended, "next" is kept and the
    // page counter rises.
    bool take(Ticket ticket, const QList<TLKorvashItem> &items, int next);
    // A failure for `ticket` only ends the request. Returns false for a
    // stale ticket, which changes nothing.
    bool fail(Ticket ticket);

private:
    bool isCurrent(Ticket ticket) const { return m_loading && ticket == m_generation; }

    Accept m_accept;
    QList<TLKorvashItem> m_rows;
    int m_page = 1;
    int m_next = 0;
    bool m_loading = false;
    Ticket m_generation = 0;
};
