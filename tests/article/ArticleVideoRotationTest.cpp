// The article page's turn to landscape while a video plays full screen.
#include "article/TLArticleVideoRotation.h"
#include "common/ConsoleLog.h"
#include "core/Device.h"
#include "kit/Screen.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::DeviceOrientation;

namespace {
class OwnWindow : public kit::Window {
public:
    using kit::Window::Window;
};
}  // namespace

// Tests TLArticleVideoRotation on its own. While it is started, a plain window showing turns the
// device to LandscapeLeft, and an OwnWindow showing leaves it in Portrait. Hiding a window after a
// forced LandscapeLeft restores Portrait, and each of these writes one "1111" line. After stop(),
// nothing is written and the orientation stays as it was set.
TEST(ArticleVideoRotation, WindowsTurnTheDeviceOnlyWhileListening)
{
    kit::Screen screen;
    TLArticleVideoRotation rotation;
    ConsoleLog::Capture console;
    const struct {
        const char *what;
        bool listening;
        bool ownKind;
        bool shows;
        int lines;
        DeviceOrientation after;
    } cases[] = {
        {"a plain window shows", true, false, true, 1, DeviceOrientation::LandscapeLeft},
        {"a window of another kind shows", true, true, true, 1, DeviceOrientation::Portrait},
        {"a window hides", true, true, false, 1, DeviceOrientation::Portrait},
        {"not listening: a plain window shows", false, false, true, 0, DeviceOrientation::Portrait},
        {"not listening: a window hides", false, false, false, 0, DeviceOrientation::LandscapeLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // start is called again on every listening case, so repeated starts must not make it write
        // twice.
        if (c.listening)
            rotation.start();
        else
            rotation.stop();
        EXPECT_EQ(rotation.isListening(), c.listening);
        const qsizetype before = console.lines().count("1111");
        std::unique_ptr<kit::Window> other(c.ownKind ? new OwnWindow(&screen) : new kit::Window(&screen));
        other->show();
        if (!c.shows) {
            kit::Device::setOrientation(DeviceOrientation::LandscapeLeft);
            other->hide();
        }
        EXPECT_EQ(console.lines().count("1111") - before, c.lines);
        EXPECT_EQ(kit::Device::orientation(), c.after);
        other.reset();
        kit::Device::setOrientation(DeviceOrientation::Portrait);
    }
}

// Destroying a started rotation must end its listening, so a plain window shown afterward leaves
// the device in Portrait.
TEST(ArticleVideoRotation, GoneItListensNoMore)
{
    kit::Screen screen;
    auto rotation = std::make_unique<TLArticleVideoRotation>();
    rotation->start();
    rotation.reset();
    kit::Window plain(&screen);
    plain.show();
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
}
