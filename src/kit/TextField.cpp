/*
 * Wraps the line edit of LineInput in a kit view, forwards its user-edit and Return signals, and
 * paints an optional rounded border behind it. Text colour changes go through one palette helper,
 * which also sets the placeholder colour. A border-style change lays the edit out again, inset
 * from both sides, and repaints.
 */
#include "kit/TextField.h"

#include "kit/LineEditSupport.h"

#include <QLineEdit>
#include <QPainter>

namespace kit {

namespace {
constexpr double kRoundedInset = 7;
constexpr double kRoundedRadius = 5;
const QColor kPlaceholderColor(0xC7, 0xC7, 0xCD);
const QColor kBorderColor(0xCC, 0xCC, 0xCC);
}  // namespace

TextField::TextField(QWidget *parent) : LineInput(17, parent)
{
    applyPalette();
    // textEdited rather than QLineEdit's textChanged, so text set by code raises no textChanged
    // here.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TextField::textChanged);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &TextField::returnPressed);
    layoutSubviews();
}

TextField::TextField(const QRectF &frame, QWidget *parent) : TextField(parent)
{
    setFrame(frame);
}

void TextField::setTextColor(const QColor &color)
{
    m_textColor = color;
    applyPalette();
}

void TextField::applyPalette()
{
    LineEditSupport::setColors(lineEdit(), m_textColor, kPlaceholderColor);
}

void TextField::setSecureTextEntry(bool secure)
{
    m_secure = secure;
    lineEdit()->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    layoutSubviews();
    update();
}

void TextField::layoutSubviews()
{
    // With a rounded border, a field 200 points wide gives the edit 186 points, starting 7 points
    // in and clear of the corners.
    const double inset = m_borderStyle == BorderStyle::RoundedRect ? kRoundedInset : 0;
    setFrameOf(lineEdit(), bounds().adjusted(inset, 0, -inset, 0));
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
