/*
 * These tests check the comment logic without any screen. They cover how TLCommentItem turns JSON
 * values into text, how times are formatted in a given zone, and how TLCommentPaging hands out and
 * accepts request tokens. They also cover what the TLCommentReplies parsers accept and the order
 * of checks in TLCommentSendCheck. Each test feeds fixed inputs and compares the results against
 * literal expected values.
 */
#include "comment/TLCommentItem.h"
#include "comment/TLCommentPaging.h"
#include "comment/TLCommentReplies.h"
#include "comment/TLCommentSendCheck.h"
#include "comment/TLCommentsListController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// Text that is not valid JSON, or JSON that is not an object, yields an empty QJsonObject, so
// callers always get an object.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
}  // namespace

TEST(CommentItem, TakesEveryValueAsText)
{
    // Numbers and strings both become text; 9007199254740 is below 2^53, so it survives as a
    // double and prints without an exponent.
    const TLCommentItem item = TLCommentItem::fromJson(objectOf(R"({
        "passport": {"nickname": "小乔", "img_url": "http://a/1.png"},
        "create_time": 1700000000, "support_count": 12, "content": "<b>好</b> %1",
        "comment_id": 9007199254740})"));
    EXPECT_EQ(item.userName(), QStringLiteral("小乔"));
    EXPECT_EQ(item.iconImage(), QStringLiteral("http://a/1.png"));
    EXPECT_EQ(item.postTime(), QStringLiteral("1700000000"));
    EXPECT_EQ(item.zanCount(), QStringLiteral("12"));
    // Content is kept as received, with the markup and "%1" left untouched.
    EXPECT_EQ(item.content(), QStringLiteral("<b>好</b> %1"));
    EXPECT_EQ(item.commentID(), QStringLiteral("9007199254740"));
    EXPECT_FALSE(item.isLiked());

    // The same keys given as strings must give the same text as the numeric form above.
    const TLCommentItem strings = TLCommentItem::fromJson(
        objectOf(R"({"create_time": "1700000000", "support_count": "5", "comment_id": "c-1"})"));
    EXPECT_EQ(strings.postTime(), QStringLiteral("1700000000"));
    EXPECT_EQ(strings.zanCount(), QStringLiteral("5"));
    EXPECT_EQ(strings.commentID(), QStringLiteral("c-1"));
}

TEST(CommentItem, MissingOrOddValuesGiveEmptyText)
{
    // Each case puts a wrong type under a key: a string passport, a null content, an array id, or
    // objects where text is expected. Every one must give empty text and 0 seconds.
    const char *cases[] = {
        R"({})",
        R"({"passport": "nobody", "content": null, "comment_id": [1]})",
        R"({"passport": {"nickname": null, "img_url": {"x": 1}}, "support_count": {}})",
    };
    for (const char *json : cases) {
        SCOPED_TRACE(json);
        const TLCommentItem item = TLCommentItem::fromJson(objectOf(json));
        EXPECT_EQ(item.userName(), QString());
        EXPECT_EQ(item.iconImage(), QString());
        EXPECT_EQ(item.zanCount(), QString());
        EXPECT_EQ(item.content(), QString());
        EXPECT_EQ(item.commentID(), QString());
        EXPECT_EQ(item.postSeconds(), 0);
    }
}

TEST(CommentItem, ReadsWholeSecondsAndLeadingIntegers)
{
    TLCommentItem item;
    const struct {
        const char *postTime;
        qint64 seconds;
    } times[] = {{"1780315200.999999", 1780315200}, {"0", 0}, {"", 0}, {"abc", 0}, {"1e400", 0}, {" 60 ", 60}};
    for (const auto &c : times) {
        SCOPED_TRACE(c.postTime);
        item.setPostTime(QString::fromLatin1(c.postTime));
        EXPECT_EQ(item.postSeconds(), c.seconds);
    }
    const struct {
        const char *text;
        qint64 value;
    } counts[] = {{"3", 3}, {" 12", 12}, {"-1", -1}, {"7abc", 7}, {"", 0}, {"x9", 0}, {"+4", 4}};
    for (const auto &c : counts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TLCommentItem::integerValue(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(CommentTime, FormatsTheInstantOnceInTheGivenZone)
{
    // A fixed +8 h zone: instant 0 is 00:00 in UTC and 08:00 here.
    const QTimeZone utc8(8 * 3600);
    EXPECT_EQ(TLCommentsListController::timeFormatted(0, utc8), QStringLiteral("01-01 08:00"));
    EXPECT_EQ(TLCommentsListController::timeFormatted(0, QTimeZone::utc()), QStringLiteral("01-01 00:00"));
    EXPECT_EQ(TLCommentsListController::timeFormatted(1780315200, utc8), QStringLiteral("06-01 20:00"));
    // A zone with daylight time: summer and winter offsets of the same zone.
    const QTimeZone berlin("Europe/Berlin");
    // Fatal, so a system without this zone's data stops here instead of comparing against an
    // invalid zone.
    ASSERT_TRUE(berlin.isValid());
    // 1780315200 reads 20:00 at +8, which is 12:00 UTC, so 14:00 shows a +2 summer offset;
    // 1767225600 at 01:00 shows the +1 winter offset.
    EXPECT_EQ(TLCommentsListController::timeFormatted(1780315200, berlin), QStringLiteral("06-01 14:00"));
    EXPECT_EQ(TLCommentsListController::timeFormatted(1767225600, berlin), QStringLiteral("01-01 01:00"));
}

TEST(CommentPaging, MovesOnOnlyForAcceptedPagesThatHeldComments)
{
    // A fresh paging object sits on page 1 with no next page, and it refuses to load more.
    TLCommentPaging paging;
    EXPECT_EQ(paging.currentPage(), 1);
    EXPECT_EQ(paging.hasNext(), 0);
    EXPECT_FALSE(paging.shouldLoadMore(0, 1));

    // begin(true) hands out a token for page 1; any begin while a token is out returns an empty
    // result.
    const auto first = paging.begin(true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 1);
    EXPECT_FALSE(paging.begin(false)) << "a second request while one is out";
    // Accepting 10 comments moves to page 2 and sets hasNext to 1; the same token accepted twice
    // is refused, and the page stays 2.
    ASSERT_TRUE(paging.accept(*first, 10));
    EXPECT_EQ(paging.currentPage(), 2);
    EXPECT_EQ(paging.hasNext(), 1);
    EXPECT_FALSE(paging.accept(*first, 10)) << "the same answer twice";
    EXPECT_EQ(paging.currentPage(), 2);

    // With 10 rows, only the last row (9) triggers loading; row 8 does not.
    EXPECT_FALSE(paging.shouldLoadMore(8, 10));
    EXPECT_TRUE(paging.shouldLoadMore(9, 10));
    const auto second = paging.begin(false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 2);
    EXPECT_FALSE(paging.shouldLoadMore(9, 10)) << "while page 2 is on its way";
    // A count of -1 marks an unreadable answer: it is accepted but ends the paging, and the page
    // stays at 2.
    ASSERT_TRUE(paging.accept(*second, -1));  // unreadable
    EXPECT_EQ(paging.hasNext(), 0);
    EXPECT_EQ(paging.currentPage(), 2);
    EXPECT_FALSE(paging.shouldLoadMore(9, 10));
}

TEST(CommentPaging, AReloadStartsAgainAndDropsOlderAnswers)
{
    TLCommentPaging paging;
    const auto first = paging.begin(true);
    ASSERT_TRUE(paging.accept(*first, 10));
    const auto second = paging.begin(false);
    // begin(true) is allowed while page 2 is out, and it restarts at page 1.
    const auto reload = paging.begin(true);
    ASSERT_TRUE(second && reload);
    EXPECT_EQ(reload->page, 1);
    // The superseded page 2 answer is refused and leaves the reset page at 1; only the reload's
    // answer moves it to 2.
    EXPECT_FALSE(paging.accept(*second, 10));
    EXPECT_EQ(paging.currentPage(), 1);
    EXPECT_TRUE(paging.accept(*reload, 3));
    EXPECT_EQ(paging.currentPage(), 2);
}

TEST(CommentReplies, ReadTheirOneKey)
{
    // A count may be a number or a numeric string; 0 is a real value, unlike each bad input below,
    // whose result tests false.
    EXPECT_EQ(TLCommentReplies::likeCount(R"({"count":9})"), 9);
    EXPECT_EQ(TLCommentReplies::likeCount(R"({"count":"12"})"), 12);
    EXPECT_EQ(TLCommentReplies::likeCount(R"({"count":0})"), 0);
    for (const char *json : {"{}", R"({"count":null})", R"({"count":true})", "[9]", "9", "", "{bad"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(TLCommentReplies::likeCount(QString::fromLatin1(json)));
        EXPECT_FALSE(TLCommentReplies::newCommentID(QString::fromLatin1(json)));
    }
    // The id becomes text whether it arrives as a number or a string.
    EXPECT_EQ(TLCommentReplies::newCommentID(R"({"id":5150})"), QStringLiteral("5150"));
    EXPECT_EQ(TLCommentReplies::newCommentID(R"({"id":"abc"})"), QStringLiteral("abc"));

    // Non-object entries are skipped, so 4 entries give 2 items; the second item is the one whose
    // id is 2.
    const auto page = TLCommentReplies::pageComments(R"({"comments":[{"comment_id":1},7,"x",{"comment_id":2}]})");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->size(), 2);
    EXPECT_EQ(page->at(1).commentID(), QStringLiteral("2"));
    // A "comments" value that is not an array gives no result, while an empty array gives an empty
    // list.
    EXPECT_FALSE(TLCommentReplies::pageComments(R"({"comments":{}})"));
    EXPECT_TRUE(TLCommentReplies::pageComments(R"({"comments":[]})")->isEmpty());
}

TEST(CommentSendCheck, RefusesBlankTextBeforeAskingForASignIn)
{
    using Step = TLCommentSendCheck::Step;
    // Blankness is checked before sign-in: "\t\n " gives Empty even when signed out, and "0"
    // counts as text to submit.
    const struct {
        const char *text;
        bool signedIn;
        Step step;
    } cases[] = {
        {"", true, Step::Empty},        {"   ", true, Step::Empty},  {"\t\n ", false, Step::Empty},
        {"好", false, Step::SignIn},    {" a ", true, Step::Submit}, {"0", true, Step::Submit},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TLCommentSendCheck::check(QString::fromUtf8(c.text), c.signedIn), c.step);
    }
}
