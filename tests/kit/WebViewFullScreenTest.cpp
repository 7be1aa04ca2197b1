// Web content going full screen: laid over every window in a plain window of
// its own, and back in its view when it leaves.
#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "kit/Screen.h"
#include "kit/ViewController.h"
#include "kit/WebView.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

using kit::testing::runUntil;

// Readable failure output for the notes heard.
static inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Engines may ask for full screen only from a user's gesture: a click on
// the video asks for it. Its poster, a gradient, is what full screen shows.
const char *kPage = "<html><body style='margin:0;background:#fff'><p>text</p>"
                    "<video id='video' controls width='200' height='100' poster=\"data:image/svg+xml,"
                    "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'><linearGradient id='g'>"
                    "<stop offset='0' stop-color='%23c33'/><stop offset='1' stop-color='%2339c'/></linearGradient>"
                    "<rect width='160' height='90' fill='url(%23g)'/></svg>\"></video>"
                    "<script>var v = document.getElementById('video');"
                    "v.addEventListener('click', function () { v.requestFullscreen(); });</script>"
                    "</body></html>";

// Each test starts from one key window whose root view holds a 300x200 web view at (10, 100) with
// kPage loaded; notes lists, in order, each window-visible or window-hidden notification heard
// after the load, paired with its window.
class WebViewFullScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        auto *root = new kit::ViewController;
        window->setRootViewController(root);
        web = new kit::WebView(QRectF(10, 100, 300, 200), root->view());
        web->show();
        window->makeKeyAndVisible();
        auto &center = kit::NotificationCenter::defaultCenter();
        // The observers are added after makeKeyAndVisible, and notes is cleared once the load
        // ends, so the app window's own appearance is never heard and every test starts with an
        // empty list.
        for (const char *name : {kit::Window::DidBecomeVisible, kit::Window::DidBecomeHidden})
            center.addObserver(QString::fromLatin1(name), &guard, [this, name](const kit::Notification &n) {
                notes.append({QString::fromLatin1(name), n.object});
            });
        QSignalSpy finished(web, &kit::WebView::didFinishLoad);
        web->loadHtml(QString::fromLatin1(kPage), QUrl(QStringLiteral("http://127.0.0.1:9/")));
        ASSERT_TRUE(runUntil([&] { return finished.size() == 1; }, 15000));
        notes.clear();
    }
    void TearDown() override { screen.reset(); }

    QVariant evaluate(const QString &script) { return kit::testing::evaluate(web, script); }
    // Searched for under the screen rather than under the web view, so it is found both in place
    // and in the full-screen window; it is null once the engine is deleted.
    QWebEngineView *engine() const { return screen->findChild<QWebEngineView *>(); }
    // Clicks the video near its corner (its middle holds the play button).
    bool enterFullScreen()
    {
        // The video's rectangle in page coordinates, moved 12 px in from its top-left corner, is
        // used as a point in the engine's input widget.
        const QVariantList at = evaluate(QStringLiteral(
            "var r = document.getElementById('video').getBoundingClientRect(); [r.left + 12, r.top + 12]")).toList();
        // A script error gives an invalid result whose list is empty, so the method gives up here
        // instead of tapping at an unread point.
        if (at.size() != 2)
            return false;
        // Drawn once, so the click finds the video.
        if (!kit::testing::waitForFrame(web))
            return false;
        kit::testing::tap(engine()->focusProxy(), QPointF(at[0].toDouble(), at[1].toDouble()));
        return runUntil([&] { return web->isFullScreen(); }, 5000);
    }
    bool pageInFullScreen() { return evaluate(QStringLiteral("document.fullscreenElement !== null")).toBool(); }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::WebView *web = nullptr;
    QObject guard;
    QList<QPair<QString, QObject *>> notes;
};

}  // namespace

TEST_F(WebViewFullScreenTest, TappedVideoGoesOverEveryWindowAndEscapeBringsItBack)
{
    QSignalSpy tapped(web, &kit::WebView::tapped);
    ASSERT_TRUE(enterFullScreen());
    tapped.clear();
    // A guarded pointer, so the test can later see the full-screen window deleted; fullWindow
    // keeps its address for comparing notes after that.
    QPointer<kit::Window> full = web->fullScreenWindow();
    ASSERT_NE(full, nullptr);
    QObject *const fullWindow = full.data();
    // Through a reference to a polymorphic type, typeid gives the most-derived type, so the check
    // fails for any subclass of kit::Window.
    const QObject &shown = *full;
    EXPECT_TRUE(typeid(shown) == typeid(kit::Window)) << "a plain window, no subclass";
    EXPECT_EQ(notes, (QList<QPair<QString, QObject *>>{{"WindowDidBecomeVisible", fullWindow}}));
    // Last in the screen's list means on top of every other window; the engine now hangs in it and
    // covers the whole screen.
    EXPECT_EQ(screen->windows().last(), full);
    EXPECT_EQ(engine()->parentWidget(), full);
    EXPECT_EQ(QRect(engine()->mapTo(screen.get(), QPoint()), engine()->size()), screen->rect());
    EXPECT_TRUE(runUntil([&] { return evaluate("document.fullscreenElement && document.fullscreenElement.id") == "video"; }));

    // Turned, the content follows the screen.
    kit::Device::setOrientation(kit::DeviceOrientation::LandscapeLeft);
    // Rotated, the 375x667 screen becomes 667x375; the engine takes that size at once, while the
    // page's viewport is polled until it catches up.
    EXPECT_EQ(engine()->size(), QSize(667, 375));
    EXPECT_TRUE(runUntil([&] { return evaluate("innerWidth + 'x' + innerHeight") == "667x375"; }));
    ASSERT_TRUE(kit::testing::waitForFullScreenPage(web));
    kit::testing::webScreenshot(screen.get(), web, QStringLiteral("WebViewFullScreen"), QStringLiteral("landscape"));
    // A tap on the video in full screen is none on the view's content.
    kit::testing::tap(engine()->focusProxy(), QPointF(300, 100));
    EXPECT_EQ(tapped.size(), 0);
    kit::Device::setOrientation(kit::DeviceOrientation::Portrait);

    // Escape ends full screen at once: the view's state, the hidden note and the engine's move
    // back into the view, filling its rect, are checked without waiting.
    kit::testing::pressKey(engine()->focusProxy(), Qt::Key_Escape);
    EXPECT_FALSE(web->isFullScreen());
    EXPECT_EQ(notes.size(), 2);
    EXPECT_EQ(notes.value(1), (QPair<QString, QObject *>{"WindowDidBecomeHidden", fullWindow}));
    EXPECT_EQ(engine()->parentWidget(), web);
    EXPECT_EQ(engine()->geometry(), web->rect());
    EXPECT_TRUE(runUntil([&] { return !pageInFullScreen(); }));
    // The full-screen window goes later, not at once, so it is polled for up to a second before
    // only the app window is left.
    EXPECT_TRUE(runUntil([&] { return full.isNull(); }, 1000));
    EXPECT_EQ(screen->windows(), QList<kit::Window *>{window});

    // In place again, a tap at (100, 20) of the engine lands on the page inside the view and
    // counts once.
    kit::testing::tap(engine()->focusProxy(), QPointF(100, 20));
    EXPECT_EQ(tapped.size(), 1) << "taps count again";
    ASSERT_TRUE(enterFullScreen()) << "and full screen works again";
}

TEST_F(WebViewFullScreenTest, TheViewAndThePageCanBothEndIt)
{
    // Each round clears notes, so exactly two are expected in it: the visible one on entering and
    // the hidden one on leaving.
    for (const bool byPage : {false, true}) {
        SCOPED_TRACE(byPage ? "the page's exit" : "exitFullScreen()");
        notes.clear();
        ASSERT_TRUE(enterFullScreen());
        EXPECT_TRUE(runUntil([&] { return pageInFullScreen(); }));
        if (byPage)
            evaluate(QStringLiteral("document.exitFullscreen(); 1"));
        else
            web->exitFullScreen();
        EXPECT_TRUE(runUntil([&] { return !web->isFullScreen() && !pageInFullScreen(); }));
        ASSERT_EQ(notes.size(), 2);
        EXPECT_EQ(notes[1].first, "WindowDidBecomeHidden");
        EXPECT_EQ(engine()->parentWidget(), web);
    }
    // Called when no full screen is on, it posts no notification, leaving the second round's two.
    web->exitFullScreen();
    EXPECT_EQ(notes.size(), 2) << "nothing to leave";
}

TEST_F(WebViewFullScreenTest, AViewGoneInFullScreenTakesItsWindowAlong)
{
    ASSERT_TRUE(enterFullScreen());
    QPointer<kit::Window> full(web->fullScreenWindow());
    QObject *const fullWindow = full.data();
    // Deleting the view posts the hidden note at once; the window goes later, and no engine is
    // left anywhere under the screen.
    delete web;
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[1], (QPair<QString, QObject *>{"WindowDidBecomeHidden", fullWindow}));
    EXPECT_TRUE(runUntil([&] { return full.isNull(); }, 1000));
    EXPECT_EQ(engine(), nullptr);
}
