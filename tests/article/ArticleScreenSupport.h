#pragma once

// The article screens on a window of the current device, talking to the
// sample server, with a recording comment service.
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"
#include "support/ServerFixture.h"

#include <QJsonObject>
#include <memory>

class ArticleScreenTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        comments = std::make_unique<RecordingCommentService>();
        scopedComments = std::make_unique<ScopedService<CommentService>>(comments.get());
    }
    void TearDown() override
    {
        if (window)
            window->setRootViewController(nullptr);
        kit::testing::flush();
        screen.reset();
        scopedComments.reset();
        comments.reset();
        ServerFixture::TearDown();
    }
    // Puts `root` in a navigation controller on a new window and shows it.
    kit::NavigationController *show(kit::ViewController *root)
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        window->setBackgroundColor(Qt::white);
        nav = new kit::NavigationController(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        kit::testing::flush();
        return nav;
    }
    // Moves the virtual clock on (animations, toasts), then waits until
    // every reply and picture on its way has arrived.
    void settle(double seconds = 0.5)
    {
        kit::testing::advance(seconds);
        kit::testing::waitIdle();
    }
    QString shot(const QString &test, const QString &step)
    {
        return kit::testing::screenshot(window, test, step);
    }
    // What the sample server's page of article `aid` shows once it is in:
    // its title and summary, its pictures and, when it has one, its video.
    kit::testing::PageShows articleShows(const QString &aid) const
    {
        const QJsonObject *article = server->store().article(aid);
        if (!article)
            return {{QStringLiteral("no article ") + aid}, {}};
        kit::testing::PageShows shows{{article->value(QStringLiteral("title")).toString(),
                                       article->value(QStringLiteral("description")).toString()},
                                      {QStringLiteral("h1"), QStringLiteral("img")}};
        if (article->contains(QStringLiteral("video")))
            shows.elements << QStringLiteral("#video");
        return shows;
    }

    std::unique_ptr<RecordingCommentService> comments;
    std::unique_ptr<ScopedService<CommentService>> scopedComments;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::NavigationController *nav = nullptr;
};
