/*
 * These tests drive the comment list screen through the CommentsScreen fixture, whose fake service
 * records each call and holds its answer until the test releases it with answer or answerFirst.
 * They cover paging as rows come into view, row content and height, and liking with an immediate
 * count change that is rolled back on a bad answer. They also cover posting with its blank check
 * and sign-in step, how the input bar follows the keyboard, and answers that arrive after the
 * screen has closed.
 */
#include "CommentsScreenFixture.h"

#include "account/TLSignInViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLGlobal.h"
#include "core/NotificationCenter.h"
#include "kit/Animation.h"
#include "kit/KeyboardManager.h"

#include <QApplication>

using commenttest::CommentsScreen;
using commenttest::page;
using kit::testing::flush;
using kit::testing::tap;

namespace {
// Call names that countCalls and answerFirst match against the service's recorded calls.
const QString kPage = QStringLiteral("commentsPage");
const QString kLike = QStringLiteral("likeComment");
const QString kSubmit = QStringLiteral("submitComment");
}  // namespace

// --- paging ---------------------------------------------------------------

TEST_F(CommentsScreen, AsksPagesOfTenUntilOneComesBackEmpty)
{
    // A small screen, so ten rows overflow and the last one stays out of view until the list
    // scrolls.
    kit::testing::DeviceScope device(QStringLiteral("iphone5"));
    open();
    EXPECT_EQ(list->title(), QStringLiteral("评论"));
    ASSERT_EQ(service.calls.size(), 1);
    // Arguments are the topic id, the page size of 10, and the page number.
    EXPECT_EQ(service.calls[0].args, (QStringList{QStringLiteral("42"), QStringLiteral("10"), QStringLiteral("1")}));

    answerFirst(kPage, page(1, 10));
    EXPECT_EQ(table()->numberOfRows(0), 10);
    EXPECT_EQ(pagesAsked(), QStringList{QStringLiteral("1")});  // the last row is not in view yet

    // Showing the last row again while page 2 is on its way asks nothing more.
    scrollToEnd();
    scrollToRow(0);
    scrollToEnd();
    // Showing the last row twice still asks only for page 2, because paging hands out no second
    // token while one is out.
    EXPECT_EQ(pagesAsked(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    answerFirst(kPage, page(11, 10));
    scrollToEnd();
    // Five comments still count as a page that held comments, so hasNext stays set; only the empty
    // page 4 ends the paging.
    answerFirst(kPage, page(21, 5));  // a short page still lets the list ask once more
    scrollToEnd();
    answerFirst(kPage, page(26, 0));
    scrollToRow(0);
    scrollToEnd();

    // Four pages in all: 10 + 10 + 5 + 0 gives 25 rows, with ids from 1001 to 1025.
    EXPECT_EQ(pagesAsked(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("4")}));
    ASSERT_EQ(list->dataArr().size(), 25);
    EXPECT_EQ(list->dataArr().first()->commentID(), QStringLiteral("1001"));
    EXPECT_EQ(list->dataArr().last()->commentID(), QStringLiteral("1025"));
    EXPECT_EQ(list->paging().hasNext(), 0);
    EXPECT_TRUE(list->noCommentLabel()->isHidden());
    EXPECT_TRUE(service.pending.isEmpty());
}

TEST_F(CommentsScreen, AShortFirstPageThatFitsAsksTheNextAtOnce)
{
    // On a large screen all three rows fit, so the last row is displayed at once and page 2 is
    // asked without any scrolling.
    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    open();
    answerFirst(kPage, page(1, 3));
    EXPECT_EQ(pagesAsked(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    answerFirst(kPage, page(4, 0));
    EXPECT_EQ(pagesAsked().size(), 2);
    EXPECT_EQ(list->dataArr().size(), 3);
}

TEST_F(CommentsScreen, AnswersThatHoldNoCommentsEndThePagingAndShowTheEmptyText)
{
    // An empty page, no comments key, a null or object value, a top-level array, non-JSON text and
    // an empty answer all count as no comments.
    const QString cases[] = {
        page(1, 0),
        QStringLiteral("{}"),
        QStringLiteral(R"({"comments":null})"),
        QStringLiteral(R"({"comments":{"a":1}})"),
        QStringLiteral("[1,2]"),
        QStringLiteral("<html>busy</html>"),
        QString(),
    };
    for (const QString &json : cases) {
        SCOPED_TRACE(json.toStdString());
        open();
        EXPECT_TRUE(list->noCommentLabel()->isHidden());  // not before an answer
        answerFirst(kPage, json);
        EXPECT_FALSE(list->noCommentLabel()->isHidden());
        EXPECT_EQ(list->noCommentLabel()->text(), QStringLiteral("还没有评论哦！"));
        EXPECT_EQ(table()->numberOfRows(0), 0);
        EXPECT_EQ(list->paging().hasNext(), 0);
        EXPECT_EQ(list->paging().currentPage(), 1);
        // Displaying row 0 by hand after the paging has ended must not ask for another page.
        list->willDisplayCell(table(), nullptr, kit::IndexPath::forRow(0, 0));
        EXPECT_EQ(pagesAsked().size(), 1);
    }
}

TEST_F(CommentsScreen, AReloadDropsTheAnswerOfTheEarlierRequest)
{
    open();
    // Two page-1 requests are now pending; answer(0, …) releases the older one first.
    list->loadDataIfReload(true);  // page 1 asked again while the first is on its way
    ASSERT_EQ(service.pending.size(), 2);
    // The superseded answer is dropped: no rows are added and the empty text stays hidden.
    answer(0, page(100, 10));  // the older answer
    EXPECT_TRUE(list->dataArr().isEmpty());
    EXPECT_TRUE(list->noCommentLabel()->isHidden());
    answer(0, page(1, 4));
    ASSERT_EQ(list->dataArr().size(), 4);
    EXPECT_EQ(list->dataArr().first()->commentID(), QStringLiteral("1001"));
}

TEST_F(CommentsScreen, WithoutATopicNothingIsAsked)
{
    // With an empty topic the screen sends no request at all.
    open(false, QString());
    EXPECT_TRUE(service.calls.isEmpty());
}

// --- rows -----------------------------------------------------------------

TEST_F(CommentsScreen, RowsShowTheCommentAndAreAsHighAsTheirText)
{
    open();
    answerFirst(kPage, page(1, 3));
    TLCommentsCell *first = cellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->userNameLabel()->text(), QStringLiteral("玩家1"));
    EXPECT_EQ(first->commentLabel()->text(), QStringLiteral("第1条评论"));
    EXPECT_EQ(first->zanCountLabel()->text(), QStringLiteral("3"));
    // The row's time is timeFormatted in the default zone; the first sample comment is 3600 s
    // older than 1780315200.
    EXPECT_EQ(first->postTimeLabel()->text(), TLCommentsListController::timeFormatted(1780315200 - 3600));
    EXPECT_EQ(first->delegate(), list);
    EXPECT_EQ(first->selectionStyle(), kit::TableViewCell::SelectionStyle::None);

    // Row 3 wraps: taller than the one-line rows, and its text fits inside the row.
    const double shortRow = table()->rectForRow(kit::IndexPath::forRow(0, 0)).height();
    TLCommentsCell *third = cellAt(2);
    ASSERT_NE(third, nullptr);
    EXPECT_GT(third->commentLabel()->displayedLines().size(), 1);
    EXPECT_FALSE(third->commentLabel()->displayedLines().last().endsWith(QStringLiteral("…")));
    const double tallRow = table()->rectForRow(kit::IndexPath::forRow(2, 0)).height();
    EXPECT_GT(tallRow, shortRow);
    // A row is one point taller than the cell's compressed fitting height.
    EXPECT_DOUBLE_EQ(tallRow, third->compressedFittingHeight() + 1);
    EXPECT_LE(third->commentLabel()->frame().bottom(), tallRow);
    // The label wraps at the same width it is drawn with, so the measured height matches what is
    // shown.
    EXPECT_DOUBLE_EQ(third->commentLabel()->preferredMaxLayoutWidth(), third->commentLabel()->frame().width());
}

// --- liking ---------------------------------------------------------------

TEST_F(CommentsScreen, ALikeAnswerUpdatesItsOwnCommentEvenAfterTheCellWasReused)
{
    kit::testing::DeviceScope device(QStringLiteral("iphone5"));
    open();
    answerFirst(kPage, page(1, 10));
    TLCommentsCell *cell = cellAt(0);
    ASSERT_NE(cell, nullptr);

    // The tap raises the count from 3 to 4 and selects the button before any answer arrives.
    tap(cell->zanButton());
    EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("4"));  // at once
    EXPECT_TRUE(cell->zanButton()->isSelected());
    ASSERT_EQ(countCalls(kLike), 1);
    EXPECT_EQ(service.calls.last().args, (QStringList{QStringLiteral("42"), QStringLiteral("1001")}));

    // Scrolling hands the cell to a comment further down before the answer comes.
    scrollToEnd();
    // After scrolling, row 0 has no cell; the loop finds the row that received the same cell
    // object.
    ASSERT_EQ(cellAt(0), nullptr);
    int reusedRow = -1;
    for (int row = 1; row < 10; ++row) {
        if (cellAt(row) == cell)
            reusedRow = row;
    }
    ASSERT_GE(reusedRow, 0) << "the scrolled-away cell was not reused";
    // The reused cell shows its new comment's state, unselected with a count of 3.
    EXPECT_FALSE(cell->zanButton()->isSelected());
    EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("3"));

    ConsoleLog::Capture console;
    // The answer's count of 9 goes to the liked comment's item at row 0, not to whichever cell
    // once showed it.
    answerFirst(kLike, QStringLiteral(R"({"count":9})"));
    EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("3"));  // not the liked comment's cell any more
    EXPECT_EQ(list->dataArr()[0]->zanCount(), QStringLiteral("9"));
    EXPECT_EQ(list->dataArr()[reusedRow]->zanCount(), QStringLiteral("3"));
    EXPECT_EQ(console.lines(), (QStringList{QStringLiteral(R"({"count":9})"), QStringLiteral("1111"),
                                            QStringLiteral("9")}));

    // Scrolling back builds row 0 from the item, so it shows 9 with the button selected.
    scrollToRow(0);
    TLCommentsCell *again = cellAt(0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->zanCountLabel()->text(), QStringLiteral("9"));
    EXPECT_TRUE(again->zanButton()->isSelected());
    // A second tap on an already liked comment sends no request.
    tap(again->zanButton());  // one like per comment
    EXPECT_EQ(countCalls(kLike), 1);

    // Another comment can still be liked.
    TLCommentsCell *second = cellAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->zanButton()->isSelected());
    tap(second->zanButton());
    EXPECT_EQ(countCalls(kLike), 2);
}

TEST_F(CommentsScreen, AFailedLikeTakesTheCountBackAndSaysSo)
{
    // For each unreadable answer the count returns from 4 to 3, the button stays selected, a
    // failure toast appears, and only the raw answer is logged.
    const QString cases[] = {QStringLiteral("{}"), QStringLiteral(R"({"count":null})"), QStringLiteral("oops")};
    for (const QString &json : cases) {
        SCOPED_TRACE(json.toStdString());
        open();
        answerFirst(kPage, page(1, 2));
        TLCommentsCell *cell = cellAt(1);
        ASSERT_NE(cell, nullptr);
        tap(cell->zanButton());
        EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("4"));
        ConsoleLog::Capture console;
        answerFirst(kLike, json);
        EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("3"));
        EXPECT_EQ(list->dataArr()[1]->zanCount(), QStringLiteral("3"));
        EXPECT_TRUE(cell->zanButton()->isSelected());
        EXPECT_EQ(toastText(), QStringLiteral("点赞失败"));
        EXPECT_EQ(console.lines(), QStringList{json});
    }
}

// --- posting --------------------------------------------------------------

TEST_F(CommentsScreen, EmptyAndBlankCommentsAreRefused)
{
    service.signedIn = true;
    open();
    answerFirst(kPage, page(1, 1));
    // A null string, spaces, and spaces mixed with a tab are all refused before any sign-in check.
    for (const QString &text : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        SCOPED_TRACE(text.toStdString());
        list->textField()->setText(text);
        tap(list->sendButton());
        EXPECT_EQ(toastText(), QStringLiteral("评论内容不能为空!"));
        EXPECT_TRUE(list->sendButton()->isEnabled());
        EXPECT_EQ(countCalls(kSubmit), 0);
        // Advances the test clock 3 s so the toast is gone before the next round.
        kit::testing::advance(3);  // the toast goes
        EXPECT_EQ(toastText(), QString());
    }
}

TEST_F(CommentsScreen, APostedCommentComesFirstWithTheTextThatWasSent)
{
    service.signedIn = true;
    // The new item takes its name from the current user and its icon path from this uid.
    TLCurrentUid = QStringLiteral("77");
    TLCurrentUserName = QStringLiteral("峡谷新人");
    open();
    answerFirst(kPage, page(1, 0));
    ASSERT_FALSE(list->noCommentLabel()->isHidden());

    typeIntoField(QStringLiteral("ab 好"));
    tap(list->sendButton());
    // The button is disabled while the post is pending, so the second tap below sends nothing.
    EXPECT_FALSE(list->sendButton()->isEnabled());
    ASSERT_EQ(countCalls(kSubmit), 1);
    EXPECT_EQ(service.calls.last().args, (QStringList{QStringLiteral("42"), QStringLiteral("ab 好")}));
    tap(list->sendButton());  // disabled while the comment is on its way
    EXPECT_EQ(countCalls(kSubmit), 1);

    // Text typed while sending is not the sent text, so a successful send must not clear it.
    typeIntoField(QStringLiteral("c"));  // typed on while sending
    answerFirst(kSubmit, QStringLiteral(R"({"id":5150})"));

    ASSERT_EQ(list->dataArr().size(), 1);
    const auto &item = list->dataArr().first();
    EXPECT_EQ(item->content(), QStringLiteral("ab 好"));
    EXPECT_EQ(item->commentID(), QStringLiteral("5150"));
    EXPECT_EQ(item->userName(), QStringLiteral("峡谷新人"));
    EXPECT_EQ(item->iconImage(), TLGlobal::GetUserPicPath(QStringLiteral("77")));
    EXPECT_EQ(item->zanCount(), QStringLiteral("0"));
    // The post time is the clock's 1780315200 written with six decimals, so postSeconds and the
    // cell's label read that instant.
    EXPECT_EQ(item->postTime(), QStringLiteral("1780315200.000000"));
    // What was typed while sending is not the sent text: it stays in the field.
    EXPECT_EQ(list->textField()->text(), QStringLiteral("c"));
    EXPECT_FALSE(list->textField()->isFirstResponder());
    EXPECT_TRUE(list->sendButton()->isEnabled());
    EXPECT_TRUE(list->noCommentLabel()->isHidden());
    EXPECT_EQ(hudText(), QStringLiteral("发送成功！"));
    TLCommentsCell *cell = cellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->commentLabel()->text(), QStringLiteral("ab 好"));
    EXPECT_EQ(cell->postTimeLabel()->text(), TLCommentsListController::timeFormatted(1780315200));
}

TEST_F(CommentsScreen, ANewCommentGoesAboveTheLoadedOnes)
{
    service.signedIn = true;
    open();
    answerFirst(kPage, page(1, 2));
    list->textField()->setText(QStringLiteral("沙发"));
    tap(list->sendButton());
    // An id given as a string is used as is, and the new comment is inserted at row 0 above 1001.
    answerFirst(kSubmit, QStringLiteral(R"({"id":"9"})"));
    ASSERT_EQ(table()->numberOfRows(0), 3);
    EXPECT_EQ(list->dataArr()[0]->commentID(), QStringLiteral("9"));
    EXPECT_EQ(list->dataArr()[1]->commentID(), QStringLiteral("1001"));
    ASSERT_NE(cellAt(0), nullptr);
    EXPECT_EQ(cellAt(0)->commentLabel()->text(), QStringLiteral("沙发"));
    EXPECT_EQ(cellAt(1)->commentLabel()->text(), QStringLiteral("第1条评论"));
}

TEST_F(CommentsScreen, AFailedPostKeepsTheTextAndSaysSo)
{
    service.signedIn = true;
    open();
    answerFirst(kPage, page(1, 1));
    // Each bad answer shows the error message, keeps the typed text and the single loaded row, and
    // re-enables the button.
    for (const QString &json : {QStringLiteral("{}"), QStringLiteral(R"({"id":null})"), QStringLiteral("x")}) {
        SCOPED_TRACE(json.toStdString());
        list->textField()->setText(QStringLiteral("再试一次"));
        tap(list->sendButton());
        answerFirst(kSubmit, json);
        EXPECT_EQ(hudText(), QStringLiteral("出错了，请稍候再试..."));
        EXPECT_EQ(list->textField()->text(), QStringLiteral("再试一次"));
        EXPECT_TRUE(list->sendButton()->isEnabled());
        EXPECT_EQ(list->dataArr().size(), 1);
        // Lets the message time pass before the next round.
        kit::testing::advance(3);
    }
}

TEST_F(CommentsScreen, NobodySignedInOpensTheSignInScreenAndKeepsTheText)
{
    // When signed out, sending presents the sign-in screen inside its own navigation controller
    // with no delegate, sends nothing, and keeps the text.
    service.signedIn = false;
    open();
    list->textField()->setText(QStringLiteral("先登录"));
    tap(list->sendButton());
    auto *presented = qobject_cast<kit::NavigationController *>(list->presentedViewController());
    ASSERT_NE(presented, nullptr);
    ASSERT_EQ(presented->viewControllers().size(), 1);
    auto *signIn = qobject_cast<TLSignInViewController *>(presented->topViewController());
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->delegate(), nullptr);
    EXPECT_EQ(countCalls(kSubmit), 0);
    EXPECT_EQ(list->textField()->text(), QStringLiteral("先登录"));
    EXPECT_TRUE(list->sendButton()->isEnabled());

    // Back from the sign-in, signed in now: the same text goes.
    presented->dismiss(false);
    flush();
    service.signedIn = true;
    tap(list->sendButton());
    ASSERT_EQ(countCalls(kSubmit), 1);
    EXPECT_EQ(service.calls.last().args.value(1), QStringLiteral("先登录"));
}

// --- keyboard -------------------------------------------------------------

// Return in the field does what "发表" does, and nothing while a post is on
// its way; the key goes to the focused field, as a keyboard's does.
TEST_F(CommentsScreen, ReturnPostsAsTheSendButtonDoes)
{
    // One row per input; toast is the expected toast text after the first Return, with "" meaning
    // none.
    struct Case {
        const char *name;
        bool signedIn;
        const char *text;
        int submits;         // comments sent by the first Return
        const char *toast;   // shown after it
        bool signInShown;
    };
    const Case cases[] = {
        {"a comment", true, "好文", 1, "", false},
        {"empty", true, "", 0, "评论内容不能为空!", false},
        {"blank", true, "   ", 0, "评论内容不能为空!", false},
        {"nobody signed in", false, "先登录", 0, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        service.signedIn = c.signedIn;
        open(true);
        answerFirst(kPage, page(1, 1));
        // Makes the screen the active window so the key press reaches the focused field.
        QApplication::setActiveWindow(screen.get());
        list->textField()->setText(QString::fromUtf8(c.text));
        ASSERT_TRUE(list->textField()->becomeFirstResponder());
        kit::testing::pressKey(screen.get(), Qt::Key_Return);
        EXPECT_EQ(countCalls(kSubmit), c.submits);
        EXPECT_EQ(toastText(), QString::fromUtf8(c.toast));
        EXPECT_EQ(list->presentedViewController() != nullptr, c.signInShown);
        // Only the case that actually posted goes on to test a second Return.
        if (c.submits == 0)
            continue;
        // A second Return while the first comment is on its way sends nothing.
        ASSERT_TRUE(list->textField()->becomeFirstResponder());
        kit::testing::pressKey(screen.get(), Qt::Key_Return);
        EXPECT_EQ(countCalls(kSubmit), 1);
        answerFirst(kSubmit, QStringLiteral(R"({"id":5150})"));
        // Two rows: the page's one comment plus the new one.
        EXPECT_EQ(list->dataArr().size(), 2);
    }
}


TEST_F(CommentsScreen, TheKeyboardMovesTheInputBarAndTheManagerStaysOff)
{
    // On-screen keyboard mode, so the bar must rise by keyboardHeight while the field edits.
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    const char *devices[] = {"iphone5", "iphone6plus", "ipad"};
    for (const char *name : devices) {
        SCOPED_TRACE(name);
        kit::testing::DeviceScope device(QString::fromLatin1(name));
        open();
        kit::KeyboardManager &keyboard = kit::KeyboardManager::instance();
        EXPECT_FALSE(keyboard.isEnabled());
        EXPECT_FALSE(keyboard.isToolbarEnabled());
        const double h = list->view()->height();
        const double w = list->view()->width();
        // The bar is 44 high at the bottom. The table is inset 8 and ends 60 above the bottom (44
        // + 8 + 8). The button is 64×32, 8 from the right edge. On a 320 wide view, the field
        // spans x 8..232 and the button x 248..312, a gap of 16.
        EXPECT_EQ(list->postBar()->frame(), QRectF(0, h - 44, w, 44));
        EXPECT_EQ(list->tableView()->frame(), QRectF(8, 8, w - 16, h - 60));
        EXPECT_EQ(list->sendButton()->frame(), QRectF(w - 8 - 64, 6, 64, 32));
        EXPECT_EQ(list->textField()->frame(), QRectF(8, 6, w - 8 - 64 - 16 - 8, 32));

        tap(list->textField());
        ASSERT_TRUE(list->textField()->isFirstResponder());
        const double keyboardHeight = kit::KeyboardManager::keyboardHeight();
        EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), h - keyboardHeight);
        EXPECT_DOUBLE_EQ(nav->view()->frame().top(), 0);  // not lifted by the manager
        // Only the bar moves; the table keeps its frame while the keyboard is up.
        EXPECT_EQ(list->tableView()->frame(), QRectF(8, 8, w - 16, h - 60));

        // A touch at x 4, outside the table's 8-point inset, ends editing and brings the bar back
        // down.
        tap(list->view(), QPointF(4, 100));  // a touch beside the list
        EXPECT_FALSE(list->textField()->isFirstResponder());
        EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), h);

        // Leaving the screen turns the manager back on, while its toolbar stays off.
        nav->pop(false);
        flush();
        EXPECT_TRUE(keyboard.isEnabled());
        EXPECT_FALSE(keyboard.isToolbarEnabled());
    }
}

// A desktop types on its own keyboard: the bar stays at the bottom while the
// field edits, with nothing blank below it.
TEST_F(CommentsScreen, WithAHardwareKeyboardTheInputBarStaysAtTheBottom)
{
    for (const char *name : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(name);
        kit::testing::DeviceScope device(QString::fromLatin1(name));
        open();
        tap(list->textField());
        ASSERT_TRUE(list->textField()->isFirstResponder());
        // Here the bar's bottom stays at the view height while the field edits, leaving no gap
        // below it.
        EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), list->view()->height());
        EXPECT_DOUBLE_EQ(nav->view()->frame().top(), 0);
        kit::testing::screenshot(nav->view(), QStringLiteral("comments"), QStringLiteral("hardware-keyboard"));
        nav->pop(false);
        flush();
    }
}

TEST_F(CommentsScreen, TheBarMovesOverEightTenthsOfASecond)
{
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    // Real animation: the bar sits between its two positions at 0.4 s and has arrived by 0.9 s.
    // Instant mode is restored at the end, and since only non-fatal checks come before it, that
    // line is reached.
    kit::Animation::setInstant(false);
    open();
    tap(list->textField());
    const double h = list->view()->height();
    kit::testing::advance(0.4);
    const double midway = list->postBar()->frame().bottom();
    EXPECT_LT(midway, h);
    EXPECT_GT(midway, h - kit::KeyboardManager::keyboardHeight());
    kit::testing::advance(0.5);
    EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), h - kit::KeyboardManager::keyboardHeight());
    kit::Animation::setInstant(true);
}

TEST_F(CommentsScreen, TheFieldTakesTheKeyboardWhenAskedAndObservingEndsWithTheScreen)
{
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    auto &center = kit::NotificationCenter::defaultCenter();
    const QString willShow = QString::fromLatin1(kit::KeyboardManager::WillShow);
    // Registered observers are counted before opening; the screen adds one and removes it once it
    // is deleted.
    const int before = center.observerCount(willShow);
    open(true);
    EXPECT_TRUE(list->textField()->isFirstResponder());
    EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), list->view()->height() - kit::KeyboardManager::keyboardHeight());
    EXPECT_EQ(center.observerCount(willShow), before + 1);

    QPointer<TLCommentsListController> gone(list);
    nav->pop(false);
    flush();
    // One second of test time lets the popped controller be deleted, which nulls the QPointer.
    kit::testing::advance(1);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(center.observerCount(willShow), before);
}

TEST_F(CommentsScreen, WithoutBeingAskedTheFieldWaitsForATouch)
{
    open(false);
    EXPECT_FALSE(list->textField()->isFirstResponder());
    EXPECT_DOUBLE_EQ(list->postBar()->frame().bottom(), list->view()->height());
}

TEST_F(CommentsScreen, AnswersForAClosedScreenAreDropped)
{
    open();
    QPointer<TLCommentsListController> gone(list);
    nav->pop(false);
    flush();
    kit::testing::advance(1);
    ASSERT_TRUE(gone.isNull());
    // Gives the pending first request an answer and releases it after the screen is gone.
    service.pending[0].json = page(1, 10);
    service.releaseAll();  // must not touch the deleted screen
    flush();
}
