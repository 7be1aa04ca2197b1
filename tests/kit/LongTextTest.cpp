// A reply of megabytes in a label, an overlay text or a toast costs what
// shows, not what was sent: measured by the characters handed to text
// layout, never by time.
#include "core/Font.h"
#include "core/LabelLayout.h"
#include "kit/IconSheet.h"
#include "kit/Label.h"
#include "kit/NotificationBar.h"
#include "kit/OverlayText.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"

#include <QFontMetricsF>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

constexpr qsizetype kLength = 3'000'000;

// One paragraph of words, CJK runs, spaces and punctuation.
const QString &longTitle()
{
    static const QString text = [] {
        const QString piece = QStringLiteral("峡谷指南 canyon 攻略，英雄 hero-guide 装备与铭文。");
        QString t;
        t.reserve(kLength);
        while (t.size() < kLength)
            t += piece;
        t.truncate(kLength);
        return t;
    }();
    return text;
}

// No break opportunity at all: one word as long as the reply.
const QString &longWord()
{
    static const QString text(kLength, QLatin1Char('w'));
    return text;
}

// Characters handed to text layout while `work` runs.
qint64 measured(const std::function<void()> &work)
{
    const qint64 before = LabelLayout::charactersMeasured();
    work();
    return LabelLayout::charactersMeasured() - before;
}

// A few lines' worth, with the "…" fitted to the last: about a hundredth of
// the reply, whatever the text.
constexpr qint64 kFewLines = 32 * LabelLayout::kMaxLineCharacters;

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

struct LabelCase {
    const char *name;
    int numberOfLines;
    double width;
    const QString &(*text)();
    int shownLines;  // the frame is as high as these lines
    qint64 budget;   // characters laid out for a paint and every measurement
};

void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << c.name;
}

class LongLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LongLabel, PaintsAndMeasuresOnlyWhatShows)
{
    const LabelCase &c = GetParam();
    QWidget window;
    window.resize(400, 400);
    auto *label = new Label(&window);
    label->setFont(Font::system(15));
    label->setFrame(QRectF(10, 10, c.width, c.shownLines * lineHeight(label->font()) + 1));
    label->setNumberOfLines(c.numberOfLines);
    label->setText(c.text());
    window.show();

    QStringList lines;
    QSizeF fitting;
    const qint64 cost = measured([&] {
        label->grab();
        lines = label->displayedLines();
        fitting = label->sizeThatFits({c.width, 0});
        label->intrinsicContentSize();
        label->sizeHint();
    });
    EXPECT_LT(cost, c.budget);

    // What shows is the text's start, ended by "…" within the frame.
    ASSERT_EQ(lines.size(), c.shownLines);
    QString first = lines.first();
    if (first.endsWith(QStringLiteral("…")))
        first.chop(1);
    EXPECT_TRUE(c.text().startsWith(first)) << first.toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("…")));
    for (const QString &line : lines)
        EXPECT_LE(Font::textWidth(line, label->font()), c.width + 0.5) << line.toStdString();
    const int measuredLines = c.numberOfLines > 0 ? c.numberOfLines : LabelLayout::kMaxLines;
    EXPECT_DOUBLE_EQ(fitting.height(), std::ceil(measuredLines * lineHeight(label->font())));
    EXPECT_LE(fitting.width(), c.width);

    // Sizing itself to one line measures a bounded stretch of the text too.
    const qint64 sizing = measured([&] { label->sizeToFit(); });
    EXPECT_LT(sizing, c.budget);
    if (c.numberOfLines == 1) {
        EXPECT_GT(label->width(), 1366) << "a single line of it is wider than any screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongLabel,
    ::testing::Values(
        LabelCase{"one_line_title", 1, 300, longTitle, 1, kFewLines},
        LabelCase{"one_line_word", 1, 300, longWord, 1, kFewLines},
        LabelCase{"two_lines", 2, 200, longTitle, 2, kFewLines},
        // As many lines as the text needs, in a frame that holds five: the
        // frame bounds the paint, the line limit bounds the measurement.
        LabelCase{"any_lines", 0, 200, longTitle, 5, kLength / 20},
        LabelCase{"any_lines_word", 0, 200, longWord, 5, kLength / 20}),
    [](const auto &info) { return std::string(info.param.name); });

// A list of replies: each row a one-line title over a comment sized to its
// text. Showing the list lays out a bounded amount per row.
class ReplyRows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfRows(TableView *, int) override { return 6; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &) override
    {
        auto *cell = table->dequeueReusableCell(QStringLiteral("reply"));
        if (!cell) {
            cell = new TableViewCell(QStringLiteral("reply"));
            auto *title = new Label(QRectF(10, 4, 300, 20), cell->contentView());
            title->setText(longTitle());
            auto *comment = new Label(QRectF(10, 28, 300, 80), cell->contentView());
            comment->setNumberOfLines(0);
            comment->setText(longTitle());
        }
        return cell;
    }
    double heightForRow(TableView *, const IndexPath &) override
    {
        Label measure;
        measure.setNumberOfLines(0);
        measure.setText(longTitle());
        return qMin(120.0, 28 + measure.sizeThatFits({300, 0}).height());
    }
};

TEST(LongText, AListOfLongRepliesLaysOutWhatItShows)
{
    ReplyRows rows;
    QWidget window;
    window.resize(375, 667);
    auto *table = new TableView(QRectF(0, 0, 375, 667), TableView::Style::Plain, &window);
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    window.show();
    const qint64 cost = measured([&] {
        table->reloadData();
        kit::testing::flush();
        window.grab();
    });
    EXPECT_EQ(table->visibleCells().size(), 6);
    // Each row: a title line, the comment's frame and its measured height.
    EXPECT_LT(cost, 6 * (kLength / 20));
}

// Overlay texts (alert messages, banners), toasts and notification bars show
// server messages: their measuring and painting stay bounded, and a toast or
// a bar stays on its host.
TEST(LongText, OverlaysMeasureAndPaintWhatShows)
{
    QWidget window;
    window.resize(375, 667);
    auto *text = new OverlayText(longTitle(), Font::system(15), Qt::black, &window);
    window.show();
    double height = 0;
    const qint64 overlayCost = measured([&] {
        height = text->textHeightFor(250);
        text->naturalWidth();
        text->setFrame(QRectF(20, 20, 250, 300));
        text->grab();
    });
    EXPECT_LT(overlayCost, kLength / 20);
    EXPECT_DOUBLE_EQ(height, std::ceil(LabelLayout::kMaxLines * lineHeight(text->font())));

    auto *host = new View(QRectF(0, 64, 375, 603), &window);
    QPointer<Toast> toast;
    const qint64 toastCost = measured([&] {
        toast = Toast::show(host, longTitle());
        toast->grab();
    });
    EXPECT_LT(toastCost, kFewLines);
    ASSERT_TRUE(toast);
    EXPECT_TRUE(host->rect().contains(toast->geometry())) << "the toast keeps to its host";
    EXPECT_EQ(toast->text(), longTitle());

    QPointer<NotificationBar> bar;
    const qint64 barCost = measured([&] {
        bar = NotificationBar::show(host, longTitle(), NotificationBar::Error, 0);
        bar->grab();
    });
    EXPECT_LT(barCost, kFewLines);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(host->rect().contains(bar->geometry())) << "the bar keeps to its host";
}

// The share sheet's preview is an article's title, and every view measures
// text through Font: neither lays out more than a view can show.
TEST(LongText, SheetPreviewAndFontMeasureWhatShows)
{
    QWidget window;
    window.resize(375, 667);
    window.show();
    IconSheet *sheet = nullptr;
    const qint64 sheetCost = measured([&] {
        sheet = IconSheet::show(&window, QStringLiteral("分享到"), {}, QStringLiteral("取消"), [](int) {});
        sheet->setPreview(QPixmap(), longTitle());
        sheet->grab();
    });
    ASSERT_TRUE(sheet);
    EXPECT_LT(sheetCost, kFewLines);
    EXPECT_EQ(sheet->previewText(), longTitle());

    const QFont font = Font::system(15);
    for (const QString &text : {longTitle(), longWord()}) {
        double height = 0;
        double width = 0;
        const qint64 cost = measured([&] {
            height = Font::textHeight(text, font, 250);
            width = Font::textWidth(text, font);
        });
        EXPECT_LT(cost, kLength / 20);
        EXPECT_GT(height, lineHeight(font));
        EXPECT_LE(height, std::ceil(LabelLayout::kMaxLines * lineHeight(font)));
        EXPECT_GT(width, 250);
    }
}

}  // namespace
