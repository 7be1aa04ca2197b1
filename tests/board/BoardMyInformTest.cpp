// Own entries and their edit screen against the sample server: the daily
// bump, editing, the delayed return and the signed-in user they need.
#include "support/BoardTestSupport.h"

#include "board/TLBumpLock.h"
#include "board/TLChangeForm.h"
#include "board/TLChangePadViewController.h"
#include "board/TLChangeViewController.h"
#include "board/TLEntryEditor.h"
#include "board/TLMyInformCell.h"
#include "board/TLMyInformViewController.h"
#include "core/Clock.h"
#include "core/Resources.h"
#include "core/UserDefaults.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "screen/TLFailureNote.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace board_test {
namespace {

// Every test in this fixture runs with the bump lock pinned to one time zone and with uid 20000
// signed in, so request parameters and unlock texts come out the same on any machine.
class BoardMyInformTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // The lock's unlock time is the next local midnight, so pinning the zone fixes which
        // instant that is; TearDown puts back a default QTimeZone so later suites see the lock's
        // normal zone.
        TLBumpLock::setTimeZone(QTimeZone("Asia/Shanghai"));
        // Tests that need nobody signed in clear this again after SetUp; an empty uid counts as
        // signed out.
        TLCurrentUid = QStringLiteral("20000");
    }
    void TearDown() override
    {
        BoardTest::TearDown();
        TLBumpLock::setTimeZone(QTimeZone());
    }
    // Reads "yyyy-MM-dd HH:mm:ss" as wall-clock time in the same zone the lock uses and returns
    // epoch milliseconds, the unit the virtual clock takes. For example, a time one minute before
    // midnight there gives the instant 60 000 ms before the lock's unlock time.
    static qint64 at(const char *local)
    {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(local), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return QDateTime(t.date(), t.time(), QTimeZone("Asia/Shanghai")).toMSecsSinceEpoch();
    }
    TLMyInformViewController *openMine(bool wait = true)
    {
        // A plain root screen goes first so the list is the second controller and back navigation
        // has somewhere to return to.
        show(new kit::ViewController);
        mine = new TLMyInformViewController;
        // The same board id the stored entries carry in their "did" field and that post writes
        // send.
        mine->setRequestID(QStringLiteral("31323"));
        nav->push(mine, false);
        kit::testing::flush();
        // With wait set, blocks until the four entries of uid 20000 have arrived. Callers whose
        // first page fails or is never requested pass false, because the data stays empty.
        if (wait) {
            EXPECT_TRUE(waitFor([this] { return mine->collectionViewData().size() == 4; }));
        }
        // A second flush lets cells lay out for the data that just arrived, so cellAt can find
        // them.
        kit::testing::flush();
        return mine;
    }
    // Returns null when the item has no live cell, for example when it is scrolled off screen, and
    // also when the cell is not a TLMyInformCell.
    TLMyInformCell *cellAt(int item)
    {
        return qobject_cast<TLMyInformCell *>(mine->collectionView->cellForItem(kit::IndexPath::forItem(item, 0)));
    }
    // Both buttons must be visible relative to the cell. A bump-locked row hides them, and a
    // missing cell also counts as not shown, so a false result alone does not prove a lock.
    bool buttonsShown(int item)
    {
        TLMyInformCell *cell = cellAt(item);
        return cell && cell->updateBtn->isVisibleTo(cell) && cell->changeBtn->isVisibleTo(cell);
    }
    // Returns whatever ends up on top of the navigation stack. Callers cast it, because a phone
    // profile gives TLChangeViewController and a tablet profile gives TLChangePadViewController.
    kit::ViewController *openEdit(int row)
    {
        kit::testing::tap(cellAt(row)->changeBtn);
        kit::testing::flush();
        return nav->topViewController();
    }
    // QPointer, so a list controller destroyed after being popped reads as null instead of
    // dangling.
    QPointer<TLMyInformViewController> mine;
};

TEST_F(BoardMyInformTest, ListsTheSignedInUsersEntries)
{
    openMine();
    // The list request carries the signed-in uid and starts from page 1.
    const SampleRequest r = server->lastRequest(QStringLiteral("/index.php"));
    EXPECT_EQ(r.value(QStringLiteral("uid")), QStringLiteral("20000"));
    EXPECT_EQ(r.value(QStringLiteral("page")), QStringLiteral("1"));
    // Four entries do not fill a page, so no next page is offered.
    EXPECT_EQ(mine->hasNext(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(buttonsShown(i)) << i;
    // Each button's tag is its row index, which is how a tap finds its entry. The first row's bump
    // button and the last row's edit button are checked.
    EXPECT_EQ(cellAt(0)->updateBtn->tag(), 0);
    EXPECT_EQ(cellAt(3)->changeBtn->tag(), 3);
}

// A first page that fails says so instead of leaving the list blank.
TEST_F(BoardMyInformTest, AFailedFirstPageSaysSo)
{
    // The fault matches only list requests that carry uid=20000, so only this screen's first page
    // fails.
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError),
                     QStringLiteral("uid=20000"));
    // No waiting for four entries here, because none will arrive.
    openMine(false);
    ASSERT_TRUE(waitFor([this] { return TLFailureNote::shownOver(mine->collectionView) != nullptr; }));
    EXPECT_EQ(TLFailureNote::shownOver(mine->collectionView)->text(), QStringLiteral("网络异常"));
    EXPECT_TRUE(mine->collectionViewData().isEmpty());
    // The loading flag must clear after the failure, or a later reload could not start.
    EXPECT_FALSE(mine->isLoading());
}

TEST_F(BoardMyInformTest, StaysEmptyWithNobodySignedIn)
{
    TLCurrentUid = QStringLiteral("");
    openMine(false);
    // idle() lets anything that would be sent go out first, so a request count of zero shows that
    // the screen never asks without a uid.
    ASSERT_TRUE(idle());
    EXPECT_TRUE(mine->collectionViewData().isEmpty());
    EXPECT_EQ(server->countRequests(QStringLiteral("/index.php")), 0);
}

TEST_F(BoardMyInformTest, ABumpLocksItsRowUntilTheNextDayAndReloadsFromPageOne)
{
    // One minute before local midnight, so the bump's lock ends 60 s later and Clock::advance(60
    // s) at the end reaches exactly that instant.
    kit::Clock::useVirtualTime(at("2026-06-01 23:59:00"));
    // Twelve extra entries for the same uid and board join the four already there, 16 in all, more
    // than the first page of 10 holds.
    for (int i = 0; i < 12; ++i)
        server->store().players.append(QJsonObject{
            {QStringLiteral("id"), QString::number(800 + i)}, {QStringLiteral("uid"), QStringLiteral("20000")},
            {QStringLiteral("type"), QStringLiteral("0")}, {QStringLiteral("sex"), QStringLiteral("0")},
            {QStringLiteral("number"), QString::number(1000 + i)}, {QStringLiteral("did"), QStringLiteral("31323")},
            {QStringLiteral("senddate"), 1000 + i}});
    show(new kit::ViewController);
    mine = new TLMyInformViewController;
    mine->setRequestID(QStringLiteral("31323"));
    nav->push(mine, false);
    // The first page holds 10 of the 16 entries.
    ASSERT_TRUE(waitFor([this] { return mine->collectionViewData().size() == 10; }));
    const double h = mine->collectionView->collectionViewLayout()->contentSize().height();
    // Scrolling to the very bottom of the content asks for page 2, which brings the remaining 6
    // for 16 in all.
    mine->collectionView->setContentOffset(QPointF(0, h - mine->collectionView->frame().height()));
    kit::testing::flush();
    ASSERT_TRUE(waitFor([this] { return mine->collectionViewData().size() == 16; }));
    // Back at the top, so live cells exist for rows 0 and 2.
    mine->collectionView->setContentOffset(QPointF(0, 0));
    kit::testing::flush();

    // The entry is copied before the tap, because a successful bump reloads the list.
    const TLPlayer bumped = mine->collectionViewData().at(2);
    kit::testing::tap(cellAt(2)->updateBtn);
    ASSERT_TRUE(waitForToast(QStringLiteral("刷新成功")));
    // A bump is sent as an edit write whose fields come from the entry itself. The entry's uid
    // field goes out as "id", and the signed-in user goes out as "uid".
    const SampleRequest r = lastWrite(QStringLiteral("edit"));
    EXPECT_EQ(r.value(QStringLiteral("id")), bumped.uid);
    EXPECT_EQ(r.value(QStringLiteral("uid")), QStringLiteral("20000"));
    EXPECT_EQ(r.value(QStringLiteral("nick")), bumped.nick);

    // After a successful bump the list reloads from page 1, so the second page is dropped and 16
    // entries fall back to 10.
    ASSERT_TRUE(waitFor([this] { return !mine->isLoading(); }));
    EXPECT_EQ(server->lastRequest(QStringLiteral("/index.php")).value(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(mine->collectionViewData().size(), 10);
    EXPECT_EQ(mine->tomorrowstr(), QStringLiteral("2026-06-02 00:00:00"));
    // The lock is stored in UserDefaults under "updatedButton" as an object keyed "update" plus
    // the row index, with the unlock text as its value.
    EXPECT_EQ(kit::UserDefaults::standard().value(QStringLiteral("updatedButton")).toObject().value(QStringLiteral("update2")).toString(),
              QStringLiteral("2026-06-02 00:00:00"));
    kit::testing::flush();
    // Only the bumped row loses its buttons.
    EXPECT_FALSE(buttonsShown(2));
    EXPECT_TRUE(buttonsShown(0));

    // Bumping row 0 keeps row 2's lock.
    kit::testing::tap(cellAt(0)->updateBtn);
    // Bumping another row adds a second key beside the first instead of replacing the object.
    ASSERT_TRUE(waitFor([] { return kit::UserDefaults::standard().value(QStringLiteral("updatedButton")).toObject().size() == 2; }));
    // Both the reload and the bump must be finished before the cells are inspected.
    ASSERT_TRUE(waitFor([this] { return !mine->isLoading() && !mine->isBumping(); }));
    kit::testing::flush();
    EXPECT_FALSE(buttonsShown(0));
    EXPECT_FALSE(buttonsShown(2));

    // At midnight the buttons come back when the cells are filled again.
    kit::Clock::advance(60 * 1000);
    // Cells read the lock only when they are configured, so the buttons return only after the data
    // is reloaded, not by themselves at midnight.
    mine->collectionView->reloadData();
    kit::testing::flush();
    EXPECT_TRUE(buttonsShown(0));
    EXPECT_TRUE(buttonsShown(2));
}

TEST_F(BoardMyInformTest, AFailedBumpSaysSoAndLocksNothing)
{
    openMine();
    // A refusal reply with an errcode, a server error and a dropped connection must each end the
    // same way.
    const SampleFault faults[] = {SampleFault::reply(R"({"errcode":"2","msg":"无权修改"})"),
                                  SampleFault::of(SampleFault::ServerError),
                                  SampleFault::of(SampleFault::DropConnection)};
    for (const SampleFault &fault : faults) {
        // The fault matches only edit writes, so list reloads keep working.
        server->setFault(QStringLiteral("/index.php"), fault, QStringLiteral("a=edit"));
        kit::testing::tap(cellAt(1)->updateBtn);
        ASSERT_TRUE(waitForToast(QStringLiteral("刷新失败")));
        ASSERT_TRUE(waitFor([this] { return !mine->isBumping(); }));
        // The key is absent, so a failed bump stores no lock at all, not even an empty object.
        EXPECT_FALSE(kit::UserDefaults::standard().contains(QStringLiteral("updatedButton")));
        EXPECT_TRUE(buttonsShown(1));
        // Faults are cleared, the toast is dismissed and a second passes, so each round starts
        // without the last round's toast or fault.
        server->clearFaults();
        toast()->dismiss();
        kit::testing::advance(1);
    }
}

TEST_F(BoardMyInformTest, AStoredLockThatIsNoTimeLeavesTheButtons)
{
    // Row 0's text does not parse as a time, so it locks nothing. Row 1's unlock time is far in
    // the future, so that row stays locked.
    kit::UserDefaults::standard().setValue(QStringLiteral("updatedButton"),
                                           QJsonObject{{QStringLiteral("update0"), QStringLiteral("明天")},
                                                       {QStringLiteral("update1"), QStringLiteral("2999-01-01 00:00:00")}});
    openMine();
    EXPECT_TRUE(buttonsShown(0));
    EXPECT_FALSE(buttonsShown(1));
}

TEST_F(BoardMyInformTest, BumpAndEditAreRefusedOnceSignedOut)
{
    openMine();
    // Signed out only after the list has loaded, so the refusal comes from the tap handlers and
    // not from the list.
    TLCurrentUid = QStringLiteral("");
    kit::testing::tap(cellAt(0)->updateBtn);
    EXPECT_EQ(toastText(), QStringLiteral("请先登录"));
    // The refusal also presents a controller over the list. It is dismissed so the edit button can
    // be tapped next.
    ASSERT_NE(mine->presentedViewController(), nullptr);
    mine->presentedViewController()->dismiss(false);
    kit::testing::flush();

    kit::ViewController *edit = openEdit(0);
    auto *phone = qobject_cast<TLChangeViewController *>(edit);
    ASSERT_NE(phone, nullptr);
    // A real change, so that saving is refused for being signed out and not for having nothing to
    // save.
    kit::testing::typeText(phone->introduceTextView->editor(), QStringLiteral("改"));
    kit::testing::tap(phone->form->saveButton);
    EXPECT_EQ(toastText(), QStringLiteral("请先登录"));
    EXPECT_NE(phone->presentedViewController(), nullptr);
    ASSERT_TRUE(idle());
    // Neither refusal sent an edit write.
    EXPECT_EQ(boardWrites(QStringLiteral("edit")), 0);
}

TEST_F(BoardMyInformTest, TheEditScreenShowsTheEntry)
{
    openMine();
    const TLPlayer p = mine->collectionViewData().at(0);
    auto *edit = qobject_cast<TLChangeViewController *>(openEdit(0));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), QStringLiteral("修改"));
    // Type "1" chooses one caption and anything else the other. Sex "0" chooses one text and
    // anything else the other.
    EXPECT_EQ(edit->typeLabel->text(), p.type == QLatin1String("1") ? QStringLiteral("微信号:") : QStringLiteral("QQ号:"));
    EXPECT_EQ(edit->numberLabel->text(), p.number);
    EXPECT_EQ(edit->sexLabel->text(), p.sex == QLatin1String("0") ? QStringLiteral("男") : QStringLiteral("女"));
    EXPECT_EQ(edit->nickNameLabel->text(), p.nick);
    EXPECT_EQ(edit->introduceTextView->text(), p.introduce);
    // The edit screen keeps a pointer to the list it came from; that is where ischange is later
    // set.
    EXPECT_EQ(edit->myInformVC(), mine.data());
    // The system back button is hidden, and back() is the screen's own way out.
    EXPECT_TRUE(edit->navigationItem()->hidesBackButton());
    edit->back();
    kit::testing::flush();
    EXPECT_EQ(nav->topViewController(), mine.data());

    // With a tablet profile the same edit button opens the pad edit class instead.
    kit::testing::DeviceScope device(QStringLiteral("ipad"));
    openMine();
    EXPECT_NE(qobject_cast<TLChangePadViewController *>(openEdit(1)), nullptr);
}

TEST_F(BoardMyInformTest, SavingUnchangedSendsNothing)
{
    openMine();
    auto *edit = qobject_cast<TLChangeViewController *>(openEdit(0));
    ASSERT_NE(edit, nullptr);
    kit::testing::tap(edit->form->saveButton);
    // Saving with every field unchanged shows a toast and sends nothing.
    EXPECT_EQ(toastText(), QStringLiteral("亲~您什么都没修改哦"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(boardWrites(QStringLiteral("edit")), 0);
}

TEST_F(BoardMyInformTest, ASavedEditReturnsAfterOneSecond)
{
    openMine();
    const TLPlayer p = mine->collectionViewData().at(1);
    auto *edit = qobject_cast<TLChangeViewController *>(openEdit(1));
    ASSERT_NE(edit, nullptr);
    // The cursor is moved to the end so the typed text is appended to the existing introduction.
    edit->introduceTextView->editor()->moveCursor(QTextCursor::End);
    kit::testing::typeText(edit->introduceTextView->editor(), QStringLiteral("，周末也在"));
    // A slow answer keeps the request running while the second tap comes.
    server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("a=edit"));
    kit::testing::tap(edit->form->saveButton);
    kit::testing::tap(edit->form->saveButton);  // while it runs: nothing more
    ASSERT_TRUE(waitForToast(QStringLiteral("修改成功")));
    EXPECT_EQ(boardWrites(QStringLiteral("edit")), 1);
    const SampleRequest r = lastWrite(QStringLiteral("edit"));
    // Every field is sent with an edit, the unchanged ones too.
    EXPECT_EQ(r.value(QStringLiteral("nick")), p.nick);  // unchanged, sent with it
    EXPECT_EQ(r.value(QStringLiteral("introduce")), p.introduce + QStringLiteral("，周末也在"));
    EXPECT_EQ(r.value(QStringLiteral("id")), p.uid);
    EXPECT_EQ(r.value(QStringLiteral("uid")), QStringLiteral("20000"));
    // isChange is set once the save succeeds.
    EXPECT_TRUE(edit->isChange());

    // The return to the list is delayed about one second: still on the edit screen at 0.9 s, gone
    // by 1.1 s.
    kit::testing::advance(0.9);
    EXPECT_EQ(nav->topViewController(), edit);
    kit::testing::advance(0.2);
    kit::testing::flush();
    EXPECT_EQ(nav->topViewController(), mine.data());
    // The list is told that an entry changed only when the delayed return actually runs.
    EXPECT_TRUE(mine->ischange());
}

TEST_F(BoardMyInformTest, LeavingTheEditScreenCancelsItsReturn)
{
    openMine();
    auto *edit = qobject_cast<TLChangeViewController *>(openEdit(1));
    ASSERT_NE(edit, nullptr);
    QPointer<TLEntryEditor> editor(edit->editor());
    kit::testing::typeText(edit->nickNameLabel->lineEdit(), QStringLiteral("2"));
    kit::testing::tap(edit->form->saveButton);
    ASSERT_TRUE(waitForToast(QStringLiteral("修改成功")));
    // A successful save leaves the one-second return scheduled.
    ASSERT_TRUE(editor->isReturnPending());

    // Back at once, then on to another screen before the second is up.
    edit->back();
    kit::testing::flush();
    auto *next = new kit::ViewController;
    nav->push(next, false);
    kit::testing::flush();
    // 1.5 s is past the return delay. If the return still fired it would pop the unrelated screen
    // pushed on top.
    kit::testing::advance(1.5);
    kit::testing::flush();
    EXPECT_EQ(nav->topViewController(), next);
    // The cancelled return never ran, so the list is not marked changed.
    EXPECT_FALSE(mine->ischange());
}

TEST_F(BoardMyInformTest, AFailedEditStays)
{
    openMine();
    auto *edit = qobject_cast<TLChangeViewController *>(openEdit(0));
    ASSERT_NE(edit, nullptr);
    kit::testing::typeText(edit->nickNameLabel->lineEdit(), QStringLiteral("X"));
    // A refusal reply and a reply that is not JSON must both fail the save.
    for (const SampleFault &fault : {SampleFault::reply(R"({"errcode":"3"})"), SampleFault::of(SampleFault::NotJson)}) {
        server->setFault(QStringLiteral("/index.php"), fault, QStringLiteral("a=edit"));
        kit::testing::tap(edit->form->saveButton);
        ASSERT_TRUE(waitForToast(QStringLiteral("修改失败")));
        ASSERT_TRUE(waitFor([&] { return !edit->editor()->isSaving(); }));
        // Waiting past the return delay shows that a failed save schedules no return.
        kit::testing::advance(1.5);
        EXPECT_EQ(nav->topViewController(), edit);
        EXPECT_FALSE(edit->isChange());
        server->clearFaults();
        toast()->dismiss();
        kit::testing::advance(1);
    }
}

class BoardMyInformScreenshot : public BoardMyInformTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(BoardMyInformScreenshot, EntriesAndEdit)
{
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    // Row 1 is stored as locked so the shots show a row without its buttons.
    kit::UserDefaults::standard().setValue(QStringLiteral("updatedButton"),
                                           QJsonObject{{QStringLiteral("update1"), QStringLiteral("2999-01-01 00:00:00")}});
    openMine();
    ASSERT_TRUE(idle());
    // On a small phone an introduction is one line beside the edit button and
    // ends with "…"; these three from the sample board run past it.
    kit::testing::CutAllowed introductions({QStringLiteral("太懒了, 什么也没写..."), QStringLiteral("只玩法师，互送体力"),
                                            QStringLiteral("每天晚上在线，互送体力！")});
    shot(QStringLiteral("BoardMine"), QStringLiteral("entries"));
    // Nicknames show whole beside the posting time.
    const QList<TLMyInformCell *> cells = kit::testing::findAll<TLMyInformCell>(screen());
    ASSERT_FALSE(cells.isEmpty());
    // Only visible cells are checked; findAll can also return cells that are hidden.
    for (TLMyInformCell *cell : cells) {
        if (!cell->isVisible())
            continue;
        // Joining the displayed lines gives back the full text only when nothing was cut.
        EXPECT_EQ(cell->playerName->displayedLines().join(QString()), cell->playerName->text());
        EXPECT_EQ(cell->uploadTime->displayedLines().join(QString()), cell->uploadTime->text());
        // The gender icon must end at or left of where the upload time starts, so the two never
        // overlap.
        EXPECT_LE(cell->gender->frame().right(), cell->uploadTime->frame().left());
    }
    openEdit(0);
    shot(QStringLiteral("BoardMine"), QStringLiteral("edit"));
}

// Screenshots are taken on one phone profile and on the tablet profile.
INSTANTIATE_TEST_SUITE_P(Devices, BoardMyInformScreenshot, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})));

}  // namespace
}  // namespace board_test
