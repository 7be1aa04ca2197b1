/*
 * Checks how Windows on a Screen stack by level and how a window's root view controller is
 * swapped, judging what shows by the colour at the centre of a grab of the screen. coloured gives
 * a controller whose view is filled with one colour, and centreOf reads the middle pixel, (187,
 * 333) on a 375x667 screen.
 */
#include "ControllerTestSupport.h"

#include "core/Device.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kit;
using kit::test::Recorder;
using kit::testing::flush;

namespace {

ViewController *coloured(const QColor &color)
{
    auto *vc = new ViewController;
    vc->view()->setBackgroundColor(color);
    return vc;
}

QColor centreOf(Screen *screen)
{
    const QImage img = screen->grab().toImage();
    return QColor(img.pixel(img.width() / 2, img.height() / 2));
}

}  // namespace

TEST(WindowLevel, AlertWindowStaysAboveNormalOnesUntilItReturns)
{
    Screen screen;
    EXPECT_EQ(screen.size(), QSize(375, 667));
    auto *app = new Window(&screen);
    app->setRootViewController(coloured(Qt::white));
    app->makeKeyAndVisible();
    auto *cover = new Window(&screen);
    cover->setRootViewController(coloured(Qt::red));
    cover->setWindowLevel(WindowLevel::Alert);
    cover->makeKeyAndVisible();
    flush();
    EXPECT_EQ(centreOf(&screen), QColor(Qt::red));

    // Bringing the normal window forward cannot lift it over the alert one.
    app->makeKeyAndVisible();
    flush();
    EXPECT_EQ(Window::keyWindow(), app);
    // windows() lists bottom to top: the app window is key and came forward, yet the alert window
    // stays after it and red still shows.
    EXPECT_EQ(screen.windows(), (QList<Window *>{app, cover}));
    EXPECT_EQ(centreOf(&screen), QColor(Qt::red));

    // Back at the normal level the window that came forward last is on top.
    cover->setWindowLevel(WindowLevel::Normal);
    flush();
    // At the same level the order follows coming forward, so the app window, raised last, moves to
    // the end and white shows.
    EXPECT_EQ(screen.windows(), (QList<Window *>{cover, app}));
    EXPECT_EQ(centreOf(&screen), QColor(Qt::white));

    // What sits on the screen itself stays above the windows.
    auto *overlay = new QWidget(&screen);
    overlay->setGeometry(screen.rect());
    overlay->setAutoFillBackground(true);
    overlay->setPalette(QPalette(Qt::blue));
    overlay->show();
    cover->setWindowLevel(WindowLevel::Alert);
    EXPECT_EQ(centreOf(&screen), QColor(Qt::blue));
    delete overlay;
    cover->setWindowLevel(WindowLevel::Normal);

    // A hidden window shows nothing.
    app->hide();
    EXPECT_EQ(centreOf(&screen), QColor(Qt::red));
}

TEST(WindowLevel, RaisingTheOnlyWindowKeepsItsRootOnScreen)
{
    QStringList log;
    Screen screen;
    auto *window = new Window(&screen);
    auto *cover = new Recorder(QStringLiteral("cover"), &log);
    window->setRootViewController(cover);
    window->setWindowLevel(WindowLevel::Alert);
    window->makeKeyAndVisible();
    flush();
    auto *shell = new Recorder(QStringLiteral("shell"), &log);
    window->setRootViewController(shell);
    window->setWindowLevel(WindowLevel::Normal);
    flush();
    // The new root loads when it is set; the old root's disappearance interleaves with the new
    // one's appearance, and the old one is then deleted.
    EXPECT_EQ(log, (QStringList{"cover.didLoad", "cover.willAppear", "cover.didAppear", "shell.didLoad",
                                "cover.willDisappear", "shell.willAppear", "cover.didDisappear", "shell.didAppear",
                                "cover.deleted"}));
    // The new root fills the whole 375x667 window.
    EXPECT_EQ(shell->view()->frame(), QRectF(0, 0, 375, 667));
    EXPECT_TRUE(kit::testing::findByText(window, QStringLiteral("shell")));
}

TEST(WindowLevel, ARootWithAnOwnerOutlivesItsWindowRole)
{
    Screen screen;
    auto *window = new Window(&screen);
    QObject owner;
    QPointer<ViewController> kept = new ViewController(&owner);
    window->setRootViewController(kept);
    window->makeKeyAndVisible();
    window->setRootViewController(new ViewController);
    flush();
    ASSERT_FALSE(kept.isNull());
    // The replaced root is kept alive by its owner but is no longer shown in the window.
    EXPECT_FALSE(kept->view()->isVisibleTo(window));
}

TEST(WindowLevel, ScreenTakesTheDeviceSize)
{
    for (const char *name : {"iphone4", "iphone6plus", "ipad"}) {
        // Each named device is set for one round; the screen and a new window's frame take its
        // width and height, and Screen::main() is the screen just made.
        kit::testing::DeviceScope device(QString::fromLatin1(name));
        Screen screen;
        auto *window = new Window(&screen);
        EXPECT_EQ(screen.size(), QSize(int(Device::screenWidth()), int(Device::screenHeight())));
        EXPECT_EQ(window->frame(), QRectF(0, 0, Device::screenWidth(), Device::screenHeight()));
        EXPECT_EQ(Screen::main(), &screen);
    }
}
