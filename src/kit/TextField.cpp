#include "kit/TextField.h"

#include "core/Font.h"
#include "kit/LineEditSupport.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace kit {

namespace {
constexpr double kRoundedInset = 7;
constexpr double kRoundedRadius = 5;
const QColor kPlaceholderColor(0xC7, 0xC7, 0xCD);
const QColor kBorderColor(0xCC, 0xCC, 0xCC);
}  // namespace

TextField::TextField(QWidget *parent) : View(parent), m_edit(new QLineEdit(this))
{
    QWidget::setFont(Font::system(17));
    LineEditSupport::setUp(m_edit, this);
    applyPalette();
    connect(m_edit, &QLineEdit::textEdited, this, &TextField::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    layoutSubviews();
}

TextField::TextField(const QRectF &frame, QWidget *parent) : TextField(parent)
{
    setFrame(frame);
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString &text)
{
    m_edit->setText(text);
}

QString TextField::placeholder() const
{
    return m_edit->placeholderText();
}

void TextField::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
}

void TextField::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyPalette();
}

void TextField::applyPalette()
{
    LineEditSupport::setColors(m_edit, m_textColor, kPlaceholderColor);
}

void TextField::setSecureTextEntry(bool secure)
{
    m_secure = secure;
    m_edit->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    layoutSubviews();
    update();
}

bool TextField::becomeFirstResponder()
{
    return LineEditSupport::becomeFirstResponder(this, m_edit);
}

void TextField::resignFirstResponder()
{
    LineEditSupport::resignFirstResponder(m_edit);
}

bool TextField::isFirstResponder() const
{
    return m_edit->hasFocus();
}

void TextField::layoutSubviews()
{
    const double inset = m_borderStyle == BorderStyle::RoundedRect ? kRoundedInset : 0;
    setFrameOf(m_edit, bounds().adjusted(inset, 0, -inset, 0));
}

bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    using Editing = LineEditSupport::Editing;
    const Editing change = watched == m_edit ? LineEditSupport::editingChange(event) : Editing::Unchanged;
    if (change == Editing::Began)
        emit didBeginEditing();
    else if (change == Editing::Ended)
        emit didEndEditing();
    return View::eventFilter(watched, event);
}

void TextField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    if (m_borderStyle == BorderStyle::RoundedRect) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kBorderColor, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRoundedRadius, kRoundedRadius);
    }
}

}  // namespace kit
