#pragma once

#include "kit/LineInput.h"

#include <QColor>

namespace kit {

// A one-line text input: a frameless line edit inside a kit view, with an
// optional rounded-rectangle border. Editing signals follow the phone
// platform: begin and end with the keyboard focus, text changes only from the
// user's typing, Return sends returnPressed. The font is the widget font
// (system 17 by default). setText sends no textChanged, as the platform does.
class TextField : public LineInput {
    Q_OBJECT
public:
    enum class BorderStyle { None, RoundedRect };

    explicit TextField(QWidget *parent = nullptr);
    explicit TextField(const QRectF &frame, QWidget *parent = nullptr);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    // Dots instead of characters; switching keeps the text.
    bool isSecureTextEntry() const { return m_secure; }
    void setSecureTextEntry(bool secure);

    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);

    void layoutSubviews() override;

signals:
    void didBeginEditing();
    void didEndEditing();
    void textChanged(const QString &text);
    void returnPressed();

protected:
    void editingBegan() override { emit didBeginEditing(); }
    void editingEnded() override { emit didEndEditing(); }
    void paintEvent(QPaintEvent *event) override;

private:
    void applyPalette();

    QColor m_textColor = Qt::black;
    bool m_secure = false;
    BorderStyle m_borderStyle = BorderStyle::None;
};

}  // namespace kit
