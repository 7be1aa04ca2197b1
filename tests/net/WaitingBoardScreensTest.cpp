// Posting to and editing on the player board against a server that takes the
// request and never answers: past the time limit the form says so, keeps what
// was typed and takes taps again.
#include "RequestLimitsTest.h"
#include "support/BoardTestSupport.h"

#include "board/TLChangeForm.h"
#include "board/TLChangePadViewController.h"
#include "board/TLChangeViewController.h"
#include "board/TLEntryEditor.h"
#include "board/TLMyInformCell.h"
#include "board/TLMyInformViewController.h"
#include "board/TLPostMessage.h"
#include "board/TLPostPadMessage.h"
#include "core/Device.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/TextField.h"

#include <QLineEdit>
#include <QPointer>

namespace board_test {
namespace {

class WaitingBoardScreens : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        TLCurrentUid = QStringLiteral("20000");
    }
    // Waits until the silent server holds a board write `a`, then lets the time limit pass.
    void outwait(const QString &a)
    {
        ASSERT_TRUE(waitFor([&] { return boardWrites(a) > 0; }));
        kit::testing::advance(kLimit);
    }

    static constexpr double kLimit = 5;
    RequestLimits limits{kLimit, TLHttpClient::kDefaultReplySizeLimit};
};

// The forms that say so, on every profile they are pictured on.
class WaitingBoardOnEachProfile : public kit::testing::OnEachProfile, public WaitingBoardScreens {};

TEST_P(WaitingBoardOnEachProfile, APostSaysSoAndKeepsTheForm)
{
    show(new kit::ViewController);
    // The form the list opens on the device.
    QPointer<TLPostMessage> form = kit::Device::isPad() ? new TLPostPadMessage : new TLPostMessage;
    nav->push(form, false);
    kit::testing::flush();
    kit::testing::tap(form->isQQ);
    kit::testing::tap(form->isMale);
    kit::testing::typeText(form->playerNumber->lineEdit(), QStringLiteral("12345"));
    server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::Silent), QStringLiteral("a=create"));
    kit::testing::tap(form->postButton);
    EXPECT_TRUE(form->isPosting());
    outwait(QStringLiteral("create"));
    ASSERT_TRUE(waitForToast(QStringLiteral("网络异常")));
    EXPECT_FALSE(form->isPosting());
    EXPECT_TRUE(form->postButton->isEnabled());
    EXPECT_EQ(nav->topViewController(), form.data());
    EXPECT_EQ(form->playerNumber->text(), QStringLiteral("12345"));
    shot(QStringLiteral("WaitingBoardPost"), QStringLiteral("timed-out"));
    EXPECT_EQ(kit::testing::cutText(screen()), QStringList());
}

TEST_P(WaitingBoardOnEachProfile, AnEditSaysSoAndStays)
{
    show(new kit::ViewController);
    QPointer<TLMyInformViewController> mine = new TLMyInformViewController;
    mine->setRequestID(QStringLiteral("31323"));
    nav->push(mine, false);
    ASSERT_TRUE(waitFor([&] { return !mine->collectionViewData().isEmpty(); }));
    kit::testing::flush();
    auto *cell = qobject_cast<TLMyInformCell *>(mine->collectionView->cellForItem(kit::IndexPath::forItem(0, 0)));
    ASSERT_NE(cell, nullptr);
    kit::testing::tap(cell->changeBtn);
    // The device's own edit screen; both share the form and its editor.
    auto outwaitTheEdit = [&](auto *edit) {
        kit::testing::typeText(edit->nickNameLabel->lineEdit(), QStringLiteral("X"));
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::Silent), QStringLiteral("a=edit"));
        kit::testing::tap(edit->form->saveButton);
        EXPECT_TRUE(edit->editor()->isSaving());
        outwait(QStringLiteral("edit"));
        ASSERT_TRUE(waitForToast(QStringLiteral("修改失败")));
        shot(QStringLiteral("WaitingBoardEdit"), QStringLiteral("timed-out"));
        EXPECT_EQ(kit::testing::cutText(screen()), QStringList());
        EXPECT_FALSE(edit->editor()->isSaving());
        kit::testing::advance(1.5);
        EXPECT_EQ(nav->topViewController(), edit);
        EXPECT_TRUE(edit->nickNameLabel->text().endsWith(QStringLiteral("X")));
    };
    if (kit::Device::isPad()) {
        auto *edit = qobject_cast<TLChangePadViewController *>(nav->topViewController());
        ASSERT_NE(edit, nullptr);
        outwaitTheEdit(edit);
    } else {
        auto *edit = qobject_cast<TLChangeViewController *>(nav->topViewController());
        ASSERT_NE(edit, nullptr);
        outwaitTheEdit(edit);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, WaitingBoardOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);

}  // namespace
}  // namespace board_test
