/*
 * Launches the app to its home shell with a LocalShareClient serving as the ShareClient. It opens
 * the icon share sheet from the left menu and from a page, then checks the sheet's items, its
 * place on screen and what the chosen item does. Each test runs once per screen profile,
 * relaunching and tearing down the delegate and screen on every pass, and saves a screenshot at
 * each step.
 */
#include "ShellFixture.h"

#include "AppSettings.h"
#include "app/TLAppDelegate.h"
#include "screen/TLBasicViewController.h"
#include "common/TLGlobal.h"
#include "home/NXCycleScrollView.h"
#include "home/TLHomeViewController.h"
#include "kit/IconSheet.h"
#include "kit/NavigationController.h"
#include "kit/Pasteboard.h"
#include "kit/Screen.h"
#include "kit/SideMenuContainer.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"
#include "services/LocalShareClient.h"

using kit::testing::findByText;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// The item titles the sheet must show, in this order.
const QStringList kTitles = {"新浪微博", "腾讯微博", "人人网", "邮件", "QQ空间", "豆瓣", "QQ", "短信"};

// A minimal page that sets its title in viewDidLoad, pushed so a share can start from a screen
// other than home.
class Page : public TLBasicViewController {
protected:
    void viewDidLoad() override
    {
        TLBasicViewController::viewDidLoad();
        setTitle(QStringLiteral("文章"));
    }
};

// The app launched to its home shell with the desktop's share client.
class ShareSheetTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Makes share the ShareClient while shareSlot exists. TearDown resets the slot only after
        // the delegate and screen are gone.
        shareSlot = std::make_unique<ScopedService<ShareClient>>(&share);
    }
    void TearDown() override
    {
        delegate.reset();
        screen.reset();
        shareSlot.reset();
        ShellFixture::TearDown();
    }
    void launch()
    {
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError),
                         QStringLiteral("m=ad&a=view"));
        screen = std::make_unique<kit::Screen>();
        delegate = std::make_unique<TLAppDelegate>(screen.get());
        delegate->didFinishLaunchingWithOptions({});
        // launch waits for home, then empties the pasteboard and the opened list, so each check
        // sees only what the share did.
        ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
        kit::Pasteboard::setString(QString());
        opened.clear();
    }
    kit::IconSheet *sheet() const
    {
        const auto sheets = screen->findChildren<kit::IconSheet *>();
        // Returns the newest sheet under the screen, or null when none is left, which is how a
        // closed sheet is detected.
        return sheets.isEmpty() ? nullptr : sheets.last();
    }
    // Lets the sheet finish sliding away (animations are instant; their
    // completions are posted) and the share report.
    void settle() { kit::testing::waitIdle(); }
    QString shot(const QString &step) { return kit::testing::screenshot(screen.get(), QStringLiteral("ShareSheet"), step); }
    void checkSheet(kit::IconSheet *s)
    {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->itemTitles(), kTitles);
        // The preview must match TLBasicViewController::shareText, the same text the chosen items
        // later copy or send.
        EXPECT_EQ(s->previewText(), TLBasicViewController::shareText());
        // The panel lies on the screen's bottom edge, inside its width.
        const QRectF panel = s->panelFrame();
        EXPECT_DOUBLE_EQ(panel.bottom(), screen->height());
        EXPECT_GE(panel.left(), 0);
        EXPECT_LE(panel.right(), screen->width());
        for (kit::IconSheetButton *button : s->buttons())
            EXPECT_TRUE(panel.contains(button->geometry().translated(panel.topLeft().toPoint())));
    }

    LocalShareClient share;
    std::unique_ptr<ScopedService<ShareClient>> shareSlot;
    std::unique_ptr<kit::Screen> screen;
    std::unique_ptr<TLAppDelegate> delegate;
};

TEST_F(ShareSheetTest, TheLeftMenuShareRowOpensTheSheetAndQQCopiesTheText)
{
    // The home screen beside the menu: its carousel caption is one line and
    // ends a long title with "…".
    kit::testing::CutAllowed caption(NXCycleScrollView::staticMetaObject);
    // Each pass relaunches under its profile and resets the delegate and screen at the end, so the
    // next launch starts fresh.
    for (const char *device : kit::testing::screenProfiles({"ipad"})) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        launch();
        delegate->slide()->showLeftMenu(false);
        flush();
        QWidget *row = findByText(screen.get(), QStringLiteral("分享给好友"));
        ASSERT_NE(row, nullptr);
        tap(row);
        checkSheet(sheet());
        shot(QStringLiteral("left-menu"));

        // This item closes the sheet, copies the share text to the pasteboard and shows a success
        // toast, and it opens no address.
        tap(findByText(sheet(), QStringLiteral("QQ")));
        settle();
        EXPECT_EQ(sheet(), nullptr);
        EXPECT_EQ(kit::Pasteboard::string(), TLBasicViewController::shareText());
        const auto toasts = screen->findChildren<kit::Toast *>();
        ASSERT_FALSE(toasts.isEmpty());
        EXPECT_EQ(toasts.last()->text(), QStringLiteral("分享内容已复制，可粘贴到QQ发给好友"));
        EXPECT_EQ(toasts.last()->look(), kit::Toast::Look::Success);
        EXPECT_TRUE(opened.isEmpty());
        shot(QStringLiteral("left-menu-qq"));
        delegate.reset();
        screen.reset();
    }
}

TEST_F(ShareSheetTest, AScreenShareOpensTheWeiboPageOrIsCancelled)
{
    for (const char *device : kit::testing::screenProfiles({"ipad"})) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        launch();
        auto *page = new Page;
        delegate->homeVC()->navigationController()->push(page, false);
        flush();
        page->shareThisPage();
        checkSheet(sheet());
        shot(QStringLiteral("page"));

        // The first item closes the sheet and opens one address. Its title and url query items
        // hold the share text and the app store address.
        tap(findByText(sheet(), QStringLiteral("新浪微博")));
        settle();
        EXPECT_EQ(sheet(), nullptr);
        ASSERT_EQ(opened.size(), 1);
        const QUrl weibo = opened[0];
        EXPECT_EQ(weibo.host(), QStringLiteral("service.weibo.com"));
        const QUrlQuery query(weibo);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded), TLBasicViewController::shareText());
        EXPECT_EQ(query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
                  QString::fromUtf8(settings::kAppStoreUrl));

        page->shareThisPage();
        ASSERT_NE(sheet(), nullptr);
        // Cancelling closes the sheet without opening an address or copying anything.
        tap(findByText(sheet(), QStringLiteral("取消")));
        settle();
        EXPECT_EQ(sheet(), nullptr);
        EXPECT_EQ(opened.size(), 1);
        EXPECT_TRUE(kit::Pasteboard::string().isEmpty());
        shot(QStringLiteral("page-cancelled"));
        delegate.reset();
        screen.reset();
    }
}

}  // namespace
