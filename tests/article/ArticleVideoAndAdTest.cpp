// The article page's full-screen video, which holds the device in
// landscape, and its bottom ad band.
#include "ArticleScreenSupport.h"
#include "support/QStringPrint.h"

#include "article/TLContentViewController.h"
#include "comment/TLCommentsListController.h"
#include "common/ConsoleLog.h"
#include "core/Device.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "kit/testing/Harness.h"

#include <QWebEngineView>

using kit::DeviceOrientation;
using kit::testing::runUntil;

namespace {

// A window of the app's own kind: not the video player's plain one.
class OwnWindow : public kit::Window {
public:
    using kit::Window::Window;
};

// Builds an article page by setting its public aid, title and a fixed time directly, before it is
// shown.
TLContentViewController *articlePage(const QString &aid, const QString &title)
{
    auto *page = new TLContentViewController;
    page->m_aid = aid;
    page->m_title = title;
    page->m_time = QStringLiteral("2016-07-01 09:30:00");
    return page;
}

// The sample article that holds a video, and one that does not.
const char *const kVideoArticle = "1065";
const char *const kPlainArticle = "1001";

}  // namespace

// Adds to ArticleScreenTest the waiting and scripting steps the article's web view needs.
class ArticleVideoTest : public ArticleScreenTest {
protected:
    // Waits up to 15000 ms for both conditions: the web view has an engine and its load has
    // finished.
    bool waitForPage(TLContentViewController *page)
    {
        return waitFor([page] { return page->contentWebView->hasEngine() && !page->contentWebView->isLoading(); },
                       15000);
    }
    QVariant evaluate(kit::WebView *web, const QString &script) { return kit::testing::evaluate(web, script); }
    // Looks up the first QWebEngineView under the screen on every call instead of storing it,
    // since the test follows it between parents.
    QWebEngineView *engine() const { return screen->findChild<QWebEngineView *>(); }
    // The article's video asks for full screen when clicked; the engine
    // lets only a user's click ask.
    bool tapVideo(TLContentViewController *page)
    {
        // The script installs a click handler that asks for full screen, scrolls the video into
        // view, and returns a point 12 px inside the video's top-left corner. Any result other
        // than two numbers means the element or the script did not work.
        const QVariantList at =
            evaluate(page->contentWebView,
                     QStringLiteral("var v = document.getElementById('video');"
                                    "v.onclick = function () { v.requestFullscreen(); };"
                                    "v.scrollIntoView(); var r = v.getBoundingClientRect(); [r.left + 12, r.top + 12]"))
                .toList();
        if (at.size() != 2)
            return false;
        // Drawn where it scrolled to, so the click finds the video.
        if (!kit::testing::waitForFrame(page->contentWebView))
            return false;
        // The tap goes to the engine's focus proxy, at the page coordinates the script returned.
        kit::testing::tap(engine()->focusProxy(), QPointF(at[0].toDouble(), at[1].toDouble()));
        return waitFor([page] { return page->contentWebView->isFullScreen(); });
    }
};

// Full screen on every profile the screens are pictured on.
class ArticleVideoOnEachProfile : public kit::testing::OnEachProfile, public ArticleVideoTest {};

// On each profile, a full-screen video turns the device to LandscapeLeft with the size transposed,
// for example 320×568 to 568×320. It puts the video's window over the whole window and writes one
// "1111" console line. Escape restores Portrait, the upright size and the page's earlier frames.
TEST_P(ArticleVideoOnEachProfile, FullScreenVideoTurnsThePageToLandscapeAndBack)
{
    const QSize upright = kit::Device::current().size().toSize();
    const QSize landscape = upright.transposed();
    auto *page = articlePage(kVideoArticle, QStringLiteral("视频演示：峡谷开局三十秒"));
    show(page);
    ASSERT_TRUE(waitForPage(page));
    const QRectF web = page->contentWebView->frame();
    const QRectF bar = page->bottomBar->frame();
    // The capture starts after the page has loaded, so only lines from the full-screen change are
    // counted.
    ConsoleLog::Capture console;

    ASSERT_TRUE(tapVideo(page));
    EXPECT_EQ(console.lines().count("1111"), 1);
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(kit::Device::current().size(), QSizeF(landscape));
    EXPECT_EQ(window->frame(), QRectF(QPointF(0, 0), landscape));
    // The video lies over the whole window, above it.
    kit::Window *full = page->contentWebView->fullScreenWindow();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->frame(), window->frame());
    EXPECT_EQ(screen->windows().last(), full);
    // The engine's rect, mapped into screen coordinates, must equal the window's geometry, which
    // shows it fills the window.
    EXPECT_EQ(QRect(engine()->mapTo(screen.get(), QPoint()), engine()->size()), window->geometry());
    EXPECT_TRUE(waitFor([&] {
        return evaluate(page->contentWebView, QStringLiteral("document.fullscreenElement && document.fullscreenElement.id"
                                                             " + ' ' + innerWidth + 'x' + innerHeight")) ==
               QStringLiteral("video %1x%2").arg(landscape.width()).arg(landscape.height());
    }));
    ASSERT_TRUE(kit::testing::waitForFullScreenPage(page->contentWebView));
    kit::testing::webScreenshot(screen.get(), page->contentWebView, QStringLiteral("ArticleVideo"),
                                QStringLiteral("fullscreen"));

    kit::testing::pressKey(engine()->focusProxy(), Qt::Key_Escape);
    EXPECT_FALSE(page->contentWebView->isFullScreen());
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(screen->size(), upright);
    EXPECT_EQ(page->contentWebView->frame(), web);
    EXPECT_EQ(page->bottomBar->frame(), bar);
    // Leaving full screen must put the engine back inside the web view, filling its rect.
    EXPECT_EQ(engine()->parentWidget(), page->contentWebView);
    EXPECT_EQ(engine()->geometry(), page->contentWebView->rect());
    EXPECT_TRUE(waitFor([&] { return evaluate(page->contentWebView, "document.fullscreenElement === null").toBool(); }));
    EXPECT_EQ(console.lines().count("1111"), 1) << "a window hiding writes nothing";
    settle();
    ASSERT_TRUE(kit::testing::waitForPage(page->contentWebView, articleShows(QString::fromLatin1(kVideoArticle))));
    // Back where it was, the video is on the picture, which checks its box
    // shows the poster above the controls.
    const QVariantList box =
        evaluate(page->contentWebView, QStringLiteral("var r = document.getElementById('video').getBoundingClientRect();"
                                                      " [r.top, r.height, innerHeight]"))
            .toList();
    // The box is [top, height, innerHeight]. Top must be at least 0 and top + height / 2 at most
    // innerHeight; for example, top 100, height 200 and innerHeight 480 pass because 200 ≤ 480.
    ASSERT_EQ(box.size(), 3);
    EXPECT_GE(box[0].toDouble(), 0);
    EXPECT_LE(box[0].toDouble() + box[1].toDouble() / 2, box[2].toDouble()) << "the video's upper half is off the view";
    kit::testing::webScreenshot(window, page->contentWebView, QStringLiteral("ArticleVideo"), QStringLiteral("back"));
}

// Windows shown or hidden change orientation only while the page is on screen. A plain kit::Window
// showing turns the device to LandscapeLeft, while an OwnWindow showing leaves it in Portrait. A
// hide after a forced LandscapeLeft returns it to Portrait, and each of these writes one "1111"
// line.
TEST_F(ArticleVideoTest, WindowsShowingOrHidingTurnThePageOnlyWhileItIsOnScreen)
{
    auto *page = articlePage(kPlainArticle, QStringLiteral("版本更新：S1赛季开启，排位赛正式上线"));
    show(page);
    ConsoleLog::Capture console;
    struct Step {
        const char *what;
        bool ownKind, shows;
        int lines;
        DeviceOrientation after;
    };
    // Each step deletes its window and forces Portrait afterward, so no step carries orientation
    // into the next.
    auto run = [&](const Step &s) {
        SCOPED_TRACE(s.what);
        const qsizetype before = console.lines().count("1111");
        // Both kinds of window are created on the test screen; only their class differs.
        kit::Window *other = s.ownKind ? new OwnWindow(screen.get()) : new kit::Window(screen.get());
        other->show();
        if (!s.shows) {
            kit::Device::setOrientation(DeviceOrientation::LandscapeLeft);
            other->hide();
        }
        EXPECT_EQ(console.lines().count("1111") - before, s.lines);
        EXPECT_EQ(kit::Device::orientation(), s.after);
        delete other;
        kit::Device::setOrientation(DeviceOrientation::Portrait);
    };
    const Step onScreen[] = {
        {"a plain window shows", false, true, 1, DeviceOrientation::LandscapeLeft},
        {"a window of another kind shows", true, true, 1, DeviceOrientation::Portrait},
        {"any window hides", true, false, 1, DeviceOrientation::Portrait},
    };
    for (const Step &s : onScreen)
        run(s);

    // Under the comment list the page does not listen.
    kit::testing::flush();
    auto *comments = new TLCommentsListController;
    comments->setTopicID(QStringLiteral("1"));
    nav->push(comments, false);
    settle();
    run({"a plain window shows under the comments", false, true, 0, DeviceOrientation::Portrait});
    nav->pop(false);
    settle();
    // After the comments are popped the page listens again, so a plain window turns the device to
    // landscape once more.
    run({"back on screen", false, true, 1, DeviceOrientation::LandscapeLeft});
}

// A UrlOpener handler records addresses instead of opening them. With no ad, the band is hidden
// and the web view ends 8 above the bar. After an ad is shown, the band sits on the bar, the web
// view ends 7 above the band, and topPaddingConstraint equals the band's height plus 7.
TEST_P(ArticleVideoOnEachProfile, BottomAdBandShowsThePictureAndOpensItsAddressOutside)
{
    QList<QUrl> opened;
    kit::UrlOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    auto *page = articlePage(kPlainArticle, QStringLiteral("版本更新：S1赛季开启，排位赛正式上线"));
    show(page);
    ASSERT_TRUE(waitForPage(page));
    const double barTop = page->bottomBar->frame().top();
    EXPECT_TRUE(page->adBackView->isHidden()) << "no band until an ad is shown";
    EXPECT_EQ(page->contentWebView->frame().bottom(), barTop - 8);

    const QString picture = QStringLiteral("http://%1/pic/ad/611.jpg").arg(server->hostAndPort());
    page->showBottomADWithPicUrl(picture, QStringLiteral("https://apps.example.com/app/id1001"));
    EXPECT_FALSE(page->adBackView->isHidden());
    EXPECT_EQ(page->topPaddingConstraint, page->adBackView->frame().height() + 7);
    EXPECT_EQ(page->adBackView->frame().bottom(), barTop);
    EXPECT_EQ(page->contentWebView->frame().bottom(), page->adBackView->frame().top() - 7);
    EXPECT_EQ(page->bottomAdUrl(), QStringLiteral("https://apps.example.com/app/id1001"));
    // The banner first shows the bundled default image; the wait compares cache keys to see the
    // downloaded picture replace it.
    EXPECT_EQ(page->bannerImageView->image().cacheKey(), kit::Resources::image("default").cacheKey())
        << "the placeholder until the picture comes";
    ASSERT_TRUE(waitFor([&] {
        return !page->bannerImageView->image().isNull() &&
               page->bannerImageView->image().cacheKey() != kit::Resources::image("default").cacheKey();
    }));
    settle();
    ASSERT_TRUE(kit::testing::waitForPage(page->contentWebView, articleShows(QString::fromLatin1(kPlainArticle))));
    kit::testing::webScreenshot(window, page->contentWebView, QStringLiteral("ArticleBottomAd"), QStringLiteral("shown"));
    EXPECT_EQ(kit::testing::cutText(window), QStringList());

    kit::testing::tap(page->bannerImageView);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://apps.example.com/app/id1001")});

    // Shown again: the latest address, still one opening a tap.
    const struct {
        const char *adUrl;
        int opens;
    } again[] = {{"itms-apps://itunes.apple.com/app/id1002", 1}, {"javascript:alert(1)", 0}};
    // Showing the ad again replaces its address. An itms-apps address is passed to the opener once
    // per tap, and a javascript: address is not passed at all.
    for (const auto &a : again) {
        SCOPED_TRACE(a.adUrl);
        opened.clear();
        page->showBottomADWithPicUrl(picture, QString::fromLatin1(a.adUrl));
        kit::testing::tap(page->bannerImageView);
        EXPECT_EQ(opened.size(), a.opens);
        if (a.opens) {
            EXPECT_EQ(opened.first(), QUrl(QString::fromLatin1(a.adUrl)));
        }
    }
}

// Instantiates the per-profile tests once for each screen profile, named by profileName.
INSTANTIATE_TEST_SUITE_P(Profiles, ArticleVideoOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);
