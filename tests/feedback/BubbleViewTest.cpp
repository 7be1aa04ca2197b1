/*
 * Checks how TLBubbleView::pieces cuts a bubble picture into nine source and target rectangles,
 * keeping the caps unstretched and stretching the middle. It also checks that a grabbed view draws
 * its corner at the picture's own size. The area helper lets each case confirm that the target
 * rectangles add up to exactly the bounds.
 */
#include "feedback/TLBubbleView.h"
#include "feedback/TLSuggestionLayout.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
double area(const QList<TLBubbleView::Piece> &pieces)
{
    double sum = 0;
    for (const auto &p : pieces)
        sum += p.target.width() * p.target.height();
    return sum;
}
}  // namespace

TEST(BubbleView, CapsKeepTheirSizeAndTheMiddleStretches)
{
    // Insets read top, left, bottom, right: the first target is 19 wide and 21 high, and the last
    // is 19 wide and 11 high.
    const kit::EdgeInsets caps{21, 19, 11, 19};
    // A 60 × 40 point picture at 2x, drawn into bubbles of several sizes.
    for (const QRectF &bounds : {QRectF(0, 0, 266, 43), QRectF(0, 0, 638, 123), QRectF(0, 0, 60, 40)}) {
        SCOPED_TRACE(bounds.width());
        const auto pieces = TLBubbleView::pieces(QSize(120, 80), 2, caps, bounds);
        ASSERT_EQ(pieces.size(), 9);
        EXPECT_DOUBLE_EQ(area(pieces), bounds.width() * bounds.height());  // covers, no overlap
        EXPECT_EQ(pieces.first().target, QRectF(0, 0, 19, 21));
        // Sources are in picture pixels, so caps double at scale 2: 19×21 points become 38×42, and
        // the last source starts at 120−38=82, 80−22=58.
        EXPECT_EQ(pieces.first().source, QRectF(0, 0, 38, 42));
        EXPECT_EQ(pieces.last().target, QRectF(bounds.width() - 19, bounds.height() - 11, 19, 11));
        EXPECT_EQ(pieces.last().source, QRectF(82, 58, 38, 22));
        // For 266×43 the middle piece is 228×11; for 60×40, the picture's own size, it is 22×8.
        EXPECT_EQ(pieces[4].target, QRectF(19, 21, bounds.width() - 38, bounds.height() - 32));
    }
}

TEST(BubbleView, CapsShrinkWhenTheyDoNotFit)
{
    const kit::EdgeInsets caps{21, 19, 11, 19};
    const QRectF small(0, 0, 19, 16);
    // Caps need 38×32 points, which cannot fit in 19×16, so they must shrink and still tile the
    // bounds.
    const auto pieces = TLBubbleView::pieces(QSize(120, 80), 2, caps, small);
    EXPECT_DOUBLE_EQ(area(pieces), small.width() * small.height());
    for (const auto &p : pieces)
        EXPECT_TRUE(small.contains(p.target));
    // Caps bigger than the picture itself leave a pixel to stretch.
    const auto tiny = TLBubbleView::pieces(QSize(10, 10), 1, caps, QRectF(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(area(tiny), 100.0 * 100.0);
    EXPECT_TRUE(TLBubbleView::pieces(QSize(), 2, caps, QRectF(0, 0, 10, 10)).isEmpty());
    EXPECT_TRUE(TLBubbleView::pieces(QSize(120, 80), 2, caps, QRectF()).isEmpty());
}

TEST(BubbleView, DrawsTheWholeFrameWithTheCornerUnstretched)
{
    // Top-left pixel block red, everything else green: the red block must
    // stay 4 points square however large the bubble is.
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QPainter(&picture).fillRect(QRect(0, 0, 8, 8), Qt::red);
    QPixmap pixmap = QPixmap::fromImage(picture);
    // 20 pixels at ratio 2 make a 10-point picture, and its red 8-pixel block is 4 points, exactly
    // one cap.
    pixmap.setDevicePixelRatio(2);

    TLBubbleView view(QRectF(0, 0, 200, 100));
    view.setImage(pixmap);
    view.setCapInsets({4, 4, 4, 4});
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(6, 6)), QColor(Qt::green));
    EXPECT_EQ(QColor(shot.pixel(100, 50)), QColor(Qt::green));
    EXPECT_EQ(QColor(shot.pixel(198, 98)), QColor(Qt::green));
}
