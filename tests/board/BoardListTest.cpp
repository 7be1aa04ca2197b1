// The board list against the sample server: paging, pull-to-refresh, the
// first-visit prompt, copying numbers and the ways to the other board screens.
#include "support/BoardTestSupport.h"

#include "account/TLSignInViewController.h"
#include "board/TLAlterPadView.h"
#include "board/TLAlterView.h"
#include "board/TLHeartCell.h"
#include "board/TLMyInformViewController.h"
#include "board/TLPostMessage.h"
#include "board/TLPostPadMessage.h"
#include "board/TLSendHeartController.h"
#include "core/UserDefaults.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/Label.h"
#include "kit/Pasteboard.h"
#include "kit/RefreshHeader.h"
#include "screen/TLFailureNote.h"

namespace board_test {
namespace {

// A fixture over BoardTest with helpers that open the board list, count its requests, scroll, seed
// server entries and find the first-visit prompt.
class BoardListTest : public BoardTest {
protected:
    // Unless prompt is wanted, ISPROMPT is stored as false so the first-visit prompt stays away.
    // Page request type 3 makes the list ask the board "index" request; types 0 to 2 ask article
    // lists instead, as tested below. The tests wait for rows right after this, expecting show to
    // start the first load.
    TLSendHeartController *openList(bool prompt = false)
    {
        if (!prompt)
            kit::UserDefaults::standard().setValue(QStringLiteral("ISPROMPT"), false);
        auto *list = new TLSendHeartController;
        list->setTitleName(QStringLiteral("开黑留言板"));
        list->setRequestID(QStringLiteral("31323"));
        list->setPageRequestIDType(3);
        show(list);
        return list;
    }
    // Counts requests whose "a" is "index", which is the board list request, optionally only those
    // for one page. Each bool adds 0 or 1.
    int listRequests(const QString &page = {}) const
    {
        int n = 0;
        for (const SampleRequest &r : server->requests())
            n += r.value(QStringLiteral("a")) == QLatin1String("index") &&
                 (page.isEmpty() || r.value(QStringLiteral("page")) == page);
        return n;
    }
    // Sets the offset to content height minus frame height, clamped at 0 when the content is
    // shorter than the view. It then flushes so the list sees that it reached the last row.
    static void scrollToEnd(kit::CollectionView *view)
    {
        const double h = view->collectionViewLayout()->contentSize().height();
        view->setContentOffset(QPointF(0, qMax(0.0, h - view->frame().height())));
        kit::testing::flush();
    }
    // Appends a player record to the sample server store. The tests expect rows sorted by senddate
    // with the highest first, so these entries land at the top.
    void addEntry(const QString &id, const QString &type, const QString &number, qint64 senddate)
    {
        server->store().players.append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("sex"), QStringLiteral("1")},
            {QStringLiteral("number"), number}, {QStringLiteral("nick"), QStringLiteral("小乔")},
            {QStringLiteral("did"), QStringLiteral("31323")}, {QStringLiteral("game"), QStringLiteral("x")},
            {QStringLiteral("introduce"), QStringLiteral("来玩")}, {QStringLiteral("senddate"), senddate},
            {QStringLiteral("uid"), QStringLiteral("30000")}});
    }
    // Returns null when no cell is laid out for that item or when the cell is not a TLHeartCell.
    TLHeartCell *cellAt(TLSendHeartController *list, int item)
    {
        return qobject_cast<TLHeartCell *>(list->collectionView->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
    // Both phone and pad prompt classes are gathered because the device profile decides which one
    // shows. The parent of the first visible prompt is the backdrop whose buttons the tests tap,
    // and null means no prompt shows.
    kit::View *promptBackdrop() const
    {
        QList<QWidget *> prompts;
        for (TLAlterView *w : kit::testing::findAll<TLAlterView>(screen()))
            prompts << w;
        for (TLAlterPadView *w : kit::testing::findAll<TLAlterPadView>(screen()))
            prompts << w;
        for (QWidget *w : prompts) {
            if (w->isVisibleTo(screen()))
                return qobject_cast<kit::View *>(w->parentWidget());
        }
        return nullptr;
    }
};

// The first page gives 10 rows, advances the counter to 2 and sets hasNext to 1. Scrolling to the
// end then loads 4 more rows and sets hasNext to 0.
TEST_F(BoardListTest, PagesInAtTheLastRowUntilTheServerHasNoMore)
{
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    const SampleRequest first = server->lastRequest(QStringLiteral("/index.php"));
    EXPECT_EQ(first.value(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(first.value(QStringLiteral("pageSize")), QStringLiteral("10"));
    EXPECT_EQ(first.value(QStringLiteral("did")), QStringLiteral("31323"));
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(list->hasNext(), 1);
    EXPECT_FALSE(list->refreshHeader->isRefreshing());

    scrollToEnd(list->collectionView);
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 14; }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_EQ(list->hasNext(), 0);
    EXPECT_EQ(list->currentPage(), 2);  // "next" 0 keeps the counter

    // Scrolling away and back after the server said no more must send no third board request.
    list->collectionView->setContentOffset(QPointF(0, 0));
    kit::testing::flush();
    scrollToEnd(list->collectionView);
    ASSERT_TRUE(idle());
    EXPECT_EQ(listRequests(), 2);
    EXPECT_EQ(list->collectionViewData().size(), 14);
}

// Page request types 0 to 2 each send a single article lists request with different parameters,
// never the board request, and show no rows. Mode 0 passes the id as arcenumid with a page. Mode 1
// passes it as typeid with fixed extra keys and no paging. Mode 2 passes it as typeid with page
// and pageSize.
TEST_F(BoardListTest, ArticleModesAskTheArticleListsAndShowNoRows)
{
    const struct {
        qint64 mode;
        QList<QPair<const char *, const char *>> sent;
        QStringList notSent;
    } cases[] = {
        {0, {{"m", "Article"}, {"a", "lists"}, {"arcenumid", "31323"}, {"page", "1"}}, {"typeid", "pageSize"}},
        {1,
         {{"m", "Article"}, {"a", "lists"}, {"typeid", "31323"}, {"flag", "p"}, {"locations", "ios"}, {"888", "888"}},
         {"page", "pageSize", "arcenumid"}},
        {2, {{"m", "Article"}, {"a", "lists"}, {"typeid", "31323"}, {"pageSize", "10"}, {"page", "1"}},
         {"arcenumid", "did"}},
    };
    kit::UserDefaults::standard().setValue(QStringLiteral("ISPROMPT"), false);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        server->clearRequests();
        auto *list = new TLSendHeartController;
        list->setTitleName(QStringLiteral("开黑留言板"));
        list->setRequestID(QStringLiteral("31323"));
        list->setPageRequestIDType(c.mode);
        show(list);
        // The wait covers both loading and refreshing so that no request is still pending when
        // they are counted.
        ASSERT_TRUE(waitFor([&] { return !list->isLoading() && !list->refreshHeader->isRefreshing(); }));
        const QList<SampleRequest> asked = requestsTo(*server, QStringLiteral("Article"), QStringLiteral("lists"));
        ASSERT_EQ(asked.size(), 1);
        for (const auto &[key, value] : c.sent)
            EXPECT_EQ(asked[0].value(QString::fromLatin1(key)), QString::fromLatin1(value)) << key;
        for (const QString &key : c.notSent)
            EXPECT_FALSE(asked[0].has(key)) << qPrintable(key);
        EXPECT_EQ(listRequests(), 0) << "no board request";
        EXPECT_TRUE(list->collectionViewData().isEmpty());
        EXPECT_EQ(list->collectionView->numberOfItems(0), 0);
    }
}

TEST_F(BoardListTest, ThePageAfterIsAskedForOnceWhileItIsOnItsWay)
{
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    // Page 2 is delayed 300 ms so that the second scroll to the end happens while it is on its
    // way. Only one page=2 request may result.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("page=2"));
    scrollToEnd(list->collectionView);
    list->collectionView->setContentOffset(QPointF(0, 0));
    kit::testing::flush();
    scrollToEnd(list->collectionView);
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 14; }));
    EXPECT_EQ(listRequests(QStringLiteral("2")), 1);
}

TEST_F(BoardListTest, PullToRefreshStartsAgainFromPageOneWithoutDuplicates)
{
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    scrollToEnd(list->collectionView);
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 14; }));
    list->collectionView->setContentOffset(QPointF(0, 0));
    kit::testing::flush();
    // This entry is added after two pages have loaded, and its senddate puts it first, so a
    // refresh from page one must show it at the top.
    addEntry(QStringLiteral("900"), QStringLiteral("0"), QStringLiteral("55555"), 1900000000);

    // Dragging down 240 points from near the top of the list triggers the pull-to-refresh.
    kit::testing::drag(list->collectionView, QPointF(100, 20), QPointF(100, 260));
    ASSERT_TRUE(waitFor([&] { return listRequests() == 3; }));
    ASSERT_TRUE(waitFor([&] { return !list->refreshHeader->isRefreshing(); }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value(QStringLiteral("page")), QStringLiteral("1"));
    // After the refresh only page one's 10 rows remain rather than being appended to the earlier
    // 14, the counter is back at 2 and no uid appears twice.
    ASSERT_EQ(list->collectionViewData().size(), 10);
    EXPECT_EQ(list->collectionViewData().first().uid, QStringLiteral("900"));
    EXPECT_EQ(list->currentPage(), 2);
    QStringList ids;
    for (const TLPlayer &p : list->collectionViewData())
        ids << p.uid;
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 10);
}

TEST_F(BoardListTest, AFailedRefreshKeepsTheRowsAndStopsTheSpinner)
{
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    // Each fault kind in turn hits only the board request, filtered by a=index. The refresh must
    // still end with the 10 rows kept and loading off. Faults are cleared before the next kind.
    for (SampleFault::Kind kind : {SampleFault::ServerError, SampleFault::JsonArray, SampleFault::DropConnection}) {
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(kind), QStringLiteral("a=index"));
        const int before = listRequests();
        list->refreshHeader->beginRefreshing();
        ASSERT_TRUE(waitFor([&] { return !list->refreshHeader->isRefreshing(); })) << kind;
        EXPECT_GT(listRequests(), before);  // a dropped connection may be retried once by the client
        EXPECT_EQ(list->collectionViewData().size(), 10);
        EXPECT_FALSE(list->isLoading());
        server->clearFaults();
    }
}

TEST_F(BoardListTest, AFailedFirstPageSaysSoAndAPullThatWorksShowsTheRows)
{
    // The fault is set before the list opens so that the very first page fails and the failure
    // note appears over the collection view.
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError), QStringLiteral("a=index"));
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return TLFailureNote::shownOver(list->collectionView) != nullptr; }));
    EXPECT_EQ(TLFailureNote::shownOver(list->collectionView)->text(), QStringLiteral("网络异常"));
    kit::testing::screenshot(screen(), QStringLiteral("BoardList"), QStringLiteral("failed"));

    server->clearFaults();
    list->refreshHeader->beginRefreshing();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    // A refresh that works removes the failure note.
    EXPECT_EQ(TLFailureNote::shownOver(list->collectionView), nullptr);
}

TEST_F(BoardListTest, CopyingAQqNumberTakesItsDigits)
{
    // Type "0" entries get the QQ label and keep only the digits, so "12-34 56" shows as "123456".
    // Type "1" entries get the other label and the number unchanged. By senddate, 901 comes first
    // and 902 second.
    addEntry(QStringLiteral("901"), QStringLiteral("0"), QStringLiteral("12-34 56"), 1900000002);
    addEntry(QStringLiteral("902"), QStringLiteral("1"), QStringLiteral("wx-12 34"), 1900000001);
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    TLHeartCell *qq = cellAt(list, 0);
    TLHeartCell *wx = cellAt(list, 1);
    ASSERT_NE(qq, nullptr);
    ASSERT_NE(wx, nullptr);
    EXPECT_EQ(qq->QQLabel->text(), QStringLiteral("QQ号:"));
    EXPECT_EQ(qq->qqNumber->text(), QStringLiteral("123456"));
    EXPECT_EQ(wx->QQLabel->text(), QStringLiteral("微信号:"));
    EXPECT_EQ(wx->qqNumber->text(), QStringLiteral("wx-12 34"));
    EXPECT_EQ(wx->playerName->text(), QStringLiteral("小乔"));

    // Avatars are asked for QQ entries only, by their digits.
    ASSERT_TRUE(waitFor([&] {
        for (const SampleRequest &r : server->requests())
            if (r.path == QLatin1String("/g") && r.value(QStringLiteral("nk")) == QLatin1String("123456"))
                return true;
        return false;
    }));
    for (const SampleRequest &r : server->requests())
        EXPECT_FALSE(r.value(QStringLiteral("nk")).contains(QStringLiteral("wx")));

    // The copy button puts exactly the shown number on the pasteboard and shows a success toast
    // naming it.
    kit::testing::tap(qq->duplicateBtn);
    EXPECT_EQ(kit::Pasteboard::string(), QStringLiteral("123456"));
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->text(), QStringLiteral("123456 已拷贝到剪切板"));
    EXPECT_EQ(toast()->look(), kit::Toast::Look::Success);

    kit::testing::tap(wx->duplicateBtn);
    EXPECT_EQ(kit::Pasteboard::string(), QStringLiteral("wx-12 34"));
    EXPECT_EQ(toast()->text(), QStringLiteral("wx-12 34 已拷贝到剪切板"));
}

TEST_F(BoardListTest, ThePromptShowsUntilToldNeverAgain)
{
    // The iphone5 profile gives the 320 by 568 window that the backdrop is expected to cover.
    kit::testing::DeviceScope device(QStringLiteral("iphone5"));
    openList(true);
    kit::View *backdrop = promptBackdrop();
    ASSERT_NE(backdrop, nullptr);
    // Over the whole window, bar included.
    EXPECT_EQ(backdrop->parentWidget(), stage->window);
    EXPECT_EQ(backdrop->frame(), QRectF(0, 0, 320, 568));
    const auto prompt = kit::testing::findAll<TLAlterView>(screen()).last();
    EXPECT_EQ(prompt->frame().size(), QSizeF(260, 260));
    EXPECT_DOUBLE_EQ(prompt->frame().center().x(), 165);
    shot(QStringLiteral("BoardPrompt"), QStringLiteral("phone"));

    // Tag 100 is the button that closes the prompt and keeps ISPROMPT true, so the next list shows
    // it again. Tag 200 closes it and stores false.
    kit::testing::tap(kit::testing::findByTag(backdrop, 100));
    kit::testing::flush();
    EXPECT_EQ(promptBackdrop(), nullptr);
    EXPECT_TRUE(kit::UserDefaults::standard().value(QStringLiteral("ISPROMPT")).toBool());

    // This list is opened directly without touching ISPROMPT, which is still true from the tag 100
    // tap.
    auto *again = new TLSendHeartController;
    again->setRequestID(QStringLiteral("31323"));
    show(again);
    backdrop = promptBackdrop();
    ASSERT_NE(backdrop, nullptr);
    kit::testing::tap(kit::testing::findByTag(backdrop, 200));
    kit::testing::flush();
    EXPECT_EQ(promptBackdrop(), nullptr);
    EXPECT_FALSE(again->isPrompt());
    EXPECT_FALSE(kit::UserDefaults::standard().value(QStringLiteral("ISPROMPT")).toBool());

    // After the never-again choice, a third list shows no prompt.
    show(new TLSendHeartController);
    EXPECT_EQ(promptBackdrop(), nullptr);
}

// Either button of either device's prompt closes it; close brings it back
// on the next visit, never-again keeps it away.
TEST_F(BoardListTest, EachPromptButtonClosesItAndDecidesTheNextVisit)
{
    const struct {
        const char *device;
        int tag;
        bool again;
    } cases[] = {
        {"iphone6", 100, true},
        {"iphone6", 200, false},
        {"ipad", 100, true},
        {"ipad", 200, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.tag);
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        // The key is removed so that each case starts as a first visit, which the test expects to
        // show the prompt.
        kit::UserDefaults::standard().remove(QStringLiteral("ISPROMPT"));
        TLSendHeartController *list = openList(true);
        kit::View *backdrop = promptBackdrop();
        ASSERT_NE(backdrop, nullptr);
        kit::testing::tap(kit::testing::findByTag(backdrop, c.tag));
        kit::testing::flush();
        EXPECT_EQ(promptBackdrop(), nullptr);
        // isPrompt on the list and the stored ISPROMPT are both expected to follow the button:
        // true after tag 100 and false after tag 200.
        EXPECT_EQ(list->isPrompt(), c.again);
        EXPECT_EQ(kit::UserDefaults::standard().value(QStringLiteral("ISPROMPT")), QJsonValue(c.again));

        show(new TLSendHeartController);
        EXPECT_EQ(promptBackdrop() != nullptr, c.again);
    }
}

// The prompt is expected to stay on the window after the list is replaced as root, and its
// never-again button must still close it and store false.
TEST_F(BoardListTest, ThePromptOutlivesTheListAndStillCloses)
{
    openList(true);
    kit::View *backdrop = promptBackdrop();
    ASSERT_NE(backdrop, nullptr);
    auto *other = new kit::ViewController;
    stage->window->setRootViewController(other);
    kit::testing::flush();
    ASSERT_EQ(promptBackdrop(), backdrop);
    kit::testing::tap(kit::testing::findByTag(backdrop, 200));
    kit::testing::flush();
    EXPECT_EQ(promptBackdrop(), nullptr);
    EXPECT_FALSE(kit::UserDefaults::standard().value(QStringLiteral("ISPROMPT")).toBool());
}

// With no uid set, tapping the own-entries text presents sign-in inside a navigation controller,
// with the list as its delegate.
TEST_F(BoardListTest, OwnEntriesNeedASignInFirst)
{
    TLSendHeartController *list = openList();
    QWidget *mine = kit::testing::findByText(screen(), QStringLiteral("我的信息"));
    ASSERT_NE(mine, nullptr);
    kit::testing::tap(mine);
    auto *presented = qobject_cast<kit::NavigationController *>(list->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto *signIn = qobject_cast<TLSignInViewController *>(presented->topViewController());
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->delegate(), static_cast<TLSignInViewControllerDelegate *>(list));

    // The sign-in tells the list, which goes on to the own entries once.
    TLCurrentUid = QStringLiteral("20000");
    list->getUserIconString(QString(), QString(), QString());
    list->getUserIconString(QString(), QString(), QString());
    kit::testing::flush();
    EXPECT_EQ(nav->viewControllers().size(), 2);
    auto *own = qobject_cast<TLMyInformViewController *>(nav->topViewController());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->requestID(), QStringLiteral("31323"));
}

// With a uid set beforehand, nothing is presented and the own-entries page is pushed at once.
TEST_F(BoardListTest, SignedInOwnEntriesOpenAtOnce)
{
    TLCurrentUid = QStringLiteral("20000");
    TLSendHeartController *list = openList();
    kit::testing::tap(kit::testing::findByText(screen(), QStringLiteral("我的信息")));
    kit::testing::flush();
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_NE(qobject_cast<TLMyInformViewController *>(nav->topViewController()), nullptr);
}

// On the phone the form is TLPostMessage itself, which the failed cast to the pad class confirms.
// Under the ipad profile a freshly opened list opens TLPostPadMessage with its own title.
TEST_F(BoardListTest, ThePostButtonOpensTheFormOfTheDevice)
{
    TLCurrentUid = QStringLiteral("20000");
    TLSendHeartController *list = openList();
    kit::testing::tap(list->postButton);
    kit::testing::flush();
    auto *form = qobject_cast<TLPostMessage *>(nav->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<TLPostPadMessage *>(form), nullptr);
    EXPECT_EQ(form->title(), QStringLiteral("留言板"));

    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    list = openList();
    kit::testing::tap(list->postButton);
    kit::testing::flush();
    auto *pad = qobject_cast<TLPostPadMessage *>(nav->topViewController());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->title(), QStringLiteral("我要留言"));
}

// Runs once per device profile from screenProfiles.
class BoardListScreenshot : public BoardListTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BoardListScreenshot, ListAndPrompt)
{
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    addEntry(QStringLiteral("901"), QStringLiteral("0"), QStringLiteral("12-34 56"), 1900000002);
    TLSendHeartController *list = openList();
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    ASSERT_TRUE(idle());
    shot(QStringLiteral("BoardList"), QStringLiteral("list"));
    for (TLHeartCell *cell : kit::testing::findAll<TLHeartCell>(screen())) {
        if (cell->isVisible()) {
            // Each visible name must be shown whole: its displayed lines joined equal the full
            // text.
            EXPECT_EQ(cell->playerName->displayedLines().join(QString()), cell->playerName->text());
        }
    }
    // The key is cleared so that the second list, opened with prompt, shows the prompt over loaded
    // rows.
    kit::UserDefaults::standard().remove(QStringLiteral("ISPROMPT"));
    list = openList(true);
    ASSERT_TRUE(waitFor([&] { return list->collectionViewData().size() == 10; }));
    ASSERT_NE(promptBackdrop(), nullptr);
    shot(QStringLiteral("BoardPrompt"), QStringLiteral("over-list"));
    // The prompt over the loaded list is expected to give an empty list from cutText.
    EXPECT_EQ(kit::testing::cutText(promptBackdrop()), QStringList());
}

// screenProfiles is given iphone5 and ipad, and each returned profile becomes one run of
// ListAndPrompt.
INSTANTIATE_TEST_SUITE_P(Devices, BoardListScreenshot, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})));

}  // namespace
}  // namespace board_test
