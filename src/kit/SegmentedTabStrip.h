#pragma once

#include "kit/View.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>

namespace kit {

class Animation;
class Label;

// A row of tab titles with a stripe under the selected one. Segments share
// the width equally while every title fits its share (with 5 points either
// side); otherwise each segment is as wide as its title needs and the row
// scrolls sideways. A tap on another title selects it and sends valueChanged;
// a selection made by the program sends nothing.
class SegmentedTabStrip : public View {
    Q_OBJECT
public:
    static constexpr double kSegmentInset = 5;
    static constexpr double kStripeHeight = 3;
    // System font size of the titles on the current device.
    static double titleFontSize();

    explicit SegmentedTabStrip(QWidget *parent = nullptr);
    explicit SegmentedTabStrip(const QRectF &frame, QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }
    void setTitles(const QStringList &titles);
    QFont titleFont() const { return m_font; }

    int selectedIndex() const { return m_selected; }
    // Moves the stripe (animated or not) and brings the title into view;
    // sends no valueChanged. An index out of range changes nothing.
    void setSelectedIndex(int index, bool animated = false);

    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    QColor selectedTitleColor() const { return m_selectedTitleColor; }
    void setSelectedTitleColor(const QColor &color);
    QColor stripeColor() const { return m_stripeColor; }
    void setStripeColor(const QColor &color);

    // The horizontal scroller: offset of the visible part and width of all titles.
    double contentOffset() const { return m_offset; }
    void setContentOffset(double x, bool animated = false);
    double contentWidth() const { return m_contentWidth; }

    // In content coordinates (add -contentOffset() for the strip's own).
    QRectF segmentRect(int index) const;
    QRectF stripeRect() const;
    int segmentAt(double contentX) const;

    // Hides or shows at once and fades the opacity to 0 or 1, over 0.25 s
    // when animated.
    void setPageControlHidden(bool hidden, bool animated);

    void layoutSubviews() override;

signals:
    void valueChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void relayout();
    void refreshTitleColors();
    QRectF stripeTarget(int index) const;
    void moveStripe(bool animated);
    void scrollSelectedIntoView(bool animated);
    void applyOffset(double x);
    double maxOffset() const;

    QStringList m_titles;
    QFont m_font;
    int m_selected = 0;
    QColor m_titleColor = Qt::black;
    QColor m_selectedTitleColor = Qt::black;
    QColor m_stripeColor = Qt::black;
    View *m_content;
    View *m_stripe;
    QList<Label *> m_labels;
    QList<QRectF> m_segments;
    double m_contentWidth = 0;
    double m_offset = 0;

    bool m_tracking = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    double m_pressOffset = 0;

    QPointer<Animation> m_stripeAnimation;
    QPointer<Animation> m_scrollAnimation;
    QPointer<Animation> m_alphaAnimation;
};

}  // namespace kit
