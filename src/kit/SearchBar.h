#pragma once

#include "kit/View.h"

#include <QColor>

class QLineEdit;

namespace kit {

// A search field: a rounded white field with a magnifier, on no background
// of its own (a bar tint, when set, fills the bar behind the field). Return
// is the search key. The size comes from the caller's frame.
class SearchBar : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
public:
    explicit SearchBar(QWidget *parent = nullptr);
    explicit SearchBar(const QRectF &frame, QWidget *parent = nullptr);

    QString text() const;
    // Sets the text without sending textDidChange.
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QColor barTintColor() const { return m_barTint; }
    void setBarTintColor(const QColor &color);

    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

    // The white field within the bar.
    QRectF fieldRect() const;
    QLineEdit *lineEdit() const { return m_edit; }
    void layoutSubviews() override;

signals:
    void textDidBeginEditing();
    void textDidEndEditing();
    void textDidChange(const QString &text);
    void searchButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_edit;
    QColor m_barTint;
};

}  // namespace kit
