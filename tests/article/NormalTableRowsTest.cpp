/*
 * Tests the row sources that TLNormalTableViewViewController::rowsFor builds: favourites read from
 * user defaults, and type-list and search sources that page through server replies. reload and
 * nextPage hand out TLArticlePaging tickets carrying a generation, a page number and a keyword.
 * The tests expect accept and fail to act only on the ticket of the current generation and the
 * pending request, which is how late, repeated and replaced replies get dropped. Most tests drive
 * this with made-up item lists. The fixture test at the end sends a real request to the sample
 * server and checks its parameters.
 */
#include "article/TLContentViewController.h"
#include "article/TLNormalTableRows.h"
#include "article/TLNormalTableViewViewController.h"
#include "core/UserDefaults.h"
#include "support/ServerFixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>

using Mode = TLNormalTableViewViewController::Mode;
using Ticket = TLArticlePaging::Ticket;

namespace {

// Builds count items numbered from first. The day of pubdate is i % 9 + 1, so item 1 is dated the
// 2nd, item 9 the 1st and item 10 the 2nd again, which keeps the day a single digit for the "0%1"
// pattern.
QList<TLKorvashItem> items(int first, int count)
{
    QList<TLKorvashItem> list;
    for (int i = first; i < first + count; ++i) {
        TLKorvashItem item;
        item.aid = QString::number(i);
        item.title = QStringLiteral("标题%1").arg(i);
        item.litpic = QStringLiteral("http://p/%1.jpg").arg(i);
        item.pubdate = QStringLiteral("2016-05-0%1 10:00:00").arg(i % 9 + 1);
        list << item;
    }
    return list;
}

}  // namespace

// Every fresh source starts with no rows. Only search reports nothing-found, and favourites never
// load from the server.
TEST(NormalTableRows, EachModeTakesItsOwnSource)
{
    const struct {
        Mode mode;
        // The favourites and search flags say whether the source is expected to be that concrete
        // class. The type list is expected to be neither.
        bool favourites, search, loads, nothingFound;
    } cases[] = {
        {Mode::Favourites, true, false, false, false},
        {Mode::Search, false, true, true, true},
        {Mode::TypeList, false, false, true, false},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<TLNormalTableRows> rows = TLNormalTableViewViewController::rowsFor(c.mode);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(dynamic_cast<TLFavouriteRows *>(rows.get()) != nullptr, c.favourites) << int(c.mode);
        EXPECT_EQ(dynamic_cast<TLSearchResultRows *>(rows.get()) != nullptr, c.search) << int(c.mode);
        EXPECT_EQ(rows->loads(), c.loads) << int(c.mode);
        EXPECT_EQ(rows->saysNothingFound(), c.nothingFound) << int(c.mode);
        EXPECT_EQ(rows->count(), 0) << int(c.mode);
    }
}

TEST(NormalTableRows, FavouritesShowStoredRecordsInOrderAndMissingValuesEmpty)
{
    const QJsonObject whole{
        {"aid", "7"}, {"time", "2016-05-01 12:30:00"}, {"title", "甲"}, {"litpic", "http://p/7.jpg"}};
    const QJsonObject bare{{"aid", "8"}};
    // The stored array mixes two objects with a number and a string. The test expects read to keep
    // only the objects, in stored order, so the count is 2.
    kit::UserDefaults::standard().setValue("collections", QJsonArray{whole, 5, bare, "x"});

    TLFavouriteRows rows;
    EXPECT_EQ(rows.count(), 0) << "nothing until read";
    rows.read();
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.row(0), (TLNormalTableRow{"http://p/7.jpg", "甲", "2016-05-01 12:30:00"}));
    // The bare record has only an aid, so every shown field is an empty string.
    EXPECT_EQ(rows.row(1), (TLNormalTableRow{}));

    const struct {
        int row;
        QString aid, time, title, litpic;
    } pages[] = {
        {0, "7", "2016-05-01 12:30:00", "甲", "http://p/7.jpg"},
        {1, "8", QString(), QString(), QString()},
    };
    for (const auto &c : pages) {
        // The article page takes all four values from the stored record, and unlike the cell it
        // keeps the time uncut. The test owns the returned page.
        std::unique_ptr<TLContentViewController> page(rows.articlePage(c.row));
        EXPECT_EQ(page->m_aid, c.aid) << c.row;
        EXPECT_EQ(page->m_time, c.time) << c.row << ": the whole date";
        EXPECT_EQ(page->m_title, c.title) << c.row;
        EXPECT_EQ(page->m_litpic, c.litpic) << c.row;
        // needsTitleAndDate is expected to be true exactly for the bare record, whose title is
        // empty.
        EXPECT_TRUE(TLContentViewController::needsTitleAndDate(page->m_title, page->m_time) == c.title.isEmpty());
    }

    // Read once: a later change shows only on the next read.
    kit::UserDefaults::standard().setValue("collections", QJsonArray{});
    // Clearing storage changes nothing until read runs again.
    EXPECT_EQ(rows.count(), 2);
    rows.read();
    EXPECT_EQ(rows.count(), 0);
}

TEST(NormalTableRows, FavouritesLoadNothing)
{
    kit::UserDefaults::standard().setValue("collections", QJsonArray{QJsonObject{{"aid", "1"}}});
    TLFavouriteRows rows;
    rows.read();
    EXPECT_FALSE(rows.reload(QStringLiteral("的")).valid());
    EXPECT_FALSE(rows.nextPage(0).valid());
    // A Ticket is built as {generation, page, keyword}. Favourites refuse even a well-formed
    // ticket, keep their one row and leave paging at 0.
    EXPECT_FALSE(rows.accept(Ticket{0, 1, {}}, items(1, 3), 1));
    EXPECT_FALSE(rows.fail(Ticket{0, 1, {}}));
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.paging().next(), 0);
}

// The sources that ask the server, each with the keyword it sends for "的".
struct ServerSource {
    Mode mode;
    QString keyword;
};
// The type list sends an empty keyword; search sends the one given to reload.
static QList<ServerSource> serverSources()
{
    return {{Mode::TypeList, QString()}, {Mode::Search, QStringLiteral("的")}};
}

// Both server sources page alike; only the search keeps a keyword.
TEST(NormalTableRows, ServerSourcesAppendPagesAndDropStaleReplies)
{
    for (const ServerSource &c : serverSources()) {
        SCOPED_TRACE(int(c.mode));
        const std::unique_ptr<TLNormalTableRows> rows = TLNormalTableViewViewController::rowsFor(c.mode);
        // The first ticket asks for page 1 and marks paging as loading, so nextPage refuses until
        // it is answered.
        const Ticket first = rows->reload(QStringLiteral("的"));
        ASSERT_TRUE(first.valid());
        EXPECT_EQ(first.page, 1);
        EXPECT_EQ(first.keyword, c.keyword);
        EXPECT_TRUE(rows->paging().isLoading());
        EXPECT_FALSE(rows->nextPage(-1).valid()) << "one request at a time";

        // The last argument of accept is the next flag: 1 says a page follows, 0 says none, as the
        // later call with 0 shows.
        ASSERT_TRUE(rows->accept(first, items(1, 10), 1));
        ASSERT_EQ(rows->count(), 10);
        EXPECT_EQ(rows->row(0), (TLNormalTableRow{"http://p/1.jpg", "标题1", "2016-05-02 10:00:00"}));
        std::unique_ptr<TLContentViewController> page(rows->articlePage(9));
        EXPECT_EQ(page->m_aid, "10");
        EXPECT_EQ(page->m_time, rows->row(9).time);
        EXPECT_FALSE(rows->accept(first, items(1, 10), 1)) << "a reply counts once";

        // nextPage takes the index of the row being shown and asks only at the last one, which is
        // index 9 of 10 rows here.
        EXPECT_FALSE(rows->nextPage(8).valid()) << "only the last row asks on";
        const Ticket second = rows->nextPage(9);
        ASSERT_TRUE(second.valid());
        EXPECT_EQ(second.page, 2);
        EXPECT_EQ(second.keyword, c.keyword) << "a next page asks with its search's keyword";
        // A failed page is asked again.
        EXPECT_TRUE(rows->fail(second));
        EXPECT_EQ(rows->count(), 10);
        const Ticket again = rows->nextPage(9);
        EXPECT_EQ(again.page, 2);
        ASSERT_TRUE(rows->accept(again, items(11, 3), 0));
        EXPECT_EQ(rows->count(), 13);
        EXPECT_FALSE(rows->nextPage(12).valid()) << "the server said no page follows";

        // A new load empties the rows; the old load's late reply and failure change nothing.
        const Ticket stale = Ticket{again.generation, 3, c.keyword};
        const Ticket fresh = rows->reload(QStringLiteral("李白"));
        EXPECT_EQ(rows->count(), 0);
        EXPECT_FALSE(rows->accept(stale, items(20, 10), 1));
        EXPECT_FALSE(rows->fail(stale));
        EXPECT_TRUE(rows->paging().isLoading());
        // An empty reply with next 0 is accepted and leaves the list empty.
        ASSERT_TRUE(rows->accept(fresh, {}, 0));
        EXPECT_EQ(rows->count(), 0);
    }
}

TEST(NormalTableRows, SearchWithoutKeywordAsksNothingButReplacesTheSearch)
{
    TLSearchResultRows rows;
    const Ticket first = rows.reload(QStringLiteral("的"));
    ASSERT_TRUE(rows.accept(first, items(1, 10), 1));
    const Ticket pending = rows.nextPage(9);
    ASSERT_TRUE(pending.valid());

    // A null and an empty string both count as no keyword. reload then returns an invalid ticket,
    // clears the rows, stops loading and resets the page to 1, and nextPage refuses.
    for (const QString &empty : {QString(), QStringLiteral("")}) {
        EXPECT_FALSE(rows.reload(empty).valid());
        EXPECT_EQ(rows.count(), 0);
        EXPECT_FALSE(rows.paging().isLoading());
        EXPECT_EQ(rows.paging().page(), 1);
        EXPECT_FALSE(rows.nextPage(-1).valid());
    }
    // The page 2 ticket from before the empty reload belongs to the replaced search.
    EXPECT_FALSE(rows.accept(pending, items(11, 10), 1)) << "the page of the replaced search is dropped";
    EXPECT_EQ(rows.count(), 0);

    TLTypeListRows list;
    EXPECT_TRUE(list.reload(QString()).valid()) << "a type list needs no keyword";
}

// ServerFixture supplies server, which records requests, and waitFor.
class NormalTableRowsRequestTest : public ServerFixture {};

TEST_F(NormalTableRowsRequestTest, EachServerSourceAsksItsOwnRequest)
{
    for (const ServerSource &c : serverSources()) {
        SCOPED_TRACE(int(c.mode));
        const std::unique_ptr<TLNormalTableRows> rows = TLNormalTableViewViewController::rowsFor(c.mode);
        const Ticket ticket = rows->reload(QStringLiteral("的"));
        const qsizetype before = server->requests().size();
        bool done = false;
        // request takes the type id, the ticket, a success callback given the items and next flag,
        // a failure callback and a last argument passed as null. The failure callback only ends
        // the wait, so a failed request shows up as the count check failing.
        rows->request(
            QStringLiteral("31323"), ticket,
            [&](const QList<TLKorvashItem> &list, int next) { done = rows->accept(ticket, list, next); },
            [&](const TLNetError &) { done = true; }, nullptr);
        ASSERT_TRUE(waitFor([&] { return done; }));
        // The count is compared with the one taken before this pass because the server keeps
        // requests from earlier passes.
        ASSERT_GT(server->requests().size(), before);
        const SampleRequest asked = server->requests().last();
        EXPECT_EQ(asked.value("a"), "lists");
        EXPECT_EQ(asked.value("typeid"), "31323");
        // The first ticket asks for page 1 with page size 10, and the type list sends an empty
        // keyword.
        EXPECT_EQ(asked.value("pageSize"), "10");
        EXPECT_EQ(asked.value("page"), "1");
        EXPECT_EQ(asked.value("keyword"), c.keyword);
        EXPECT_GT(rows->count(), 0);
    }
}
