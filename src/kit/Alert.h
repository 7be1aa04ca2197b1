#pragma once

#include "kit/View.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace kit {

class OverlayText;

// A modal message box over the host's window: a dim backdrop that takes every
// touch, a box with an optional title, the message and a row of buttons.
// Showing does not wait; a tapped button removes the alert and then reports
// its index. Keys answer it as a desktop dialog's do: Return or Enter the
// default button, Escape the cancel button (with one button, both answer it).
class Alert : public View {
    Q_OBJECT
public:
    using Callback = std::function<void(int buttonIndex)>;

    // `host` must not be null: the alert sits on its window.
    Alert(QWidget *host, const QString &title, const QString &message, const QStringList &buttons,
          Callback callback = {});

    using QWidget::show;
    static Alert *show(QWidget *host, const QString &title, const QString &message,
                       const QStringList &buttons = {QStringLiteral("确定")}, Callback callback = {});

    QString title() const;
    QString message() const;
    QStringList buttonTitles() const { return m_buttonTitles; }

    // The button Return answers: the last one unless set; -1 for none.
    int defaultButtonIndex() const { return m_defaultIndex; }
    void setDefaultButtonIndex(int index);
    // The button Escape answers: the first one unless set (the phone
    // platform puts cancel first); -1 for none.
    int cancelButtonIndex() const { return m_cancelIndex; }
    void setCancelButtonIndex(int index);

    void layoutSubviews() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buttonTapped(int index);

    View *m_box = nullptr;
    OverlayText *m_title = nullptr;
    OverlayText *m_message = nullptr;
    QList<OverlayText *> m_buttons;
    QList<View *> m_separators;
    QStringList m_buttonTitles;
    Callback m_callback;
    QPointer<QWidget> m_previousFocus;
    int m_defaultIndex = -1;
    int m_cancelIndex = -1;
    bool m_done = false;
};

}  // namespace kit
