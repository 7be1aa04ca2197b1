/*
 * Looks up keys in the query, then in the form fields, and makes the smaller copy of a request
 * that the server's log keeps.
 */
#include "SampleRequest.h"

#include <QStringList>

bool SampleRequest::has(const QString &key) const
{
    for (const auto &item : query) {
        if (item.first == key)
            return true;
    }
    return form.contains(key);
}

QString SampleRequest::value(const QString &key) const
{
    // The first query item with the key wins: for ?a=1&a=2 the value is 1.
    for (const auto &item : query) {
        if (item.first == key)
            return item.second;
    }
    return form.value(key);
}

QStringList SampleRequest::queryKeys() const
{
    QStringList keys;
    for (const auto &item : query)
        keys << item.first;
    return keys;
}

SampleRequest SampleRequest::trimmedForLog() const
{
    SampleRequest out = *this;
    // A longer body is dropped whole, not cut; bodySize still holds its received size.
    if (out.body.size() > kLoggedBodyBytes)
        out.body.clear();
    out.form.clear();
    for (auto it = form.cbegin(); it != form.cend() && out.form.size() < kLoggedFormFields; ++it)
        out.form.insert(it.key().left(kLoggedValueChars), it.value().left(kLoggedValueChars));
    return out;
}
