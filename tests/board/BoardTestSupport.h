/*
 * Board screen tests share this fixture, which runs against an in-process SampleServer. SetUp
 * starts the server, sends every server lookup to its single host and port, and sets a shared
 * navigation bar look. TearDown undoes these steps in reverse order, dropping the stage first and
 * the server near the end. show() builds a fresh Stage (a screen plus a window) and puts the given
 * root controller inside a navigation controller. Tests then wait with waitFor or settle, read the
 * newest toast, and inspect what the server recorded through boardWrites and lastWrite.
 */
#pragma once

// Board screens against the in-process sample server, inside a navigation
// controller on a screen of the current device.
#include "SampleServer.h"
#include "common/ServerSettings.h"
#include "common/TLCurrentUser.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/Toast.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "net/TLHttpClient.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// gtest prints a QString through this overload in failure messages, as quoted text converted with
// toStdString.
static inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace board_test {

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with an empty current uid, and TearDown clears it again so a value set
        // by one test does not leak into the next.
        TLCurrentUid = QStringLiteral("");
        kit::NavigationBarAppearance::shared().backgroundColor = QColor(0x16, 0x48, 0x79);
        kit::NavigationBarAppearance::shared().tintColor = Qt::white;
        kit::NavigationBarAppearance::shared().titleColor = Qt::white;
        server = std::make_unique<SampleServer>();
        // A start() result of 0 counts as failure, and a fatal assertion in SetUp keeps gtest from
        // running the test body.
        ASSERT_NE(server->start(), 0);
        ASSERT_TRUE(ServerSettings::useSingleServer(server->hostAndPort()));
    }
    void TearDown() override
    {
        // The stage goes first, so windows and controllers are gone before the settings and the
        // server they talk to.
        stage.reset();
        TLCurrentUid = QStringLiteral("");
        kit::NavigationBarAppearance::resetShared();
        ServerSettings::useBuiltInServers();
        // Runs the event loop for 20 ms with a condition that is never met, so queued work and
        // late replies drain before the server is destroyed.
        kit::testing::runUntil([] { return false; }, 20);
        server.reset();
        // Drops pooled connections so a later test's new server is not reached through a
        // connection opened to this one.
        TLHttpClient::shareClient().manager()->clearConnectionCache();
    }

    struct Stage {
        // Stage has no destructor of its own, so only the screen is released when a Stage is
        // reset; the window is created with the screen passed in.
        Stage() : screen(std::make_unique<kit::Screen>()), window(new kit::Window(screen.get()))
        {
            window->setBackgroundColor(Qt::white);
        }
        std::unique_ptr<kit::Screen> screen;
        kit::Window *window;
    };

    // A fresh screen of the current device with `root` in a navigation controller.
    kit::NavigationController *show(kit::ViewController *root)
    {
        // Replacing the stage drops any screen that an earlier show() built.
        stage = std::make_unique<Stage>();
        nav = new kit::NavigationController(root);
        stage->window->setRootViewController(nav);
        stage->window->makeKeyAndVisible();
        // Flushes pending work so the controller is laid out and visible before the test uses it.
        kit::testing::flush();
        return nav;
    }

    QWidget *screen() const { return stage->screen.get(); }
    static bool waitFor(const std::function<bool()> &done, int ms = 5000) { return kit::testing::runUntil(done, ms); }
    // Lets replies that are on their way arrive.
    static void settle(int ms = 150) { kit::testing::runUntil([] { return false; }, ms); }

    // Takes the last Toast that findAll returns under the screen, or nullptr when there is none.
    kit::Toast *toast() const
    {
        const auto all = kit::testing::findAll<kit::Toast>(screen());
        return all.isEmpty() ? nullptr : all.last();
    }
    QString toastText() const { return toast() ? toast()->text() : QString(); }
    bool waitForToast(const QString &text)
    {
        return waitFor([this, text] { return toastText() == text; });
    }
    // Counts recorded requests whose "m" is "love" and whose "a" matches; each match adds the bool
    // as 1.
    int boardWrites(const QString &a) const
    {
        int n = 0;
        for (const SampleRequest &r : server->requests())
            n += r.value(QStringLiteral("m")) == QLatin1String("love") && r.value(QStringLiteral("a")) == a;
        return n;
    }
    // Walks the requests backwards so the newest match wins, and returns an empty request when
    // none matches.
    SampleRequest lastWrite(const QString &a) const
    {
        const auto &all = server->requests();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->value(QStringLiteral("m")) == QLatin1String("love") && it->value(QStringLiteral("a")) == a)
                return *it;
        }
        return {};
    }
    QString shot(const QString &test, const QString &step) { return kit::testing::screenshot(screen(), test, step); }

    std::unique_ptr<SampleServer> server;
    // commentsInstalled is declared after comments, so it is built after it and destroyed before
    // it while the fake is still alive.
    RecordingCommentService comments;
    ScopedService<CommentService> commentsInstalled{&comments};
    std::unique_ptr<Stage> stage;
    kit::NavigationController *nav = nullptr;
};

}  // namespace board_test
