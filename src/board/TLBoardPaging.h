#pragma once

// Paging state of a board list: the page the next request asks for, the
// "next" of the last accepted reply, and one request at a time. A reload
// starts a new generation; replies of an older one are dropped.
class TLBoardPaging {
public:
    int currentPage() const { return m_currentPage; }
    int hasNext() const { return m_hasNext; }
    bool isLoading() const { return m_loading; }
    int generation() const { return m_generation; }

    // The generation the new request belongs to, or -1 when a page request
    // (not a reload) would overlap a running one.
    int begin(bool reload);
    // True when the reply is current; it then counts.
    bool accept(int generation, int next);
    // Ends a current request that failed.
    void fail(int generation);
    // The last item is about to show and there is more to fetch.
    bool wantsNextPage(int item, int count) const;

private:
    int m_currentPage = 1;
    int m_hasNext = 0;
    int m_generation = 0;
    bool m_loading = false;
};
