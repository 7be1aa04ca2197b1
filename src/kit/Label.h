#pragma once

#include "kit/View.h"

#include <QColor>
#include <QFont>
#include <QStringList>

namespace kit {

enum class TextAlignment { Natural, Left, Center, Right };
enum class LineBreak { ByWord, ByChar };

// Plain text drawn by the view itself, so that server and user text is never
// read as markup. Wraps exactly as Font::textHeight measures, centres the
// lines vertically, and ends the last visible line with "…" when text is
// left over. Lays out only the lines it keeps, so a reply of any length
// costs what shows. The font is the widget font (system 17 by default).
class Label : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QRectF &frame, QWidget *parent = nullptr);
    Label(const QString &text, const QRectF &frame, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);

    // 0 means as many lines as the text needs.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

    LineBreak lineBreak() const { return m_lineBreak; }
    void setLineBreak(LineBreak mode);

    // The width multi-line text wraps to when the label sizes itself; 0 for none.
    double preferredMaxLayoutWidth() const { return m_preferredMaxWidth; }
    void setPreferredMaxLayoutWidth(double width);

    // Smallest size that shows the text wrapped to size.width() (no limit
    // when it is 0 or less), within numberOfLines.
    QSizeF sizeThatFits(const QSizeF &size) const;
    QSizeF intrinsicContentSize() const;
    // Keeps the origin; wraps to the current width unless single-line.
    void sizeToFit();
    QSize sizeHint() const override;

    // The lines as drawn in the current bounds, the last one possibly
    // ending in "…".
    QStringList displayedLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Line {
        QString text;
        double width = 0;
    };
    // Wraps to `width` and keeps at most `maxLines` lines (0: all).
    QList<Line> layoutLines(double width, int maxLines) const;
    // The same, kept until text, font or line settings change: a list
    // paints and measures its labels far more often than it changes them.
    const QList<Line> &cachedLines(double width, int maxLines) const;
    double lineHeight() const;
    int visibleLineLimit() const;
    void textChangedLook();
    void forgetLayout();

    struct LayoutEntry {
        double width = -1;
        int maxLines = -1;
        QList<Line> lines;
    };

    QString m_text;
    QColor m_textColor = Qt::black;
    TextAlignment m_alignment = TextAlignment::Natural;
    int m_numberOfLines = 1;
    LineBreak m_lineBreak = LineBreak::ByWord;
    double m_preferredMaxWidth = 0;
    // Painting and sizing usually ask for different widths or line
    // limits; one entry each keeps both from evicting the other.
    mutable LayoutEntry m_layouts[2];
    mutable int m_nextLayout = 0;
    mutable double m_lineHeight = -1;
};

}  // namespace kit
