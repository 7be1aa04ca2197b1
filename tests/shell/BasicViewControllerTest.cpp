/*
 * Checks the base screen controller and the bar item builders on a bare window, without the app
 * delegate. The fixture makes a screen and a window per test, and show() puts a root on it; Screen
 * adds a text field so tests can see editing end. The tests cover what back() does in each
 * navigation position, the bar look and the default back and search items, and how hidden, empty,
 * target and builder items replace each other and keep their actions. They also cover title views,
 * the side menu swipe and the share sheet.
 */
#include "AppSettings.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/TLCurrentUser.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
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
    // The field is made after the base view loads, so view() exists; it gives edit() something to
    // focus.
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
        // The window is made with the screen as its argument; TearDown resets only the screen.
        window = new kit::Window(screen.get());
    }
    void TearDown() override { screen.reset(); }
    void show(kit::ViewController *root)
    {
        // flush runs queued work, so appearance callbacks have run before the test looks.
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
    // Gives null when the item's view is not a Button, as qobject_cast does.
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
    // The pop leaves just the root on the stack.
    EXPECT_EQ(nav->viewControllers(), QList<kit::ViewController *>{home});

    // Root of a presented navigation controller: dismisses.
    auto *modal = new Screen;
    auto *modalNav = new kit::NavigationController(modal);
    nav->present(modalNav, false);
    flush();
    ASSERT_EQ(nav->presentedViewController(), modalNav);
    modal->back();
    flush();
    // Dismissing the modal navigation controller leaves nav presenting nothing.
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
    // The view has both a background colour and a contents image set.
    EXPECT_EQ(root->view()->backgroundColor(), QColor(0xE7, 0xEA, 0xDE));
    EXPECT_FALSE(root->view()->contentsImage().isNull());

    kit::Button *back = button(root->navigationItem()->leftBarButtonItem());
    kit::Button *search = button(root->navigationItem()->rightBarButtonItem());
    ASSERT_TRUE(back && search);
    EXPECT_EQ(back->frame().size(), QSizeF(44, 44));
    // The back button is checked in its highlighted image and the search button in its normal one.
    EXPECT_EQ(back->image(kit::Button::Highlighted).toImage(), kit::Resources::image(QStringLiteral("back_click")).toImage());
    EXPECT_EQ(search->image(kit::Button::Normal).toImage(), kit::Resources::image(QStringLiteral("sousuo")).toImage());
    // Each image sits 8.8 points nearer its screen edge.
    EXPECT_EQ(back->contentEdgeInsets(), (kit::EdgeInsets{0, -8.8, 0, 8.8}));
    EXPECT_EQ(search->contentEdgeInsets(), (kit::EdgeInsets{0, 8.8, 0, -8.8}));

    kit::testing::tap(search);
    flush();
    // The search button pushes a list screen that requests with typeid 31323.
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
    // Hiding keeps the item in place and only hides it, while the empty setter swaps in an item of
    // kind Empty.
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

TEST_F(BasicTest, LeftItemHiddenKeepsItAndEmptyReplacesIt)
{
    auto *root = new Screen;
    show(new kit::NavigationController(root));
    kit::NavigationItem *item = root->navigationItem();
    kit::BarButtonItem *back = item->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    CustomBarButtonItem::setLeftItemhidden(item, true);
    // Hiding keeps the very same item, and showing it restores it; only the empty setter replaces
    // it.
    EXPECT_EQ(item->leftBarButtonItem(), back);
    EXPECT_TRUE(back->isHidden());
    CustomBarButtonItem::setLeftItemhidden(item, false);
    EXPECT_FALSE(back->isHidden());
    CustomBarButtonItem::setLeftItemWithEmpty(item);
    ASSERT_NE(item->leftBarButtonItem(), nullptr);
    EXPECT_EQ(item->leftBarButtonItem()->kind(), kit::BarButtonItem::Kind::Empty);
}

// Either side takes a builder's button; the button keeps its action once
// the builder is gone.
TEST_F(BasicTest, ABuildersButtonBecomesTheLeftOrRightItem)
{
    const struct {
        const char *side;
        // A setter and a pointer to the matching getter member let one loop run both sides.
        void (*set)(kit::NavigationItem *, NavBarButtonItem *);
        kit::BarButtonItem *(kit::NavigationItem::*get)() const;
    } sides[] = {
        {"left", &CustomBarButtonItem::setLeftItemWithButtonItem, &kit::NavigationItem::leftBarButtonItem},
        {"right", &CustomBarButtonItem::setRightItemWithButtonItem, &kit::NavigationItem::rightBarButtonItem},
    };
    for (const auto &side : sides) {
        auto *root = new Screen;
        show(new kit::NavigationController(root));
        kit::NavigationItem *item = root->navigationItem();
        int taps = 0;
        std::unique_ptr<NavBarButtonItem> builder(
            NavBarButtonItem::defaultItemWithTarget([&taps] { ++taps; }, QStringLiteral("完成")));
        kit::Button *made = builder->button();
        side.set(item, builder.get());
        // The builder is destroyed before the checks, so the button and its action must live on in
        // the bar item.
        builder.reset();
        flush();
        ASSERT_NE((item->*side.get)(), nullptr) << side.side;
        EXPECT_EQ(button((item->*side.get)()), made) << side.side;
        kit::testing::tap(made);
        EXPECT_EQ(taps, 1) << side.side;
    }
}

// Every item built with a target runs its action on a tap of its button, as
// the item's tapped(); the action goes with the item.
TEST_F(BasicTest, TargetItemsRunTheirActionOnATapWhileTheyLive)
{
    using Action = CustomBarButtonItem::Action;
    const QString image = QStringLiteral("sousuo");
    const struct {
        const char *name;
        void (*set)(kit::NavigationItem *, Action, const QString &);
        bool left;
    } cases[] = {
        {"left text", [](kit::NavigationItem *i, Action a, const QString &) {
             CustomBarButtonItem::setLeftItemWithTarget(i, std::move(a), BarTitle{QStringLiteral("完成")});
         }, true},
        {"left image", [](kit::NavigationItem *i, Action a, const QString &name) {
             CustomBarButtonItem::setLeftItemWithTarget(i, std::move(a), BarImage{name});
         }, true},
        {"left image and title", [](kit::NavigationItem *i, Action a, const QString &name) {
             CustomBarButtonItem::setLeftItemWithTarget(i, std::move(a), BarImage{name}, QStringLiteral("英雄"));
         }, true},
        {"back", [](kit::NavigationItem *i, Action a, const QString &) {
             CustomBarButtonItem::setBackItemWithTarget(i, std::move(a));
         }, true},
        {"right text", [](kit::NavigationItem *i, Action a, const QString &) {
             CustomBarButtonItem::setRightItemWithTarget(i, std::move(a), BarTitle{QStringLiteral("完成")});
         }, false},
        {"right image", [](kit::NavigationItem *i, Action a, const QString &name) {
             CustomBarButtonItem::setRightItemWithTarget(i, std::move(a), BarImage{name});
         }, false},
    };
    for (const auto &c : cases) {
        auto *root = new Screen;
        show(new kit::NavigationController(root));
        kit::NavigationItem *item = root->navigationItem();
        int taps = 0;
        // held is captured by the action. Once the item is replaced and deleted, its use count
        // falls back to 1, which shows the action was destroyed with it.
        auto held = std::make_shared<int>(0);
        c.set(item, [&taps, held] { ++taps; }, image);
        flush();
        kit::BarButtonItem *barItem = c.left ? item->leftBarButtonItem() : item->rightBarButtonItem();
        ASSERT_NE(barItem, nullptr) << c.name;
        int itemTaps = 0;
        QObject::connect(barItem, &kit::BarButtonItem::tapped, [&itemTaps] { ++itemTaps; });
        // Some item views hold their button as a child, and others are the button, so both are
        // tried.
        QPointer<kit::Button> made = barItem->view()->findChild<kit::Button *>();
        if (!made)
            made = button(barItem);
        ASSERT_NE(made, nullptr) << c.name;
        kit::testing::tap(made);
        EXPECT_EQ(taps, 1) << c.name;
        EXPECT_EQ(itemTaps, 1) << c.name;

        // Replacing the item with an empty one must delete the old button and its action once
        // queued deletes run.
        if (c.left)
            CustomBarButtonItem::setLeftItemWithEmpty(item);
        else
            CustomBarButtonItem::setRightItemWithEmpty(item);
        flush();  // replaced items go later
        EXPECT_TRUE(made.isNull()) << c.name;
        EXPECT_EQ(held.use_count(), 1) << c.name << ": the action went with its item";
    }
}

// As built, before a bar fits them in.
TEST(CustomBarButtonItem, TitleViewIsALabelOrAPicture)
{
    // A bare navigation item with no bar, so the sizes are as built.
    kit::NavigationItem navigationItem;
    kit::NavigationItem *item = &navigationItem;
    CustomBarButtonItem::setNewTitle(item, QStringLiteral("英雄列表"));
    QPointer<kit::Label> label = qobject_cast<kit::Label *>(item->titleView());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->tag(), 99901);
    EXPECT_EQ(label->frame().size(), QSizeF(180, 20));
    EXPECT_EQ(label->text(), QStringLiteral("英雄列表"));
    EXPECT_EQ(label->textColor(), QColor(Qt::white));
    EXPECT_EQ(label->textAlignment(), kit::TextAlignment::Center);
    EXPECT_EQ(label->font(), kit::Font::system(18));
    EXPECT_EQ(label->backgroundColor().alpha(), 0);

    CustomBarButtonItem::setNewTitleImage(item, QStringLiteral("logo"));
    flush();  // replaced views go later
    EXPECT_TRUE(label.isNull()) << "the replaced title view goes";
    auto *picture = qobject_cast<kit::ImageView *>(item->titleView());
    ASSERT_NE(picture, nullptr);
    const QPixmap logo = kit::Resources::image(QStringLiteral("logo"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(picture->tag(), 99902);
    EXPECT_EQ(picture->image().toImage(), logo.toImage());
    EXPECT_EQ(picture->frame().size(), logo.deviceIndependentSize());

    // A name without a picture gives an empty view of no size.
    CustomBarButtonItem::setNewTitleImage(item, QStringLiteral("no-such-picture"));
    picture = qobject_cast<kit::ImageView *>(item->titleView());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->image().isNull());
    EXPECT_TRUE(picture->frame().size().isEmpty());
}

TEST_F(BasicTest, SideMenuSwipeFollowsTheScreenOnTop)
{
    auto *home = new Screen;
    home->setCanMoveLeft(true);  // before its view loads
    auto *nav = new kit::NavigationController(home);
    auto *menu = new kit::SideMenuContainer(nav, new kit::ViewController);
    // The swipe is turned off by hand so the check below shows the root's appearance turning it
    // back on.
    menu->setPanGestureEnabled(false);
    show(menu);
    EXPECT_TRUE(menu->panGestureEnabled());

    nav->push(new Screen, false);
    flush();
    // A pushed Screen has not set canMoveLeft, so its appearance turns the swipe off.
    EXPECT_FALSE(menu->panGestureEnabled());
    nav->pop(false);
    flush();
    EXPECT_TRUE(menu->panGestureEnabled()) << "re-applied at every appearance";
}

TEST_F(BasicTest, ShareSheetCarriesTheShareText)
{
    RecordingShareClient share;
    // While the slot lives, the recording client is the ShareClient, so the sheet can be read
    // back.
    ScopedService<ShareClient> slot(&share);
    auto *root = new Screen;
    show(new kit::NavigationController(root));
    root->shareThisPage();
    ASSERT_EQ(share.sheets.size(), 1);
    EXPECT_EQ(share.sheets[0].presenter, root);
    EXPECT_EQ(share.sheets[0].appKey, QString::fromUtf8(settings::kSharedAppKey));
    // The text is built from the settings domain, the app's display name and the store URL, set
    // among fixed phrases.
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
    // Highlighted defaults to a grey of value 0.7; once both colours are set, highlighted shows
    // the selected colour.
    EXPECT_EQ(button->titleColor(kit::Button::Highlighted), QColor::fromHsvF(0, 0, 0.7));
    back->setSelectedColor(Qt::red);
    EXPECT_EQ(button->titleColor(kit::Button::Selected), QColor(Qt::red));
    back->setNormalColor(Qt::yellow);
    EXPECT_EQ(button->titleColor(kit::Button::Normal), QColor(Qt::yellow));
    EXPECT_EQ(button->titleColor(kit::Button::Highlighted), QColor(Qt::red));
    // Type 5 leaves no background image.
    back->setItemType(5);
    EXPECT_TRUE(button->backgroundImage().isNull());

    int taps = 0;
    std::unique_ptr<NavBarButtonItem> plain(
        NavBarButtonItem::defaultItemWithTarget([&taps] { ++taps; }, QStringLiteral("sousuo"), QString()));
    kit::Button *tappable = plain->button();
    plain.reset();  // the button outlives its builder
    // Nothing else holds the button now, so the test owns and deletes it; tapped is emitted
    // directly because the button is on no window.
    std::unique_ptr<kit::Button> owned(tappable);
    emit owned->tapped();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(owned->image(kit::Button::Highlighted).isNull()) << "no highlighted image when none is given";
}

}  // namespace
