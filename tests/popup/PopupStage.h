#pragma once

// A screen with one key window whose root view hosts the pop-ups, and the
// sample server playing the ad host (pages and pictures).
#include "SampleServer.h"
#include "core/Device.h"
#include "kit/Screen.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "support/QStringPrint.h"
#include "support/ScreenWindow.h"

#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class PopupStage {
public:
    explicit PopupStage(const QString &device = QString())
    {
        if (!device.isEmpty())
            m_device.emplace(device);
        server = std::make_unique<SampleServer>();
        EXPECT_NE(server->start(), 0);
        ScreenWindow sw;
        screen = std::move(sw.screen);
        window = sw.window;
        root = new kit::ViewController;
        root->view()->setBackgroundColor(QColor(0xE7, 0xEA, 0xDE));
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        kit::testing::flush();
    }
    ~PopupStage()
    {
        screen.reset();
        // Replies still on their way finish before the server goes.
        kit::testing::waitIdle();
        server.reset();
    }
    PopupStage(const PopupStage &) = delete;
    PopupStage &operator=(const PopupStage &) = delete;

    QWidget *host() const { return root->view(); }
    QString address(const QString &path) const { return QStringLiteral("http://") + server->hostAndPort() + path; }
    // Until every picture and reply asked for has arrived (real time; the
    // virtual clock stays).
    static bool idle() { return kit::testing::waitIdle(); }

    std::unique_ptr<SampleServer> server;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::ViewController *root = nullptr;

private:
    std::optional<kit::testing::DeviceScope> m_device;
};

// The devices the pop-ups are shot on.
inline const std::vector<const char *> kShotDevices = kit::testing::screenProfiles({"iphone5", "ipad"});
