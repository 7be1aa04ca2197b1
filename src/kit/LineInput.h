#pragma once

#include "kit/View.h"

class QLineEdit;

namespace kit {

// What the kit's one-line inputs (text field, search bar) share: a line edit
// inside a kit view, its text and placeholder, the keyboard focus, and when
// editing begins and ends. Each input names its own signals and look.
class LineInput : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
public:
    QString text() const;
    // Sets the text without a text-change signal, as the platform does.
    void setText(const QString &text);
    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

    QLineEdit *lineEdit() const { return m_edit; }

protected:
    // In the system font of `fontSize` points.
    LineInput(double fontSize, QWidget *parent);

    // The line edit took or lost the keyboard focus.
    virtual void editingBegan() = 0;
    virtual void editingEnded() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *const m_edit;
};

}  // namespace kit
