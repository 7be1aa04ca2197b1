#include "kit/LineEditSupport.h"

#include "kit/EditMenu.h"
#include "kit/KeyboardManager.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace kit {

void LineEditSupport::setUp(QLineEdit *edit, QWidget *host)
{
    edit->setFrame(false);
    edit->setAutoFillBackground(false);
    // Never focused by a window coming up or by Qt's Tab: editing starts on a
    // touch or becomeFirstResponder, as on the phone.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(host);
    // Tab still moves through a form's inputs, as a desktop user expects.
    KeyboardManager::watchTabKeys(edit);
    EditMenu::attach(edit);
    edit->show();
    host->setFocusProxy(edit);
}

void LineEditSupport::setColors(QLineEdit *edit, const QColor &text, const QColor &placeholder)
{
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::PlaceholderText, placeholder);
    edit->setPalette(pal);
}

bool LineEditSupport::becomeFirstResponder(QWidget *host, QLineEdit *edit)
{
    if (!host->isEnabled() || !host->isVisible())
        return false;
    edit->setFocus(Qt::OtherFocusReason);
    return true;
}

void LineEditSupport::resignFirstResponder(QLineEdit *edit)
{
    if (edit->hasFocus())
        edit->clearFocus();
}

LineEditSupport::Editing LineEditSupport::editingChange(const QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return Editing::Unchanged;
    // A window losing activation keeps the input editing, as on the phone.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return Editing::Unchanged;
    return event->type() == QEvent::FocusIn ? Editing::Began : Editing::Ended;
}

}  // namespace kit
