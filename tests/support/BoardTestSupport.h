#pragma once

// Board screens against the in-process sample server, inside a navigation
// controller on a screen of the current device.
#include "QStringPrint.h"
#include "ScreenWindow.h"
#include "ServerFixture.h"
#include "common/TLCurrentUser.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/Toast.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"

#include <gtest/gtest.h>
#include <memory>

namespace board_test {

class BoardTest : public ServerFixture {
protected:
    void SetUp() override
    {
        TLCurrentUid = QStringLiteral("");
        ServerFixture::SetUp();
    }
    void TearDown() override
    {
        stage.reset();
        TLCurrentUid = QStringLiteral("");
        ServerFixture::TearDown();
    }

    using Stage = ScreenWindow;

    // A fresh screen of the current device with `root` in a navigation controller.
    kit::NavigationController *show(kit::ViewController *root)
    {
        stage = std::make_unique<Stage>();
        nav = new kit::NavigationController(root);
        stage->window->setRootViewController(nav);
        stage->window->makeKeyAndVisible();
        kit::testing::flush();
        return nav;
    }

    QWidget *screen() const { return stage->screen.get(); }
    // Until every reply and picture on its way has arrived.
    static bool idle() { return kit::testing::waitIdle(); }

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
    int boardWrites(const QString &a) const
    {
        return int(requestsTo(*server, QStringLiteral("love"), a).size());
    }
    SampleRequest lastWrite(const QString &a) const
    {
        const QList<SampleRequest> writes = requestsTo(*server, QStringLiteral("love"), a);
        return writes.isEmpty() ? SampleRequest() : writes.last();
    }
    // Pictures show the screen once every reply on its way is in.
    QString shot(const QString &test, const QString &step)
    {
        kit::testing::waitIdle();
        return kit::testing::screenshot(screen(), test, step);
    }

    RecordingCommentService comments;
    ScopedService<CommentService> commentsInstalled{&comments};
    std::unique_ptr<Stage> stage;
    kit::NavigationController *nav = nullptr;
};

}  // namespace board_test
