/*
 * Builds a presented feedback screen on its own screen and window, with a RecordingFeedbackService
 * installed as the FeedbackService while the stage lives. The constructor sets the canned answers
 * first, then shows a root controller, then presents a new navigation controller around the
 * screen. It flushes after each step, so the screen has loaded and made its first fetch before a
 * case starts.
 */
#pragma once

// The feedback screen as the left menu opens it: made with `new`, the only
// screen of a new navigation controller, presented over the window's root.
#include "feedback/TLSuggestionViewController.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/ScrollView.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingFeedbackService.h"
#include "services/fakes/ScopedService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace feedbacktest {

inline QJsonObject entry(const QString &content, const QString &type)
{
    return {{QStringLiteral("content"), content}, {QStringLiteral("type"), type}};
}

struct FeedbackStage {
    explicit FeedbackStage(const QJsonArray &conversation = {}, const QString &fetchError = {})
        : scoped(&service), screen(std::make_unique<kit::Screen>()), window(new kit::Window(screen.get()))
    {
        service.conversation = conversation;
        service.fetchError = fetchError;
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        kit::testing::flush();
        vc = new TLSuggestionViewController;
        nav = new kit::NavigationController(vc);
        root->present(nav, false);
        kit::testing::flush();
    }
    // Resetting the screen in the body runs before any member is destroyed, so everything it holds
    // goes while the recording service is still installed.
    ~FeedbackStage() { screen.reset(); }

    // Where a view sits in the screen's view.
    QRectF inView(QWidget *w) const
    {
        // Only the top-left corner is mapped; the size is the widget's own.
        const QPoint topLeft = w->mapTo(vc->view(), QPoint(0, 0));
        return {QPointF(topLeft), QSizeF(w->size())};
    }
    double viewHeight() const { return vc->view()->height(); }

    RecordingFeedbackService service;
    ScopedService<FeedbackService> scoped;
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window;
    kit::ViewController *root = nullptr;
    // QPointer members turn null when their object is deleted, which is how the screen's closing
    // is observed.
    QPointer<kit::NavigationController> nav;
    QPointer<TLSuggestionViewController> vc;
};

}  // namespace feedbacktest
