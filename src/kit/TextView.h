#pragma once

#include "kit/View.h"

#include <QColor>

class QPlainTextEdit;

namespace kit {

// Multi-line plain text, editable unless told otherwise. textChanged comes
// from the user's editing only. White by default, like the platform's.
class TextView : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit TextView(QWidget *parent = nullptr);
    explicit TextView(const QRectF &frame, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    bool isEditable() const;
    void setEditable(bool editable);

    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

    QPlainTextEdit *editor() const { return m_edit; }
    void layoutSubviews() override;

signals:
    void textChanged(const QString &text);

private:
    void applyPalette();

    QPlainTextEdit *m_edit;
    QColor m_textColor = Qt::black;
    bool m_settingText = false;
};

}  // namespace kit
