/*
 * Lays out a collection view as one column of full-width items. prepare rebuilds every attribute
 * from the view's section and item counts, keeping them per section, in one flat list, and in the
 * header and footer maps. contentSize and the attribute queries then only read what prepare
 * stored.
 */
#include "board/TLSendHeartLayout.h"

#include "common/TLGlobal.h"
#include "core/Device.h"
#include "kit/CollectionView.h"

TLSendHeartLayout::TLSendHeartLayout() : m_listCellHeight(defaultCellHeight()) {}

double TLSendHeartLayout::defaultCellHeight()
{
    const double h = TLGlobal::getPublicImageCellHeight();
    // A 100-point picture row becomes 130 points on a tablet.
    return kit::Device::isPad() ? h * 1.3 : h;
}

void TLSendHeartLayout::prepare()
{
    kit::CollectionView *view = collectionView();
    // With no sections the lists from the last prepare stay as they were, and contentSize reports
    // an empty size.
    if (!view || view->numberOfSections() == 0)
        return;
    m_sections.clear();
    m_all.clear();
    m_headers.clear();
    m_footers.clear();
    const double width = view->frame().width();
    double y = 0;
    // Headers and footers take their place but stay hidden.
    auto addHidden = [&](int s, double height, QMap<int, kit::LayoutAttributes> &into) {
        if (height > 0) {
            kit::LayoutAttributes a{kit::IndexPath::forItem(0, s), QRectF(0, y, width, height)};
            a.hidden = true;
            into.insert(s, a);
            m_all.append(a);
            y = a.frame.bottom();
        }
    };
    for (int s = 0; s < view->numberOfSections(); ++s) {
        addHidden(s, m_headerHeight, m_headers);
        QList<kit::LayoutAttributes> items;
        for (int i = 0; i < view->numberOfItems(s); ++i) {
            // With padding 8, height 100 and no headers, item 0 spans 8 to 108 and item 1 spans
            // 116 to 216; the trailing padding then makes the content 224 tall.
            kit::LayoutAttributes a{kit::IndexPath::forItem(i, s), QRectF(0, y + m_padding, width, m_listCellHeight)};
            y = a.frame.bottom();
            m_all.append(a);
            items.append(a);
        }
        m_sections.append(items);
        y += m_padding;
        addHidden(s, m_footerHeight, m_footers);
        // After the last section this is the full scroll height that contentSize reports.
        m_contentHeight = y;
    }
}

QSizeF TLSendHeartLayout::contentSize() const
{
    kit::CollectionView *view = collectionView();
    if (!view || view->numberOfSections() == 0)
        return {};
    return {view->bounds().width(), m_contentHeight};
}

kit::LayoutAttributes TLSendHeartLayout::attributesForItem(const kit::IndexPath &indexPath) const
{
    // An index outside the prepared sections or items gives default attributes.
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return {};
    const QList<kit::LayoutAttributes> &items = m_sections.at(indexPath.section);
    if (indexPath.item() < 0 || indexPath.item() >= items.size())
        return {};
    return items.at(indexPath.item());
}

QList<kit::LayoutAttributes> TLSendHeartLayout::attributesForElements(const QRectF &) const
{
    // The rect is ignored: every element is returned, hidden headers and footers included.
    return m_all;
}
