/*
 * Places equal-size items into lines, section by section, and stores the frames for lookup.
 * prepare gathers item counts and insets from the collection view and its delegate, and compute
 * does the arithmetic. The lookup methods only read the stored result, so they reflect the last
 * prepare.
 */
#include "kit/FlowLayout.h"

#include "kit/CollectionView.h"

#include <cmath>

namespace kit {

EdgeInsets CollectionViewDelegate::insetForSection(CollectionView *, FlowLayout *layout, int)
{
    // Unless a delegate overrides this, every section uses the layout's single inset.
    return layout->sectionInset();
}

FlowLayout::Result FlowLayout::compute(const Params &params, const QSizeF &bounds, const QList<Section> &sections)
{
    // Worked along two axes: "cross" runs along a line, "main" from line to line.
    const bool vertical = params.direction == Direction::Vertical;
    const double itemCross = vertical ? params.itemSize.width() : params.itemSize.height();
    const double itemMain = vertical ? params.itemSize.height() : params.itemSize.width();
    Result result;
    double cursor = 0;
    for (const Section &section : sections) {
        const EdgeInsets &in = section.inset;
        const double crossStart = vertical ? in.left : in.top;
        const double available = (vertical ? bounds.width() - in.left - in.right
                                           : bounds.height() - in.top - in.bottom);
        cursor += vertical ? in.top : in.left;
        QList<QRectF> frames;
        const int items = qMax(0, section.items);
        if (items > 0) {
            const double step = itemCross + params.interitemSpacing;
            // The epsilon keeps an exact fit from losing an item to rounding.
            const int perLine =
                qMax(1, step > 0 ? int(std::floor((available + params.interitemSpacing) / step + 1e-9)) : items);
            const int lines = (items + perLine - 1) / perLine;
            // Every line, a short last one too, takes the spacing of a full
            // line, so columns stay aligned and a short line keeps to the start.
            const double gap = perLine > 1 ? (available - perLine * itemCross) / (perLine - 1) : 0;
            for (int line = 0; line < lines; ++line) {
                const int count = qMin(perLine, items - line * perLine);
                const double main = cursor + line * (itemMain + params.lineSpacing);
                for (int i = 0; i < count; ++i) {
                    double cross = crossStart + i * (itemCross + gap);
                    if (perLine == 1)
                        cross = crossStart + qMax(0.0, (available - itemCross) / 2);
                    frames.append(vertical ? QRectF(cross, main, itemCross, itemMain)
                                           : QRectF(main, cross, itemMain, itemCross));
                }
            }
            // Two lines of 50 with line spacing 10 move the cursor on by 110. A section with no
            // items adds only its inset.
            cursor += lines * itemMain + (lines - 1) * params.lineSpacing;
        }
        cursor += vertical ? in.bottom : in.right;
        result.frames.append(frames);
    }
    // The cross extent is the view's own size; only the scrolling extent grows with the content.
    result.contentSize = vertical ? QSizeF(bounds.width(), cursor) : QSizeF(cursor, bounds.height());
    return result;
}

void FlowLayout::prepare()
{
    CollectionView *view = collectionView();
    QList<Section> sections;
    if (view) {
        for (int s = 0; s < view->numberOfSections(); ++s) {
            CollectionViewDelegate *d = view->delegate();
            // The delegate is asked for each section's inset; without a delegate, the layout's own
            // inset applies.
            sections.append({view->numberOfItems(s), d ? d->insetForSection(view, this, s) : m_inset});
        }
    }
    m_result = compute(m_params, view ? QSizeF(view->size()) : QSizeF(), sections);
}

LayoutAttributes FlowLayout::attributesForItem(const IndexPath &p) const
{
    // An out-of-range path gives default attributes instead of an error.
    if (p.section < 0 || p.section >= m_result.frames.size() || p.row < 0
        || p.row >= m_result.frames[p.section].size())
        return {};
    return {p, m_result.frames[p.section][p.row]};
}

QList<LayoutAttributes> FlowLayout::attributesForElements(const QRectF &rect) const
{
    QList<LayoutAttributes> found;
    for (int s = 0; s < m_result.frames.size(); ++s) {
        const QList<QRectF> &frames = m_result.frames[s];
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i].intersects(rect))
                found.append({IndexPath::forItem(i, s), frames[i]});
        }
    }
    return found;
}

}  // namespace kit
