#include "AppSettings.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/TLCurrentUser.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Screen.h"
#include "kit/SideMenuContainer.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/NavBarButtonItem.h"
#include "screen/TLBasicViewController.h"
#include "services/fakes/RecordingShareClient.h"
#include "services/fakes/ScopedService.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::flush;

namespace {

// A screen with a text field, to see the keyboard go.
class Screen : public TLBasicViewController {
public:
    QLineEdit *field = nullptr;

protected:
    void viewDidLoad() override
    {
        TLBasicViewController::viewDidLoad();
        field = new QLineEdit(view());
        field->setGeometry(10, 10, 200, 30);
        field->show();
    }
};

class BasicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
    }
    void TearDown() override { screen.reset(); }
    void show(kit::ViewController *root)
    {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        flush();
    }
    void edit(Screen *s)
    {
        s->field->setFocus();
        flush();
        ASSERT_TRUE(s->field->hasFocus());
    }
    kit::Button *button(kit::BarButtonItem *item) { return qobject_cast<kit::Button *>(item->view()); }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
};

TEST_F(BasicTest, BackPopsDismissesOrOnlyEndsEditing)
{
    // Root of a navigation controller that is not presented: stays, keyboard goes.
    auto *home = new Screen;
    auto *nav = new kit::NavigationController(home);
    show(nav);
    edit(home);
    home->back();
    flush();
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_FALSE(home->field->hasFocus());

    // Pushed: pops.
    auto *pushed = new Screen;
    nav->push(pushed, false);
    flush();
    edit(pushed);
    pushed->back();
    flush();
    EXPECT_EQ(nav->viewControllers(), QList<kit::ViewController *>{home});

    // Root of a presented navigation controller: dismisses.
    auto *modal = new Screen;
    auto *modalNav = new kit::NavigationController(modal);
    nav->present(modalNav, false);
    flush();
    ASSERT_EQ(nav->presentedViewController(), modalNav);
    modal->back();
    flush();
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(BasicTest, SetUpGivesBarLookBackAndSearchItems)
{
    auto *root = new Screen;
    auto *nav = new kit::NavigationController(root);
    show(nav);
    kit::NavigationBar *bar = nav->navigationBar();
    EXPECT_TRUE(bar->isOpaque());
    EXPECT_EQ(bar->barStyle(), kit::NavigationBar::Style::Black);
    EXPECT_EQ(root->view()->backgroundColor(), QColor(0xE7, 0xEA, 0xDE));
    EXPECT_FALSE(root->view()->contentsImage().isNull());

    kit::Button *back = button(root->navigationItem()->leftBarButtonItem());
    kit::Button *search = button(root->navigationItem()->rightBarButtonItem());
    ASSERT_TRUE(back && search);
    EXPECT_EQ(back->frame().size(), QSizeF(44, 44));
    EXPECT_EQ(back->image(kit::Button::Highlighted).toImage(), kit::Resources::image(QStringLiteral("back_click")).toImage());
    EXPECT_EQ(search->image(kit::Button::Normal).toImage(), kit::Resources::image(QStringLiteral("sousuo")).toImage());
    // Each image sits 8.8 points nearer its screen edge.
    EXPECT_EQ(back->contentEdgeInsets(), (kit::EdgeInsets{0, -8.8, 0, 8.8}));
    EXPECT_EQ(search->contentEdgeInsets(), (kit::EdgeInsets{0, 8.8, 0, -8.8}));

    kit::testing::tap(search);
    flush();
    auto *searchScreen = qobject_cast<TLNormalTableViewViewController *>(nav->topViewController());
    ASSERT_NE(searchScreen, nullptr);
    EXPECT_EQ(searchScreen->pageTitle(), QStringLiteral("搜索"));
    EXPECT_EQ(searchScreen->requestTypeID(), QStringLiteral("31323"));
}

TEST_F(BasicTest, EmptyRightItemRemovesSearchAndHiddenKeepsIt)
{
    auto *root = new Screen;
    show(new kit::NavigationController(root));
    kit::NavigationItem *item = root->navigationItem();
    CustomBarButtonItem::setRightItemhidden(item, true);
    ASSERT_NE(item->rightBarButtonItem(), nullptr);
    EXPECT_TRUE(item->rightBarButtonItem()->isHidden());
    CustomBarButtonItem::setRightItemWithEmpty(item);
    EXPECT_EQ(item->rightBarButtonItem()->kind(), kit::BarButtonItem::Kind::Empty);

    CustomBarButtonItem::setRightItemWithTarget(item, [] {}, BarTitle{QStringLiteral("搜索")});
    EXPECT_EQ(kit::testing::textOf(item->rightBarButtonItem()->view()), QStringLiteral("搜索"));
    CustomBarButtonItem::setBackItemWithTarget(item, [] {});
    EXPECT_EQ(kit::testing::textOf(item->leftBarButtonItem()->view()), QStringLiteral("返回"));
}

TEST_F(BasicTest, SideMenuSwipeFollowsTheScreenOnTop)
{
    auto *home = new Screen;
    home->setCanMoveLeft(true);  // before its view loads
    auto *nav = new kit::NavigationController(home);
    auto *menu = new kit::SideMenuContainer(nav, new kit::ViewController);
    menu->setPanGestureEnabled(false);
    show(menu);
    EXPECT_TRUE(menu->panGestureEnabled());

    nav->push(new Screen, false);
    flush();
    EXPECT_FALSE(menu->panGestureEnabled());
    nav->pop(false);
    flush();
    EXPECT_TRUE(menu->panGestureEnabled()) << "re-applied at every appearance";
}

TEST_F(BasicTest, ShareSheetCarriesTheShareText)
{
    RecordingShareClient share;
    ScopedService<ShareClient> slot(&share);
    auto *root = new Screen;
    show(new kit::NavigationController(root));
    root->shareThisPage();
    ASSERT_EQ(share.sheets.size(), 1);
    EXPECT_EQ(share.sheets[0].presenter, root);
    EXPECT_EQ(share.sheets[0].appKey, QString::fromUtf8(settings::kSharedAppKey));
    EXPECT_EQ(share.sheets[0].text, QStringLiteral("我在Trelvin（") + QString::fromUtf8(settings::kWebDomain) +
                                        QStringLiteral("）发现了") + QString::fromUtf8(settings::kAppDisplayName) +
                                        QStringLiteral("，觉得很好，推荐一下！") + TLAppStoreURL);
    EXPECT_EQ(share.sheets[0].platforms,
              (QList<SharePlatform>{SharePlatform::SinaWeibo, SharePlatform::TencentWeibo, SharePlatform::Renren,
                                    SharePlatform::Email, SharePlatform::Qzone, SharePlatform::Douban,
                                    SharePlatform::QQ, SharePlatform::Sms}));
}

TEST(NavBarButtonItem, TypesTitlesAndColours)
{
    std::unique_ptr<NavBarButtonItem> back(NavBarButtonItem::backItemWithTarget([] {}, QStringLiteral("返回")));
    kit::Button *button = back->button();
    EXPECT_EQ(back->itemType(), NavBarButtonItem::Back);
    EXPECT_EQ(button->backgroundImage().toImage(),
              kit::Resources::image(QStringLiteral("detail_icon_back_normal.png")).toImage());
    for (int state : {kit::Button::Normal, kit::Button::Highlighted, kit::Button::Selected})
        EXPECT_EQ(button->title(state), QStringLiteral("返回"));
    EXPECT_EQ(button->titleColor(kit::Button::Normal), QColor(Qt::white));
    EXPECT_EQ(button->titleColor(kit::Button::Highlighted), QColor::fromHsvF(0, 0, 0.7));
    back->setSelectedColor(Qt::red);
    EXPECT_EQ(button->titleColor(kit::Button::Selected), QColor(Qt::red));
    back->setItemType(5);
    EXPECT_TRUE(button->backgroundImage().isNull());

    int taps = 0;
    std::unique_ptr<NavBarButtonItem> plain(
        NavBarButtonItem::defaultItemWithTarget([&taps] { ++taps; }, QStringLiteral("sousuo"), QString()));
    kit::Button *tappable = plain->button();
    plain.reset();  // the button outlives its builder
    std::unique_ptr<kit::Button> owned(tappable);
    emit owned->tapped();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(owned->image(kit::Button::Highlighted).isNull()) << "no highlighted image when none is given";
}

}  // namespace
