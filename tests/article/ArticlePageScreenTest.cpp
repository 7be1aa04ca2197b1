/*
 * Screen tests for the article page, TLContentViewController, on the list tests' fixture. The
 * sample server supplies the article pages and the vote counts, and the scripted comment service
 * answers by call name and records each call with its arguments. Each test builds a page with
 * articlePage and shows it. It then waits with waitForPage (engine present, loading finished,
 * indicator stopped) or waitForCounts (both counts known). After that it checks labels, badges,
 * toasts and the recorded requests, and drives taps, votes and favourites through the page's
 * members directly.
 */
#include "ArticleScreenSupport.h"

#include "article/TLContentViewController.h"
#include "comment/TLCommentsListController.h"
#include "common/ConsoleLog.h"
#include "common/TLColorFromHex.h"
#include "common/TLGlobal.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"

#include "core/UserDefaults.h"
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QWebEngineView>

using kit::testing::DeviceScope;
using kit::testing::runUntil;

namespace {

// Sets only the fields the page reads when it is shown; an empty title or time leaves the page to
// fetch them.
TLContentViewController *articlePage(const QString &aid, const QString &title = {}, const QString &time = {})
{
    auto *page = new TLContentViewController;
    page->m_aid = aid;
    page->m_title = title;
    page->m_time = time;
    return page;
}

// Searches the whole window, not just root, so toasts placed outside the page's own view are
// found; hidden ones are skipped.
QString toastText(QWidget *root)
{
    const auto toasts = root->window()->findChildren<kit::Toast *>();
    for (kit::Toast *t : toasts)
        if (t->isVisible())
            return t->text();
    return {};
}

// Counts the recorded requests whose a parameter equals the given action.
int countOf(SampleServer *server, const QString &action)
{
    int n = 0;
    for (const SampleRequest &r : server->requests())
        if (r.value("a") == action)
            ++n;
    return n;
}

}  // namespace

class ArticlePageTest : public ArticleScreenTest {
protected:
    bool waitForPage(TLContentViewController *page)
    {
        // All three must hold at once, so a load that has not started yet (no engine) does not
        // pass for a finished one.
        return waitFor([page] { return page->contentWebView->hasEngine() && !page->contentWebView->isLoading() &&
                                       !page->activityIndicator->isAnimating(); },
                       15000);
    }
    bool waitForCounts(TLContentViewController *page)
    {
        // A null count means not yet known; a known zero arrives as the string "0".
        return waitFor([page] { return !page->zanCount().isNull() && !page->commenCount().isNull(); });
    }
};

// With both values given no view request goes out. The date label shows only the date part, and
// the first comment service call gets the aid as its third argument.
TEST_F(ArticlePageTest, KnownTitleAndDateAreShownWithoutAsking)
{
    auto *page = articlePage("1001", QStringLiteral("版本更新"), "2016-05-01 12:30:00");
    show(page);
    EXPECT_EQ(page->titleLabel->text(), QStringLiteral("版本更新"));
    EXPECT_EQ(page->timeLabel->text(), "2016-05-01");
    EXPECT_TRUE(page->url().endsWith("aid=1001"));
    ASSERT_TRUE(waitForCounts(page));
    EXPECT_EQ(countOf(server.get(), "view"), 0);
    EXPECT_EQ(comments->calls.first().args, QStringList({"", QString(), "1001"}));
}

// Only the date is missing: exactly one view request is sent, and the fetched date is stored in
// m_time and shown whole, unlike the cut date of a page given its date.
TEST_F(ArticlePageTest, MissingTitleOrDateIsFetchedAndTheDateShownWhole)
{
    auto *page = articlePage("1001", QStringLiteral("只有标题"));
    show(page);
    ASSERT_TRUE(waitFor([page] { return !page->timeLabel->text().isEmpty(); }));
    EXPECT_EQ(server->lastRequest("/index.php").value("a").isEmpty(), false);
    EXPECT_EQ(countOf(server.get(), "view"), 1);
    EXPECT_EQ(page->m_time, "2016-06-30 17:15:00");
    EXPECT_EQ(page->timeLabel->text(), "2016-06-30 17:15:00");
    EXPECT_EQ(page->titleLabel->text(), QStringLiteral("版本更新：S1赛季开启，排位赛正式上线"));
}

// A non-numeric id gives an empty url, no web engine is created, and the toast is already up right
// after show.
TEST_F(ArticlePageTest, NonNumericIdLoadsNothingAndSaysSo)
{
    auto *page = articlePage("x1", "t", "d");
    show(page);
    EXPECT_EQ(page->url(), "");
    EXPECT_FALSE(page->contentWebView->hasEngine());
    EXPECT_EQ(toastText(page->view()), QStringLiteral("网络不稳定，请重新加载"));
}

// An id no article has (a float's text, a fraction, nothing) goes into no
// request: not the page, not its title and date, not its like counts.
TEST_F(ArticlePageTest, AnIdThatIsNoArticlesIsSentNowhere)
{
    // Exponent form, a large float's text, a fraction, a negative number and an empty id must all
    // be kept out of every request.
    for (const QString &aid : {QStringLiteral("1e+300"), QStringLiteral("9.22337203685478e+18"),
                               QStringLiteral("1.5"), QStringLiteral("-1"), QString()}) {
        SCOPED_TRACE(aid.toStdString());
        server->clearRequests();
        auto *page = articlePage(aid);
        show(page);
        EXPECT_EQ(page->url(), "");
        EXPECT_EQ(toastText(page->view()), QStringLiteral("网络不稳定，请重新加载"));
        ASSERT_TRUE(kit::testing::waitIdle());
        // Other requests may still go out, but none may carry an aid parameter.
        for (const SampleRequest &r : server->requests())
            EXPECT_FALSE(r.has(QStringLiteral("aid"))) << r.path.toStdString();
        // Tears the page down before the next id, so toasts and requests from one pass do not
        // count in the next.
        window->setRootViewController(nullptr);
        kit::testing::flush();
    }
}

// The server holds 7 and 3 for 1001, and the comment service answers 12 under key 77. The badges
// show 7, 3 and 12 even though the topic id comes back as 1, and the last comment service call is
// made with that id. The comment and cai badges take #0096FF, while zan keeps the default colour.
TEST_F(ArticlePageTest, CountsFromTheServerAndTheCommentService)
{
    server->store().likesOf("1001") = {7, 3};
    comments->answers["topicCommentCount"] = {0, R"({"result":{"77":{"comments":12}}})"};
    auto *page = articlePage("1001", "t", "2016-05-01");
    show(page);
    ASSERT_TRUE(waitForCounts(page));
    settle();
    EXPECT_EQ(page->zanBadge->text(), "7");
    EXPECT_EQ(page->caiBadge->text(), "3");
    EXPECT_EQ(page->commentBadge->text(), "12");
    EXPECT_EQ(page->commentBadge->badgeColor(), TLColorFromHex("#0096FF"));
    EXPECT_EQ(page->caiBadge->badgeColor(), TLColorFromHex("#0096FF"));
    EXPECT_EQ(page->zanBadge->badgeColor(), kit::CountBadge::defaultColor());
    EXPECT_EQ(page->topicID(), "1");
    EXPECT_EQ(comments->calls.last().args, QStringList({"1"}));
}

// An unreadable comment answer leaves the comment count "0", not null, and a zero count hides each
// of the three badges.
TEST_F(ArticlePageTest, ZeroCountsAndAnUnreadableCommentAnswerHideTheBadges)
{
    comments->answers["topicCommentCount"] = {0, "not json"};
    server->store().likesOf("1002") = {0, 0};
    auto *page = articlePage("1002", "t", "d");
    show(page);
    ASSERT_TRUE(waitForCounts(page));
    settle();
    EXPECT_EQ(page->commenCount(), "0");
    EXPECT_TRUE(page->zanBadge->isHidden());
    EXPECT_TRUE(page->caiBadge->isHidden());
    EXPECT_TRUE(page->commentBadge->isHidden());
}

// Each zan raises the badge at once and sends one setDing, so ten taps take 7 to 17 and zanTimes
// to 10. The eleventh shows the limit toast, and waitIdle followed by the count of 10 shows it
// sent nothing.
TEST_F(ArticlePageTest, LikesCountUpToTenAVisit)
{
    server->store().likesOf("1001") = {7, 0};
    auto *page = articlePage("1001", "t", "d");
    show(page);
    ASSERT_TRUE(waitForCounts(page));
    page->zan();
    settle();
    EXPECT_EQ(page->zanBadge->text(), "8");
    // Waits for the first vote to reach the store before the next nine are made.
    ASSERT_TRUE(waitFor([&] { return server->store().likesOf("1001").good == 8; }));
    for (int i = 0; i < 9; ++i)
        page->zan();
    settle();
    EXPECT_EQ(page->zanTimes(), 10);
    EXPECT_EQ(page->zanBadge->text(), "17");
    ASSERT_TRUE(waitFor([&] { return countOf(server.get(), "setDing") == 10; }));
    page->zan();
    settle(0.1);
    EXPECT_EQ(toastText(page->view()), QStringLiteral("太热情啦！下次再来吧！"));
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(countOf(server.get(), "setDing"), 10);
}

// With setDing failing, cai counts at once; the failure then takes the tap back to 0, shows the
// failure toast and leaves the count at 3. After the faults are cleared, two quick cai calls
// follow: the second gets the once-only toast, and the first reaches the server, making 4.
TEST_F(ArticlePageTest, OneDislikeAVisitAndAFailedOneIsTakenBack)
{
    server->store().likesOf("1001") = {0, 3};
    auto *page = articlePage("1001", "t", "d");
    show(page);
    ASSERT_TRUE(waitForCounts(page));
    server->setFault("/index.php", SampleFault::of(SampleFault::ServerError), "a=setDing");
    page->cai();
    EXPECT_EQ(page->caiTimes(), 1) << "the tap counts at once";
    ASSERT_TRUE(waitFor([&] { return page->caiTimes() == 0; }));
    settle();
    EXPECT_EQ(toastText(page->view()), QStringLiteral("踩踏失败"));
    EXPECT_EQ(page->caiBadge->text(), "3");
    EXPECT_EQ(page->caiCount(), "3");

    server->clearFaults();
    page->cai();
    page->cai();
    settle(0.1);
    EXPECT_EQ(toastText(page->view()), QStringLiteral("只能踩一次,手下留情哦！"));
    ASSERT_TRUE(waitFor([&] { return server->store().likesOf("1001").bad == 4; }));
    settle();
    EXPECT_EQ(page->caiBadge->text(), "4");
}

TEST_F(ArticlePageTest, FavouriteToggleTwiceRestoresTheStore)
{
    TLGlobal::setLocalCollection({{"aid", "9"}}, false);
    const QJsonArray before = TLGlobal::collections();
    auto *page = articlePage("1001", QStringLiteral("标题"), "2016-05-01 12:30:00");
    page->m_litpic = "http://h/p.jpg";
    show(page);
    // The first collect appends the whole record, litpic included, at the end; the second removes
    // it, leaving the store equal to before.
    page->collect();
    EXPECT_TRUE(TLGlobal::isAidInLocalCollection("1001"));
    EXPECT_EQ(TLGlobal::collections().last().toObject(),
              QJsonObject({{"aid", "1001"}, {"time", "2016-05-01 12:30:00"}, {"title", QStringLiteral("标题")},
                           {"litpic", "http://h/p.jpg"}}));
    EXPECT_EQ(toastText(page->view()), QStringLiteral("已收藏"));
    EXPECT_EQ(page->collectButton->image().cacheKey(), kit::Resources::image("yishoucang").cacheKey());
    page->collect();
    EXPECT_EQ(toastText(page->view()), QStringLiteral("已取消"));
    EXPECT_EQ(TLGlobal::collections(), before);
    EXPECT_EQ(page->collectButton->image().cacheKey(), kit::Resources::image("shoucang").cacheKey());
}

// The favourite item's star is drawn 25 points right of the item's middle
// (content insets left 25, right -25) and shows whole, though that reaches
// past the item's 44 points; the item keeps its place beside the share item.
TEST_F(ArticlePageTest, TheFavouriteStarIsShiftedTwentyFivePointsAndDrawnWhole)
{
    // On each profile the favourite item must sit 8 points left of the share item, 44 by 44, with
    // the star drawn 25 points to the right inside it.
    for (const char *device : kit::testing::screenProfiles()) {
        DeviceScope scope(device);
        SCOPED_TRACE(device);
        auto *page = articlePage("1001", QStringLiteral("版本更新"), "2016-05-01 12:30:00");
        show(page);
        const QList<kit::BarButtonItem *> items = page->navigationItem()->rightBarButtonItems();
        ASSERT_EQ(items.size(), 2);
        const QRectF share = items[0]->placedFrame();
        const QRectF favourite = items[1]->placedFrame();
        // For example, a share item with its left edge at 270 puts the favourite item from 218 to
        // 262.
        EXPECT_EQ(favourite, QRectF(share.left() - 8 - 44, share.top(), 44, 44));

        // The star's drawn place, relative to the item's frame.
        kit::Button *star = page->collectButton;
        ASSERT_EQ(star, items[1]->view());
        // imageRect is in the button's coordinates. Shifting it by the button's frame origin less
        // the item's origin puts it in item coordinates, where it must run from 25 to 69, so it
        // ends 25 points past the item.
        const QRectF drawn = star->imageRect().translated(kit::frameOf(star).topLeft() - favourite.topLeft());
        EXPECT_EQ(drawn, QRectF(25, 0, 44, 44));
        // The button's own rect must hold the whole image, so that the button does not cut the
        // star off.
        EXPECT_TRUE(QRectF(star->rect()).contains(star->imageRect())) << "the button clips the star";

        // On the picture the star's right part, past the item's 44 points,
        // is there: the bar's colour gives way to the star's.
        ASSERT_TRUE(kit::testing::waitForPage(page->contentWebView, articleShows(QStringLiteral("1001"))));
        const QImage picture(kit::testing::webScreenshot(window, page->contentWebView, QStringLiteral("ArticlePage"),
                                                         QStringLiteral("favourite")));
        ASSERT_FALSE(picture.isNull());
        const double scale = picture.width() / double(window->width());
        QWidget *bar = star->parentWidget();
        const QPoint barInWindow = bar->mapTo(window, QPoint(0, 0));
        // The bar colour is sampled 4 points left of the share item and 2 down, and converted to
        // pixels by the ratio of picture width to window width.
        const QColor barColour = picture.pixelColor(QPointF(barInWindow + QPointF(share.left() - 4, 2)).toPoint() * scale);
        int starPixels = 0;
        // Samples every half point from just past the item's right edge to 59 points past its
        // left, leaving 10 points out at top and bottom. That is about 28 by 48 samples, and more
        // than 20 of them must differ from the bar colour.
        for (double x = favourite.right() + 1; x < favourite.left() + 25 + 34; x += 0.5) {
            for (double y = favourite.top() + 10; y < favourite.bottom() - 10; y += 0.5) {
                const QPointF at = (QPointF(barInWindow) + QPointF(x, y)) * scale;
                starPixels += picture.pixelColor(at.toPoint()) != barColour ? 1 : 0;
            }
        }
        EXPECT_GT(starPixels, 20) << "nothing of the star shows past the item's 44 points";
    }
}

// A favourite that cannot be stored is not shown as one.
TEST_F(ArticlePageTest, FavouriteThatCannotBeStoredIsNotShownAsOne)
{
    auto *page = articlePage("1001", QStringLiteral("标题"), "2016-05-01 12:30:00");
    show(page);
    // An ordinary file named blocker stands where the defaults path needs a directory, so writing
    // defaults.json under it fails.
    QTemporaryDir dir;
    const QString blocker = dir.filePath("blocker");
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    kit::UserDefaults::setPath(blocker + "/defaults.json");
    // The failed write must leave the aid unstored, show the error toast and keep the empty star.
    page->collect();
    EXPECT_FALSE(TLGlobal::isAidInLocalCollection("1001"));
    EXPECT_EQ(toastText(page->view()), QStringLiteral("保存失败，请重试"));
    EXPECT_EQ(page->collectButton->image().cacheKey(), kit::Resources::image("shoucang").cacheKey());
}

// Scrolls the first image into view and takes its source and centre in the page's coordinates; a
// tap there on a jpg opens the viewer and blocks the web view until the viewer is dismissed.
TEST_F(ArticlePageTest, PageLoadsAndATapOnAJpegOpensTheViewer)
{
    auto *page = articlePage("1001", QStringLiteral("版本更新：S1赛季开启"), "2016-06-30 17:15:00");
    show(page);
    ASSERT_TRUE(waitForPage(page));
    EXPECT_FALSE(page->activityIndicator->isAnimating());

    // Where the two pictures of the page are, in the web view's points.
    const QVariant rects = kit::testing::evaluate(
        page->contentWebView,
        "Array.from(document.images).map(function (i) { i.scrollIntoView(); var r = i.getBoundingClientRect();"
        " return [i.src, r.left + r.width / 2, r.top + r.height / 2]; }).slice(0, 1)");
    // With no images value(0) gives an empty list, which the size check then catches.
    const QVariantList jpeg = rects.toList().value(0).toList();
    ASSERT_EQ(jpeg.size(), 3);
    ASSERT_TRUE(jpeg[0].toString().endsWith(".jpg"));
    page->handleSingleTap(QPointF(jpeg[1].toDouble(), jpeg[2].toDouble()));
    ASSERT_TRUE(waitFor([&] { return page->imageViewer && page->imageViewer->isShowing(); }));
    EXPECT_FALSE(page->contentWebView->userInteractionEnabled());
    page->imageViewer->dismiss();
    // The one-second settle lets the dismissal finish before interaction is checked again.
    settle(1);
    EXPECT_TRUE(page->contentWebView->userInteractionEnabled());
}

// The second image is a png, and a tap at (2, 2) is expected to hit text; neither may open the
// viewer or block the web view.
TEST_F(ArticlePageTest, TapOnAPngOrTextOpensNothing)
{
    auto *page = articlePage("1001", "t", "d");
    show(page);
    ASSERT_TRUE(waitForPage(page));
    const QVariant at = kit::testing::evaluate(
        page->contentWebView,
        "var i = document.images[1]; i.scrollIntoView(); var r = i.getBoundingClientRect();"
        " [i.src, r.left + r.width / 2, r.top + r.height / 2]");
    const QVariantList png = at.toList();
    ASSERT_TRUE(png.value(0).toString().endsWith(".png"));
    page->handleSingleTap(QPointF(png[1].toDouble(), png[2].toDouble()));
    page->handleSingleTap(QPointF(2, 2));
    // Scripts answer in order: once this one has, so have the taps'.
    kit::testing::evaluate(page->contentWebView, QStringLiteral("0"));
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_TRUE(!page->imageViewer || !page->imageViewer->isShowing());
    EXPECT_TRUE(page->contentWebView->userInteractionEnabled());
}

// A dropped connection on the show request must stop the indicator and bring up the reload toast.
TEST_F(ArticlePageTest, FailedPageLoadStopsTheIndicatorAndSaysSo)
{
    server->setFault("/index.php", SampleFault::of(SampleFault::DropConnection), "a=show");
    auto *page = articlePage("1001", "t", "d");
    show(page);
    ASSERT_TRUE(waitFor([&] { return toastText(page->view()) == QStringLiteral("网络不稳定，请重新加载"); }, 15000));
    EXPECT_FALSE(page->activityIndicator->isAnimating());
}

// Clicking the link to 1002 inside the page must update the title, the whole stored pubdate, m_aid
// and the zan count from the server, and ask the comment service for 1002's topic.
TEST_F(ArticlePageTest, NextArticleLinkBringsItsTitleDateAndCounts)
{
    server->store().likesOf("1002") = {5, 0};
    auto *page = articlePage("1001", QStringLiteral("版本更新"), "2016-05-01 12:30:00");
    show(page);
    ASSERT_TRUE(waitForPage(page));
    ASSERT_TRUE(waitForCounts(page));
    kit::testing::evaluate(page->contentWebView,
                           QStringLiteral("document.querySelector('a[href*=\"aid=1002\"]').click(); true"));
    const QJsonObject *next = server->store().article(QStringLiteral("1002"));
    ASSERT_NE(next, nullptr);
    const QString title = next->value(QStringLiteral("title")).toString();
    ASSERT_TRUE(waitFor([&] { return page->titleLabel->text() == title; }, 15000))
        << page->titleLabel->text().toStdString();
    EXPECT_EQ(page->timeLabel->text(), next->value(QStringLiteral("pubdate")).toString());
    EXPECT_EQ(page->m_aid, QStringLiteral("1002"));
    ASSERT_TRUE(waitFor([page] { return page->zanCount() == QStringLiteral("5"); }));
    bool topicAsked = false;
    // Any loadTopic call whose third argument is 1002 counts.
    for (const auto &call : comments->calls)
        topicAsked = topicAsked || (call.name == QStringLiteral("loadTopic") && call.args.value(2) == "1002");
    EXPECT_TRUE(topicAsked);
}

// articleIdOf gives an id only for a show address on the content host with a numeric aid; another
// host, the list action or a word id gives an empty string.
TEST(ArticleAddress, OnlyArticlePagesOfTheContentHostNameAnArticle)
{
    const QUrl page(TLContentViewController::pageAddress(QStringLiteral("1002")));
    EXPECT_EQ(TLContentViewController::articleIdOf(page), QStringLiteral("1002"));
    QUrl other = page;
    other.setHost(QStringLiteral("example.org"));
    EXPECT_EQ(TLContentViewController::articleIdOf(other), QString());
    QUrl list = page;
    list.setQuery(QStringLiteral("m=Article&a=lists&aid=1002"));
    EXPECT_EQ(TLContentViewController::articleIdOf(list), QString());
    QUrl word = page;
    word.setQuery(QStringLiteral("m=Article&a=show&aid=x1"));
    EXPECT_EQ(TLContentViewController::articleIdOf(word), QString());
}

TEST_F(ArticlePageTest, ArticlePageOnEveryLayout)
{
    server->store().likesOf("1001") = {7, 3};
    comments->answers["topicCommentCount"] = {0, R"({"result":{"1":{"comments":12}}})"};
    // On each profile the web view must be more than 100 tall and must end at or above the top of
    // the bottom bar.
    for (const char *device : kit::testing::screenProfiles({"iphone5"})) {
        DeviceScope scope(device);
        auto *page = articlePage("1001", QStringLiteral("版本更新：S1赛季开启，排位赛正式上线"), "2016-06-30 17:15:00");
        show(page);
        ASSERT_TRUE(waitForPage(page));
        ASSERT_TRUE(waitForCounts(page));
        settle();
        ASSERT_TRUE(kit::testing::waitForPage(page->contentWebView, articleShows(QStringLiteral("1001"))));
        kit::testing::webScreenshot(window, page->contentWebView, QStringLiteral("ArticlePage"), QStringLiteral("loaded"));
        const QRectF web = page->contentWebView->frame();
        EXPECT_GT(web.height(), 100) << device;
        EXPECT_LE(web.bottom(), page->bottomBar->frame().top()) << device;
    }
}

// Tapping the comment button pushes the comment list for the page's topic, set to start in
// editing.
TEST_F(ArticlePageTest, CommentButtonOpensTheTopicsCommentList)
{
    auto *page = articlePage("1001", "t", "2016-05-01");
    show(page);
    ASSERT_TRUE(waitForCounts(page));
    kit::testing::tap(page->commenbutton);
    settle();
    auto *list = qobject_cast<TLCommentsListController *>(page->navigationController()->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->topicID(), page->topicID());
    EXPECT_TRUE(list->shouldBecomeEditing());
}

// A loadTopic answer with error_code 1 leaves topicID empty, and tapping the comment button then
// pushes nothing.
TEST_F(ArticlePageTest, CommentButtonDoesNothingWithoutATopic)
{
    comments->answers["loadTopic"] = {0, R"({"error_code":1})"};
    auto *page = articlePage("1001", "t", "2016-05-01");
    show(page);
    settle();
    EXPECT_TRUE(page->topicID().isEmpty());
    kit::testing::tap(page->commenbutton);
    settle();
    EXPECT_EQ(page->navigationController()->topViewController(), page);
}
