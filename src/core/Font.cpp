#include "core/Font.h"

#include "core/LabelLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <cmath>

namespace kit {

namespace {
// Past this many characters a text is measured only as far as any view shows it.
constexpr qsizetype kLongText = 4 * LabelLayout::kMaxLineCharacters;
}  // namespace

void Font::install()
{
    const QString cjk = cjkFamily();
    for (const char *family : {"Heiti SC", "PingFang SC", "Helvetica", "Helvetica Neue", ".SF UI Text"})
        QFont::insertSubstitution(QString::fromLatin1(family), cjk);
    QGuiApplication::setFont(system(17));
}

QFont Font::system(double size)
{
    return named(cjkFamily(), size);
}

QFont Font::boldSystem(double size)
{
    QFont f = system(size);
    f.setBold(true);
    return f;
}

QFont Font::named(const QString &family, double size)
{
    QFont f(family);
    f.setPixelSize(qMax(1, int(std::lround(size))));
    // Unhinted, as a phone draws text: at these sizes hinting changes little
    // that shows, and hinting each glyph as it is first loaded is much of
    // what the first text of a large CJK font costs.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Font::textHeight(const QString &text, const QFont &font, double width, int options)
{
    if (text.isEmpty() || width <= 0)
        return 0;
    const QFontMetricsF fm(font);
    const double leading = (options & UseLeading) ? fm.leading() : 0;
    if (text.size() > kLongText) {
        // A reply's text of any length: laid out only up to the most lines
        // any view keeps, since whole megabytes would stall the window.
        const qsizetype lines = qMax<qsizetype>(1, LabelLayout::wrap(text, font, width, 0).lines.size());
        return std::ceil(lines * fm.height() + (lines - 1) * leading);
    }
    double height = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        lines = qMax(lines, 1);
        height += lines * fm.height() + (lines - 1) * leading;
        if (p + 1 < paragraphs.size())
            height += leading;
    }
    return std::ceil(height);
}

double Font::textWidth(const QString &text, const QFont &font)
{
    if (text.size() > kLongText)
        return LabelLayout::naturalWidth(text, font);  // far wider than any screen already
    return QFontMetricsF(font).horizontalAdvance(text);
}

QFont Font::fittingSystem(const QString &text, double size, double width)
{
    const double natural = textWidth(text, system(size)) + 2;
    return system(natural > width && width > 0 ? std::floor(size * width / natural) : size);
}

}  // namespace kit
