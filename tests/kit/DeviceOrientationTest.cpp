// Turning the device, and windows saying when they show and hide.
#include "ControllerTestSupport.h"

#include "core/Device.h"
#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

using namespace kit;
using kit::test::Recorder;
using kit::testing::DeviceScope;
using kit::testing::flush;

namespace {

// Counts a notification for as long as it lives.
struct Heard {
    // The observer callback appends the object each post carries, so the number of posts heard so
    // far is objects.size(). The lambda captures this, so the struct has to stay where it was
    // built.
    explicit Heard(const char *name)
    {
        NotificationCenter::defaultCenter().addObserver(QString::fromLatin1(name), &guard,
                                                        [this](const Notification &n) { objects.append(n.object); });
    }
    QObject guard;
    QList<QObject *> objects;
};

}  // namespace

// Each step sets the orientation and then checks the screen size and the running post count.
// Traced from upright: Unknown and Portrait keep 375x667 and post nothing. The first LandscapeLeft
// swaps to 667x375 and posts once; repeating it posts nothing. LandscapeRight keeps the landscape
// size but posts a second time. Unknown keeps the last size and stays silent. PortraitUpsideDown
// and Portrait each post once more, ending at 4.
TEST(DeviceOrientation, LandscapeSwapsTheProfilesSidesAndPortraitTurnsThemBack)
{
    const struct {
        DeviceOrientation to;
        double width, height;
        int posted;
    } steps[] = {
        {DeviceOrientation::Unknown, 375, 667, 0},
        {DeviceOrientation::Portrait, 375, 667, 0},
        {DeviceOrientation::LandscapeLeft, 667, 375, 1},
        {DeviceOrientation::LandscapeLeft, 667, 375, 1},
        {DeviceOrientation::LandscapeRight, 667, 375, 2},
        {DeviceOrientation::Unknown, 667, 375, 2},
        {DeviceOrientation::PortraitUpsideDown, 375, 667, 3},
        {DeviceOrientation::Portrait, 375, 667, 4},
    };
    Heard turned(Device::OrientationDidChange);
    for (const auto &s : steps) {
        SCOPED_TRACE(int(s.to));
        // Sizes are read straight after the call, with no flush, so the device values change
        // synchronously.
        Device::setOrientation(s.to);
        EXPECT_EQ(Device::screenWidth(), s.width);
        EXPECT_EQ(Device::screenHeight(), s.height);
        EXPECT_EQ(turned.objects.size(), s.posted);
    }
    // The test runs on the iphone6 profile, and the last check shows that turning changes only the
    // current size, not the stored profile.
    EXPECT_EQ(Device::current().name, "iphone6");
    EXPECT_EQ(Device::find("iphone6")->size(), QSizeF(375, 667)) << "the profile list never turns";
}

TEST(DeviceOrientation, PickingADeviceStartsItUpright)
{
    // The scope selects the pad for this test only. Its landscape size is 1024x768.
    DeviceScope pad("ipad");
    Device::setOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Device::current().size(), QSizeF(1024, 768));
    EXPECT_TRUE(Device::isPad());
    // Picking another profile resets the orientation to Portrait, even though the previous one was
    // landscape, so its size comes back upright as 320x568.
    Device::setCurrent("iphone5");
    EXPECT_EQ(Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(Device::current().size(), QSizeF(320, 568));
}

TEST(DeviceOrientation, TheScreenAndItsWindowsTurnWithTheDevice)
{
    QStringList log;  // outlives the screen, which the recorder logs its end to
    Screen screen;
    auto *window = new Window(&screen);
    window->setRootViewController(new Recorder("root", &log));
    window->makeKeyAndVisible();
    // The flush lets the window show and its root load before the turn.
    flush();

    Device::setOrientation(DeviceOrientation::LandscapeLeft);
    // The screen, the window and the root view are checked only after the flush, which must run
    // for the turn to reach them.
    flush();
    EXPECT_EQ(screen.size(), QSize(667, 375));
    EXPECT_EQ(window->frame(), QRectF(0, 0, 667, 375));
    EXPECT_EQ(window->rootViewController()->view()->frame(), QRectF(0, 0, 667, 375));

    Device::setOrientation(DeviceOrientation::Portrait);
    flush();
    EXPECT_EQ(screen.size(), QSize(375, 667));
    EXPECT_EQ(window->rootViewController()->view()->frame(), QRectF(0, 0, 375, 667));
}

// A screen that starts watching as it appears must not take its own
// window's showing for another window.
TEST(DeviceOrientation, WindowsSayTheyShowAndHideBeforeTheirControllersHear)
{
    QStringList log;  // outlives the screen, which the recorder logs its end to
    Screen screen;
    auto *window = new Window(&screen);
    window->setRootViewController(new Recorder("root", &log));
    auto &center = NotificationCenter::defaultCenter();
    QObject guard;
    QList<QObject *> objects;
    // Both observers write into the same log the recorder writes to, so the log records the order
    // of notifications and lifecycle calls.
    for (const char *name : {Window::DidBecomeVisible, Window::DidBecomeHidden}) {
        center.addObserver(QString::fromLatin1(name), &guard, [&log, &objects, name](const Notification &n) {
            log.append(QString::fromLatin1(name));
            objects.append(n.object);
        });
    }
    // Clearing the log leaves only what the three calls below produce.
    log.clear();

    window->makeKeyAndVisible();
    window->show();  // already shown: nothing new
    window->hide();
    // Each window notification comes before the matching appear or disappear pair. The repeated
    // show adds no entries.
    EXPECT_EQ(log, QStringList({"WindowDidBecomeVisible", "root.willAppear", "root.didAppear",
                                "WindowDidBecomeHidden", "root.willDisappear", "root.didDisappear"}));
    // Both posts carry the window itself as their object.
    EXPECT_EQ(objects, (QList<QObject *>{window, window}));
}
