#pragma once

#include "kit/CollectionViewLayout.h"
#include "kit/EdgeInsets.h"

#include <QSizeF>

namespace kit {

// Items of one size in lines: as many per line as fit with at least the
// inter-item spacing, the spare room spread between them. A short last line
// keeps the spacing of a full one from the start of the line; a layout with
// room for one item a line centres it. Lines are the line spacing apart;
// sections follow each other, each inside its inset (the delegate may give
// one per section).
class FlowLayout : public CollectionViewLayout {
public:
    enum class Direction { Vertical, Horizontal };
    struct Params {
        QSizeF itemSize{50, 50};
        double lineSpacing = 10;
        double interitemSpacing = 10;
        Direction direction = Direction::Vertical;
    };
    struct Section {
        int items = 0;
        EdgeInsets inset;
    };
    struct Result {
        QList<QList<QRectF>> frames;  // per section, per item
        QSizeF contentSize;
    };
    // The whole computation, free of any view: `bounds` is the size of the
    // scrolling view.
    static Result compute(const Params &params, const QSizeF &bounds, const QList<Section> &sections);

    QSizeF itemSize() const { return m_params.itemSize; }
    void setItemSize(const QSizeF &size) { m_params.itemSize = size; invalidate(); }
    double minimumLineSpacing() const { return m_params.lineSpacing; }
    void setMinimumLineSpacing(double spacing) { m_params.lineSpacing = spacing; invalidate(); }
    double minimumInteritemSpacing() const { return m_params.interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing) { m_params.interitemSpacing = spacing; invalidate(); }
    Direction scrollDirection() const { return m_params.direction; }
    void setScrollDirection(Direction direction) { m_params.direction = direction; invalidate(); }
    EdgeInsets sectionInset() const { return m_inset; }
    void setSectionInset(const EdgeInsets &inset) { m_inset = inset; invalidate(); }

    void prepare() override;
    QSizeF contentSize() const override { return m_result.contentSize; }
    LayoutAttributes attributesForItem(const IndexPath &indexPath) const override;
    QList<LayoutAttributes> attributesForElements(const QRectF &rect) const override;

private:
    Params m_params;
    EdgeInsets m_inset;
    Result m_result;
};

}  // namespace kit
