/*
 * Wraps a frameless QPlainTextEdit without scroll bars that fills the view, passing focus, colour
 * and editability through to it. Text longer than kMaxShownCharacters is kept whole in m_longText
 * while only its head is shown. text() answers the whole string until the user edits, which drops
 * the kept copy. setText is fenced by a flag so that text set by code raises no textChanged.
 */
#include "kit/TextView.h"

#include "core/Font.h"
#include "kit/EditMenu.h"
#include "kit/KeyboardManager.h"

#include <QPlainTextEdit>

namespace kit {

TextView::TextView(QWidget *parent) : View(parent), m_edit(new QPlainTextEdit(this))
{
    QWidget::setFont(Font::system(17));
    setBackgroundColor(Qt::white);
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setFocusPolicy(Qt::ClickFocus);  // no focus from a window coming up
    // Tab moves on to the form's next input rather than typing a tab.
    KeyboardManager::watchTabKeys(m_edit);
    EditMenu::attach(m_edit);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the editor nor its viewport fills its background, so the view's own background
    // colour shows through.
    m_edit->viewport()->setAutoFillBackground(false);
    m_edit->setAutoFillBackground(false);
    m_edit->show();
    setFocusProxy(m_edit);
    applyPalette();
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        // A user edit changes only the shown head, so the hidden remainder is discarded and text()
        // reads from the editor again.
        m_longText = QString();
        emit textChanged(m_edit->toPlainText());
    });
    layoutSubviews();
}

TextView::TextView(const QRectF &frame, QWidget *parent) : TextView(parent)
{
    setFrame(frame);
}

QString TextView::text() const
{
    return m_longText.isNull() ? m_edit->toPlainText() : m_longText;
}

void TextView::setText(const QString &text)
{
    QString shown = text;
    m_longText = QString();
    if (text.size() > kMaxShownCharacters) {
        m_longText = text;
        shown = text.left(kMaxShownCharacters);
        // A cut between the two halves of a surrogate pair would leave half a character, so the
        // lone high half is dropped as well.
        if (shown.back().isHighSurrogate())
            shown.chop(1);
    }
    m_settingText = true;
    m_edit->setPlainText(shown);
    m_settingText = false;
}

void TextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyPalette();
}

void TextView::applyPalette()
{
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    pal.setColor(QPalette::Text, m_textColor);
    m_edit->setPalette(pal);
}

bool TextView::isEditable() const
{
    return !m_edit->isReadOnly();
}

void TextView::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

bool TextView::becomeFirstResponder()
{
    // Disabled or hidden views refuse, and the caller learns it through the return value.
    if (!isEnabled() || !isVisible())
        return false;
    m_edit->setFocus(Qt::OtherFocusReason);
    return true;
}

void TextView::resignFirstResponder()
{
    if (m_edit->hasFocus())
        m_edit->clearFocus();
}

bool TextView::isFirstResponder() const
{
    return m_edit->hasFocus();
}

void TextView::layoutSubviews()
{
    setFrameOf(m_edit, bounds());
}

}  // namespace kit
