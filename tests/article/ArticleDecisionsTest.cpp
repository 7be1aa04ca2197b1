/*
 * Unit tests, run without a server, for the article screens' static decisions: search mode and
 * keyword, emoji filtering of typed text with the caret kept on the remaining characters, row
 * heights per device profile, the favourites store, the article page's address and title/date
 * check, the picture-tap script and address filter, and the vote limiter. Most tests feed a table
 * of cases to a static function. The favourites tests read and write the collections store through
 * TLGlobal and kit::UserDefaults. TLArticleVote is driven as tap, then animationEnded and replied
 * in either order, where each tap returns a token that the later calls name.
 */
#include "article/TLArticleNavItems.h"
#include "article/TLArticlePictureTap.h"
#include "article/TLArticleVote.h"
#include "article/TLContentViewController.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLTableViewController.h"
#include "common/TLGlobal.h"
#include "core/UserDefaults.h"
#include "kit/TextView.h"
#include "kit/testing/Harness.h"

#include <QJsonArray>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <clocale>
#include <gtest/gtest.h>

using kit::testing::DeviceScope;
using Mode = TLNormalTableViewViewController::Mode;

// Favourites wins whenever the id is collections, even with the search title; the search title
// with any other id gives Search; every other pair, both empty included, gives TypeList.
TEST(ArticleSearchDecisions, ModeFromTitleAndTypeId)
{
    const struct {
        QString title, id;
        Mode mode;
    } cases[] = {
        {"搜索", "31323", Mode::Search},
        {"我的收藏", "collections", Mode::Favourites},
        {"搜索", "collections", Mode::Favourites},
        {"攻略", "31323", Mode::TypeList},
        {"", "", Mode::TypeList},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLNormalTableViewViewController::modeFor(c.title, c.id), c.mode) << c.title.toStdString();
}

// keywordFor takes its first argument when that is non-empty; null and empty both fall through to
// the second.
TEST(ArticleSearchDecisions, KeywordPrefersTheOneOffTextAndNoResultTextNamesIt)
{
    EXPECT_EQ(TLNormalTableViewViewController::keywordFor("赵云", "李白"), "赵云");
    EXPECT_EQ(TLNormalTableViewViewController::keywordFor("", "李白"), "李白");
    EXPECT_EQ(TLNormalTableViewViewController::keywordFor(QString(), ""), "");
    // A keyword holding %1 comes out literally, so the keyword is not run through a second
    // argument substitution.
    EXPECT_EQ(TLNormalTableViewViewController::noResultText("%1 x"),
              QStringLiteral("对不起，没有“%1 x”的搜索结果，请尝试搜索其他内容"));
}

// Tab and DEL are removed while CR and LF stay; characters outside every kept range go, and so do
// unpaired surrogate halves, leaving only the y between them.
TEST(ArticleSearchDecisions, EmojiFilterKeepsTheTextRangesAndCrLf)
{
    const struct {
        const char *name;
        QString in, out;
    } cases[] = {
        {"plain", QStringLiteral("李白 abc~"), QStringLiteral("李白 abc~")},
        {"emoji", QStringLiteral("王者😀荣耀🐉"), QStringLiteral("王者荣耀")},
        {"controls", QStringLiteral("a\tb\r\nc\u007F"), QStringLiteral("ab\r\nc")},
        {"punctuation", QStringLiteral("“引号”，全角！【】"), QStringLiteral("“引号”，全角！【】")},
        {"outside", QStringLiteral("x…★☺é¿"), QStringLiteral("x")},
        {"lone surrogate", QString(QChar(0xD83D)) + QStringLiteral("y") + QChar(0xDE00), QStringLiteral("y")},
        {"empty", QStringLiteral(""), QStringLiteral("")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLNormalTableViewViewController::disable_emoji(c.in), c.out) << c.name;

    // Each range's first and last character stay; the characters just outside go.
    QString edges;
    // Taken in pairs these are the first and last characters of the kept ranges: U+0020–007E,
    // U+0080–009F, U+00A0–00BE, U+2000–201F, U+2E80–A4CF, U+F900–FAFF, U+FE30–FE4F and
    // U+FF00–FFEF.
    for (char16_t c : {u'\u0020', u'\u007E', u'\u0080', u'\u009F', u'\u00A0', u'\u00BE', u'\u2000', u'\u201F',
                       u'\u2E80', u'\uA4CF', u'\uF900', u'\uFAFF', u'\uFE30', u'\uFE4F', u'\uFF00', u'\uFFEF'})
        edges += QChar(c);
    EXPECT_EQ(TLNormalTableViewViewController::disable_emoji(edges), edges);
    // Each character lies one step outside a kept range, for example U+007F just above 007E and
    // U+FFF0 just above FFEF, so each must filter to an empty string.
    for (char16_t gone : {u'\u001F', u'\u007F', u'\u00BF', u'\u1FFF', u'\u2020', u'\u2E7F', u'\uA4D0',
                          u'\uF8FF', u'\uFB00', u'\uFE2F', u'\uFE50', u'\uFEFF', u'\uFFF0'})
        EXPECT_EQ(TLNormalTableViewViewController::disable_emoji(QString(QChar(gone))), QString("")) << int(gone);
}

// textViewDidChange filters the view's text in place and moves the anchor and the position back by
// the UTF-16 units removed before them. In "ab😀cd" the emoji fills units 2 and 3, so a caret at 4
// moves to 2 and one at 6 moves to 4.
TEST(ArticleSearchDecisions, FilteredTextViewKeepsTheSelectionOnItsCharacters)
{
    TLNormalTableViewViewController screen;
    kit::TextView view;
    // The anchor is set first and the position is then moved with KeepAnchor, so an anchor above
    // the position gives a backwards selection.
    auto select = [&view](int anchor, int position) {
        QTextCursor c = view.editor()->textCursor();
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        view.editor()->setTextCursor(c);
    };
    const struct {
        const char *name;
        QString text;
        int anchor, position;
        QString filtered;
        int newAnchor, newPosition;
    } cases[] = {
        // "ab😀cd": the emoji takes positions 2 and 3.
        {"caret after the emoji", QStringLiteral("ab😀cd"), 4, 4, QStringLiteral("abcd"), 2, 2},
        {"caret at the end", QStringLiteral("ab😀cd"), 6, 6, QStringLiteral("abcd"), 4, 4},
        {"selection over it", QStringLiteral("ab😀cd"), 1, 5, QStringLiteral("abcd"), 1, 3},
        {"backwards selection", QStringLiteral("😀a😀b"), 6, 2, QStringLiteral("ab"), 2, 0},
        {"nothing to filter", QStringLiteral("李白\n赵云"), 1, 4, QStringLiteral("李白\n赵云"), 1, 4},
    };
    for (const auto &c : cases) {
        view.setText(c.text);
        select(c.anchor, c.position);
        // The screen filters the view it is handed, so any kit::TextView can be used here without
        // being one of the screen's own members.
        screen.textViewDidChange(&view);
        EXPECT_EQ(view.text(), c.filtered) << c.name;
        EXPECT_EQ(view.editor()->textCursor().anchor(), c.newAnchor) << c.name;
        EXPECT_EQ(view.editor()->textCursor().position(), c.newPosition) << c.name;
    }
    // A null view must be tolerated: the test only needs this call to return.
    screen.textViewDidChange(nullptr);
}

// A DeviceScope sets the screen profile for its own lifetime, so each braced block tests one
// device, and the last scope covers the rest of the test.
TEST(ArticleRowHeights, ByCellKindAndScreen)
{
    {
        DeviceScope device("ipadpro");
        // On ipadpro image cells are 1.8 times the shared image cell height; on ipad the same kind
        // is 1.5 times.
        EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(0), TLGlobal::getPublicImageCellHeight() * 1.8);
        EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(1), TLGlobal::getPublicTableViewHeight() * 2);
        EXPECT_DOUBLE_EQ(TLNormalTableViewViewController::rowHeight(0), TLGlobal::getPublicImageCellHeight() * 1.8);
    }
    {
        DeviceScope device("ipad");
        EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(0), TLGlobal::getPublicImageCellHeight() * 1.5);
        EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(2), TLGlobal::getPublicTableViewHeight() + 70);
    }
    DeviceScope device("iphone6");
    EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(1), TLGlobal::getPublicTableViewHeight() * 1.2);
    EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(3), TLGlobal::getPublicTableViewHeight() + 16);
    // Kind 7 is not a known cell kind: its height is 0 and its identifier is empty.
    EXPECT_DOUBLE_EQ(TLTableViewController::rowHeight(7), 0);
    EXPECT_EQ(TLTableViewController::cellIdentifier(7), "");
}

// The store must start empty. Adding an aid that is already stored adds no second row and keeps
// the first place, so a, b, a lists as [a, b]; passing true removes.
TEST(ArticleFavourites, AddRemoveAndListInStoredOrder)
{
    EXPECT_TRUE(TLNormalTableViewViewController::favouriteRows().isEmpty());
    const QJsonObject a = TLArticleNavItems::favouriteRecord("1", "2016-05-01 12:30:00", "甲", "http://p/1.jpg");
    const QJsonObject b = TLArticleNavItems::favouriteRecord("2", QString(), QString(), QString());
    EXPECT_EQ(b, QJsonObject({{"aid", "2"}})) << "values the page lacks are left out";
    TLGlobal::setLocalCollection(a, false);
    TLGlobal::setLocalCollection(b, false);
    TLGlobal::setLocalCollection(a, false);
    auto rows = TLNormalTableViewViewController::favouriteRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], a);
    EXPECT_EQ(rows[1], b);
    TLGlobal::setLocalCollection(a, true);
    rows = TLNormalTableViewViewController::favouriteRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("aid").toString(), "2");
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection("1"));
}

TEST(ArticleFavourites, StoreThatIsNotAListOfRecordsShowsOnlyRecords)
{
    // Only object entries become rows: the number 7 and the string "x" are skipped.
    kit::UserDefaults::standard().setValue("collections", QJsonArray{QJsonObject{{"aid", "1"}}, 7, "x"});
    EXPECT_EQ(TLNormalTableViewViewController::favouriteRows().size(), 1);
    // A stored value that is not an array gives no rows at all.
    kit::UserDefaults::standard().setValue("collections", QStringLiteral("broken"));
    EXPECT_TRUE(TLNormalTableViewViewController::favouriteRows().isEmpty());
}

// A fetch is needed when either the title or the date is null or empty.
TEST(ArticlePageDecisions, TitleAndDateFetchedOnlyWhenOneIsMissing)
{
    EXPECT_FALSE(TLContentViewController::needsTitleAndDate("标题", "2016-05-01 12:30:00"));
    EXPECT_TRUE(TLContentViewController::needsTitleAndDate("标题", ""));
    EXPECT_TRUE(TLContentViewController::needsTitleAndDate(QString(), "2016-05-01"));
    EXPECT_TRUE(TLContentViewController::needsTitleAndDate(QString(), QString()));
}

// Only an id made of digits gets an address; letters, a trailing letter, a minus sign or an empty
// id all give an empty string.
TEST(ArticlePageDecisions, PageAddressOnlyForNumericIds)
{
    EXPECT_TRUE(TLContentViewController::pageAddress("123").endsWith("index.php?m=Article&a=show&pageSize=10&aid=123"));
    EXPECT_EQ(TLContentViewController::pageAddress("x1"), "");
    EXPECT_EQ(TLContentViewController::pageAddress("12x"), "");
    EXPECT_EQ(TLContentViewController::pageAddress(""), "");
    EXPECT_EQ(TLContentViewController::pageAddress("-5"), "");
}

// Qt's default locale and the C LC_NUMERIC are both switched to German, which writes decimals with
// a comma. Both are restored before the check, so a failing check cannot leave the locale set for
// later tests. The six decimals expected are those that %f formatting gives.
TEST(ArticlePageDecisions, PictureScriptUsesAPointWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const char *cBefore = std::setlocale(LC_NUMERIC, nullptr);
    // The pointer setlocale returns may be overwritten by the next setlocale call, so its text is
    // copied first; null falls back to "C".
    const std::string saved = cBefore ? cBefore : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const QString script = TLArticlePictureTap::pictureScript(QPointF(12.5, 300.25));
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(before);
    EXPECT_EQ(script, "document.elementFromPoint(12.500000, 300.250000).src");
}

// Only http or https addresses whose path ends in .jpg open the viewer, and a query after .jpg is
// allowed. Other schemes ending in .jpg, a png, an empty string, a null variant and a number are
// all refused.
TEST(ArticlePageDecisions, OnlyHttpJpegPicturesOpenTheViewer)
{
    const struct {
        QVariant result;
        bool opens;
    } cases[] = {
        {QVariant(QStringLiteral("http://h/pic/1.jpg")), true},
        {QVariant(QStringLiteral("https://h/a.jpg?x=1")), true},
        {QVariant(QStringLiteral("http://h/pic/1.png")), false},
        {QVariant(QStringLiteral("")), false},
        {QVariant(), false},
        {QVariant(QStringLiteral("javascript:alert(1)//.jpg")), false},
        {QVariant(QStringLiteral("file:///etc/x.jpg")), false},
        {QVariant(QStringLiteral("data:image/jpeg;base64,.jpg")), false},
        {QVariant(42), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!TLArticlePictureTap::pictureAddress(c.result).isEmpty(), c.opens)
            << c.result.toString().toStdString();
}

TEST(ArticleVote, LimitCountsAtTapTime)
{
    // The argument is the tap limit, here one tap per visit.
    TLArticleVote dislike(1);
    dislike.setCount("3");
    const int first = dislike.tap();
    EXPECT_NE(first, 0);
    // tap returns a nonzero token while under the limit and 0 when refused, and the limit counts a
    // tap as soon as it is made.
    EXPECT_EQ(dislike.tap(), 0) << "a second dislike before the first animation ends is refused";
    EXPECT_TRUE(dislike.animationEnded(first));
    EXPECT_EQ(dislike.count(), "4");
    dislike.replied(first, true);
    EXPECT_EQ(dislike.tap(), 0);
}

// Without setCount the count stays null: animationEnded returns false and does not raise it, yet
// each of the ten taps still uses up the limit.
TEST(ArticleVote, UnknownCountIsNotRaisedButTheTapCounts)
{
    TLArticleVote like(10);
    for (int i = 0; i < 10; ++i) {
        const int tap = like.tap();
        ASSERT_NE(tap, 0);
        EXPECT_FALSE(like.animationEnded(tap));
        like.replied(tap, true);
    }
    EXPECT_TRUE(like.count().isNull());
    EXPECT_EQ(like.tap(), 0) << "the eleventh like";
}

// replied(false) takes the tap back out of times. It returns true when the count had already been
// raised and lowers it, 8 back to 7; before the animation it returns false, and the later
// animationEnded then returns false and leaves the count at 7.
TEST(ArticleVote, FailureTakesTheTapAndTheCountBackInEitherOrder)
{
    TLArticleVote like(10);
    like.setCount("7");
    // Answer after the animation.
    int tap = like.tap();
    like.animationEnded(tap);
    EXPECT_EQ(like.count(), "8");
    EXPECT_TRUE(like.replied(tap, false));
    EXPECT_EQ(like.count(), "7");
    EXPECT_EQ(like.times(), 0);
    // Answer before the animation: the count never rises.
    tap = like.tap();
    EXPECT_FALSE(like.replied(tap, false));
    EXPECT_FALSE(like.animationEnded(tap));
    EXPECT_EQ(like.count(), "7");
    EXPECT_EQ(like.times(), 0);
    // A success keeps it.
    tap = like.tap();
    // A successful reply before the animation still lets animationEnded raise the count, 7 to 8,
    // and keeps the tap in times.
    like.replied(tap, true);
    EXPECT_TRUE(like.animationEnded(tap));
    EXPECT_EQ(like.count(), "8");
    EXPECT_EQ(like.times(), 1);
}
