#include "core/Font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using kit::Font;

namespace {
const QString kChinese = QStringLiteral("李白是一名刺客型英雄，擅长利用位移技能穿梭于战场之中，连招灵活，爆发极高。");
}

TEST(TextMeasure, NamedFamiliesResolveToTheInstalledCjkFont)
{
    for (const char *family : {"Heiti SC", "PingFang SC", "Helvetica"}) {
        SCOPED_TRACE(family);
        EXPECT_EQ(QFontInfo(Font::named(QString::fromLatin1(family), 15)).family(), Font::cjkFamily());
    }
    const QFontInfo system(Font::system(17));
    EXPECT_EQ(system.family(), Font::cjkFamily());
    EXPECT_EQ(system.pixelSize(), 17);  // one point is one pixel
    // The font really has the glyphs: no fallback font is needed for Chinese.
    EXPECT_TRUE(QFontMetricsF(Font::named("Heiti SC", 15)).inFont(QChar(0x674E)));  // 李
}

TEST(TextMeasure, ChineseWrapsWithoutSpacesAndGrowsTallerWhenNarrower)
{
    const QFont font = Font::named("Heiti SC", 15);
    const double line = QFontMetricsF(font).height();
    const double wide = Font::textHeight(kChinese, font, 10000);
    const double medium = Font::textHeight(kChinese, font, 200);
    const double narrow = Font::textHeight(kChinese, font, 60);

    EXPECT_DOUBLE_EQ(wide, std::ceil(line));
    EXPECT_GT(medium, wide);
    EXPECT_GT(narrow, medium);
    // Each line holds whole characters: at 60 points about four of 15 points.
    const int lines = int(std::lround(narrow / line));
    EXPECT_GE(lines, kChinese.size() / 4);
    EXPECT_LE(lines, kChinese.size() / 3 + 1);
}

TEST(TextMeasure, EdgeCases)
{
    const QFont font = Font::system(15);
    const double line = QFontMetricsF(font).height();
    EXPECT_EQ(Font::textHeight(QString(), font, 100), 0);
    EXPECT_EQ(Font::textHeight(kChinese, font, 0), 0);
    // Explicit line breaks count, an empty last line too.
    EXPECT_DOUBLE_EQ(Font::textHeight(QStringLiteral("一\n二\n"), font, 1000), std::ceil(3 * line));
    // Leading is added between lines only when asked for.
    const double plain = Font::textHeight(kChinese, font, 60);
    const double leading = Font::textHeight(kChinese, font, 60, Font::UseLeading);
    EXPECT_GE(leading, plain);
    // A long word without spaces still wraps (by character).
    EXPECT_GT(Font::textHeight(QStringLiteral("http://example.com/very/long/path/without/spaces"), font, 80),
              std::ceil(line));
    EXPECT_GT(Font::textWidth(kChinese, font), Font::textWidth(kChinese.left(3), font));
}
