#pragma once

#include "kit/CollectionViewLayout.h"

#include <QList>
#include <QMap>

// One column of full-width items of one height, with a gap above every item
// and below the last. Optional section headers and footers have no views in
// the kit, so their attributes are made hidden.
class TLSendHeartLayout : public kit::CollectionViewLayout {
public:
    static constexpr const char *kSectionHeader = "TLCollectionElementKindSectionHeader";
    static constexpr const char *kSectionFooter = "TLCollectionElementKindSectionFooter";

    TLSendHeartLayout();

    double listCellHeight() const { return m_listCellHeight; }
    void setListCellHeight(double h) { m_listCellHeight = h; }
    double verticleCellPadding() const { return m_padding; }
    void setVerticleCellPadding(double p) { m_padding = p; }
    double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double h) { m_headerHeight = h; }
    double footerHeight() const { return m_footerHeight; }
    void setFooterHeight(double h) { m_footerHeight = h; }
    double contentHeight() const { return m_contentHeight; }

    const QList<QList<kit::LayoutAttributes>> &sectionItemAttributes() const { return m_sections; }
    const QList<kit::LayoutAttributes> &allItemAttributes() const { return m_all; }
    const QMap<int, kit::LayoutAttributes> &headersAttribute() const { return m_headers; }
    const QMap<int, kit::LayoutAttributes> &footersAttribute() const { return m_footers; }

    // Item height by device: the list's picture-row height, larger on a tablet.
    static double defaultCellHeight();

    void prepare() override;
    QSizeF contentSize() const override;
    kit::LayoutAttributes attributesForItem(const kit::IndexPath &indexPath) const override;
    QList<kit::LayoutAttributes> attributesForElements(const QRectF &rect) const override;

private:
    double m_listCellHeight;
    double m_padding = 8;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    double m_contentHeight = 0;
    QList<QList<kit::LayoutAttributes>> m_sections;
    QList<kit::LayoutAttributes> m_all;
    QMap<int, kit::LayoutAttributes> m_headers;
    QMap<int, kit::LayoutAttributes> m_footers;
};
