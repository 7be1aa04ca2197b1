#pragma once

// A phone or tablet screen with a navigation controller, and the sample
// server playing the content API, the item database and the picture host.
#include "SampleServer.h"
#include "common/ServerSettings.h"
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

class CraftingStage {
public:
    // The default screen is small enough that a first page of ten rows or
    // cells does not show its last one, so paging waits for a scroll.
    explicit CraftingStage(const QString &device = QStringLiteral("iphone4"))
    {
        m_device.emplace(device);
        server = std::make_unique<SampleServer>();
        EXPECT_NE(server->start(), 0);
        EXPECT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        window->setBackgroundColor(Qt::white);
    }
    ~CraftingStage()
    {
        screen.reset();
        kit::testing::runUntil([] { return false; }, 20);
        ServerSettings::useBuiltInServers();
        server.reset();
        TLHttpClient::shareClient().manager()->clearConnectionCache();
    }
    CraftingStage(const CraftingStage &) = delete;
    CraftingStage &operator=(const CraftingStage &) = delete;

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

    // The item-database or content-API requests whose query has key=value.
    QList<SampleRequest> requestsWith(const QString &key, const QString &value) const
    {
        QList<SampleRequest> found;
        for (const SampleRequest &r : server->requests()) {
            if (r.value(key) == value)
                found.append(r);
        }
        return found;
    }
    int countWith(const QString &key, const QString &value) const { return int(requestsWith(key, value).size()); }

    // Real time for replies and pictures; the virtual clock stays.
    bool waitFor(const std::function<bool()> &cond, int ms = 5000) { return kit::testing::runUntil(cond, ms); }
    void settle(int ms = 300) { kit::testing::runUntil([] { return false; }, ms); }
    QString shot(const QString &test, const QString &step)
    {
        settle(500);
        return kit::testing::screenshot(screen.get(), test, step);
    }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;

private:
    std::optional<kit::testing::DeviceScope> m_device;
};
