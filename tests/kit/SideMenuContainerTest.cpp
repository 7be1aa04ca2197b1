/*
 * Tests SideMenuContainer with a NavigationController as its content and a Menu of label rows as
 * the left menu. The fixture records every controller's appearance calls in one log, cleared after
 * setup, so tests compare exact orders for opening, closing and an abandoned edge drag. Other
 * tests check the scaled picture of the content while open, closing by tap or drag, the
 * edge-gesture switch, building the menu lazily from a loader, and modal screens over the
 * container. A last test, per screen profile, takes screenshots and checks that the content shadow
 * darkens the backdrop.
 */
#include "ControllerTestSupport.h"

#include "core/Device.h"
#include "core/Font.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/SideMenuContainer.h"

#include <QLinearGradient>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace kit;
using kit::test::Recorder;
using kit::test::Stage;
using kit::testing::drag;
using kit::testing::findByText;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// A left menu with a few white rows, as the app's menu shows them.
class Menu : public Recorder {
public:
    using Recorder::Recorder;

protected:
    // Rows are 60 high, start at screen width / 2.6 and span two thirds of the screen less a
    // 60-point left inset; on a 320-wide screen that is y = 123 and labels 153 wide.
    void viewDidLoad() override
    {
        Recorder::viewDidLoad();
        view()->setBackgroundColor(Qt::transparent);
        const double w = Device::screenWidth() * 2 / 3;
        int y = int(Device::screenWidth() / 2.6);
        for (const char *row : {"我的收藏", "意见反馈", "关于我们", "分享给好友", "给予评价"}) {
            auto *label = new QLabel(QString::fromUtf8(row), view());
            label->setStyleSheet(QStringLiteral("color: rgba(255,255,255,204);"));
            label->setFont(Font::system(17));
            label->setGeometry(60, y, int(w) - 60, 60);
            label->show();
            y += 60;
        }
    }
};

// A drag as a finger makes it: on whatever widget lies under its start.
void dragOnScreen(QWidget *window, const QPointF &from, const QPointF &to, double seconds = 0.25)
{
    // The drag goes to the widget under the start point, as a press would find it, not to the
    // window.
    QWidget *under = window->childAt(from.toPoint());
    ASSERT_TRUE(under);
    // The window origin in the widget's coordinates; adding it turns window points into the
    // widget's points, e.g. a widget at window x 100 gives an offset of -100.
    const QPointF offset = under->mapFrom(window, QPoint(0, 0));
    drag(under, from + offset, to + offset, 8, seconds);
    flush();
}

QPixmap backdrop(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    // Diagonal gradient across the whole size, used as the container's backdrop.
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x16, 0x48, 0x79));
    g.setColorAt(1, QColor(0x0B, 0x22, 0x3A));
    p.fillRect(pm.rect(), g);
    return pm;
}

class SideMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = new Recorder(QStringLiteral("home"), &log);
        home->setTitle(QStringLiteral("首页"));
        nav = new NavigationController(home);
        menu = new Menu(QStringLiteral("menu"), &log);
        container = new SideMenuContainer(nav, menu);
        container->setBackgroundImage(backdrop(QSize(int(Device::screenWidth()), int(Device::screenHeight()))));
        container->setContentShadow({true, Qt::black, QPointF(0, 0), 0.6, 12});
        // The status bar turns light while the menu is open, and dark again once it closes.
        container->setLightStatusBarOverMenu(true);
        stage.show(container);
        // Drops the calls made while showing the stage, so each test sees only its own.
        log.clear();
    }
    void edgeDrag(double fromX, double toX, double seconds = 0.25)
    {
        // Drags along the vertical middle of the screen.
        const double y = Device::screenHeight() / 2;
        dragOnScreen(stage.window, QPointF(fromX, y), QPointF(toX, y), seconds);
    }

    QStringList log;
    Stage stage;
    Recorder *home = nullptr;
    NavigationController *nav = nullptr;
    Menu *menu = nullptr;
    SideMenuContainer *container = nullptr;
};

}  // namespace

TEST_F(SideMenuTest, OpeningAndClosingSendAppearanceCalls)
{
    container->showLeftMenu();
    flush();
    EXPECT_TRUE(container->isMenuVisible());
    // Both willX calls come before either didX call.
    EXPECT_EQ(log, (QStringList{"home.willDisappear", "menu.willAppear", "home.didDisappear", "menu.didAppear"}));
    EXPECT_EQ(container->preferredStatusBarStyle(), StatusBarStyle::Light);

    log.clear();
    container->hideMenu();
    flush();
    EXPECT_FALSE(container->isMenuVisible());
    EXPECT_EQ(log, (QStringList{"menu.willDisappear", "home.willAppear", "menu.didDisappear", "home.didAppear"}));
    EXPECT_EQ(container->preferredStatusBarStyle(), StatusBarStyle::Dark);
    // Closed, the live content fills the screen again.
    EXPECT_TRUE(nav->view()->isVisible());
    EXPECT_EQ(nav->view()->frame(), stage.window->bounds());
    EXPECT_FALSE(menu->view()->isVisible());
}

TEST_F(SideMenuTest, OpenContentIsScaledAndMovedRight)
{
    container->showLeftMenu(false);
    flush();
    const double w = Device::screenWidth();
    const double h = Device::screenHeight();
    // The content shows as a picture of itself, at 0.7, beside the menu.
    EXPECT_FALSE(nav->view()->isVisible());
    // Open, the content is scaled to 0.7 with its left edge at 0.7 of the width, so it spans 0.7w
    // to 1.4w and 0.15h to 0.85h; x = 0.85w lands on it.
    QWidget *onContent = stage.window->childAt(QPoint(int(w * 0.85), int(h / 2)));
    ASSERT_TRUE(onContent);
    const QRectF frame = kit::frameOf(onContent);
    EXPECT_NEAR(frame.width(), w * 0.7, 0.5);
    EXPECT_NEAR(frame.height(), h * 0.7, 0.5);
    EXPECT_NEAR(frame.left(), w * 0.7, 0.5);
    EXPECT_NEAR(frame.center().y(), h / 2, 0.5);
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("我的收藏")));
}

TEST_F(SideMenuTest, TapOrDragOnTheContentCloses)
{
    const double w = Device::screenWidth();
    const double h = Device::screenHeight();
    container->showLeftMenu();
    flush();
    // Tapping the scaled content at 0.85 of the width closes the menu.
    tap(stage.window, QPointF(w * 0.85, h / 2));
    flush();
    EXPECT_FALSE(container->isMenuVisible());

    container->showLeftMenu();
    flush();
    // A leftward drag over the content from 0.9 to 0.2 of the width also closes it.
    dragOnScreen(stage.window, QPointF(w * 0.9, h / 2), QPointF(w * 0.2, h / 2));
    EXPECT_FALSE(container->isMenuVisible());
    // A tap on the menu itself leaves it open.
    container->showLeftMenu();
    flush();
    tap(findByText(stage.window, QStringLiteral("关于我们")));
    EXPECT_TRUE(container->isMenuVisible());
}

TEST_F(SideMenuTest, EdgeDragOpensOnlyWhenEnabled)
{
    struct Case {
        const char *name;
        bool enabled;
        double fromX;
        double toX;
        bool opens;
    };
    // Only a drag from x 5 with the gesture enabled that runs far enough, here to 260 in 0.25 s,
    // opens; starting at 100 or stopping at 40 leaves the menu closed.
    const QList<Case> cases = {
        {"switched off", false, 5, 260, false},
        {"switched on", true, 5, 260, true},
        {"not from the edge", true, 100, 300, false},
        {"too short and slow", true, 5, 40, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Closes without animation, so each case starts closed.
        container->hideMenu(false);
        flush();
        container->setPanGestureEnabled(c.enabled);
        edgeDrag(c.fromX, c.toX);
        EXPECT_EQ(container->isMenuVisible(), c.opens);
    }
    // An abandoned opening drag ends where it began, with balanced calls.
    container->hideMenu(false);
    flush();
    log.clear();
    // A slow 55-point edge drag starts opening and then falls back: both willX calls, then the
    // reverse willX calls, ending with home.didAppear and menu.didDisappear.
    edgeDrag(5, 60, 2.0);
    EXPECT_FALSE(container->isMenuVisible());
    EXPECT_EQ(log, (QStringList{"home.willDisappear", "menu.willAppear", "menu.willDisappear", "home.willAppear",
                                "home.didAppear", "menu.didDisappear"}));
    EXPECT_TRUE(nav->view()->isVisible());
}

TEST_F(SideMenuTest, AMenuLeftToItsLoaderIsBuiltWhenFirstNeeded)
{
    struct Case {
        const char *name;
        std::function<void()> need;
        bool opens;
    };
    // Opening and edge-dragging build the menu and open it; loadLeftMenu builds it without
    // opening.
    const QList<Case> cases = {
        {"opened", [this] { container->showLeftMenu(false); }, true},
        {"dragged open from the edge", [this] { edgeDrag(5, 260); }, true},
        {"asked for", [this] { container->loadLeftMenu(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        container->hideMenu(false);
        flush();
        // Removes the fixture's menu so the loader is the only source.
        container->setLeftMenuViewController(nullptr);
        int made = 0;
        container->setLeftMenuLoader([&] {
            ++made;
            return new Menu(QStringLiteral("late"), &log);
        });
        flush();
        EXPECT_EQ(made, 0) << "not built before it is needed";
        EXPECT_FALSE(container->leftMenuViewController());
        c.need();
        flush();
        EXPECT_EQ(made, 1);
        ASSERT_TRUE(container->leftMenuViewController());
        EXPECT_EQ(container->isMenuVisible(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(findByText(stage.window, QStringLiteral("关于我们")));
        }
        // Loading again and reopening must reuse the built menu, keeping made at 1.
        container->loadLeftMenu();
        container->hideMenu(false);
        container->showLeftMenu(false);
        flush();
        EXPECT_EQ(made, 1) << "built once";
    }
    // A menu set directly replaces a loader still waiting.
    container->hideMenu(false);
    container->setLeftMenuViewController(nullptr);
    bool called = false;
    container->setLeftMenuLoader([&] {
        called = true;
        return new Menu(QStringLiteral("unused"), &log);
    });
    auto *direct = new Menu(QStringLiteral("direct"), &log);
    // A menu set directly replaces the waiting loader, so loadLeftMenu returns it and the loader
    // is never called.
    container->setLeftMenuViewController(direct);
    EXPECT_EQ(container->loadLeftMenu(), direct);
    EXPECT_FALSE(called);
}

TEST_F(SideMenuTest, ModalScreensCoverEverything)
{
    container->showLeftMenu();
    flush();
    auto *sheet = new Recorder(QStringLiteral("sheet"), &log);
    // Although the menu presents it, the sheet's presenter is the container, and the sheet hides
    // the menu rows.
    menu->present(new NavigationController(sheet), true);
    flush();
    EXPECT_EQ(sheet->presentingViewController(), container);
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("sheet")));
    EXPECT_FALSE(findByText(stage.window, QStringLiteral("我的收藏")));
    // The edge drag does nothing under a modal screen.
    edgeDrag(5, 260);
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("sheet")));
    sheet->dismiss(true);
    flush();
    EXPECT_TRUE(findByText(stage.window, QStringLiteral("我的收藏")));
    // After dismissal the menu is still open, as before.
    EXPECT_TRUE(container->isMenuVisible());
}

TEST(SideMenuScreenshot, OpenMenuOverTheNavigationStack)
{
    // One pass per screen profile inside a DeviceScope; the shared navigation bar appearance set
    // here is reset at the end of each pass.
    for (const char *device : kit::testing::screenProfiles({"iphone5", "ipad"})) {
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        QStringList log;
        NavigationBarAppearance::shared().backgroundColor = QColor(0x16, 0x48, 0x79);
        Stage stage;
        auto *home = new Recorder(QStringLiteral("首页内容"), &log);
        home->setTitle(QStringLiteral("峡谷指南"));
        auto *nav = new NavigationController(home);
        auto *container = new SideMenuContainer(nav, new Menu(QStringLiteral(""), &log));
        const QSize size{int(Device::screenWidth()), int(Device::screenHeight())};
        container->setBackgroundImage(backdrop(size));
        container->setContentShadow({true, Qt::black, QPointF(0, 0), 0.6, 12});
        stage.show(container);
        nav->navigationBar()->setOpaque(true);
        nav->navigationBar()->setTitleTextAttributes(Qt::white, Font::system(18));
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("SideMenu"), QStringLiteral("closed"));
        container->showLeftMenu();
        flush();
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("SideMenu"), QStringLiteral("open"));
        const QImage img = stage.screen->grab().toImage();
        // The shadow darkens the backdrop just left of the content.
        const int x = int(size.width() * 0.7);
        const QColor nearShadow(img.pixel(x - 3, size.height() / 2));
        const QColor farAway(img.pixel(x - 40, size.height() / 2));
        EXPECT_LT(nearShadow.lightness(), farAway.lightness());
        NavigationBarAppearance::resetShared();
    }
}
