#pragma once

#include <QString>

// Paging of an article list: the page to ask next, whether the server said
// another page follows, one request in flight at a time, and a generation per
// reload so that replies of a replaced load are dropped. The page counter
// only moves when a reply is accepted, so a failed page is asked again.
class TLArticlePaging {
public:
    // What a request carries back to reply() or fail().
    struct Ticket {
        int generation = -1;
        int page = 0;
        QString keyword;
        bool valid() const { return generation >= 0; }
    };

    int page() const { return m_page; }
    int next() const { return m_next; }
    bool isLoading() const { return m_loading; }
    // The keyword the current load searches for (kept for its next pages).
    QString keyword() const { return m_keyword; }

    // Starts over at page 1 with a new generation; a request still under way
    // is forgotten and its reply dropped.
    Ticket reload(const QString &keyword = QString());
    // The next page when `row` is the last of `rowCount` rows, the server
    // said another page follows and nothing is under way; else an invalid ticket.
    Ticket nextPage(int row, int rowCount);

    // Whether a reply belongs to the current load; a stale one changes nothing.
    bool isCurrent(const Ticket &ticket) const;
    // A current reply: `accepted` tells whether it counts as a page (it then
    // takes `next` and moves the counter); either way the request is over.
    // Returns isCurrent(ticket).
    bool reply(const Ticket &ticket, bool accepted, int next);
    // A current failure ends the request and changes nothing else.
    void fail(const Ticket &ticket);

private:
    Ticket start();

    int m_generation = 0;
    int m_page = 1;
    int m_next = 0;
    bool m_loading = false;
    QString m_keyword;
};
