/*
 * Implements the row sources. The base supplies the defaults of a source that loads nothing and
 * routes replies and failures through m_paging, which decides whether a ticket belongs to the
 * current load. Favourites turn stored JSON records into rows, while type lists and searches keep
 * TLKorvashItem records fetched through TLNetworkTool in pages of kPageSize. A caller takes a
 * ticket from reload() or nextPage(), passes it to request(), then hands the outcome with that
 * same ticket to accept() or fail().
 */
#include "article/TLNormalTableRows.h"

#include "article/TLContentViewController.h"
#include "common/TLGlobal.h"
#include "net/TLNetworkTool.h"

#include <QJsonArray>

// ---- Any source ----------------------------------------------------------------

TLArticlePaging::Ticket TLNormalTableRows::reload(const QString &)
{
    return {};
}

TLArticlePaging::Ticket TLNormalTableRows::nextPage(int row)
{
    // A source that loads nothing never pages; count() lets the paging tell whether `row` is the
    // last one.
    if (!loads())
        return {};
    return m_paging.nextPage(row, count());
}

void TLNormalTableRows::request(const QString &, const TLArticlePaging::Ticket &, const Complete &, const Error &,
                                QObject *) const
{
}

bool TLNormalTableRows::accept(const TLArticlePaging::Ticket &ticket, const QList<TLKorvashItem> &items, int next)
{
    // A stale ticket is refused before append(), so a page of a replaced load never joins the new
    // rows.
    if (!m_paging.reply(ticket, true, next))
        return false;
    append(items);
    return true;
}

bool TLNormalTableRows::fail(const TLArticlePaging::Ticket &ticket)
{
    // A late failure of a replaced load leaves the current request running.
    if (!m_paging.isCurrent(ticket))
        return false;
    m_paging.fail(ticket);
    return true;
}

// ---- Favourites ------------------------------------------------------------------

void TLFavouriteRows::read()
{
    m_records = stored();
}

QList<QJsonObject> TLFavouriteRows::stored()
{
    QList<QJsonObject> rows;
    // Entries that are not objects are skipped, so row indices count records only.
    for (const QJsonValue &v : TLGlobal::collections())
        if (v.isObject())
            rows.append(v.toObject());
    return rows;
}

TLNormalTableRow TLFavouriteRows::row(int index) const
{
    const QJsonObject &record = m_records.at(index);
    return {record.value(QStringLiteral("litpic")).toString(), record.value(QStringLiteral("title")).toString(),
            record.value(QStringLiteral("time")).toString()};
}

TLContentViewController *TLFavouriteRows::articlePage(int index) const
{
    const QJsonObject &record = m_records.at(index);
    auto field = [&record](const char *key) {
        const QJsonValue v = record.value(QString::fromLatin1(key));
        // A value of another JSON type, e.g. a number under aid, gives an empty string just like a
        // missing key.
        return v.isString() ? v.toString() : QString();
    };
    auto *page = new TLContentViewController;
    page->m_aid = field("aid");
    page->m_time = field("time");
    page->m_title = field("title");
    page->m_litpic = field("litpic");
    return page;
}

// ---- One article type --------------------------------------------------------------

TLNormalTableRow TLTypeListRows::row(int index) const
{
    const TLKorvashItem &item = m_items.at(index);
    return {item.litpic, item.title, item.pubdate};
}

TLContentViewController *TLTypeListRows::articlePage(int index) const
{
    return TLContentViewController::withItem(m_items.at(index));
}

TLArticlePaging::Ticket TLTypeListRows::reload(const QString &)
{
    m_items.clear();
    return m_paging.reload();
}

void TLTypeListRows::request(const QString &typeId, const TLArticlePaging::Ticket &ticket, const Complete &complete,
                             const Error &error, QObject *context) const
{
    TLNetworkTool::shareTool().requestSizePageDataWithTypeID(typeId, kPageSize, ticket.page, complete, error,
                                                             context);
}

// ---- Keyword search ----------------------------------------------------------------

TLArticlePaging::Ticket TLSearchResultRows::reload(const QString &keyword)
{
    m_items.clear();
    const TLArticlePaging::Ticket ticket = m_paging.reload(keyword);
    // The ticket is taken even for an empty keyword, so replies to the previous search turn stale;
    // it is then failed at once and an invalid ticket is returned, so nothing is sent.
    if (!keyword.isEmpty())
        return ticket;
    m_paging.fail(ticket);
    return {};
}

void TLSearchResultRows::request(const QString &typeId, const TLArticlePaging::Ticket &ticket,
                                 const Complete &complete, const Error &error, QObject *context) const
{
    TLNetworkTool::shareTool().requestSizePageDataWithTypeID(typeId, kPageSize, ticket.page, ticket.keyword,
                                                             complete, error, context);
}
