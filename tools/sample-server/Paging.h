#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Which rows of a list a request's "page" and "pageSize" ask for, safe for
// any text in them: a page that is not a positive number is the first page,
// a page size that is not one is the default, a larger one is capped, and a
// page past the end of every list is empty.
class Paging {
public:
    static constexpr qint64 kDefaultPageSize = 10;
    static constexpr qint64 kMaxPageSize = 100;

    // `firstPage` is the number of the first page: 1, or 0 where a list
    // counts from 0.
    Paging(const QString &page, const QString &pageSize, int firstPage);

    qint64 first() const { return m_first; }
    qint64 size() const { return m_size; }
    // Whether rows follow this page in a list of `total` rows.
    bool hasMore(qint64 total) const { return m_first < total && total - m_first > m_size; }

    template <typename T>
    QList<T> rows(const QList<T> &all) const
    {
        if (m_first >= all.size())
            return {};
        return all.mid(m_first, qMin<qint64>(m_size, all.size() - m_first));
    }

private:
    qint64 m_first = 0;
    qint64 m_size = kDefaultPageSize;
};
