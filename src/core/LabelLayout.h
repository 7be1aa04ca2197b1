#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextOption>

namespace kit {

// Wraps plain text into lines the way Font::textHeight measures it, but lays
// out only the text the lines kept need: a label shows a few lines of a reply
// whatever its length, and a whole megabyte paragraph laid out on every paint
// or measurement would stall the window.
class LabelLayout {
public:
    struct Line {
        qsizetype start = 0;  // into the whole text
        qsizetype length = 0;
        double width = 0;  // natural width, trailing spaces left out
    };
    struct Result {
        QList<Line> lines;
        // Text is left over past the last line (more lines, or more of a line
        // cut at the character limit below).
        bool more = false;
    };

    // The most lines a text is ever laid out to: far more than any screen
    // shows, so "as many lines as the text needs" stays bounded.
    static constexpr int kMaxLines = 1000;
    // The most characters a line is laid out with; also what an unbounded
    // width (a one-line label sizing itself) measures at most.
    static constexpr qsizetype kMaxLineCharacters = 1024;
    // What "no wrapping" wraps at: far beyond any screen.
    static constexpr double kUnboundedWidth = 1e6;

    // The lines of `text` wrapped to `width` (no wrapping when it is 0 or
    // less), at most `maxLines` of them (0: kMaxLines). Each '\n' starts a
    // new line; an empty paragraph is one empty line.
    static Result wrap(const QString &text, const QFont &font, double width, int maxLines,
                       QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The text of the lines in `result` (from wrap() at `width`), the last
    // one ending in "…" when text is left over: what a painter that wraps by
    // itself is given, so that it lays out no more than shows.
    static QString shownText(const QString &text, const QFont &font, double width, const Result &result);

    // `text` (the rest of a paragraph from a line's start) cut so that it and
    // a trailing "…" fit `width`; when `force` is false text that fits is
    // kept whole. Measures at most two lines' worth of characters.
    static QString elideTail(QStringView text, const QFont &font, double width, bool force);

    // Width of the text on one line, measured over at most a line's worth
    // of characters.
    static double naturalWidth(const QString &text, const QFont &font);

    // Characters handed to text layout and measurement so far: tests read it
    // to check that a long text costs no more than the part that shows.
    static qint64 charactersMeasured();
};

}  // namespace kit
