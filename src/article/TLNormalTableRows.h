#pragma once

#include "article/TLArticlePaging.h"
#include "net/TLKorvashItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

class QObject;
class TLContentViewController;
class TLNetError;

// What one row of the list shows, as its source holds it.
struct TLNormalTableRow {
    QString litpic;
    QString title;
    QString time;
    friend bool operator==(const TLNormalTableRow &, const TLNormalTableRow &) = default;
};

// Where the list screen takes its rows from: one source per kind of list,
// chosen once when the screen loads. A source that loads nothing (the
// favourites) keeps the defaults of the loading half.
class TLNormalTableRows {
public:
    using Complete = std::function<void(const QList<TLKorvashItem> &items, int next)>;
    using Error = std::function<void(const TLNetError &error)>;

    virtual ~TLNormalTableRows() = default;

    virtual int count() const = 0;
    // Row `index`, which must be below count().
    virtual TLNormalTableRow row(int index) const = 0;
    // A new article page for row `index`, which must be below count().
    virtual TLContentViewController *articlePage(int index) const = 0;

    // Whether the rows come from the server page by page.
    virtual bool loads() const { return false; }
    // Empties the rows and starts at page 1 again; the ticket of the page to
    // ask, or an invalid one when there is nothing to ask.
    virtual TLArticlePaging::Ticket reload(const QString &keyword);
    // The next page when `row` is the last row and the server said another
    // follows; else an invalid ticket.
    TLArticlePaging::Ticket nextPage(int row);
    // Asks the server for the ticket's page of the article type `typeId`.
    virtual void request(const QString &typeId, const TLArticlePaging::Ticket &ticket, const Complete &complete,
                         const Error &error, QObject *context) const;
    // A reply: its records join the rows when it belongs to the current load.
    // Returns whether it did.
    bool accept(const TLArticlePaging::Ticket &ticket, const QList<TLKorvashItem> &items, int next);
    // A failure: ends the current request. Returns whether it was current.
    bool fail(const TLArticlePaging::Ticket &ticket);
    // Whether a load that brings no row means "nothing found" (a search)
    // rather than an empty list.
    virtual bool saysNothingFound() const { return false; }

    const TLArticlePaging &paging() const { return m_paging; }

protected:
    // Where an accepted reply's records go.
    virtual void append(const QList<TLKorvashItem> &) {}

    TLArticlePaging m_paging;
};

// The favourites kept on the device, read once.
class TLFavouriteRows : public TLNormalTableRows {
public:
    // Reads the stored favourites; changes made later show on the next read.
    void read();
    // The stored favourites as rows: only records, in stored order.
    static QList<QJsonObject> stored();

    int count() const override { return int(m_records.size()); }
    // A value the record lacks shows empty.
    TLNormalTableRow row(int index) const override;
    // A key the record lacks stays unset, so the page fetches it.
    TLContentViewController *articlePage(int index) const override;

private:
    QList<QJsonObject> m_records;
};

// The articles of one type, ten a page.
class TLTypeListRows : public TLNormalTableRows {
public:
    static constexpr int kPageSize = 10;

    int count() const override { return int(m_items.size()); }
    TLNormalTableRow row(int index) const override;
    TLContentViewController *articlePage(int index) const override;

    bool loads() const override { return true; }
    TLArticlePaging::Ticket reload(const QString &keyword) override;
    void request(const QString &typeId, const TLArticlePaging::Ticket &ticket, const Complete &complete,
                 const Error &error, QObject *context) const override;

    const QList<TLKorvashItem> &items() const { return m_items; }

protected:
    void append(const QList<TLKorvashItem> &items) override { m_items.append(items); }

    QList<TLKorvashItem> m_items;
};

// The articles of one type that hold a keyword, ten a page; every page of a
// search asks with the keyword it started with.
class TLSearchResultRows : public TLTypeListRows {
public:
    // An empty keyword asks nothing, but still replaces the search before it.
    TLArticlePaging::Ticket reload(const QString &keyword) override;
    void request(const QString &typeId, const TLArticlePaging::Ticket &ticket, const Complete &complete,
                 const Error &error, QObject *context) const override;
    bool saysNothingFound() const override { return true; }
};
