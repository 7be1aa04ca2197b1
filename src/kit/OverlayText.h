#pragma once

#include "kit/View.h"

#include <QFont>
#include <functional>

namespace kit {

// A piece of text inside an overlay, painted by the overlay kit itself: a
// plain-text label, or a button once it has a tap action (it then shows its
// highlight colour while pressed and acts when released inside).
class OverlayText : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit OverlayText(QWidget *parent = nullptr);
    OverlayText(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // Room kept free around the text, left/right and top/bottom.
    void setInsets(double horizontal, double vertical);

    void setOnTap(std::function<void()> action);
    void setHighlightColor(const QColor &color);
    bool isPressed() const { return m_pressed; }

    // Height the text needs at `width` (insets included).
    double textHeightFor(double width) const;
    // Width of the text on one line (insets included).
    double naturalWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPressed(bool pressed);

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_highlight = QColor(0, 0, 0, 30);
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double m_insetX = 0;
    double m_insetY = 0;
    bool m_pressed = false;
    std::function<void()> m_onTap;
};

}  // namespace kit
