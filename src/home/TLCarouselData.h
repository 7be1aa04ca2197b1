#pragma once

#include "home/TLCarouselItem.h"
#include "net/TLADResponse.h"

#include <QList>
#include <QString>
#include <variant>

// The home carousel's entries: articles of the carousel list and, second,
// one ad. At most four are shown.
class TLCarouselData {
public:
    using Entry = std::variant<TLCarouselItem, TLADResponse>;
    static constexpr int kMaxShown = 4;

    void clear() { m_entries.clear(); }
    void appendArticles(const QList<TLKorvashItem> &items);
    // Only an ad whose item has an address; it goes second, or first into
    // an empty list. False when the ad was left out.
    bool insertAd(const TLADResponse &ad);
    static bool isUsableAd(const TLADResponse &ad);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // What the carousel asks: one placeholder page while empty.
    qint64 pageCount() const;
    QString titleAt(qint64 index) const;
    // "" for the placeholder and for entries without a picture.
    QString pictureAt(qint64 index) const;
    bool isAdAt(qint64 index) const;
    const Entry *entryAt(qint64 index) const;

private:
    QList<Entry> m_entries;
};
