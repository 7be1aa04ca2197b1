#pragma once

#include "kit/EdgeInsets.h"
#include "kit/ImageView.h"

// A speech bubble picture stretched over the whole frame: the caps (the
// rounded corners and the tail) keep their drawn size and only the part
// between them stretches, so the tail does not grow with the bubble.
class TLBubbleView : public kit::ImageView {
    Q_OBJECT
public:
    using kit::ImageView::ImageView;

    kit::EdgeInsets capInsets() const { return m_caps; }
    void setCapInsets(const kit::EdgeInsets &caps);

    // The nine pieces (source in the picture's pixels, target in points) that
    // make a picture of `pixelSize` cover `bounds`. Caps that do not fit the
    // picture or the bounds shrink in proportion.
    struct Piece {
        QRectF source;
        QRectF target;
    };
    static QList<Piece> pieces(const QSize &pixelSize, double pixelRatio, const kit::EdgeInsets &caps,
                               const QRectF &bounds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    kit::EdgeInsets m_caps;
};
