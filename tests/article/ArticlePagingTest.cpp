/*
 * Drives TLArticlePaging by hand, as a list screen would. reload hands out a ticket for page 1,
 * the caller answers each ticket with reply or fail, and nextPage asks for the following page only
 * from the last row. After each answer the tests check page(), next() and isLoading(), and that a
 * ticket from a replaced reload is ignored. A separate table checks
 * TLTableViewController::acceptsReply for each list kind.
 */
#include "article/TLArticlePaging.h"
#include "article/TLTableViewController.h"

#include <gtest/gtest.h>

TEST(ArticlePaging, FirstLoadAsksPageOneAndAnAcceptedReplyMovesOn)
{
    TLArticlePaging paging;
    const auto first = paging.reload();
    ASSERT_TRUE(first.valid());
    EXPECT_EQ(first.page, 1);
    EXPECT_TRUE(paging.isLoading());
    // The third argument becomes next(): 1 here, so a later page may still be asked.
    EXPECT_TRUE(paging.reply(first, true, 1));
    EXPECT_FALSE(paging.isLoading());
    EXPECT_EQ(paging.page(), 2);
    EXPECT_EQ(paging.next(), 1);
}

TEST(ArticlePaging, NextPageOnlyFromTheLastRowWhileAnotherPageFollows)
{
    TLArticlePaging paging;
    paging.reply(paging.reload(), true, 1);
    // Row 8 of 10 is not the last row, and an empty list (0, 0) has no last row, so neither call
    // asks for anything.
    EXPECT_FALSE(paging.nextPage(8, 10).valid());
    EXPECT_FALSE(paging.nextPage(0, 0).valid());
    const auto second = paging.nextPage(9, 10);
    ASSERT_TRUE(second.valid());
    EXPECT_EQ(second.page, 2);
    // The last row again while page 2 is under way asks nothing more.
    EXPECT_FALSE(paging.nextPage(9, 10).valid());
    // Answering with 0 still moves the counter on to 3, but it clears the flag, so the last row of
    // 20 asks for nothing.
    paging.reply(second, true, 0);
    EXPECT_EQ(paging.page(), 3);
    EXPECT_FALSE(paging.nextPage(19, 20).valid()) << "the server said no page follows";
}

TEST(ArticlePaging, RefusedReplyAndFailureLeaveTheCounterToAskAgain)
{
    TLArticlePaging paging;
    paging.reply(paging.reload(), true, 1);
    auto second = paging.nextPage(9, 10);
    paging.fail(second);
    EXPECT_FALSE(paging.isLoading());
    EXPECT_EQ(paging.page(), 2);
    second = paging.nextPage(9, 10);
    EXPECT_EQ(second.page, 2) << "a failed page is asked again";
    // A reply with accepted false ends the load, but it neither moves the counter nor clears the
    // flag left by page 1.
    EXPECT_TRUE(paging.reply(second, false, 0));
    EXPECT_EQ(paging.page(), 2);
    EXPECT_EQ(paging.next(), 1) << "a page that does not count keeps the flag";
}

TEST(ArticlePaging, RepliesOfAReplacedLoadAreDropped)
{
    TLArticlePaging paging;
    const auto old = paging.reload(QStringLiteral("李白"));
    const auto fresh = paging.reload(QStringLiteral("貂蝉"));
    EXPECT_EQ(fresh.keyword, QStringLiteral("貂蝉"));
    // old was issued before fresh replaced it, so its reply is refused and its failure leaves
    // fresh's load running.
    EXPECT_FALSE(paging.reply(old, true, 1));
    paging.fail(old);
    EXPECT_TRUE(paging.isLoading()) << "a stale failure must not free the current request";
    EXPECT_EQ(paging.page(), 1);
    EXPECT_TRUE(paging.reply(fresh, true, 1));
    // The next page searches the keyword of its own search.
    EXPECT_EQ(paging.nextPage(9, 10).keyword, QStringLiteral("貂蝉"));
    // A reply to the same ticket twice counts once.
    const auto again = paging.reload();
    EXPECT_TRUE(paging.reply(again, true, 1));
    EXPECT_FALSE(paging.reply(again, true, 1));
    EXPECT_EQ(paging.page(), 2);
}

TEST(ArticleListRequestKinds, PagedListTakesOnlyNonEmptyPages)
{
    const struct {
        int kind;
        int count;
        bool accepted;
    } cases[] = {
        {TLTableViewController::ByArcenumID, 0, true},
        {TLTableViewController::ByArcenumID, 3, true},
        {TLTableViewController::CarouselByTypeID, 0, true},
        {TLTableViewController::PagedByTypeID, 0, false},
        {TLTableViewController::PagedByTypeID, 10, true},
    };
    // Only a paged list by type refuses an empty reply; the other kinds accept 0 rows too.
    for (const auto &c : cases)
        EXPECT_EQ(TLTableViewController::acceptsReply(c.kind, c.count), c.accepted) << c.kind << " " << c.count;
}
