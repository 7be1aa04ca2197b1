#pragma once

#include "kit/Control.h"

#include <QFont>

namespace kit {

// A piece of text inside an overlay, painted by the overlay kit itself: a
// plain-text label that lets touches through, or a button once something is
// connected to tapped() (it then shows its highlight colour while pressed).
class OverlayText : public Control {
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

    void setHighlightColor(const QColor &color);

    // Height the text needs at `width` (insets included).
    double textHeightFor(double width) const;
    // Width of the text on one line (insets included).
    double naturalWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_highlight = QColor(0, 0, 0, 30);
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double m_insetX = 0;
    double m_insetY = 0;
};

}  // namespace kit
