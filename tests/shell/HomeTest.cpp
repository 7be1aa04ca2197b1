/*
 * Tests the home screen: the carousel data model, the button grid's geometry, which screen each
 * menu entry opens, and the home stage running against the fixture's server. The model and metric
 * tests build TLCarouselData, TLHomeMetrics and TLHomeMenu results directly under a DeviceScope.
 * HomeTest tests call showHome to build a new stage, then wait on server calls, the image loader
 * or the navigation stack before they check anything. Loops over the device profiles reset the
 * stage at the end of each pass, so each device gets its own window.
 */
#include "HomeStage.h"
#include "ShellFixture.h"

#include "AppSettings.h"
#include "article/TLContentViewController.h"
#include "article/TLNormalTableViewViewController.h"
#include "article/TLPagerViewController.h"
#include "article/TLTableViewController.h"
#include "core/Clock.h"
#include "core/Device.h"
#include "core/Resources.h"
#include "core/Timer.h"
#include "equipment/TLEquipListViewController.h"
#include "hero/TLHeroListViewController.h"
#include "home/CollectionViewLineLayout.h"
#include "home/GameLiveViewController.h"
#include "home/NXCycleScrollView.h"
#include "home/NXDotPageControl.h"
#include "home/TLHomeMenu.h"
#include "home/TLHomeMetrics.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/ScrollView.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/TextField.h"
#include "kit/WebView.h"
#include "rune/TLFuwenViewController.h"
#include "services/ImageLoader.h"

#include <QJsonDocument>

using kit::testing::flush;
using kit::testing::tap;

namespace {

TLKorvashItem article(const char *aid)
{
    TLKorvashItem item;
    item.aid = QString::fromLatin1(aid);
    item.title = QStringLiteral("article ") + item.aid;
    item.litpic = QStringLiteral("http://pic/") + item.aid;
    return item;
}

TLADResponse ad(const char *json)
{
    // Malformed text makes QJsonDocument null, and its object() is then empty, so TLADResponse is
    // built from an empty dictionary.
    return TLADResponse::ADResponseWithDictionary(QJsonDocument::fromJson(QByteArray(json)).object());
}

// What the carousel lists: article ids, "ad" for the ad.
QStringList order(const TLCarouselData &data)
{
    QStringList list;
    for (qint64 i = 0; i < data.pageCount(); ++i) {
        // The ad check comes first, and a page that is neither the ad nor an entry is listed as
        // "placeholder", which is how an empty carousel shows up in the cases below.
        if (data.isAdAt(i))
            list << QStringLiteral("ad");
        else if (const auto *entry = data.entryAt(i))
            list << std::get<TLCarouselItem>(*entry).item.aid;
        else
            list << QStringLiteral("placeholder");
    }
    return list;
}

// Each case starts from a new TLCarouselData, appends the articles and then inserts the ad if one
// is given. The ad lands after the first article, or alone at index 0 when there are no articles.
// Six articles plus the ad still give four pages, and an ad with an empty url or no data item adds
// nothing.
TEST(CarouselEntries, ArticlesWithTheAdSecondAndAtMostFourShown)
{
    // A complete ad reply, used by several cases and by the checks after the loop.
    const char *usable = R"({"status":"1","data":{"aid":"887","name":"活动","url":"http://ad/887","litpic":"http://pic/ad"}})";
    const struct {
        const char *name;
        QList<const char *> articles;
        const char *ad;
        QStringList expected;
    } cases[] = {
        {"empty, no ad", {}, nullptr, {"placeholder"}},
        {"empty with ad", {}, usable, {"ad"}},
        {"three and ad", {"1", "2", "3"}, usable, {"1", "ad", "2", "3"}},
        {"six and ad", {"1", "2", "3", "4", "5", "6"}, usable, {"1", "ad", "2", "3"}},
        {"ad with empty url", {"1", "2"}, R"({"data":{"aid":"887","url":"","litpic":"x"}})", {"1", "2"}},
        {"ad without item", {"1"}, R"({"status":"1"})", {"1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLCarouselData data;
        QList<TLKorvashItem> items;
        for (const char *aid : c.articles)
            items << article(aid);
        data.appendArticles(items);
        if (c.ad)
            data.insertAd(ad(c.ad));
        EXPECT_EQ(order(data), c.expected);
    }

    // A second data set checks titles and pictures: before anything is added, index 0 gives empty
    // strings, and after one article plus the ad, the ad's name is at index 1.
    TLCarouselData data;
    EXPECT_EQ(data.titleAt(0), QString());
    EXPECT_EQ(data.pictureAt(0), QString());
    data.appendArticles({article("7")});
    data.insertAd(ad(usable));
    EXPECT_EQ(data.titleAt(0), QStringLiteral("article 7"));
    EXPECT_EQ(data.titleAt(1), QStringLiteral("活动"));
    EXPECT_EQ(data.pictureAt(1), QStringLiteral("http://pic/ad"));
    EXPECT_EQ(data.titleAt(5), QString()) << "out of range is empty";
}

// Checks CollectionViewLineLayout::frameFor against frames worked out by hand from each device's
// TLHomeMetrics grid. The frames show three columns on every device, and on phones the item width
// is the screen width over four, e.g. 375 / 4 = 93.75, with columns 0.056 of the width apart, i.e.
// 21 on iphone6.
TEST(HomeGrid, ItemFramesByScreen)
{
    const struct {
        const char *device;
        double gridWidth;
        int section, item;
        QRectF frame;
    } cases[] = {
        // Phone: w/4 items, 0.056 w apart, 18 between rows on 375 x 667; 5 device pixels from the top.
        {"iphone6", 323.25, 0, 0, QRectF(0, 2.5, 93.75, 93.75)},
        {"iphone6", 323.25, 0, 4, QRectF(93.75 + 21, 93.75 + 18 + 2.5, 93.75, 93.75)},
        {"iphone6plus", 357, 0, 8, QRectF(2 * (103.5 + 414 * 0.056), 2 * (103.5 + 20) + 5.0 / 3, 103.5, 103.5)},
        {"iphone5", 275.84, 0, 3, QRectF(0, 80 + 13 + 2.5, 80, 80)},
        {"ipad", 705, 0, 5, QRectF(2 * 245, 215 + 25 + 2.5, 215, 215)},
        {"ipad", 705, 1, 2, QRectF(705 + 2 * 245, 2.5, 215, 215)},
        {"ipadpro", 945, 1, 0, QRectF(945, 2.5, 295, 295)},
        {"ipadpro", 945, 0, 4, QRectF(325, 295 + 40 + 2.5, 295, 295)},
    };
    for (const auto &c : cases) {
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        const TLHomeMetrics::Grid g = TLHomeMetrics::grid();
        CollectionViewLineLayout layout;
        layout.itemSize = g.itemSize;
        layout.minimumLineSpacing = g.lineSpacing;
        layout.minimumInteritemSpacing = g.itemSpacing;
        // Worked case: iphone6 item 4 is row 1, column 1, so x = 93.75 + 21 and y = 93.75 + 18 +
        // 2.5. A section past the first moves whole grid widths to the right: ipad section 1 item
        // 2 is at 705 + 2 × 245.
        const QRectF frame = layout.frameFor(c.section, c.item, c.gridWidth);
        // Positions may differ by up to 1e-9 because spacings are fractions of the width, such as
        // 414 × 0.056, but sizes must match exactly.
        EXPECT_NEAR(frame.x(), c.frame.x(), 1e-9) << c.device << " " << c.section << "/" << c.item;
        EXPECT_NEAR(frame.y(), c.frame.y(), 1e-9) << c.device << " " << c.section << "/" << c.item;
        EXPECT_EQ(frame.size(), c.frame.size()) << c.device;
    }
}

// For each profile, the metrics must stack the parts top to bottom without overlap inside the
// view: the carousel, then the grid background, then the banner at the bottom.
TEST(HomeGrid, LayoutFitsTheScreenOnEveryDevice)
{
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        // 64 points are taken off the screen height, the same amount the banner frame in
        // AdsAreSetUpOnceWithTheirPlacements subtracts.
        const QSizeF view(p.width, p.height - 64);
        const TLHomeMetrics::Frames f = TLHomeMetrics::frames(view);
        const QRectF banner = TLHomeMetrics::bannerFrame();
        EXPECT_LE(banner.bottom(), p.height - 64) << "the banner ends on the screen";
        EXPECT_LE(f.gridBackground.bottom(), banner.top());
        EXPECT_GT(f.carousel.height(), 60);
        EXPECT_LE(f.carousel.bottom(), f.gridBackground.top());
        EXPECT_GE(f.grid.left(), 0);
        EXPECT_LE(f.grid.right(), p.width);
        // The last row fits inside the grid.
        const TLHomeMetrics::Grid g = TLHomeMetrics::grid();
        // The gaps number one less than the rows, because none follows the last row.
        EXPECT_LE(g.rows * g.itemSize.height() + (g.rows - 1) * g.lineSpacing, f.grid.height());
        // Only tablets show the page buttons, so only there must the left button end above the
        // banner.
        if (p.isPad()) {
            EXPECT_LE(f.leftButton.bottom(), banner.top());
        }
    }
}

// Builds each menu entry's screen and checks its class and settings: the plain lists, the hero,
// equipment and rune screens, the two topic pagers and the live pager. Entries 9 and -1 give null.
TEST(HomeMenu, EveryEntryOpensItsScreen)
{
    EXPECT_EQ(TLHomeMenu::titles().size(), TLHomeMenu::kEntries);
    // screenForEntry hands back a new controller, and the unique_ptr deletes it when each check is
    // done with it.
    auto list = [](int e) { return std::unique_ptr<kit::ViewController>(TLHomeMenu::screenForEntry(e)); };

    // Entry, title, request id, video flag and cell type for the three entries that open a
    // TLTableViewController directly, each with page request id type 2.
    const struct {
        int entry;
        const char *title, *id;
        bool video;
        int cell;
    } lists[] = {{0, "每日更新", "31323", true, 1}, {5, "阵容搭配", "35326", true, 1}, {8, "精彩视频", "31331", true, 0}};
    for (const auto &c : lists) {
        auto screen = list(c.entry);
        auto *table = qobject_cast<TLTableViewController *>(screen.get());
        ASSERT_NE(table, nullptr) << c.entry;
        EXPECT_EQ(table->titleName(), QString::fromUtf8(c.title));
        EXPECT_EQ(table->requestID(), QString::fromLatin1(c.id));
        EXPECT_EQ(table->isVideoType(), c.video);
        EXPECT_EQ(table->tableCellType(), c.cell);
        EXPECT_EQ(table->pageRequestIDType(), 2);
    }

    auto heroes = list(1);
    auto *heroPager = qobject_cast<TLPagerViewController *>(heroes.get());
    ASSERT_NE(heroPager, nullptr);
    EXPECT_EQ(heroPager->titleLabels(), QStringList({"战士", "法师", "坦克", "刺客", "射手", "辅助"}));
    QStringList heroTypes;
    // Hero types are read in page order; the list goes from "5" to "7", so a type is not simply
    // the page index plus one.
    for (kit::ViewController *page : heroPager->pages())
        heroTypes << qobject_cast<TLHeroListViewController *>(page)->heroType();
    EXPECT_EQ(heroTypes, QStringList({"1", "2", "3", "4", "5", "7"}));

    auto equipment = list(2);
    auto *equipPager = qobject_cast<TLPagerViewController *>(equipment.get());
    ASSERT_NE(equipPager, nullptr);
    EXPECT_EQ(equipPager->titleLabels(), QStringList({"攻击", "法术", "防御", "移动", "打野"}));
    EXPECT_EQ(qobject_cast<TLEquipListViewController *>(equipPager->pages().last())->equipType(), QStringLiteral("5"));

    auto runes = list(3);
    EXPECT_NE(qobject_cast<TLFuwenViewController *>(runes.get()), nullptr);

    // Topic pagers: each page is a table whose request id and id type come from the entry, while
    // its video flag stays at whatever a default TLTableViewController has.
    const struct {
        int entry;
        const char *title;
        QStringList names, ids;
        int requestType;
    } topics[] = {
        {4, "关卡挑战", {"堕落的废墟", "稷下的学院", "灭国的战场", "堕落的祸源"}, {"31392", "31394", "31396", "31398"}, 2},
        {6, "实用资料", {"新手入门", "高手进阶"}, {"5263", "5303"}, 0},
    };
    for (const auto &c : topics) {
        auto screen = list(c.entry);
        auto *pager = qobject_cast<TLPagerViewController *>(screen.get());
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(pager->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(pager->titleLabels(), c.names);
        QStringList ids;
        for (kit::ViewController *page : pager->pages()) {
            auto *table = qobject_cast<TLTableViewController *>(page);
            ids << table->requestID();
            EXPECT_EQ(table->pageRequestIDType(), c.requestType);
            EXPECT_EQ(table->tableCellType(), 1);
            EXPECT_EQ(table->isVideoType(), TLTableViewController().isVideoType()) << "the page keeps its own default";
        }
        EXPECT_EQ(ids, c.ids);
    }

    // The live entry is looked up through kLiveEntry, so this check does not depend on the slot
    // the menu gives it.
    auto live = list(TLHomeMenu::kLiveEntry);
    auto *livePager = qobject_cast<TLPagerViewController *>(live.get());
    ASSERT_NE(livePager, nullptr);
    EXPECT_EQ(livePager->titleName(), QStringLiteral("直播"));
    EXPECT_EQ(livePager->titleLabels(), QStringList({"斗鱼", "虎牙", "龙珠"}));
    QStringList urls;
    for (kit::ViewController *page : livePager->pages())
        urls << qobject_cast<GameLiveViewController *>(page)->url();
    // The page urls must equal ServerSettings::liveStreamUrls in order, and the suffix checks fix
    // which channel each position holds.
    EXPECT_EQ(urls, ServerSettings::liveStreamUrls());
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/directory/game/wzry")));
    EXPECT_TRUE(urls[1].endsWith(QStringLiteral("/g/2336")));
    EXPECT_TRUE(urls[2].endsWith(QStringLiteral("/m/channels/wzry")));

    EXPECT_EQ(TLHomeMenu::screenForEntry(9), nullptr);
    EXPECT_EQ(TLHomeMenu::screenForEntry(-1), nullptr);
}

// Fixture for tests that show the real home screen. stage owns the HomeStage and home points into
// it, so home is valid only while stage lives.
class HomeTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // The stage goes before ShellFixture::TearDown, so the home screen never outlives the
        // fixture state that is torn down there.
        stage.reset();
        ShellFixture::TearDown();
    }
    void showHome()
    {
        // The new stage is fully built before the assignment destroys an old one, so the device
        // loops call stage.reset() at the end of each pass to keep only one stage at a time.
        stage = std::make_unique<HomeStage>();
        home = stage->home;
    }
    bool carouselFilled() const
    {
        // The two counts differ: the data holds six entries while the scroll view shows four
        // pages, in line with the four-page limit in CarouselEntries.
        return home->cycleScroll()->totalPageCount() == 4 && home->carouselData().entries().size() == 6;
    }
    std::unique_ptr<HomeStage> stage;
    TLHomeViewController *home = nullptr;
};

// For each device, waits for the list and the ad to fill the carousel, then checks the page titles
// in order: the first article, the ad, then the next two articles, with the caption showing the
// first title. The list must have been requested with typeid 31323 and the ad viewed with id 887.
TEST_F(HomeTest, CarouselFillsFromTheServerOnEveryDevice)
{
    // The caption is one line over the picture and ends a long title with "…".
    kit::testing::CutAllowed caption(NXCycleScrollView::staticMetaObject);
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        showHome();
        ASSERT_TRUE(waitFor([this] { return carouselFilled(); }));
        const TLCarouselData &data = home->carouselData();
        QStringList titles;
        for (qint64 i = 0; i < data.pageCount(); ++i)
            titles << data.titleAt(i);
        const SampleStore &store = server->store();
        // Titles come from the server's store, so the test does not depend on fixed article text.
        auto title = [&](const char *aid) { return store.article(QString::fromLatin1(aid))->value(QStringLiteral("title")).toString(); };
        EXPECT_EQ(titles, QStringList({title("1001"), QStringLiteral("限时活动：登录领皮肤"), title("1002"), title("1003")}));
        EXPECT_EQ(home->cycleScroll()->desc()->text(), title("1001"));
        const SampleRequest list = lastCall(QStringLiteral("Article"), QStringLiteral("lists"));
        EXPECT_EQ(list.value(QStringLiteral("typeid")), QStringLiteral("31323"));
        EXPECT_EQ(lastCall(QStringLiteral("ad"), QStringLiteral("view")).value(QStringLiteral("id")), QStringLiteral("887"));

        // The screenshot waits until the image loader has nothing pending, then flushes once more.
        EXPECT_TRUE(waitFor([] { return ImageLoader::shared().pendingCount() == 0; }));
        flush();
        kit::testing::screenshot(stage->screen.get(), QStringLiteral("Home"), QStringLiteral("carousel"));
        // Reset at the end of each pass, so the next profile builds a new stage.
        stage.reset();
    }
}

// A 500 reply to the list must be logged, leave one placeholder page with an empty caption and a
// single indicator dot, make no ad view call, and ignore taps.
TEST_F(HomeTest, FailedListLeavesThePlaceholderPage)
{
    // The fault matches only /index.php requests whose query holds a=lists, so other calls still
    // reach the server.
    server->setFault(QStringLiteral("/index.php"), SampleFault::reply(R"({"errcode":"500"})"), QStringLiteral("a=lists"));
    ConsoleLog::Capture log;
    showHome();
    // Waiting on the log line ensures the failure has been handled before the page state is
    // checked.
    ASSERT_TRUE(waitFor([&] { return log.text().contains(QStringLiteral("errorcode=500")); }));
    EXPECT_EQ(countCalls(QStringLiteral("ad"), QStringLiteral("view")), 0);
    EXPECT_EQ(home->cycleScroll()->totalPageCount(), 1);
    EXPECT_EQ(home->cycleScroll()->desc()->text(), QString());
    EXPECT_EQ(home->cycleScroll()->indicator()->numberOfPages(), 1);
    tap(home->cycleScroll()->scrollView());
    EXPECT_EQ(stage->nav->viewControllers().size(), 1) << "a tap on the placeholder does nothing";
    EXPECT_TRUE(opened.isEmpty());
}

// An empty article list always leaves one page: the ad alone when the ad reply has a url, or
// otherwise the placeholder with an empty caption. In the no-ad case the ad reply is replaced by
// one with an empty url, which must add nothing.
TEST_F(HomeTest, EmptyListShowsThePlaceholderOrTheAdAlone)
{
    const struct {
        const char *name;
        bool withAd;
        QStringList titles;
    } cases[] = {{"no ad", false, {QString()}}, {"with ad", true, {QStringLiteral("限时活动：登录领皮肤")}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("/index.php"), SampleFault::reply(R"({"data":[],"next":0})"),
                         QStringLiteral("a=lists"));
        if (!c.withAd)
            server->setFault(QStringLiteral("/index.php"),
                             SampleFault::reply(R"({"data":{"aid":"887","url":"","litpic":""}})"),
                             QStringLiteral("m=ad"));
        showHome();
        // Both cases wait for the single ad view call before looking at the carousel.
        ASSERT_TRUE(waitFor([this] { return countCalls(QStringLiteral("ad"), QStringLiteral("view")) == 1; }));
        // The ad's reply: shown when it has an address, else it must add nothing.
        if (c.withAd)
            ASSERT_TRUE(waitFor([this] { return home->carouselData().isAdAt(0); }));
        else
            ASSERT_TRUE(kit::testing::waitIdle());
        EXPECT_EQ(home->cycleScroll()->totalPageCount(), 1);
        EXPECT_EQ(home->cycleScroll()->indicator()->numberOfPages(), 1);
        EXPECT_EQ(home->carouselData().isAdAt(0), c.withAd);
        EXPECT_EQ(home->cycleScroll()->desc()->text(), c.titles[0]);
        tap(home->cycleScroll()->scrollView());
        EXPECT_EQ(stage->nav->viewControllers().size(), 1);
        // The navigation stack stays at one entry in both cases, and only the ad page adds to
        // opened.
        EXPECT_EQ(opened.size(), c.withAd ? 1 : 0) << "only the ad entry opens anything";
        // The stage, faults, recorded requests and opened list are all cleared, so the second case
        // starts as the first did.
        stage.reset();
        server->clearFaults();
        server->clearRequests();
        opened.clear();
    }
}

// Page 0 is the first article, so a tap on the scroll view pushes a TLContentViewController with
// that article's id, title, picture and time. Index 1 is the ad: selecting it adds one url ending
// in /ad/887.html to opened and sends one statistics index call with aid 887.
TEST_F(HomeTest, CarouselTapsOpenTheArticleOrReportTheAd)
{
    showHome();
    ASSERT_TRUE(waitFor([this] { return carouselFilled(); }));
    tap(home->cycleScroll()->scrollView());
    flush();
    auto *content = qobject_cast<TLContentViewController *>(stage->nav->topViewController());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->m_aid, QStringLiteral("1001"));
    EXPECT_EQ(content->m_title, server->store().article(QStringLiteral("1001"))->value(QStringLiteral("title")).toString());
    EXPECT_FALSE(content->m_litpic.isEmpty());
    EXPECT_FALSE(content->m_time.isEmpty());
    // Pops without animation and flushes, so home is on top again before the ad is selected.
    stage->nav->pop(false);
    flush();

    home->didTapAtIndex(home->cycleScroll(), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].path().endsWith(QStringLiteral("/ad/887.html")));
    ASSERT_TRUE(waitFor([this] { return countCalls(QStringLiteral("statistics"), QStringLiteral("index")) == 1; }));
    EXPECT_EQ(lastCall(QStringLiteral("statistics"), QStringLiteral("index")).value(QStringLiteral("aid")), QStringLiteral("887"));
}

// A tap on the search bar pushes the article search with its title and request type, and while it
// is on top the side menu's pan gesture is off.
TEST_F(HomeTest, SearchOpensTheArticleSearchWithoutAnimation)
{
    showHome();
    ASSERT_NE(home->searchBar(), nullptr);
    EXPECT_EQ(home->searchBar()->placeholder(), QStringLiteral("请输入搜索内容"));
    tap(home->searchBar());
    auto *search = qobject_cast<TLNormalTableViewViewController *>(stage->nav->topViewController());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->pageTitle(), QStringLiteral("搜索"));
    EXPECT_EQ(search->requestTypeID(), QStringLiteral("31323"));
    EXPECT_FALSE(stage->slide->panGestureEnabled()) << "other screens switch the side menu's swipe off";

    // Back home: the swipe works again and the carousel resumes 2 seconds later.
    stage->nav->pop(false);
    flush();
    EXPECT_TRUE(stage->slide->panGestureEnabled());
    // The exact match with nowMs() + 2000 holds only if kit::Clock does not move between the flush
    // and this check.
    EXPECT_EQ(home->cycleScroll()->animationTimer()->fireDate(), kit::Clock::nowMs() + 2000);

    // A second way in: the control showing 搜索 in the navigation view also opens the search, and
    // while home is hidden the carousel timer is parked at kDistantFuture.
    tap(kit::testing::findByText(stage->nav->view(), QStringLiteral("搜索")));
    EXPECT_NE(qobject_cast<TLNormalTableViewViewController *>(stage->nav->topViewController()), nullptr);
    EXPECT_EQ(home->cycleScroll()->animationTimer()->fireDate(), kit::Timer::kDistantFuture)
        << "paused while the home screen is away";
}

// Adds a text field to home's view and looks for a background point on a 4-point grid. A tap on
// the field must keep its editing, and a tap on that point must end it.
TEST_F(HomeTest, ATouchOnTheBackgroundEndsEditing)
{
    showHome();
    kit::View *root = home->view();
    auto *field = new kit::TextField(QRectF(20, 20, 120, 30), root);
    field->show();
    QWidget *window = root->window();
    // A point where the finger lands on the screen's own view, not on a control.
    QPointF background(-1, -1);
    // The outer loop stops once a point is found, because the inner break only leaves the inner
    // loop.
    for (int y = 0; y < root->height() && background.x() < 0; y += 4) {
        for (int x = 0; x < root->width(); x += 4) {
            // childAt gives the deepest visible child at the point, so a match with root means no
            // control or subview covers it there.
            if (window->childAt(root->mapTo(window, QPoint(x, y))) == root) {
                background = QPointF(x, y);
                break;
            }
        }
    }
    // Fails if every sampled point is covered by some child.
    ASSERT_GE(background.x(), 0);

    // Editing is started directly and the events are flushed before the taps.
    ASSERT_TRUE(field->becomeFirstResponder());
    flush();
    tap(field);
    EXPECT_TRUE(field->isFirstResponder()) << "a touch on a control keeps the editing";
    tap(root, background);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(HomeTest, MenuItemOpensTheSideMenu)
{
    showHome();
    // Called directly rather than through a tap; after a flush the side menu must be open.
    home->menuClick();
    flush();
    EXPECT_TRUE(stage->slide->isMenuVisible());
}

// On the ipad profile the nine entries split into pages of six and three, with icon1 to icon6 on
// the first page and icon7 to icon9 on the second. The page buttons mark the current page with the
// huang image and the other with bai, and the mark follows both a button tap and a swipe.
TEST_F(HomeTest, TabletGridHasTwoPagesWithFollowingPageButtons)
{
    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    showHome();
    kit::CollectionView *grid = home->buttonsCollectionView();
    ASSERT_EQ(grid->numberOfSections(), 2);
    EXPECT_EQ(grid->numberOfItems(0), 6);
    EXPECT_EQ(grid->numberOfItems(1), 3);
    // Here the entry index works out as section × 6 + item, e.g. 1 × 6 + 2 = 8, which matches
    // icon9 at section 1 item 2.
    EXPECT_EQ(TLHomeViewController::entryIndex(kit::IndexPath::forItem(2, 1)), 8);
    auto icon = [&](int section, int item) {
        kit::CollectionViewCell *cell = home->cellForItem(grid, kit::IndexPath::forItem(item, section));
        const QImage image = cell->contentsImage().toImage();
        // The test deletes each cell after reading its image, so it owns what cellForItem returns.
        delete cell;
        return image;
    };
    EXPECT_EQ(icon(0, 0), kit::Resources::image(QStringLiteral("icon1")).toImage());
    EXPECT_EQ(icon(0, 5), kit::Resources::image(QStringLiteral("icon6")).toImage());
    EXPECT_EQ(icon(1, 0), kit::Resources::image(QStringLiteral("icon7")).toImage());
    EXPECT_EQ(icon(1, 2), kit::Resources::image(QStringLiteral("icon9")).toImage());

    EXPECT_FALSE(home->leftBtn()->isHidden());
    EXPECT_FALSE(home->rightBtn()->isHidden());
    EXPECT_TRUE(home->midBtn()->isHidden());
    const QImage on = kit::Resources::image(QStringLiteral("huang")).toImage();
    const QImage off = kit::Resources::image(QStringLiteral("bai")).toImage();
    EXPECT_EQ(home->leftBtn()->backgroundImage().toImage(), on);
    tap(home->rightBtn());
    flush();
    // After a tap on the right button, the grid has scrolled exactly one frame width, which is
    // where section 1 starts.
    EXPECT_DOUBLE_EQ(grid->contentOffset().x(), grid->frame().width());
    EXPECT_EQ(home->rightBtn()->backgroundImage().toImage(), on);
    EXPECT_EQ(home->leftBtn()->backgroundImage().toImage(), off);
    kit::testing::screenshot(stage->screen.get(), QStringLiteral("Home"), QStringLiteral("second-page"));

    // A swipe back moves the mark with the page.
    kit::testing::drag(grid, QPointF(100, 100), QPointF(600, 100));
    flush();
    EXPECT_DOUBLE_EQ(grid->contentOffset().x(), 0);
    EXPECT_EQ(home->leftBtn()->backgroundImage().toImage(), on);
}

// For each device, prefetches the pictures TLHomeViewController names for its first frame, then
// shows home; a name or size that differs from what the screen decodes is left over as prefetched
// and unused.
TEST_F(HomeTest, ThePicturesNamedForTheFirstFrameAreTheOnesItShows)
{
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        // Done per profile, so pictures prefetched for one device cannot count for the next.
        kit::Resources::setDir(kit::Resources::dir());  // nothing cached
        kit::Resources::prefetch(TLHomeViewController::picturesAtStart());
        showHome();
        // Each was asked for at the size decoded, so none waits unused.
        EXPECT_EQ(kit::Resources::prefetchedUnused(), 0);
        stage.reset();
    }
}

TEST_F(HomeTest, PhoneGridIsOnePageOfNine)
{
    // Default phone profile: one section of nine items, both page buttons hidden, and all nine
    // cells visible at once.
    showHome();
    kit::CollectionView *grid = home->buttonsCollectionView();
    EXPECT_EQ(grid->numberOfSections(), 1);
    EXPECT_EQ(grid->numberOfItems(0), 9);
    EXPECT_TRUE(home->leftBtn()->isHidden());
    EXPECT_TRUE(home->rightBtn()->isHidden());
    EXPECT_EQ(grid->visibleCells().size(), 9);
}

// Home sets up exactly one banner and one interstitial. The banner uses the app's place and
// publisher ids without location, starts once, and is 50 high at the bottom: 667 − 50 − 64 = 553
// on a 375 × 667 screen. The interstitial loads once at 80 % of the view, 300 × 482.4.
TEST_F(HomeTest, AdsAreSetUpOnceWithTheirPlacements)
{
    showHome();
    ASSERT_EQ(fakes->ads.banners.size(), 1);
    RecordingAdBanner *banner = fakes->ads.banners[0];
    EXPECT_EQ(banner->placement.placeId, QString::fromUtf8(settings::kAdPlaceId));
    EXPECT_EQ(banner->placement.publisherId, QString::fromUtf8(settings::kAdPublisherId));
    EXPECT_FALSE(banner->placement.usesLocation);
    EXPECT_EQ(banner->starts, 1);
    EXPECT_EQ(banner->frame(), QRectF(0, 667 - 50 - 64, 375, 50));

    ASSERT_EQ(fakes->ads.interstitials.size(), 1);
    RecordingAdInterstitial *interstitial = fakes->ads.interstitials[0];
    EXPECT_EQ(interstitial->placement.kind, 5);
    EXPECT_TRUE(interstitial->placement.placeId.isEmpty());
    EXPECT_EQ(interstitial->loads, QList<QRectF>{QRectF(0, 0, 0.8 * 375, 0.8 * (667 - 64))});
    ASSERT_EQ(interstitial->hosts.size(), 1);
    EXPECT_EQ(kit::tagOf(interstitial->hosts[0]), TLHomeViewController::kInterstitialHostTag);
    // When the interstitial fails to load, home removes its host, so no view with
    // kInterstitialHostTag remains.
    emit interstitial->loadFailed();
    flush();
    EXPECT_EQ(kit::viewWithTag(home->view(), TLHomeViewController::kInterstitialHostTag), nullptr);
}

// For each device, selects the live entry in the grid, checks the pager's three channel titles,
// and waits up to 20 seconds for the first channel's web view to load its page, requested from the
// server exactly once.
TEST_F(HomeTest, LiveStreamEntryShowsTheChannelPagesOnEveryDevice)
{
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        showHome();
        // Tablets put the live entry at section 1 item 1; phones put it at item kLiveEntry of
        // their single section.
        home->didSelectItem(home->buttonsCollectionView(),
                            kit::IndexPath::forItem(p.isPad() ? 1 : TLHomeMenu::kLiveEntry, p.isPad() ? 1 : 0));
        flush();
        auto *pager = qobject_cast<TLPagerViewController *>(stage->nav->topViewController());
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(pager->pageControl()->titles(), QStringList({"斗鱼", "虎牙", "龙珠"}));
        auto *live = qobject_cast<GameLiveViewController *>(pager->selectedController());
        ASSERT_NE(live, nullptr);
        ASSERT_NE(live->GameLiveWebView(), nullptr);
        EXPECT_EQ(live->navigationItem()->title(), QStringLiteral("斗鱼"));
        kit::WebView *web = live->GameLiveWebView();
        ASSERT_TRUE(waitFor([&] { return web->hasEngine() && !web->isLoading(); }, 20000));
        EXPECT_TRUE(web->url().path().endsWith(QStringLiteral("/directory/game/wzry")));
        EXPECT_EQ(server->countRequests(QStringLiteral("/directory/game/wzry")), 1);
        // The channel's heading and its rooms' pictures.
        ASSERT_TRUE(kit::testing::waitForPage(
            web, {{QStringLiteral("斗鱼 · 王者荣耀频道")}, {QStringLiteral("h1"), QStringLiteral("img")}}));
        kit::testing::webScreenshot(stage->screen.get(), web, QStringLiteral("LivePager"), QStringLiteral("douyu"));
        stage.reset();
        server->clearRequests();
    }
}

}  // namespace

// On a 320 x 480 phone the content keeps the 504 points of the 320 x 568 one
// and scrolls, so the carousel keeps its shape; taller screens do not scroll.
TEST_F(HomeTest, AShortPhoneScrollsTheContentSoTheCarouselKeepsItsShape)
{
    // The caption is one line over the picture and ends a long title with "…".
    kit::testing::CutAllowed caption(NXCycleScrollView::staticMetaObject);
    // The carousel size on the iphone5 profile, whose content does not scroll, to compare with the
    // shorter phone's.
    QSizeF tallCarousel;
    {
        kit::testing::DeviceScope device(QStringLiteral("iphone5"));
        showHome();
        EXPECT_EQ(home->contentScroll(), nullptr);
        tallCarousel = home->cycleScroll()->size();
        stage.reset();
    }
    kit::testing::DeviceScope device(QStringLiteral("iphone4"));
    showHome();
    kit::ScrollView *scroll = home->contentScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->size(), home->view()->size());
    // The content keeps the taller phone's height: 568 − 64 = 504.
    EXPECT_DOUBLE_EQ(scroll->contentSize().height(), 504);
    EXPECT_EQ(home->cycleScroll()->size(), tallCarousel);
    scroll->setContentOffset(scroll->maxContentOffset());
    flush();
    // Scrolled to the end, the content still showing fits in the view, with half a point allowed
    // for rounding.
    EXPECT_LE(scroll->contentSize().height() - scroll->contentOffset().y(), home->view()->height() + 0.5);
    kit::testing::screenshot(stage->screen.get(), QStringLiteral("Home"), QStringLiteral("scrolled"));
}

namespace {

// Which screen a grid entry opens: its class, and a pager's page titles.
QString describe(kit::ViewController *screen)
{
    // A null screen gives an empty string, so two null results compare equal.
    if (!screen)
        return {};
    QString name = QString::fromLatin1(screen->metaObject()->className());
    // A pager adds its page titles after a colon, so two pagers of the same class can still be
    // told apart.
    if (auto *pager = qobject_cast<TLPagerViewController *>(screen))
        name += QLatin1Char(':') + pager->titleLabels().join(QLatin1Char(','));
    return name;
}

}  // namespace

// The banner shows nothing until an ad comes, and till then the grid under it
// takes taps: on the smallest phone its band lies over the last row, which a
// finger reaches without scrolling. A banner showing an ad takes its band.
TEST_F(HomeTest, TheLastGridRowOpensItsScreensUnderAnEmptyBanner)
{
    // For each device, taps the lowest visible point of each of the last three cells in section 0
    // and expects the same screen that screenForEntry gives for that cell. Where the point lies
    // inside the banner's frame, a banner showing an ad must swallow the tap, and a no-fill
    // failure must let taps through again.
    for (const kit::DeviceProfile &p : kit::Device::profiles()) {
        SCOPED_TRACE(p.name.toStdString());
        kit::testing::DeviceScope device(p.name);
        showHome();
        kit::View *view = home->view();
        kit::CollectionView *grid = home->buttonsCollectionView();
        ASSERT_FALSE(fakes->ads.banners.isEmpty());
        RecordingAdBanner *banner = fakes->ads.banners.last();
        ASSERT_EQ(banner->parentWidget(), view);
        const QRectF band = banner->frame();
        const int items = grid->numberOfItems(0);
        bool underBand = false;
        // The last three items form the bottom row, since the grids hold three to a row as
        // HomeGrid.ItemFramesByScreen shows.
        for (int item = items - 3; item < items; ++item) {
            SCOPED_TRACE(item);
            kit::CollectionViewCell *cell = grid->cellForItem(kit::IndexPath::forItem(item, 0));
            ASSERT_NE(cell, nullptr);
            // The cell's lowest point that shows.
            const QRect shown = QRect(cell->mapTo(view, QPoint(0, 0)), cell->size()) & view->rect();
            ASSERT_FALSE(shown.isEmpty());
            // Centred across the cell and 4 pixels above its lowest visible row.
            const QPoint point(shown.center().x(), shown.bottom() - 4);
            underBand = underBand || band.contains(point);
            // The expected name comes from a new controller for the same entry, which is deleted
            // as soon as it is described.
            const QString expected = describe(std::unique_ptr<kit::ViewController>(
                                                  TLHomeMenu::screenForEntry(TLHomeViewController::entryIndex(
                                                      kit::IndexPath::forItem(item, 0))))
                                                  .get());

            tap(view, point);
            EXPECT_EQ(describe(stage->nav->topViewController()), expected);
            // Pops only if the tap pushed something, so the next tap starts from home.
            if (stage->nav->topViewController() != home) {
                stage->nav->pop(false);
                flush();
            }
            ASSERT_EQ(stage->nav->topViewController(), home);

            if (!band.contains(point))
                continue;
            // shown() makes the banner catch taps in its band, and failedToShow with kNoFill hands
            // the band back to the grid.
            emit banner->shown();
            tap(view, point);
            EXPECT_EQ(stage->nav->topViewController(), home) << "a banner with an ad takes its band";
            emit banner->failedToShow(AdNetwork::kNoFill);
            tap(view, point);
            EXPECT_EQ(describe(stage->nav->topViewController()), expected);
            stage->nav->pop(false);
            flush();
        }
        // Only the iphone4 profile must have a tested point under the band.
        if (p.name == QStringLiteral("iphone4")) {
            EXPECT_TRUE(underBand) << "the banner's band lies over the last row";
        }
        stage.reset();
    }
}
