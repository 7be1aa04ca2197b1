#include "core/Font.h"
#include "kit/Label.h"
#include "kit/OverlayText.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/testing/Harness.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kit;

namespace {

double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

// Bounding box of the pixels that differ from the label's background.
QRect inkBounds(const QImage &image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

struct WrapCase {
    const char *name;
    QString text;
    double width;
    double fontSize;
};

void PrintTo(const WrapCase &c, std::ostream *os)
{
    *os << c.name;
}

class LabelWrap : public ::testing::TestWithParam<WrapCase> {};

// The screens size rows with Font::textHeight; the label must wrap the same
// text into the same lines, or rows cut text off or leave gaps.
TEST_P(LabelWrap, HeightAndLinesMatchTextHeight)
{
    const WrapCase &c = GetParam();
    Label label;
    label.setFont(Font::system(c.fontSize));
    label.setNumberOfLines(0);
    label.setText(c.text);
    const double expected = Font::textHeight(c.text, label.font(), c.width);

    EXPECT_DOUBLE_EQ(label.sizeThatFits({c.width, 0}).height(), expected);
    label.setFrame(QRectF(0, 0, c.width, expected));
    const QStringList lines = label.displayedLines();
    EXPECT_EQ(lines.size(), qRound(expected / lineHeight(label.font()) - 0.49));
    for (const QString &line : lines)
        EXPECT_FALSE(line.endsWith(QStringLiteral("…"))) << line.toStdString();
    // Never wider than asked, but for a single glyph that cannot be split.
    EXPECT_LE(label.sizeThatFits({c.width, 0}).width(),
              std::ceil(qMax(c.width, QFontMetricsF(label.font()).maxWidth())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelWrap,
    ::testing::Values(
        WrapCase{"short", QStringLiteral("确定"), 200, 17},
        WrapCase{"chinese", QStringLiteral("峡谷中的每一位英雄都有自己的故事，技能、装备与铭文的搭配决定了对局的走向。"), 150, 15},
        WrapCase{"latin", QStringLiteral("The quick brown fox jumps over the lazy dog again and again"), 120, 17},
        WrapCase{"mixed", QStringLiteral("版本 1.2.3 更新：Honor 新英雄上线 and more words to wrap"), 180, 14},
        WrapCase{"paragraphs", QStringLiteral("第一段\n\n第三段文字比较长，需要折行显示出来\n"), 100, 16},
        WrapCase{"unbreakable", QStringLiteral("https://example.com/a/very/long/address/without/any/spaces"), 90, 13},
        WrapCase{"narrow", QStringLiteral("窄"), 5, 17},
        // Laid out a part at a time: the parts must join into the lines the
        // whole paragraph breaks into.
        WrapCase{"long_paragraph", QStringLiteral("峡谷指南 canyon 攻略，英雄 hero-guide 装备与铭文。").repeated(120), 150, 15},
        WrapCase{"long_word", QString(3000, QLatin1Char('w')), 90, 13}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Label, NumberOfLinesLimitsAndEndsWithEllipsis)
{
    Label label(QRectF(0, 0, 120, 300));
    label.setFont(Font::system(15));
    const QString text = QStringLiteral("峡谷中的每一位英雄都有自己的故事，技能、装备与铭文的搭配决定了对局的走向。");
    label.setText(text);
    label.setNumberOfLines(2);

    const QStringList lines = label.displayedLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("…")));
    EXPECT_LE(Font::textWidth(lines[1], label.font()), 120);
    EXPECT_TRUE(text.startsWith(lines[0]));
    EXPECT_DOUBLE_EQ(label.sizeThatFits({120, 0}).height(), std::ceil(2 * lineHeight(label.font())));

    // The default single line truncates too.
    label.setNumberOfLines(1);
    ASSERT_EQ(label.displayedLines().size(), 1);
    EXPECT_TRUE(label.displayedLines()[0].endsWith(QStringLiteral("…")));
}

TEST(Label, EllipsisOnlyWhenTextIsLeftOver)
{
    Label label(QRectF(0, 0, 300, 300));
    label.setNumberOfLines(2);
    label.setText(QStringLiteral("一行\n两行"));
    EXPECT_EQ(label.displayedLines(), (QStringList{QStringLiteral("一行"), QStringLiteral("两行")}));

    // A third paragraph is left over although the second one fits its line.
    label.setText(QStringLiteral("一行\n两行\n三行"));
    EXPECT_EQ(label.displayedLines(), (QStringList{QStringLiteral("一行"), QStringLiteral("两行…")}));
}

TEST(Label, ShowsOnlyTheLinesItsHeightHolds)
{
    Label label;
    label.setFont(Font::system(17));
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"));
    label.setFrame(QRectF(0, 0, 100, lineHeight(label.font()) * 1.6));
    const QStringList lines = label.displayedLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("…")));
}

TEST(Label, MarkupIsShownLiterally)
{
    const QString html = QStringLiteral("<b>加粗</b> &amp; <img src=x> <a href='http://x'>链接</a>");
    Label label;
    label.setText(html);
    label.setNumberOfLines(0);
    label.setFrame(QRectF(QPointF(), label.sizeThatFits({1000, 0})));
    EXPECT_EQ(label.displayedLines().join(QString()), html);
    EXPECT_EQ(label.sizeThatFits({}).width(), std::ceil(Font::textWidth(html, label.font())));
}

TEST(Label, WordAndCharacterBreaking)
{
    Label label;
    label.setFont(Font::system(17));
    label.setNumberOfLines(0);
    label.setText(QStringLiteral("hello world"));
    const double width = Font::textWidth(QStringLiteral("hello wor"), label.font()) + 1;
    label.setFrame(QRectF(0, 0, width, 200));

    label.setLineBreak(LineBreak::ByWord);
    EXPECT_EQ(label.displayedLines(), (QStringList{QStringLiteral("hello "), QStringLiteral("world")}));
    label.setLineBreak(LineBreak::ByChar);
    EXPECT_EQ(label.displayedLines(), (QStringList{QStringLiteral("hello wor"), QStringLiteral("ld")}));
}

TEST(Label, SizeToFitAndIntrinsicSize)
{
    Label label(QRectF(10, 20, 50, 10));
    label.setFont(Font::system(16));
    label.setText(QStringLiteral("英雄攻略大全"));
    label.sizeToFit();
    EXPECT_EQ(label.frame().topLeft(), QPointF(10, 20));
    EXPECT_EQ(label.frame().width(), std::ceil(Font::textWidth(label.text(), label.font())));
    EXPECT_EQ(label.frame().height(), std::ceil(lineHeight(label.font())));

    // Multi-line: the preferred width bounds the intrinsic size.
    label.setNumberOfLines(0);
    label.setPreferredMaxLayoutWidth(40);
    EXPECT_LE(label.intrinsicContentSize().width(), 40);
    EXPECT_EQ(label.intrinsicContentSize().height(), Font::textHeight(label.text(), label.font(), 40));
    EXPECT_TRUE(Label().intrinsicContentSize().isNull());
}

struct AlignCase {
    const char *name;
    TextAlignment alignment;
    double expectedCentreX;  // of the ink, in a 200-point label
};

void PrintTo(const AlignCase &c, std::ostream *os)
{
    *os << c.name;
}

class LabelAlign : public ::testing::TestWithParam<AlignCase> {};

// Draws one glyph and checks where its ink lands: horizontally by the
// alignment, vertically always centred, in the text colour with its alpha.
TEST_P(LabelAlign, PlacesTextByAlignmentAndCentresVertically)
{
    const AlignCase &c = GetParam();
    Label label(QRectF(0, 0, 200, 100));
    label.setBackgroundColor(Qt::white);
    label.setTextColor(QColor(0, 0, 255, 128));
    label.setFont(Font::system(30));
    label.setText(QStringLiteral("口"));
    label.setTextAlignment(c.alignment);
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkBounds(image, qRgb(255, 255, 255));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), c.expectedCentreX, 4);
    EXPECT_NEAR(ink.center().y(), 50, 4);

    // Half-transparent blue over white: never darker than half blue.
    int minRed = 255;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            minRed = qMin(minRed, qRed(image.pixel(x, y)));
    EXPECT_NEAR(minRed, 127, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelAlign,
                         ::testing::Values(AlignCase{"natural", TextAlignment::Natural, 15},
                                           AlignCase{"left", TextAlignment::Left, 15},
                                           AlignCase{"center", TextAlignment::Center, 100},
                                           AlignCase{"right", TextAlignment::Right, 185}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Label, FindableByItsText)
{
    View root(QRectF(0, 0, 320, 100));
    auto *label = new Label(QStringLiteral("英雄"), QRectF(0, 0, 100, 20), &root);
    root.show();
    EXPECT_EQ(kit::testing::findByText(&root, QStringLiteral("英雄")), label);
}

// What the pictures' cut check reports: a label that ends its own text short,
// and a label whose drawn text its parent clips; a label that shows its text
// whole, even if its frame is wider than its parent, passes.
TEST(CutText, FindsTextThatDoesNotShowWhole)
{
    const QString longText = QStringLiteral("峡谷中的每一位英雄都有自己的故事");
    View root(QRectF(0, 0, 320, 200));
    auto *box = new View(QRectF(10, 10, 100, 60), &root);
    auto *whole = new Label(QStringLiteral("英雄"), QRectF(0, 0, 90, 30), box);
    auto *elided = new Label(longText, QRectF(0, 30, 90, 30), box);
    root.show();
    EXPECT_EQ(kit::testing::cutText(&root).size(), 1);
    EXPECT_TRUE(kit::testing::cutText(&root).value(0).startsWith(QStringLiteral("cut by its label")));

    // Wide enough for its text, but the box is narrower.
    elided->setFrame(QRectF(0, 30, 400, 30));
    EXPECT_EQ(kit::testing::cutText(&root).size(), 1);
    EXPECT_TRUE(kit::testing::cutText(&root).value(0).startsWith(QStringLiteral("clipped by")));

    // Centred text that fits its parent, in a frame that does not.
    whole->setFrame(QRectF(-100, 0, 300, 30));
    whole->setTextAlignment(TextAlignment::Center);
    elided->hide();
    EXPECT_EQ(kit::testing::cutText(&root), QStringList());
}

// Overlay texts wrap and never end in "…": too low a box, or a box its
// parent clips, cuts them.
TEST(CutText, OverlayTextsNeedTheirWrappedHeight)
{
    View root(QRectF(0, 0, 320, 200));
    auto *text = new OverlayText(QStringLiteral("用户名长度应小于16位且不含空格等特殊字符，密码应由6~20位字母与数字组成"),
                                 Font::system(15), Qt::black, &root);
    text->setInsets(8, 4);
    text->setFrame(QRectF(10, 10, 200, text->textHeightFor(200)));
    root.show();
    EXPECT_EQ(kit::testing::cutText(&root), QStringList());
    text->setFrame(QRectF(10, 10, 200, text->textHeightFor(200) - 10));
    ASSERT_EQ(kit::testing::cutText(&root).size(), 1);
    EXPECT_TRUE(kit::testing::cutText(&root).value(0).startsWith(QStringLiteral("cut by its box")));
    text->setFrame(QRectF(200, 10, 200, text->textHeightFor(200)));
    ASSERT_EQ(kit::testing::cutText(&root).size(), 1);
    EXPECT_TRUE(kit::testing::cutText(&root).value(0).startsWith(QStringLiteral("clipped by")));
}

// A tab strip too narrow for all its titles scrolls them, as a list does: a
// title out of its view is not cut.
TEST(CutText, TitlesScrolledOutOfATabStripAreNotCut)
{
    QStringList titles;
    for (int i = 0; i < 12; ++i)
        titles << QStringLiteral("攻略专栏%1").arg(i);
    View root(QRectF(0, 0, 320, 100));
    auto *strip = new SegmentedTabStrip(QRectF(0, 0, 320, 44), &root);
    strip->setTitles(titles);
    strip->setStripeColor(QColor(QStringLiteral("#2CFEFB")));
    root.show();
    ASSERT_GT(strip->contentWidth(), 320);
    EXPECT_EQ(kit::testing::cutText(&root), QStringList());
    strip->setSelectedIndex(11);
    EXPECT_EQ(kit::testing::cutText(&root), QStringList());

    // Its own titles still have to fit their segments.
    strip->setTitles({QStringLiteral("英雄"), QStringLiteral("装备")});
    kit::testing::findByText(strip, QStringLiteral("英雄"))->setGeometry(0, 0, 10, 44);
    EXPECT_FALSE(kit::testing::cutText(&root).isEmpty());
}

// Every picture is a layout check; a label the screen elides on purpose is
// let through only by its text or its holder's class, and only for ending in
// "…", never for being clipped.
TEST(CutText, PicturesFailOnCutTextButForNamedElisions)
{
    const QString title = QStringLiteral("峡谷中的每一位英雄都有自己的故事");
    View root(QRectF(0, 0, 320, 200));
    auto *label = new Label(title, QRectF(0, 0, 90, 30), &root);
    auto *cell = new QFrame(&root);
    cell->setGeometry(0, 100, 100, 40);
    auto *inCell = new Label(title + QStringLiteral("二"), QRectF(0, 0, 90, 30), cell);
    root.show();
    const auto shoot = [&root](const char *step) {
        kit::testing::screenshot(&root, QStringLiteral("CutText"), QString::fromLatin1(step));
    };
    EXPECT_NONFATAL_FAILURE(shoot("elided"), "cut by its label");
    {
        kit::testing::CutAllowed byText({title});
        kit::testing::CutAllowed byHolder(QFrame::staticMetaObject);
        shoot("allowed");
        label->setFrame(QRectF(250, 0, 200, 30));
        EXPECT_NONFATAL_FAILURE(shoot("clipped"), "clipped by");
        label->setFrame(QRectF(0, 0, 90, 30));
        inCell->setParent(&root);
        inCell->show();
        EXPECT_NONFATAL_FAILURE(shoot("out-of-its-cell"), "cut by its label");
        inCell->setParent(cell);
        inCell->show();
    }
    {
        // A cell lower than its title's line, named as such.
        kit::testing::CutAllowed byHolder(QFrame::staticMetaObject, kit::testing::CutAllowed::ElidedOrClipped);
        label->hide();
        inCell->setFrame(QRectF(0, 20, 90, 30));
        EXPECT_EQ(kit::testing::cutText(&root).size(), 1);
        shoot("clipped-in-cell");
        inCell->setFrame(QRectF(0, 0, 90, 30));
        label->show();
    }
    EXPECT_EQ(kit::testing::cutText(&root).size(), 2);
    EXPECT_NONFATAL_FAILURE(shoot("elided"), "cut by its label");
}
