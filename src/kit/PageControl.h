#pragma once

#include "kit/View.h"

#include <QColor>

namespace kit {

// A row of round dots, one per page, centred in the bounds; the current
// page's dot takes its own colour. It only shows the page, it does not take taps.
class PageControl : public View {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);
    explicit PageControl(const QRectF &frame, QWidget *parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    // Kept within [0, numberOfPages - 1].
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);

    QColor pageIndicatorTintColor() const { return m_tint; }
    void setPageIndicatorTintColor(const QColor &color);
    QColor currentPageIndicatorTintColor() const { return m_currentTint; }
    void setCurrentPageIndicatorTintColor(const QColor &color);

    double dotDiameter() const { return m_diameter; }
    void setDotDiameter(double diameter);
    // Distance between the centres of neighbouring dots: the platform's 16
    // points, so larger dots still fit the space laid out for them; wider
    // only where dots would nearly touch.
    double dotPitch() const { return qMax(16.0, m_diameter + 3); }

    // Width and height the dots of `pages` pages take.
    QSizeF sizeForNumberOfPages(int pages) const;
    // The dot of page `index` in the current bounds.
    QRectF dotRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_pages = 0;
    int m_current = 0;
    QColor m_tint = QColor(255, 255, 255, 51);
    QColor m_currentTint = Qt::white;
    double m_diameter = 7;
};

}  // namespace kit
