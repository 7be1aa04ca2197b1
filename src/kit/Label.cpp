/*
 * Draws plain text by hand and keeps at most two wrapped layouts, each keyed by width and line
 * limit. Setters that change wrapping (text, line break, font) call forgetLayout before asking for
 * new geometry and a repaint. Setters that only change the look (colour, alignment) just repaint
 * and keep the layouts. Painting and displayedLines take their line limit from the frame height.
 * The sizing methods take it from numberOfLines alone, so they can report more lines than the
 * current frame shows.
 */
#include "kit/Label.h"

#include "core/Font.h"
#include "core/LabelLayout.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kit {

Label::Label(QWidget *parent) : View(parent)
{
    QWidget::setFont(Font::system(17));
}

Label::Label(const QRectF &frame, QWidget *parent) : Label(parent)
{
    setFrame(frame);
}

Label::Label(const QString &text, const QRectF &frame, QWidget *parent) : Label(frame, parent)
{
    setText(text);
}

void Label::setText(const QString &text)
{
    // Equal text returns early, so the cached layouts survive and no relayout or repaint is
    // queued.
    if (m_text == text)
        return;
    m_text = text;
    forgetLayout();
    textChangedLook();
}

void Label::setTextColor(const QColor &color)
{
    // Colour and alignment leave line breaks as they are, so only a repaint is needed and the
    // cached lines stay valid.
    m_textColor = color;
    update();
}

void Label::setTextAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setNumberOfLines(int lines)
{
    // Negative counts become 0, which means unlimited. The cache is keyed by line limit, so
    // nothing needs forgetting here.
    m_numberOfLines = qMax(0, lines);
    textChangedLook();
}

void Label::setLineBreak(LineBreak mode)
{
    // Only a real change of mode alters wrapping, so the cache is dropped only then.
    if (m_lineBreak != mode)
        forgetLayout();
    m_lineBreak = mode;
    textChangedLook();
}

void Label::setPreferredMaxLayoutWidth(double width)
{
    // Only sizing reads this width, and cache entries are keyed by width, so no layout is
    // forgotten.
    m_preferredMaxWidth = qMax(0.0, width);
    updateGeometry();
}

void Label::textChangedLook()
{
    updateGeometry();
    update();
}

void Label::forgetLayout()
{
    // Entries go back to width -1 and maxLines -1, and the line height to -1, so the next lookups
    // lay out and measure afresh.
    for (LayoutEntry &entry : m_layouts)
        entry = LayoutEntry();
    m_lineHeight = -1;
}

void Label::changeEvent(QEvent *event)
{
    // A new font changes both text widths and line height, so the layouts and the cached height
    // must go.
    if (event->type() == QEvent::FontChange) {
        forgetLayout();
        textChangedLook();
    }
    View::changeEvent(event);
}

QList<Label::Line> Label::layoutLines(double width, int maxLines) const
{
    const QFont f = font();
    // ByChar breaks anywhere. ByWord breaks at word boundaries but still splits a word too long
    // for the width.
    const LabelLayout::Result laid = LabelLayout::wrap(
        m_text, f, width, maxLines,
        m_lineBreak == LineBreak::ByChar ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QList<Line> lines;
    lines.reserve(laid.lines.size());
    for (const LabelLayout::Line &l : laid.lines)
        lines.append({m_text.mid(l.start, l.length), l.width});
    // laid.more means text remains beyond the kept lines. Only then is the last line rebuilt with
    // an ellipsis.
    if (laid.more && !lines.isEmpty()) {
        // The last line takes as much of the rest as fits before the "…".
        Line &last = lines.last();
        // A width of 0 means no limit, so the ellipsis is fitted against the unbounded width
        // instead.
        const double lineWidth = width > 0 ? width : LabelLayout::kUnboundedWidth;
        // Elides everything from the last line's start to the end of the text, so the line fills
        // with as much of the remainder as fits.
        last.text = LabelLayout::elideTail(QStringView(m_text).mid(laid.lines.last().start), f, lineWidth, true);
        last.width = QFontMetricsF(f).horizontalAdvance(last.text);
    }
    return lines;
}

const QList<Label::Line> &Label::cachedLines(double width, int maxLines) const
{
    // Only an exact match of both width and line limit reuses an entry.
    for (const LayoutEntry &entry : m_layouts) {
        if (entry.width == width && entry.maxLines == maxLines)
            return entry.lines;
    }
    LayoutEntry &entry = m_layouts[m_nextLayout];
    // Slots are replaced in turn, so a miss always evicts the entry filled longest ago.
    m_nextLayout = (m_nextLayout + 1) % 2;
    entry.lines = layoutLines(width, maxLines);
    entry.width = width;
    entry.maxLines = maxLines;
    return entry.lines;
}

double Label::lineHeight() const
{
    // Measured once per font. forgetLayout resets it to -1 to force a fresh measurement.
    if (m_lineHeight < 0)
        m_lineHeight = QFontMetricsF(font()).height();
    return m_lineHeight;
}

int Label::visibleLineLimit() const
{
    // A point of slack: frames are fractions, heights are rounded up.
    const int fitting = qMax(1, int(std::floor((frame().height() + 1.0) / lineHeight())));
    // For example, a 40-point frame with 20.3-point lines gives floor(41 / 20.3) = 2 fitting
    // lines. With numberOfLines 1 the limit is 1, and with 0 it is 2. The limit is never below 1.
    return m_numberOfLines > 0 ? qMin(m_numberOfLines, fitting) : fitting;
}

QStringList Label::displayedLines() const
{
    QStringList out;
    for (const Line &l : cachedLines(frame().width(), visibleLineLimit()))
        out.append(l.text);
    return out;
}

QSizeF Label::sizeThatFits(const QSizeF &size) const
{
    // Sizing is bounded by numberOfLines only, not by the frame, and any width of 0 or less lays
    // out unbounded.
    const QList<Line> &lines = cachedLines(size.width() > 0 ? size.width() : 0, m_numberOfLines);
    if (lines.isEmpty())
        return {0, 0};
    double width = 0;
    for (const Line &l : lines)
        width = qMax(width, l.width);
    // Two lines at 20.3 points give 40.6, rounded up to 41.
    const double height = lines.size() * lineHeight();
    return {std::ceil(width), std::ceil(height)};
}

QSizeF Label::intrinsicContentSize() const
{
    // A single-line label ignores the preferred width and reports its full unwrapped width.
    const double limit = m_numberOfLines != 1 ? m_preferredMaxWidth : 0;
    return sizeThatFits({limit, 0});
}

void Label::sizeToFit()
{
    const QRectF f = frame();
    double limit = 0;
    // The current width wins, and the preferred width applies only while the frame has none.
    if (m_numberOfLines != 1)
        limit = f.width() > 0 ? f.width() : m_preferredMaxWidth;
    setFrame(QRectF(f.topLeft(), sizeThatFits({limit, 0})));
}

QSize Label::sizeHint() const
{
    const QSizeF s = intrinsicContentSize();
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The layer is painted even when there is no text.
    paintLayer(painter);
    if (m_text.isEmpty())
        return;
    const QRectF b = bounds();
    const QList<Line> &lines = cachedLines(b.width(), visibleLineLimit());
    const QFontMetricsF fm(font());
    const double lineHeight = this->lineHeight();
    // Centres the block vertically. For example, bounds 50 high with 2 lines of 20 give a first
    // line top at 5.
    double y = (b.height() - lines.size() * lineHeight) / 2;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(m_textColor);
    for (const Line &line : lines) {
        double x = 0;
        // Natural and Left both start at x = 0.
        if (m_alignment == TextAlignment::Center)
            x = (b.width() - line.width) / 2;
        else if (m_alignment == TextAlignment::Right)
            x = b.width() - line.width;
        // drawText takes a baseline, so the ascent is added to the line's top.
        painter.drawText(QPointF(x, y + fm.ascent()), line.text);
        y += lineHeight;
    }
}

}  // namespace kit
