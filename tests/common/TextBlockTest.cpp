#include "common/TLTextBlock.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

QString viaBlock(const QByteArray &bytes)
{
    TLTextBlock block(TLTextBlock::unitsForUtf8(bytes.size()), 1);
    return block.fromUtf8(bytes.constData(), bytes.size());
}

}  // namespace

TEST(TextBlock, DecodesAsQStringFromUtf8)
{
    const QByteArray cases[] = {
        "",
        "plain ascii",
        "uploads/wzry/hero/105-head.jpg, long enough for whole words",
        "廉颇是一名老将，他的铁拳能粉碎一切敌人。",
        "mixed 混合 text 文本 12345678 after eight ascii",
        "\xF0\x9F\x98\x80 emoji and \xC3\xA9",
        "\xEF\xBF\xBE noncharacter",
        QByteArray("nul\0inside", 10),
        // Ill-formed input takes Qt's replacement rules.
        "\xEF\xBB\xBF" "leading byte order mark",
        "middle \xEF\xBB\xBF mark",
        "overlong \xC0\x80",
        "surrogate \xED\xA0\x80",
        "cut \xE5\xBB",
        "\xE5\xBB",
        "stray \x80 continuation",
        "past range \xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xFF",
    };
    for (const QByteArray &bytes : cases) {
        const QString expected = QString::fromUtf8(bytes);
        const QString got = viaBlock(bytes);
        EXPECT_EQ(got, expected) << bytes.toHex().constData();
        EXPECT_FALSE(got.isNull()) << bytes.toHex().constData();
    }
}

TEST(TextBlock, TextsAreIndependentAndOutliveTheBlock)
{
    QList<QString> texts;
    {
        TLTextBlock block(64, 3);
        texts << block.fromUtf8("first", 5) << block.fromUtf8("第二", 6) << block.fromUtf8("third", 5);
    }
    EXPECT_EQ(texts, QList<QString>({"first", "第二", "third"}));
    // Each text ends where it should, for code that reads up to the terminator.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(texts[0].utf16())), QStringLiteral("first"));

    // Changing one copies it out; its neighbours keep their text.
    texts[0].append(QStringLiteral(" and more text than the block had room for"));
    texts[1][0] = u'X';
    EXPECT_EQ(texts[1], QStringLiteral("X二"));
    EXPECT_EQ(texts[2], QStringLiteral("third"));

    // The last text left may grow in place over the space the others had.
    QString last = texts.takeLast();
    texts.clear();
    last.append(QStringLiteral("!!"));
    EXPECT_EQ(last, QStringLiteral("third!!"));
}

TEST(TextBlock, MoreTextsOrUnitsThanAskedForStillCome)
{
    TLTextBlock block(8, 1);
    const QString a = block.fromUtf8("abc", 3);
    const QString b = block.fromUtf8("second text", 11);  // past the count and the room
    TLTextBlock tiny(2, 2);
    const QString c = tiny.fromUtf8("longer than two", 15);
    EXPECT_EQ(a, QStringLiteral("abc"));
    EXPECT_EQ(b, QStringLiteral("second text"));
    EXPECT_EQ(c, QStringLiteral("longer than two"));
}
