#include "kit/SearchBar.h"

#include "core/Font.h"
#include "kit/LineEditSupport.h"

#include <QLineEdit>
#include <QPainter>

namespace kit {

namespace {
constexpr double kSideInset = 8;
constexpr double kFieldHeight = 28;
constexpr double kFieldRadius = 5;
constexpr double kGlyphSpace = 26;  // magnifier and its margins, left of the text
const QColor kGlyphColor(0x8E, 0x8E, 0x93);
}  // namespace

SearchBar::SearchBar(QWidget *parent) : View(parent), m_edit(new QLineEdit(this))
{
    QWidget::setFont(Font::system(14));
    LineEditSupport::setUp(m_edit, this);
    LineEditSupport::setColors(m_edit, Qt::black, kGlyphColor);
    connect(m_edit, &QLineEdit::textEdited, this, &SearchBar::textDidChange);
    connect(m_edit, &QLineEdit::returnPressed, this, &SearchBar::searchButtonClicked);
    layoutSubviews();
}

SearchBar::SearchBar(const QRectF &frame, QWidget *parent) : SearchBar(parent)
{
    setFrame(frame);
}

QString SearchBar::text() const
{
    return m_edit->text();
}

void SearchBar::setText(const QString &text)
{
    m_edit->setText(text);
}

QString SearchBar::placeholder() const
{
    return m_edit->placeholderText();
}

void SearchBar::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
}

void SearchBar::setBarTintColor(const QColor &color)
{
    m_barTint = color;
    update();
}

bool SearchBar::becomeFirstResponder()
{
    return LineEditSupport::becomeFirstResponder(this, m_edit);
}

void SearchBar::resignFirstResponder()
{
    LineEditSupport::resignFirstResponder(m_edit);
}

bool SearchBar::isFirstResponder() const
{
    return m_edit->hasFocus();
}

QRectF SearchBar::fieldRect() const
{
    const QRectF b = bounds();
    const double h = qMin(kFieldHeight, b.height());
    return {kSideInset, (b.height() - h) / 2, qMax(0.0, b.width() - 2 * kSideInset), h};
}

void SearchBar::layoutSubviews()
{
    const QRectF field = fieldRect();
    setFrameOf(m_edit, field.adjusted(kGlyphSpace, 0, -6, 0));
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    using Editing = LineEditSupport::Editing;
    const Editing change = watched == m_edit ? LineEditSupport::editingChange(event) : Editing::Unchanged;
    if (change == Editing::Began)
        emit textDidBeginEditing();
    else if (change == Editing::Ended)
        emit textDidEndEditing();
    return View::eventFilter(watched, event);
}

void SearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    if (m_barTint.isValid())
        painter.fillRect(rect(), m_barTint);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field = fieldRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(field, kFieldRadius, kFieldRadius);

    // The magnifier: a ring and a short handle to its lower right.
    const double r = 5.5;
    const QPointF c(field.left() + 8 + r, field.center().y() - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGlyphColor, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(c, r, r);
    const double k = r * 0.7071;
    painter.drawLine(c + QPointF(k, k), c + QPointF(k + 4, k + 4));
}

}  // namespace kit
