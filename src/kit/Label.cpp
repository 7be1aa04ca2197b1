#include "kit/Label.h"

#include "kit/Font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace kit {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// Cuts `text` so that it and a trailing "…" fit `width`. Binary search, since
// server texts can be long and every measurement walks the string.
QString elideTail(const QString &text, const QFontMetricsF &fm, double width, bool force)
{
    if (!force && fm.horizontalAdvance(text) <= width)
        return text;
    qsizetype lo = 0;
    qsizetype hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(text.left(mid) + kEllipsis) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    QString kept = text.left(lo);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + kEllipsis;
}

}  // namespace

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
    if (m_text == text)
        return;
    m_text = text;
    forgetLayout();
    textChangedLook();
}

void Label::setTextColor(const QColor &color)
{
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
    m_numberOfLines = qMax(0, lines);
    textChangedLook();
}

void Label::setLineBreak(LineBreak mode)
{
    if (m_lineBreak != mode)
        forgetLayout();
    m_lineBreak = mode;
    textChangedLook();
}

void Label::setPreferredMaxLayoutWidth(double width)
{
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
    for (LayoutEntry &entry : m_layouts)
        entry = LayoutEntry();
    m_lineHeight = -1;
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        forgetLayout();
        textChangedLook();
    }
    View::changeEvent(event);
}

QList<Label::Line> Label::layoutLines(double width, int maxLines) const
{
    QList<Line> lines;
    if (m_text.isEmpty())
        return lines;
    const QFont f = font();
    const QFontMetricsF fm(f);
    // An unlimited width still needs a number; far beyond any screen.
    const double lineWidth = width > 0 ? width : 1e6;
    QTextOption option;
    option.setWrapMode(m_lineBreak == LineBreak::ByChar ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    bool truncated = false;
    QString lastRest;  // the text from the start of the last kept line to its paragraph's end
    for (int p = 0; p < paragraphs.size() && !truncated; ++p) {
        const QString &para = paragraphs[p];
        QTextLayout layout(para, f);
        layout.setTextOption(option);
        layout.beginLayout();
        int inParagraph = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            if (maxLines > 0 && lines.size() == maxLines) {
                truncated = true;
                break;
            }
            lines.append({para.mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
            lastRest = para.mid(line.textStart());
            ++inParagraph;
        }
        layout.endLayout();
        if (!truncated && inParagraph == 0) {
            if (maxLines > 0 && lines.size() == maxLines) {
                truncated = true;
            } else {
                lines.append({QString(), 0});
                lastRest.clear();
            }
        }
        if (!truncated && maxLines > 0 && lines.size() == maxLines && p + 1 < paragraphs.size())
            truncated = true;
    }
    if (truncated && !lines.isEmpty()) {
        Line &last = lines.last();
        last.text = elideTail(lastRest, fm, lineWidth, true);
        last.width = fm.horizontalAdvance(last.text);
    }
    return lines;
}

const QList<Label::Line> &Label::cachedLines(double width, int maxLines) const
{
    for (const LayoutEntry &entry : m_layouts) {
        if (entry.width == width && entry.maxLines == maxLines)
            return entry.lines;
    }
    LayoutEntry &entry = m_layouts[m_nextLayout];
    m_nextLayout = (m_nextLayout + 1) % 2;
    entry.lines = layoutLines(width, maxLines);
    entry.width = width;
    entry.maxLines = maxLines;
    return entry.lines;
}

double Label::lineHeight() const
{
    if (m_lineHeight < 0)
        m_lineHeight = QFontMetricsF(font()).height();
    return m_lineHeight;
}

int Label::visibleLineLimit() const
{
    // A point of slack: frames are fractions, heights are rounded up.
    const int fitting = qMax(1, int(std::floor((frame().height() + 1.0) / lineHeight())));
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
    const QList<Line> &lines = cachedLines(size.width() > 0 ? size.width() : 0, m_numberOfLines);
    if (lines.isEmpty())
        return {0, 0};
    double width = 0;
    for (const Line &l : lines)
        width = qMax(width, l.width);
    const double height = lines.size() * lineHeight();
    return {std::ceil(width), std::ceil(height)};
}

QSizeF Label::intrinsicContentSize() const
{
    const double limit = m_numberOfLines != 1 ? m_preferredMaxWidth : 0;
    return sizeThatFits({limit, 0});
}

void Label::sizeToFit()
{
    const QRectF f = frame();
    double limit = 0;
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
    paintLayer(painter);
    if (m_text.isEmpty())
        return;
    const QRectF b = bounds();
    const QList<Line> &lines = cachedLines(b.width(), visibleLineLimit());
    const QFontMetricsF fm(font());
    const double lineHeight = this->lineHeight();
    double y = (b.height() - lines.size() * lineHeight) / 2;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(m_textColor);
    for (const Line &line : lines) {
        double x = 0;
        if (m_alignment == TextAlignment::Center)
            x = (b.width() - line.width) / 2;
        else if (m_alignment == TextAlignment::Right)
            x = b.width() - line.width;
        painter.drawText(QPointF(x, y + fm.ascent()), line.text);
        y += lineHeight;
    }
}

}  // namespace kit
