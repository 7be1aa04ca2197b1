/*
 * Keeps the carousel's entries as a list in which each item is either an article or an ad.
 * Articles are appended in order and an ad is inserted near the front. The page, title and picture
 * lookups read that list by index and give empty values outside it.
 */
#include "home/TLCarouselData.h"

void TLCarouselData::appendArticles(const QList<TLKorvashItem> &items)
{
    for (const TLKorvashItem &item : items)
        m_entries << TLCarouselItem(item, 0);
}

bool TLCarouselData::isUsableAd(const TLADResponse &ad)
{
    return ad.adItem && !ad.adItem->url.isEmpty();
}

bool TLCarouselData::insertAd(const TLADResponse &ad)
{
    if (!isUsableAd(ad))
        return false;
    // With articles A, B and C, the list becomes A, ad, B, C.
    m_entries.insert(m_entries.isEmpty() ? 0 : 1, ad);
    return true;
}

qint64 TLCarouselData::pageCount() const
{
    if (m_entries.isEmpty())
        return 1;
    // Only the first kMaxShown entries are paged, so six entries give 4 pages.
    return qMin<qint64>(m_entries.size(), kMaxShown);
}

const TLCarouselData::Entry *TLCarouselData::entryAt(qint64 index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return &m_entries[index];
}

bool TLCarouselData::isAdAt(qint64 index) const
{
    const Entry *entry = entryAt(index);
    return entry && std::holds_alternative<TLADResponse>(*entry);
}

QString TLCarouselData::titleAt(qint64 index) const
{
    const Entry *entry = entryAt(index);
    if (!entry)
        return QString();
    if (const auto *article = std::get_if<TLCarouselItem>(entry))
        return article->item.title;
    const TLADResponse &ad = std::get<TLADResponse>(*entry);
    return ad.adItem ? ad.adItem->name : QString();
}

QString TLCarouselData::pictureAt(qint64 index) const
{
    const Entry *entry = entryAt(index);
    if (!entry)
        return QString();
    if (const auto *article = std::get_if<TLCarouselItem>(entry))
        return article->item.litpic;
    const TLADResponse &ad = std::get<TLADResponse>(*entry);
    return ad.adItem ? ad.adItem->litpic : QString();
}
