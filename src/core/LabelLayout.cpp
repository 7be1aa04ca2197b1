#include "core/LabelLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace kit {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// Line breaking looks a little past a break; a line is taken from a partial
// layout only when this many characters of the layout follow it.
constexpr qsizetype kLookAhead = 16;

qint64 g_measured = 0;

double advance(const QFontMetricsF &fm, const QString &text)
{
    g_measured += text.size();
    return fm.horizontalAdvance(text);
}

// At most `want` lines of `paragraph` (found at `base` in the whole text).
// Lays out a window of the text at a time, from the end of the last line
// known for sure, so the cost follows the lines kept, not the paragraph's
// length; and a window stays small, since breaking a text with no break
// opportunity scans ahead to the window's end for every line. `*more` says
// text of the paragraph follows the last line.
QList<LabelLayout::Line> layoutParagraph(QStringView paragraph, qsizetype base, const QFont &font,
                                         const QTextOption &option, double lineWidth, int want, bool *more)
{
    constexpr qsizetype kMaxWindow = 2 * LabelLayout::kMaxLineCharacters;
    const QFontMetricsF fm(font);
    // Few glyphs are narrower than a quarter of the line height; only a first
    // guess, a window grows when it held no whole line.
    const double narrowest = qMax(1.0, fm.height() / 4);
    const qsizetype perLine = qBound<qsizetype>(8, qsizetype(std::ceil(lineWidth / narrowest)),
                                                LabelLayout::kMaxLineCharacters);
    QList<LabelLayout::Line> lines;
    qsizetype pos = 0;  // where the lines not yet known start
    qsizetype window = 0;
    while (lines.size() < want) {
        const int wanted = want - int(lines.size());
        if (window == 0)
            window = qMin(perLine * qMin(wanted + 1, 8), kMaxWindow);
        const qsizetype take = qMin(paragraph.size() - pos, window);
        const bool toTheEnd = pos + take == paragraph.size();
        QTextLayout layout(paragraph.mid(pos, take).toString(), font);
        g_measured += take;
        layout.setTextOption(option);
        layout.beginLayout();
        QList<LabelLayout::Line> found;
        while (found.size() < wanted) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            found.append({base + pos + line.textStart(), line.textLength(), line.naturalTextWidth()});
        }
        layout.endLayout();
        if (toTheEnd) {
            lines += found;
            const qsizetype end = found.isEmpty() ? pos : found.last().start - base + found.last().length;
            *more = end < paragraph.size();
            return lines;
        }
        // The window's last line ends where the window does, not where the
        // whole text breaks it: a line counts once text follows it.
        qsizetype known = 0;
        while (known < found.size() && found[known].start - base - pos + found[known].length + kLookAhead <= take)
            ++known;
        if (known == 0) {
            if (window < kMaxWindow) {
                window *= 2;
                continue;
            }
            // A line longer than any screen (no wrap width, or a text that
            // never breaks there): taken as it is, and the paragraph ends
            // with it.
            lines.append(found.value(0, {base + pos, take, 0}));
            *more = true;
            return lines;
        }
        lines += found.first(known);
        pos = lines.last().start - base + lines.last().length;
        window = 0;
    }
    *more = pos < paragraph.size();
    return lines;
}

}  // namespace

LabelLayout::Result LabelLayout::wrap(const QString &text, const QFont &font, double width, int maxLines,
                                      QTextOption::WrapMode mode)
{
    Result result;
    if (text.isEmpty())
        return result;
    const int limit = maxLines > 0 ? qMin(maxLines, kMaxLines) : kMaxLines;
    const double lineWidth = width > 0 ? width : LabelLayout::kUnboundedWidth;
    QTextOption option;
    option.setWrapMode(mode);
    qsizetype start = 0;
    for (;;) {
        if (result.lines.size() == limit) {
            result.more = true;  // a further paragraph
            return result;
        }
        const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = newline < 0 ? text.size() : newline;
        bool more = false;
        QList<Line> lines = layoutParagraph(QStringView(text).mid(start, end - start), start, font, option,
                                            lineWidth, limit - int(result.lines.size()), &more);
        if (lines.isEmpty())
            lines.append({start, 0, 0});
        result.lines += lines;
        if (more) {
            result.more = true;
            return result;
        }
        if (newline < 0)
            return result;
        start = newline + 1;
    }
}

QString LabelLayout::elideTail(QStringView text, const QFont &font, double width, bool force)
{
    const QFontMetricsF fm(font);
    // The rest of the paragraph; a line and one more line's worth of it is
    // already wider than any line, so nothing past that changes the cut.
    const qsizetype newline = text.left(2 * kMaxLineCharacters).indexOf(QLatin1Char('\n'));
    QString kept = text.left(newline < 0 ? 2 * kMaxLineCharacters : newline).toString();
    if (!force && advance(fm, kept) <= width)
        return kept;
    // A forced cut ends in "…" even where the text fits: it is the text with
    // "…" after it, cut to fit.
    if (force)
        kept += kEllipsis;
    g_measured += kept.size();
    // elidedText keeps what is narrower than the width; what fits exactly
    // stays too (CJK glyphs are whole points wide): one step of its 1/64
    // point measure more.
    const QString elided = fm.elidedText(kept, Qt::ElideRight, width + 1.0 / 64);
    // The text before the "…" (or "..." in a font without it) elidedText
    // ends a cut in; given back whole, the text is one character or ends in
    // the "…" added above.
    const qsizetype dots = elided.endsWith(kEllipsis) ? 1 : 3;
    kept.truncate(elided == kept ? kept.size() - 1 : qMax<qsizetype>(0, elided.size() - dots));
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + kEllipsis;
}

QString LabelLayout::shownText(const QString &text, const QFont &font, double width, const Result &result)
{
    if (!result.more || result.lines.isEmpty())
        return text;
    const Line &last = result.lines.last();
    return text.left(last.start) + elideTail(QStringView(text).mid(last.start), font, width, true);
}

double LabelLayout::naturalWidth(const QString &text, const QFont &font)
{
    return advance(QFontMetricsF(font), text.left(kMaxLineCharacters));
}

qint64 LabelLayout::charactersMeasured()
{
    return g_measured;
}

}  // namespace kit
