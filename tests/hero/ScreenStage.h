#pragma once

// A phone or tablet screen with one window holding a navigation controller,
// and the sample server playing the content API and the image host, for the
// game-data screens.
#include "SampleServer.h"
#include "common/ServerSettings.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/Device.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "net/TLHttpClient.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class ScreenStage {
public:
    explicit ScreenStage(const QString &device = QString())
    {
        if (!device.isEmpty())
            m_device.emplace(device);
        server = std::make_unique<SampleServer>();
        EXPECT_NE(server->start(), 0);
        EXPECT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
        TLPictureAddress::setBase(QStringLiteral("http://") + server->hostAndPort());
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        window->setBackgroundColor(Qt::white);
    }
    ~ScreenStage()
    {
        screen.reset();
        kit::testing::runUntil([] { return false; }, 20);
        TLPictureAddress::setBase(QString());
        ServerSettings::useBuiltInServers();
        server.reset();
        TLHttpClient::shareClient().manager()->clearConnectionCache();
    }
    ScreenStage(const ScreenStage &) = delete;
    ScreenStage &operator=(const ScreenStage &) = delete;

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
    // Lets pictures arrive from the server (real time; the virtual clock stays).
    void settle(int ms = 400) { kit::testing::runUntil([] { return false; }, ms); }
    QString shot(const QString &test, const QString &step)
    {
        settle();
        return kit::testing::screenshot(screen.get(), test, step);
    }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;

private:
    std::optional<kit::testing::DeviceScope> m_device;
};

// The devices every screen is shot on.
inline const char *const kShotDevices[] = {"iphone5", "iphone6plus", "ipad"};
