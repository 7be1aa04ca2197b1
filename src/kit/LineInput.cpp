/*
 * Wraps a QLineEdit inside a kit view and forwards text, placeholder and focus calls to it. It
 * installs itself as the edit's event filter, so focus events on the edit become editingBegan and
 * editingEnded calls for subclasses.
 */
#include "kit/LineInput.h"

#include "core/Font.h"
#include "kit/LineEditSupport.h"

#include <QLineEdit>

namespace kit {

LineInput::LineInput(double fontSize, QWidget *parent) : View(parent), m_edit(new QLineEdit(this))
{
    QWidget::setFont(Font::system(fontSize));
    // setUp also installs this view as the edit's event filter, which is what lets eventFilter see
    // the edit's focus events.
    LineEditSupport::setUp(m_edit, this);
}

QString LineInput::text() const
{
    return m_edit->text();
}

void LineInput::setText(const QString &text)
{
    m_edit->setText(text);
}

QString LineInput::placeholder() const
{
    return m_edit->placeholderText();
}

void LineInput::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
}

bool LineInput::becomeFirstResponder()
{
    return LineEditSupport::becomeFirstResponder(this, m_edit);
}

void LineInput::resignFirstResponder()
{
    LineEditSupport::resignFirstResponder(m_edit);
}

bool LineInput::isFirstResponder() const
{
    return m_edit->hasFocus();
}

bool LineInput::eventFilter(QObject *watched, QEvent *event)
{
    using Editing = LineEditSupport::Editing;
    // Only the edit's own events count, and focus lost to popups or window deactivation reads as
    // Unchanged.
    const Editing change = watched == m_edit ? LineEditSupport::editingChange(event) : Editing::Unchanged;
    if (change == Editing::Began)
        editingBegan();
    else if (change == Editing::Ended)
        editingEnded();
    // The event is never swallowed here; the base filter still gets it.
    return View::eventFilter(watched, event);
}

}  // namespace kit
