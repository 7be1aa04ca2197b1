/*
 * Tests TLTitleGridPaging, which lets one request be out at a time. begin hands out a ticket. take
 * or fail settles that ticket and ends loading. restart starts over, and tickets issued before it
 * no longer match. Each test calls begin, then take or fail with the returned ticket, then reads
 * rows, page, next and isLoading. The records helper numbers each item's aid, so row counts and
 * first aids show which reply was appended.
 */
#include "article/TLTitleGridPaging.h"

#include <gtest/gtest.h>

namespace {

// Builds count items whose aids run from first upward: records(11, 10) gives aids 11 to 20. A
// count of 0 gives an empty list, which the empty-array cases need.
QList<TLKorvashItem> records(int first, int count)
{
    QList<TLKorvashItem> out;
    for (int i = 0; i < count; ++i) {
        TLKorvashItem item;
        item.aid = QString::number(first + i);
        out.append(item);
    }
    return out;
}

}  // namespace

// Each case names an accept mode, a reply's record count and next flag, whether take reports that
// it applied the reply, and the rows, page and next expected afterwards.
TEST(TitleGridPaging, RepliesCountByAcceptMode)
{
    using A = TLTitleGridPaging::Accept;
    struct Case {
        const char *name;
        A accept;
        int records;
        int next;
        bool taken;
        int rows, page, flag;
    };
    // Only the fourth case is refused: NonEmpty ignores an empty array, so page stays 1 and next
    // stays 0. AnyArray takes the same empty reply, and page moves to 2.
    const Case cases[] = {
        {"records, any array", A::AnyArray, 3, 1, true, 3, 2, 1},
        {"records, non-empty only", A::NonEmpty, 3, 1, true, 3, 2, 1},
        {"empty array still counts", A::AnyArray, 0, 1, true, 0, 2, 1},
        {"empty array changes nothing", A::NonEmpty, 0, 1, false, 0, 1, 0},
        {"last page keeps next 0", A::NonEmpty, 2, 0, true, 2, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new paging object per case keeps one case's state out of the next.
        TLTitleGridPaging paging(c.accept);
        const auto ticket = paging.begin();
        ASSERT_TRUE(ticket);
        EXPECT_EQ(paging.take(*ticket, records(1, c.records), c.next), c.taken);
        EXPECT_EQ(paging.rows().size(), c.rows);
        EXPECT_EQ(paging.page(), c.page);
        EXPECT_EQ(paging.next(), c.flag);
        // Whether or not the reply was taken, loading has ended.
        EXPECT_FALSE(paging.isLoading());
    }
}

TEST(TitleGridPaging, OneRequestOutAtATime)
{
    TLTitleGridPaging paging;
    const auto first = paging.begin();
    ASSERT_TRUE(first);
    // begin gives an empty value while a ticket is out, so no second request can start before take
    // or fail.
    EXPECT_FALSE(paging.begin()) << "a second request while one is out";
    ASSERT_TRUE(paging.take(*first, records(1, 10), 1));
    const auto second = paging.begin();
    ASSERT_TRUE(second);
    // Issuing the second ticket does not move the page: it is 2 from the first reply.
    EXPECT_EQ(paging.page(), 2);
    // The same reply delivered twice is appended once.
    EXPECT_TRUE(paging.take(*second, records(11, 10), 1));
    // A ticket is good for one reply, so the repeat returns false and rows stay at 20.
    EXPECT_FALSE(paging.take(*second, records(11, 10), 1));
    EXPECT_EQ(paging.rows().size(), 20);
    EXPECT_EQ(paging.page(), 3);
}

TEST(TitleGridPaging, RestartDropsRepliesOfTheOlderGeneration)
{
    TLTitleGridPaging paging;
    auto old = paging.begin();
    ASSERT_TRUE(paging.take(*old, records(1, 10), 1));
    old = paging.begin();
    ASSERT_TRUE(old);

    // With true, rows are cleared and page and next go back to 1 and 0, even though the ticket
    // from the second begin is still out.
    paging.restart(true);
    EXPECT_TRUE(paging.rows().isEmpty());
    EXPECT_EQ(paging.page(), 1);
    EXPECT_EQ(paging.next(), 0);
    const auto fresh = paging.begin();
    ASSERT_TRUE(fresh) << "a restart does not wait for the older request";

    // The old ticket's reply and failure both miss, since they belong to the generation before
    // restart.
    EXPECT_FALSE(paging.take(*old, records(11, 10), 1));
    paging.fail(*old);
    EXPECT_TRUE(paging.isLoading()) << "a late failure of the older request ends nothing";
    // The fresh reply with next 0 is taken, so rows are exactly its four items, aids 100 to 103.
    EXPECT_TRUE(paging.take(*fresh, records(100, 4), 0));
    EXPECT_EQ(paging.rows().size(), 4);
    EXPECT_EQ(paging.rows().first().aid, QStringLiteral("100"));
}

TEST(TitleGridPaging, RestartCanKeepTheRows)
{
    TLTitleGridPaging paging;
    const auto t = paging.begin();
    ASSERT_TRUE(paging.take(*t, records(1, 5), 1));
    // With false, the 5 rows survive but page still returns to 1.
    paging.restart(false);
    EXPECT_EQ(paging.rows().size(), 5);
    EXPECT_EQ(paging.page(), 1);
}

TEST(TitleGridPaging, FailureKeepsPageAndFlagAndAllowsARetry)
{
    TLTitleGridPaging paging;
    auto t = paging.begin();
    ASSERT_TRUE(paging.take(*t, records(1, 10), 1));
    t = paging.begin();
    // Failing the second request keeps page 2, next 1 and the 10 rows, and ends loading, so index
    // 9 asks for a retry.
    paging.fail(*t);
    EXPECT_FALSE(paging.isLoading());
    EXPECT_EQ(paging.page(), 2);
    EXPECT_EQ(paging.next(), 1);
    EXPECT_EQ(paging.rows().size(), 10);
    EXPECT_TRUE(paging.wantsNextPage(9));
}

// wantsNextPage is true only for the last row's index, and only while next is 1 and no ticket is
// out. With 10 rows only 9 qualifies. After a reply with next 0 even 12, the last of 13, does not.
TEST(TitleGridPaging, NextPageOnlyFromTheLastItemWhenMoreAndIdle)
{
    TLTitleGridPaging paging;
    EXPECT_FALSE(paging.wantsNextPage(0)) << "no rows";
    EXPECT_FALSE(paging.wantsNextPage(-1));
    auto t = paging.begin();
    ASSERT_TRUE(paging.take(*t, records(1, 10), 1));
    EXPECT_TRUE(paging.wantsNextPage(9));
    EXPECT_FALSE(paging.wantsNextPage(8));
    EXPECT_FALSE(paging.wantsNextPage(10));
    t = paging.begin();
    EXPECT_FALSE(paging.wantsNextPage(9)) << "while a page is out";
    ASSERT_TRUE(paging.take(*t, records(11, 3), 0));
    EXPECT_FALSE(paging.wantsNextPage(12)) << "the server said there is no more";
}

TEST(TitleGridPaging, RowLookupIsBoundsChecked)
{
    TLTitleGridPaging paging;
    EXPECT_EQ(paging.row(0), nullptr);
    // setRows fills the rows directly, without a ticket, and row then returns a pointer only for 0
    // to size()-1.
    paging.setRows(records(1, 2));
    ASSERT_NE(paging.row(1), nullptr);
    EXPECT_EQ(paging.row(1)->aid, QStringLiteral("2"));
    EXPECT_EQ(paging.row(2), nullptr);
    EXPECT_EQ(paging.row(-1), nullptr);
}
