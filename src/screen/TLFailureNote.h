#pragma once

#include "kit/Label.h"

#include <QPointer>

// Words over a list whose first page could not be loaded ("网络异常" unless
// the screen has its own), so a failed load does not leave a blank panel.
// The note lies centred over the list, follows it, and goes when the list
// loads again (hideOver()) or the list goes.
class TLFailureNote : public kit::Label {
    Q_OBJECT
public:
    static QString defaultText() { return QStringLiteral("网络异常"); }

    // Shows `text` centred over `panel`; one note a panel.
    static TLFailureNote *showOver(QWidget *panel, const QString &text = defaultText());
    static void hideOver(QWidget *panel);
    // The panel's note while it shows, else null.
    static TLFailureNote *shownOver(const QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TLFailureNote(QWidget *panel);
    void follow();

    QPointer<QWidget> m_panel;
};
