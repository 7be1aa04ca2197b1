#pragma once

#include <QFont>
#include <QString>

namespace kit {

// Fonts in points (one point is one logical pixel). The app's system font is
// the installed CJK font, and the family "Heiti SC" maps to it too, so text is
// measured and drawn with the same metrics.
class Font {
public:
    static QString cjkFamily() { return QStringLiteral("WenQuanYi Micro Hei"); }
    // Sets the application font and the family substitutions; call once
    // after the application object exists.
    static void install();

    static QFont system(double size);
    static QFont boldSystem(double size);
    static QFont named(const QString &family, double size);

    enum Measure {
        // Wrap at word boundaries and fall back to characters (the usual
        // bounding-rectangle measurement of wrapped text).
        WrapLines = 0,
        // Add the font's leading between lines.
        UseLeading = 1,
    };
    // Height of `text` wrapped to `width`; a text of thousands of characters
    // is measured up to LabelLayout::kMaxLines lines, and its width over one
    // line's worth of characters.
    static double textHeight(const QString &text, const QFont &font, double width, int options = WrapLines);
    static double textWidth(const QString &text, const QFont &font);
    // The system font of `size`, or a smaller whole size where one line of
    // `text` would be wider than `width`, so that a short name shows whole.
    static QFont fittingSystem(const QString &text, double size, double width);
};

}  // namespace kit
