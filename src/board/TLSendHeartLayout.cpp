#include "board/TLSendHeartLayout.h"

#include "common/TLGlobal.h"
#include "kit/CollectionView.h"
#include "kit/Device.h"

TLSendHeartLayout::TLSendHeartLayout() : m_listCellHeight(defaultCellHeight()) {}

double TLSendHeartLayout::defaultCellHeight()
{
    const double h = TLGlobal::getPublicImageCellHeight();
    return kit::Device::isPad() ? h * 1.3 : h;
}

void TLSendHeartLayout::prepare()
{
    kit::CollectionView *view = collectionView();
    if (!view || view->numberOfSections() == 0)
        return;
    m_sections.clear();
    m_all.clear();
    m_headers.clear();
    m_footers.clear();
    const double width = view->frame().width();
    double y = 0;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        if (m_headerHeight > 0) {
            kit::LayoutAttributes header{kit::IndexPath::forItem(0, s), QRectF(0, y, width, m_headerHeight)};
            header.hidden = true;
            m_headers.insert(s, header);
            m_all.append(header);
            y = header.frame.bottom();
        }
        QList<kit::LayoutAttributes> items;
        for (int i = 0; i < view->numberOfItems(s); ++i) {
            kit::LayoutAttributes a{kit::IndexPath::forItem(i, s), QRectF(0, y + m_padding, width, m_listCellHeight)};
            y = a.frame.bottom();
            m_all.append(a);
            items.append(a);
        }
        m_sections.append(items);
        y += m_padding;
        if (m_footerHeight > 0) {
            kit::LayoutAttributes footer{kit::IndexPath::forItem(0, s), QRectF(0, y, width, m_footerHeight)};
            footer.hidden = true;
            m_footers.insert(s, footer);
            m_all.append(footer);
            y = footer.frame.bottom();
        }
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
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return {};
    const QList<kit::LayoutAttributes> &items = m_sections.at(indexPath.section);
    if (indexPath.item() < 0 || indexPath.item() >= items.size())
        return {};
    return items.at(indexPath.item());
}

QList<kit::LayoutAttributes> TLSendHeartLayout::attributesForElements(const QRectF &) const
{
    return m_all;
}
