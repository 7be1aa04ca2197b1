#pragma once

#include "kit/View.h"

#include <QColor>

class QLineEdit;

namespace kit {

// A one-line text input: a frameless line edit inside a kit view, with an
// optional rounded-rectangle border. Editing signals follow the phone
// platform: begin and end with the keyboard focus, text changes only from the
// user's typing, Return sends returnPressed. The font is the widget font
// (system 17 by default).
class TextField : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
public:
    enum class BorderStyle { None, RoundedRect };

    explicit TextField(QWidget *parent = nullptr);
    explicit TextField(const QRectF &frame, QWidget *parent = nullptr);

    QString text() const;
    // Sets the text without sending textChanged, as the platform does.
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    // Dots instead of characters; switching keeps the text.
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);

    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);

    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

    QLineEdit *lineEdit() const { return m_edit; }
    void layoutSubviews() override;

signals:
    void didBeginEditing();
    void didEndEditing();
    void textChanged(const QString &text);
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyPalette();

    QLineEdit *m_edit;
    QColor m_textColor = Qt::black;
    bool m_secure = false;
    BorderStyle m_borderStyle = BorderStyle::None;
};

}  // namespace kit
