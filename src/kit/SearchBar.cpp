/*
 * Draws a search field and keeps its line edit inside it: layoutSubviews and paintEvent both work
 * from fieldRect, so the edit sits over the painted white field and clears the magnifier drawn at
 * its left. User edits in the line edit are sent on as textDidChange, and Return is sent on as
 * searchButtonClicked.
 */
#include "kit/SearchBar.h"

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

SearchBar::SearchBar(QWidget *parent) : LineInput(14, parent)
{
    LineEditSupport::setColors(lineEdit(), Qt::black, kGlyphColor);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SearchBar::textDidChange);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &SearchBar::searchButtonClicked);
    // Places the line edit once at construction, before any frame has been set.
    layoutSubviews();
}

SearchBar::SearchBar(const QRectF &frame, QWidget *parent) : SearchBar(parent)
{
    setFrame(frame);
}

void SearchBar::setBarTintColor(const QColor &color)
{
    m_barTint = color;
    update();
}

QRectF SearchBar::fieldRect() const
{
    const QRectF b = bounds();
    const double h = qMin(kFieldHeight, b.height());
    // The field is at most 28 high, centred vertically, and inset 8 on each side, with its width
    // never below zero; a 320 by 44 bar gives a field of (8, 8, 304, 28).
    return {kSideInset, (b.height() - h) / 2, qMax(0.0, b.width() - 2 * kSideInset), h};
}

void SearchBar::layoutSubviews()
{
    const QRectF field = fieldRect();
    // For that 304-wide field the edit is at (34, 8, 272, 28). It leaves 26 points on the left for
    // the magnifier and 6 on the right.
    setFrameOf(lineEdit(), field.adjusted(kGlyphSpace, 0, -6, 0));
}

void SearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    // The tint covers the whole bar on top of the layer, and the field is painted over it.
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
    // r times cos 45° puts the handle's start on the ring at its lower right, and the handle runs
    // 4 points further along that diagonal.
    const double k = r * 0.7071;
    painter.drawLine(c + QPointF(k, k), c + QPointF(k + 4, k + 4));
}

}  // namespace kit
