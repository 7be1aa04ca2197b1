#pragma once

#include "kit/LineInput.h"

#include <QColor>

namespace kit {

// A search field: a rounded white field with a magnifier, on no background
// of its own (a bar tint, when set, fills the bar behind the field). Return
// is the search key; text set by the program sends no textDidChange. The size
// comes from the caller's frame.
class SearchBar : public LineInput {
    Q_OBJECT
public:
    explicit SearchBar(QWidget *parent = nullptr);
    explicit SearchBar(const QRectF &frame, QWidget *parent = nullptr);

    QColor barTintColor() const { return m_barTint; }
    void setBarTintColor(const QColor &color);

    // The white field within the bar.
    QRectF fieldRect() const;
    void layoutSubviews() override;

signals:
    void textDidBeginEditing();
    void textDidEndEditing();
    void textDidChange(const QString &text);
    void searchButtonClicked();

protected:
    void editingBegan() override { emit textDidBeginEditing(); }
    void editingEnded() override { emit textDidEndEditing(); }
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_barTint;
};

}  // namespace kit
