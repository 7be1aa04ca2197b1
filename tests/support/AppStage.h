#pragma once

// A phone or tablet screen with one window holding a navigation controller,
// and the sample server playing every server of the app. The folders' stages
// add what their screens need.
#include "LocalServer.h"
#include "QStringPrint.h"
#include "ScreenWindow.h"
#include "core/Device.h"
#include "kit/NavigationController.h"
#include "kit/testing/Harness.h"

#include <functional>
#include <memory>
#include <optional>

class AppStage {
public:
    // An empty `device` keeps the current one.
    explicit AppStage(const QString &device = QString())
    {
        if (!device.isEmpty())
            m_device.emplace(device);
        EXPECT_TRUE(startLocalServer(server));
        ScreenWindow sw;
        screen = std::move(sw.screen);
        window = sw.window;
    }
    ~AppStage() { close(); }
    AppStage(const AppStage &) = delete;
    AppStage &operator=(const AppStage &) = delete;

    // Shows `root` in a navigation controller and returns that controller.
    kit::NavigationController *show(kit::ViewController *root)
    {
        nav = new kit::NavigationController(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        kit::testing::flush();
        return nav;
    }
    kit::ViewController *top() const { return nav ? nav->topViewController() : nullptr; }
    template <typename T>
    T *topAs() const
    {
        return qobject_cast<T *>(top());
    }

    // Real time for replies and pictures; the virtual clock stays.
    static bool waitFor(const std::function<bool()> &cond, int ms = 5000) { return kit::testing::runUntil(cond, ms); }
    // Until every reply and picture asked for has arrived and been applied.
    static bool idle() { return kit::testing::waitIdle(); }
    // Photographs the screen once every reply and picture is in (animations
    // are instant in tests; their completions run with the posted calls).
    QString shot(const QString &test, const QString &step)
    {
        idle();
        return kit::testing::screenshot(screen.get(), test, step);
    }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;

protected:
    // Takes the screen down, then the server; safe to call twice.
    void close()
    {
        screen.reset();
        window = nullptr;
        nav = nullptr;
        if (server)
            stopLocalServer(server);
    }

private:
    std::optional<kit::testing::DeviceScope> m_device;
};
