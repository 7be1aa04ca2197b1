/*
 * Tests the navigation bar as shown inside a navigation controller on a test stage: where bar
 * items, the title and a title view are placed, how an item's tapped() comes from its control, how
 * text items dim, how the back button follows the stack, how a modal presentation covers the
 * window, and a screenshot with a custom look. Each test builds a Recorder root, wraps it in a
 * NavigationController, shows it on a Stage and reads frames in window coordinates through
 * inWindow. The shared NavigationBarAppearance is reset after each test, so a look set by one test
 * does not carry into the next.
 */
#include "ControllerTestSupport.h"

#include "core/Device.h"
#include "core/Font.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/View.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::test::Recorder;
using kit::test::Stage;
using kit::testing::findByText;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// A 44 by 44 push button carrying its name as text, so findByText can find it once it is a bar
// item's view.
QWidget *square(const QString &name)
{
    auto *b = new QPushButton(name);
    b->resize(44, 44);
    return b;
}

// The widget's rectangle in window coordinates, so widgets with different parents can be compared
// with each other and with the screen width.
QRectF inWindow(QWidget *w, QWidget *window)
{
    return QRectF(w->mapTo(window, QPoint(0, 0)), QSizeF(w->size()));
}

class NavigationBarTest : public ::testing::Test {
protected:
    // The screenshot test changes the shared appearance; resetting here also covers a test that
    // fails before its own reset.
    void TearDown() override { NavigationBarAppearance::resetShared(); }
    // Log the Recorders write into; these tests do not read it.
    QStringList log;
};

}  // namespace

TEST_F(NavigationBarTest, ItemsRunInwardsFromTheirEdges)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    NavigationItem *item = root->navigationItem();
    item->setLeftBarButtonItems({BarButtonItem::withView(square("L1")), BarButtonItem::withView(square("L2"))});
    item->setRightBarButtonItems({BarButtonItem::withView(square("R1")), BarButtonItem::withView(square("R2"))});
    root->setTitle(QStringLiteral("标题"));
    auto *nav = new NavigationController(root);
    stage.show(nav);

    const double w = Device::screenWidth();
    const QRectF l1 = inWindow(findByText(stage.window, "L1"), stage.window);
    const QRectF l2 = inWindow(findByText(stage.window, "L2"), stage.window);
    const QRectF r1 = inWindow(findByText(stage.window, "R1"), stage.window);
    const QRectF r2 = inWindow(findByText(stage.window, "R2"), stage.window);
    // Left items start 16 points in and 20 points down, each next one 8 points further in: L1
    // spans 16 to 60, so L2 starts at 68.
    EXPECT_EQ(l1, QRectF(16, 20, 44, 44));
    EXPECT_EQ(l2.left(), l1.right() + 8);
    // Right items mirror this from the right edge: R1 ends 16 points short of the screen width, R2
    // ends 8 points left of R1.
    EXPECT_EQ(r1.right(), w - 16);
    EXPECT_EQ(r2.right(), r1.left() - 8);
    for (const QRectF &r : {l1, l2, r1, r2})
        EXPECT_EQ(r.top(), 20);

    QWidget *title = findByText(stage.window, QStringLiteral("标题"));
    ASSERT_TRUE(title);
    // The title is centred on the screen within a point, whatever items lie on either side.
    EXPECT_NEAR(inWindow(title, stage.window).center().x(), w / 2, 1);
    EXPECT_EQ(inWindow(title, stage.window).top(), 20);

    // The content starts under the bar.
    EXPECT_EQ(root->view()->frame(), QRectF(0, 64, w, Device::screenHeight() - 64));
    // Hiding the bar hides it and gives the content the whole screen, from y 0 instead of 64.
    nav->setNavigationBarHidden(true);
    EXPECT_FALSE(nav->navigationBar()->isVisible());
    EXPECT_EQ(root->view()->frame(), QRectF(0, 0, w, Device::screenHeight()));
}

// An item that draws beyond its place (a picture shifted past its button)
// is laid out by its place, as a plain 44-point item would be; the room it
// draws in lies under its neighbour, which keeps its taps.
TEST_F(NavigationBarTest, AnItemsDrawingRoomTakesNoPlaceAndNoNeighboursTaps)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    int outerTaps = 0;
    int roomyTaps = 0;
    auto *outer = new QPushButton(QStringLiteral("R1"));
    outer->resize(44, 44);
    QObject::connect(outer, &QPushButton::clicked, [&] { ++outerTaps; });
    auto *roomy = new QPushButton(QStringLiteral("R2"));
    // R2 is 25 points wider than a 44-point place; the 25-point inset on its right marks that
    // width as drawing room, so layout treats it as 44 wide.
    roomy->resize(44 + 25, 44);
    QObject::connect(roomy, &QPushButton::clicked, [&] { ++roomyTaps; });
    auto *roomyItem = BarButtonItem::withView(roomy);
    roomyItem->setAlignmentRectInsets({0, 0, 0, 25});
    auto *left = new QPushButton(QStringLiteral("L1"));
    left->resize(44 + 10, 44);
    auto *leftItem = BarButtonItem::withView(left);
    leftItem->setAlignmentRectInsets({0, 10, 0, 0});
    root->navigationItem()->setRightBarButtonItems({BarButtonItem::withView(outer), roomyItem});
    root->navigationItem()->setLeftBarButtonItems({leftItem});
    auto *nav = new NavigationController(root);
    stage.show(nav);

    const double w = Device::screenWidth();
    const QRectF r1 = inWindow(outer, stage.window);
    // R1 is placed as usual, its right edge 16 points in from the screen width.
    EXPECT_EQ(r1, QRectF(w - 16 - 44, 20, 44, 44));
    // Placed where a 44-point item goes, drawing 25 points further right.
    EXPECT_EQ(roomyItem->placedFrame(), QRectF(r1.left() - 8 - 44, 20, 44, 44));
    // The widget starts at its place's left but is 69 wide, so it reaches 25 points past its
    // place: over the 8-point gap and 17 points into R1.
    EXPECT_EQ(inWindow(roomy, stage.window), QRectF(r1.left() - 8 - 44, 20, 44 + 25, 44));
    EXPECT_EQ(leftItem->placedFrame(), QRectF(16, 20, 44, 44));
    // The left item's place starts at 16 like any first left item; its 10-point left inset makes
    // its widget start at 6, 54 wide, ending at the place's right edge 60.
    EXPECT_EQ(inWindow(left, stage.window), QRectF(6, 20, 54, 44));

    // A tap where the room overlaps the neighbour is the neighbour's; one in
    // the item's place is the item's.
    tap(stage.window, QPointF(r1.left() + 5, 42));
    EXPECT_EQ(outerTaps, 1);
    EXPECT_EQ(roomyTaps, 0);
    tap(stage.window, roomyItem->placedFrame().center());
    EXPECT_EQ(roomyTaps, 1);
    EXPECT_EQ(outerTaps, 1);
}

TEST_F(NavigationBarTest, TitleViewIsCentredAndNarrowedBetweenItems)
{
    // Profile whose width the wide view below assumes to be 320 points.
    kit::testing::DeviceScope device(QStringLiteral("iphone5"));
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    auto *nav = new NavigationController(root);
    stage.show(nav);
    NavigationItem *item = root->navigationItem();
    item->setLeftBarButtonItem(BarButtonItem::withView(square("menu")));
    auto *titleView = new QWidget;
    titleView->resize(100, 30);
    item->setTitleView(titleView);
    flush();
    // The 100 by 30 view is centred: x = (320 - 100) / 2 = 110 and y = 20 + (44 - 30) / 2 = 27.
    EXPECT_EQ(inWindow(titleView, stage.window), QRectF(110, 27, 100, 30));
    EXPECT_TRUE(titleView->isVisible());

    // A title view wider than the room left is narrowed to fit, as the home
    // search bar (screen width less 80) is next to its items.
    item->setRightBarButtonItem(BarButtonItem::withTitle(QStringLiteral("搜索")));
    auto *wide = new QWidget;
    wide->resize(320 - 80, 40);
    // The QPointer turns null once the old view is deleted, which is how the test sees the
    // replacement drop it.
    QPointer<QWidget> oldTitleView = titleView;
    item->setTitleView(wide);
    flush();
    EXPECT_TRUE(oldTitleView.isNull());  // replaced views go
    const QRectF menu = inWindow(findByText(stage.window, "menu"), stage.window);
    const QRectF search = inWindow(findByText(stage.window, QStringLiteral("搜索")), stage.window);
    const QRectF tv = inWindow(wide, stage.window);
    // The narrowed view lies between the two items and ends up narrower than the 240 it asked for.
    EXPECT_GE(tv.left(), menu.right());
    EXPECT_LE(tv.right(), search.left());
    EXPECT_LT(tv.width(), 240);
}

TEST_F(NavigationBarTest, TextItemsAndHiddenItems)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    int taps = 0;
    auto *text = BarButtonItem::withTitle(QStringLiteral("我的信息"));
    QObject::connect(text, &BarButtonItem::tapped, [&] { ++taps; });
    text->setTitleColor(Qt::white);
    auto *hidden = BarButtonItem::withView(square("hide me"));
    root->navigationItem()->setRightBarButtonItems({text, hidden});
    auto *nav = new NavigationController(root);
    stage.show(nav);

    QWidget *button = findByText(stage.window, QStringLiteral("我的信息"));
    ASSERT_TRUE(button);
    tap(button);
    EXPECT_EQ(taps, 1);
    // A disabled text item ignores taps, so the count stays at 1.
    text->setEnabled(false);
    tap(button);
    EXPECT_EQ(taps, 1);

    // A hidden item keeps its place: the text item does not move outwards.
    const QRectF before = inWindow(button, stage.window);
    hidden->setHidden(true);
    flush();
    EXPECT_FALSE(findByText(stage.window, "hide me"));
    EXPECT_EQ(inWindow(button, stage.window), before);

    // An empty item takes no room.
    root->navigationItem()->setRightBarButtonItems({BarButtonItem::empty(), text});
    flush();
    EXPECT_EQ(inWindow(button, stage.window).right(), Device::screenWidth() - 16);
}

// An item's tapped() comes from its control: its own text button, a view
// that is a control, or a control inside its view that it names. A view
// that is no control, a disabled item and a press let go outside send none.
TEST_F(NavigationBarTest, AnItemIsTappedThroughItsControl)
{
    enum class Made { Text, ControlView, ControlInside, PlainView };
    const struct {
        const char *name;
        Made made;
        bool enabled;
        bool releaseInside;
        int taps;
    } cases[] = {
        {"text", Made::Text, true, true, 1},
        {"control view", Made::ControlView, true, true, 1},
        {"control inside", Made::ControlInside, true, true, 1},
        {"plain view", Made::PlainView, true, true, 0},
        {"disabled text", Made::Text, false, true, 0},
        {"disabled control view", Made::ControlView, false, true, 0},
        {"released outside", Made::Text, true, false, 0},
    };
    // A fresh stage and root per case, so an item from one case cannot take taps in the next.
    for (const auto &c : cases) {
        Stage stage;
        auto *root = new Recorder(QStringLiteral("root"), &log);
        BarButtonItem *item = nullptr;
        QWidget *target = nullptr;
        switch (c.made) {
        case Made::Text:
            item = BarButtonItem::withTitle(QStringLiteral("完成"));
            target = item->view();
            break;
        case Made::ControlView:
            target = new Button(QRectF(0, 0, 44, 44));
            item = BarButtonItem::withView(target);
            break;
        // The button is a child of an 80-wide holder; sendTapsOf names it as the control whose
        // taps the item passes on.
        case Made::ControlInside: {
            auto *holder = new View(QRectF(0, 0, 80, 44));
            target = new Button(QRectF(0, 0, 44, 44), holder);
            item = BarButtonItem::withView(holder);
            item->sendTapsOf(static_cast<Button *>(target));
            break;
        }
        case Made::PlainView:
            target = new View(QRectF(0, 0, 44, 44));
            item = BarButtonItem::withView(target);
            break;
        }
        // Set before showing, so a disabled item is disabled from the start.
        item->setEnabled(c.enabled);
        int taps = 0;
        QObject::connect(item, &BarButtonItem::tapped, [&taps] { ++taps; });
        root->navigationItem()->setRightBarButtonItem(item);
        stage.show(new NavigationController(root));
        if (c.releaseInside) {
            tap(target);
        } else {
            // Pressed at (5, 5) and released 30 points left of the target's left edge, outside it.
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(-30, 5));
        }
        EXPECT_EQ(taps, c.taps) << c.name;
    }
}

// The program taps a text item as its button would; a custom item only
// through its control.
TEST_F(NavigationBarTest, TriggerTapsATextItem)
{
    int taps = 0;
    // The unique_ptrs own items that are never put in a bar, so they are deleted when the test
    // ends.
    std::unique_ptr<BarButtonItem> text(BarButtonItem::withTitle(QStringLiteral("搜索")));
    QObject::connect(text.get(), &BarButtonItem::tapped, [&taps] { ++taps; });
    // trigger() on an enabled text item emits tapped() as its button would; disabled, it emits
    // nothing.
    text->trigger();
    EXPECT_EQ(taps, 1);
    text->setEnabled(false);
    text->trigger();
    EXPECT_EQ(taps, 1);

    std::unique_ptr<BarButtonItem> custom(BarButtonItem::withView(new Button(QRectF(0, 0, 44, 44))));
    QObject::connect(custom.get(), &BarButtonItem::tapped, [&taps] { ++taps; });
    // A view item's trigger() sends nothing, so taps stays at 1.
    custom->trigger();
    EXPECT_EQ(taps, 1);
}

// Text items and the back button keep the look of the bar's text: the
// state's title colour, half as strong while pressed.
TEST_F(NavigationBarTest, TextItemsDimWhilePressedAndDisabled)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    auto *text = BarButtonItem::withTitle(QStringLiteral("我的信息"));
    text->setTitleColor(Qt::white);
    root->navigationItem()->setRightBarButtonItem(text);
    stage.show(new NavigationController(root));
    auto *button = qobject_cast<Button *>(text->view());
    ASSERT_NE(button, nullptr);
    // Enabled and not pressed: the full title colour set on the item.
    EXPECT_EQ(button->currentTitleColor(), QColor(Qt::white));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // While held, alpha drops to 0.5.
    EXPECT_NEAR(button->currentTitleColor().alphaF(), 0.5, 0.01);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    text->setEnabled(false);
    // Disabled gives alpha 0.35; checked after the release so the pressed dimming does not mix in.
    EXPECT_NEAR(button->currentTitleColor().alphaF(), 0.35, 0.01);
}

TEST_F(NavigationBarTest, TheBarShowsTheTopItemAndItsOwnBackButton)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("root"), &log);
    root->setTitle(QStringLiteral("首页"));
    auto *nav = new NavigationController(root);
    stage.show(nav);
    // The root of the stack shows no back button.
    EXPECT_FALSE(nav->navigationBar()->backButton()->isVisible());

    auto *second = new Recorder(QStringLiteral("second"), &log);
    second->setTitle(QStringLiteral("第二页"));
    nav->push(second, true);
    flush();
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("第二页")));
    EXPECT_FALSE(findByText(stage.window, QStringLiteral("首页")));
    Button *back = nav->navigationBar()->backButton();
    ASSERT_TRUE(back->isVisible());
    // The bar shows the top controller's title, while the back button carries the previous one's,
    // 首页.
    EXPECT_TRUE(back->currentTitle().contains(QStringLiteral("首页")));

    // Hidden by the item, or replaced by a left item.
    second->navigationItem()->setHidesBackButton(true);
    EXPECT_FALSE(back->isVisible());
    second->navigationItem()->setHidesBackButton(false);
    EXPECT_TRUE(back->isVisible());
    second->navigationItem()->setLeftBarButtonItem(BarButtonItem::withView(square("back")));
    EXPECT_FALSE(back->isVisible());
    // nullptr removes the left item, bringing the back button back for the tap below.
    second->navigationItem()->setLeftBarButtonItem(nullptr);

    // Tapping back pops to the root, leaving one controller.
    tap(back);
    flush();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("首页")));
}

TEST_F(NavigationBarTest, ModalCoversTheWindowUntilDismissed)
{
    Stage stage;
    auto *root = new Recorder(QStringLiteral("home"), &log);
    auto *nav = new NavigationController(root);
    stage.show(nav);
    auto *sheet = new Recorder(QStringLiteral("sheet"), &log);
    auto *modalNav = new NavigationController(sheet);
    bool presented = false;
    // The completion sets presented; it is checked after flush, so it may run later than present
    // returns.
    root->present(modalNav, true, [&] { presented = true; });
    flush();
    EXPECT_TRUE(presented);

    const QRectF bounds = stage.window->bounds();
    EXPECT_EQ(modalNav->view()->frame(), bounds);
    EXPECT_EQ(modalNav->view()->parentWidget(), stage.window);
    // The widget at the window's centre lies inside the modal's view, so the modal sits on top of
    // the stack's view.
    EXPECT_TRUE(modalNav->view()->isAncestorOf(stage.window->childAt(stage.window->rect().center())));
    EXPECT_FALSE(findByText(stage.window, QStringLiteral("home")));
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("sheet")));
    EXPECT_TRUE(sheet->isPresented());
    EXPECT_FALSE(root->isPresented());
    // The presenting controller is nav, the navigation controller holding root, not root itself.
    EXPECT_EQ(sheet->presentingViewController(), nav);
    EXPECT_EQ(root->presentedViewController(), modalNav);

    // One presentation at a time.
    QPointer<ViewController> second = new ViewController;
    // A second present while one is showing is ignored, so the test deletes the unused controller
    // itself.
    root->present(second, false);
    EXPECT_EQ(root->presentedViewController(), modalNav);
    delete second;

    QPointer<NavigationController> gone = modalNav;
    bool dismissed = false;
    sheet->dismiss(true, [&] { dismissed = true; });
    flush();
    EXPECT_TRUE(dismissed);
    // Dismissing deletes the modal navigation controller, which the QPointer shows by turning
    // null.
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("home")));
    EXPECT_FALSE(findByText(stage.window, QStringLiteral("sheet")));
}

TEST_F(NavigationBarTest, ScreenshotOfAStackWithTheAppLook)
{
    // One pass per profile that screenProfiles gives for these names, each under its own
    // DeviceScope.
    for (const char *device : kit::testing::screenProfiles({"iphone5", "ipad"})) {
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        NavigationBarAppearance &look = NavigationBarAppearance::shared();
        // The look is set before the navigation controller is made.
        look.backgroundColor = QColor(0x16, 0x48, 0x79);
        QPixmap shadow(1, 1);
        shadow.fill(QColor(0x01, 0x03, 0x03));
        look.shadowImage = shadow;

        Stage stage;
        auto *root = new Recorder(QStringLiteral("列表"), &log);
        root->setTitle(QStringLiteral("英雄大全"));
        auto *nav = new NavigationController(root);
        auto *detail = new Recorder(QStringLiteral("详情页内容"), &log);
        detail->setTitle(QStringLiteral("符文模拟"));
        nav->push(detail, false);
        stage.show(nav);
        nav->navigationBar()->setOpaque(true);
        nav->navigationBar()->setTitleTextAttributes(Qt::white, Font::system(18));
        auto icon = [](const QString &text) {
            auto *b = new QPushButton(text);
            b->setFlat(true);
            b->setStyleSheet(QStringLiteral("color: white; border: 1px solid white; border-radius: 6px;"));
            b->resize(44, 44);
            return b;
        };
        detail->navigationItem()->setLeftBarButtonItem(BarButtonItem::withView(icon(QStringLiteral("‹"))));
        auto *share = BarButtonItem::withView(icon(QStringLiteral("享")));
        auto *fav = BarButtonItem::withView(icon(QStringLiteral("藏")));
        detail->navigationItem()->setRightBarButtonItems({share, fav});
        flush();
        const QImage shot = stage.screen->grab().toImage();
        // Five rows down at the middle is in the bar and must be the background colour set above;
        // row 100 lies below the 64-point bar, in the content.
        EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 5)), QColor(0x16, 0x48, 0x79));
        EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 100)), QColor(0xE7, 0xEA, 0xDE));
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("NavigationBar"), QStringLiteral("stack"));
        // Reset inside the loop so each profile starts from the default look before setting its
        // own.
        NavigationBarAppearance::resetShared();
    }
}
