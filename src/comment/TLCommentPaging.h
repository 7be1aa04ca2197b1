#pragma once

#include <QtGlobal>
#include <optional>

// Which page of comments to ask for next, and whether an answer still
// counts. One request at a time: the list's last row shows again and again
// while a page is on its way, and each of those must not ask once more. A
// reload starts a new generation, so an answer to an older request is
// dropped instead of being appended to the new list.
class TLCommentPaging {
public:
    static constexpr int kPageSize = 10;

    struct Request {
        int page = 0;
        quint64 generation = 0;
    };

    // The number of the next page to ask for (1 at first).
    int currentPage() const { return m_currentPage; }
    // 1 while another page may follow.
    int hasNext() const { return m_hasNext; }
    bool isLoading() const { return m_loading; }

    // A reload drops what is on its way and asks for page 1; otherwise
    // nothing goes while a request is out.
    std::optional<Request> begin(bool reload);
    // Whether the answer to `request` still counts. Counting it ends the
    // request; a page of `count` comments then moves paging on when it held
    // any and ends it when it held none (or was unreadable: count < 0).
    bool accept(const Request &request, int count);
    // The row about to show is the last one and a page may follow.
    bool shouldLoadMore(int row, int rowCount) const;

private:
    int m_currentPage = 1;
    int m_hasNext = 0;
    bool m_loading = false;
    quint64 m_generation = 0;
};
