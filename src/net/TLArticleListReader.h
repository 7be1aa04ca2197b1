#pragma once

#include "net/TLKorvashItem.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

// An article-list reply read straight from its bytes into records, without a
// JSON document in between: the texts of each record share one allocation.
// It takes only a plain, well-formed reply: an object without "errcode" whose
// "data" is an array, strings with standard escapes and well-formed UTF-8,
// numbers without exponent. For anything else (errors of every kind, Qt's
// leniencies, duplicate keys) it gives nothing and the caller parses the
// reply as a JSON document, which judges it exactly as before.
struct TLArticleListPage {
    QList<TLKorvashItem> items;
    int next = 0;
};

std::optional<TLArticleListPage> TLReadArticleList(QByteArrayView body);
