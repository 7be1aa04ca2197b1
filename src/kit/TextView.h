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
    // A text set from code longer than this shows only its start: the editor
    // lays a paragraph out whole, and one of megabytes stalls the window for
    // many seconds. text() gives the whole text back until the user edits;
    // an edit keeps what the editor holds.
    static constexpr qsizetype kMaxShownCharacters = 5000;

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
    // The whole text while the editor shows only its start; null otherwise.
    QString m_longText;
    QColor m_textColor = Qt::black;
    bool m_settingText = false;
};

}  // namespace kit
