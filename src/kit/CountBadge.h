#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {

// A small rounded badge with a count in white, sized to its text and kept
// with its top-right corner where it was put (or pinned to another view's
// top-right corner). An empty text hides it, and so does "0" when
// hidesWhenZero is on; an unset (null) text shows the bare badge.
class CountBadge : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit CountBadge(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool hidesWhenZero() const { return m_hidesWhenZero; }
    void setHidesWhenZero(bool hides);
    QColor badgeColor() const { return backgroundColor(); }
    void setBadgeColor(const QColor &color) { setBackgroundColor(color); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    // The least size; a longer count widens the badge to the left.
    void setMinimumBadgeSize(const QSizeF &size);

    // Keeps the badge's top-right corner on `target`'s (target is the
    // badge's parent or one of its siblings).
    void pinTo(QWidget *target);
    void setTopRight(const QPointF &point);

    static QColor defaultColor() { return QColor(0xFF, 0x3B, 0x30); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();

    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::white;
    QSizeF m_minimum{16, 16};
    QPointF m_topRight;
    QPointer<QWidget> m_target;
    bool m_hidesWhenZero = false;
};

}  // namespace kit
