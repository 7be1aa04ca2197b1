/*
 * Photographs the comment list as the user sees it, once for each device profile given to the
 * instantiation at the end. The fixture sets the app's navigation bar colours in SetUp and undoes
 * them after the base teardown. Each test opens the list, releases the held first-page call with
 * JSON from `page`, and saves screenshots under the "comments" group.
 */
#include "CommentsScreenFixture.h"

#include "common/TLColorFromHex.h"
#include "kit/ImageView.h"
#include "kit/KeyboardManager.h"
#include "kit/NavigationBarAppearance.h"

using commenttest::CommentsScreen;
using commenttest::page;

namespace {

// With the bar look the app sets at start.
class CommentsScreenshots : public CommentsScreen, public ::testing::WithParamInterface<const char *> {
protected:
    // The base SetUp runs first so the fixture server and the held service are ready. The bar look
    // is set before any test calls `open()`, so the new window's bar is drawn with it.
    void SetUp() override
    {
        CommentsScreen::SetUp();
        auto &look = kit::NavigationBarAppearance::shared();
        look.backgroundColor = TLColorFromHex(QStringLiteral("#164879"));
        look.shadowColor = TLColorFromHex(QStringLiteral("#010303"));
    }
    // The base teardown destroys the screen first, so the shared look is reset only after nothing
    // is left that draws with it.
    void TearDown() override
    {
        CommentsScreen::TearDown();
        kit::NavigationBarAppearance::resetShared();
    }
};

// True only when at least one cell is visible and every visible comment cell has its avatar
// loaded. Cells of other types are skipped, and an empty table gives false, so `runUntil` keeps
// waiting until rows appear.
bool avatarsShown(TLCommentsListController *list)
{
    const auto cells = list->tableView()->visibleCells();
    for (kit::TableViewCell *c : cells) {
        auto *cell = qobject_cast<TLCommentsCell *>(c);
        if (cell && cell->userHeadIcon()->image().isNull())
            return false;
    }
    return !cells.isEmpty();
}

}  // namespace

TEST_P(CommentsScreenshots, ListWithCommentsAndWithTheKeyboardUp)
{
    // With the on-screen keyboard on, focusing the field raises it for the second screenshot.
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    // The avatar address points at the fixture's own server, so the images load without any
    // outside network.
    const QString avatar = QStringLiteral("http://%1/avatar.php?uid=7&size=big").arg(server->hostAndPort());
    open();
    answerFirst(QStringLiteral("commentsPage"), page(1, 10, avatar));
    ASSERT_TRUE(kit::testing::runUntil([this] { return avatarsShown(list); }));
    // `page` gives every comment 3 likes; the answer of 4 lets the screenshot show the count the
    // service returned.
    kit::testing::tap(cellAt(1)->zanButton());
    answerFirst(QStringLiteral("likeComment"), QStringLiteral(R"({"count":4})"));
    kit::testing::screenshot(screen.get(), QStringLiteral("comments"), QStringLiteral("list"));

    typeIntoField(QStringLiteral("团战跟紧队友"));
    ASSERT_TRUE(list->textField()->isFirstResponder());
    kit::testing::screenshot(screen.get(), QStringLiteral("comments"), QStringLiteral("keyboard"));
}

TEST_P(CommentsScreenshots, EmptyList)
{
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    open();
    // A count of 0 gives an empty "comments" array, the case that shows the empty list.
    answerFirst(QStringLiteral("commentsPage"), page(1, 0));
    kit::testing::screenshot(screen.get(), QStringLiteral("comments"), QStringLiteral("empty"));
}

INSTANTIATE_TEST_SUITE_P(Devices, CommentsScreenshots, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})));
