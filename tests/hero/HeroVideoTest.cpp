// The hero video's full screen holds the device in landscape while it lasts.
#include "HeroTestSupport.h"
#include "core/Device.h"
#include "hero/TLHeroVideoCell.h"
#include "kit/TableView.h"
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QCoreApplication>
#include <QWebEngineView>
#include <QWheelEvent>

using kit::DeviceOrientation;
using kit::IndexPath;
using kit::testing::runUntil;

namespace {

using kit::testing::evaluate;

// Clicks the video of the cell's page, which then asks for full screen (the
// engine lets only a user's click ask).
bool tapVideo(ScreenStage &stage, TLHeroVideoCell *cell)
{
    const QVariantList at =
        evaluate(cell->webView, QStringLiteral("var v = document.getElementById('video');"
                                               "v.onclick = function () { v.requestFullscreen(); };"
                                               "v.scrollIntoView(); var r = v.getBoundingClientRect(); [r.left + 12, r.top + 12]"))
            .toList();
    if (at.size() != 2)
        return false;
    // Drawn where it scrolled to, so the click finds the video.
    if (!kit::testing::waitForFrame(cell->webView))
        return false;
    QWidget *content = stage.screen->findChild<QWebEngineView *>()->focusProxy();
    kit::testing::tap(content, QPointF(at[0].toDouble(), at[1].toDouble()));
    return runUntil([cell] { return cell->webView->isFullScreen(); });
}

const char *const kVideoState = "(function () { var v = document.querySelector('video');"
                                " return v ? [v.readyState, v.duration, v.currentTime, v.paused, v.videoWidth] : []; })()";

}  // namespace

TEST(HeroVideo, TheHerosClipPlaysInTheIntroductionTab)
{
    ScreenStage stage;
    // The shipped data's address; the stage sends every role to the sample server.
    const TLHero hero = heroById(107);
    ASSERT_TRUE(hero.video_ossdata.startsWith(QLatin1String("https://")));
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 0);
    ASSERT_NE(tab, nullptr);
    tab->tableView()->scrollToRow(IndexPath::forRow(0, 1), kit::TableView::ScrollPosition::Top, false);
    kit::testing::flush();
    auto *cell = qobject_cast<TLHeroVideoCell *>(tab->tableView()->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->webView->url().authority(), stage.server->hostAndPort());
    ASSERT_TRUE(runUntil([&] { return cell->webView->hasEngine() && !cell->webView->isLoading(); }, 15000));

    // The engine's own player page holds the clip: a second and a half, 1280 wide.
    QVariantList state;
    ASSERT_TRUE(runUntil([&] {
        state = evaluate(cell->webView, QString::fromLatin1(kVideoState)).toList();
        return state.size() == 5 && state[0].toInt() >= 1;
    }, 15000)) << "no video metadata";
    EXPECT_NEAR(state[1].toDouble(), 1.5, 0.2);
    EXPECT_EQ(state[4].toInt(), 1280);

    // Stopped at the start, a tap on the picture plays it and time runs.
    evaluate(cell->webView, QStringLiteral("var v = document.querySelector('video'); v.loop = true; v.pause();"
                                           " v.currentTime = 0; 0"));
    ASSERT_TRUE(runUntil([&] { return evaluate(cell->webView, QString::fromLatin1(kVideoState)).toList().value(3).toBool(); }));
    ASSERT_TRUE(kit::testing::waitForFrame(cell->webView));  // so the tap finds the video
    QWidget *content = stage.screen->findChild<QWebEngineView *>()->focusProxy();
    const QVariantList at = evaluate(cell->webView, QStringLiteral("var r = document.querySelector('video')"
                                                                   ".getBoundingClientRect(); [r.left + r.width / 2,"
                                                                   " r.top + r.height / 3]")).toList();
    ASSERT_EQ(at.size(), 2);
    kit::testing::tap(content, QPointF(at[0].toDouble(), at[1].toDouble()));
    EXPECT_TRUE(runUntil([&] {
        state = evaluate(cell->webView, QString::fromLatin1(kVideoState)).toList();
        return state.size() == 5 && !state[3].toBool() && state[2].toDouble() > 0.2;
    }, 15000)) << "the clip does not play";
    ASSERT_TRUE(kit::testing::waitForPage(cell->webView, {{}, {QStringLiteral("video")}}));
    kit::testing::webScreenshot(stage.screen.get(), cell->webView, QStringLiteral("HeroVideo"), QStringLiteral("playing"),
                                kit::testing::WebContent::Video);
}

// The engine's player page shows a clip at most at its own size: on the
// largest screen the clip still fills the whole box, not a small picture in
// the middle of black.
TEST(HeroVideo, TheClipFillsTheLargestScreensVideoBox)
{
    kit::testing::DeviceScope device(QStringLiteral("ipadpro"));
    ScreenStage stage;
    TLHeroIntroduceViewController *tab = openTab(stage, heroById(107), 0);
    ASSERT_NE(tab, nullptr);
    tab->tableView()->scrollToRow(IndexPath::forRow(0, 1), kit::TableView::ScrollPosition::Top, false);
    kit::testing::flush();
    auto *cell = qobject_cast<TLHeroVideoCell *>(tab->tableView()->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(runUntil([&] { return cell->webView->hasEngine() && !cell->webView->isLoading(); }, 15000));
    // Its first frame is decoded, so its size is known. Drawn it may not be
    // yet: the engine composites it on its own path, and the picture waits
    // until the box shows it.
    ASSERT_TRUE(runUntil([&] {
        return evaluate(cell->webView, QString::fromLatin1(kVideoState)).toList().value(0).toInt() >= 2;
    }, 15000));
    const QVariantList box =
        evaluate(cell->webView, QStringLiteral("var r = document.querySelector('video').getBoundingClientRect();"
                                               " [r.width, r.height, innerWidth, innerHeight]"))
            .toList();
    ASSERT_EQ(box.size(), 4);
    EXPECT_EQ(box[2].toInt(), qRound(cell->webView->frame().width()));
    EXPECT_NEAR(box[0].toDouble(), box[2].toDouble(), 1.0) << "the clip is narrower than its box";
    EXPECT_NEAR(box[1].toDouble(), box[3].toDouble(), 1.0) << "the clip is lower than its box";
    ASSERT_TRUE(kit::testing::waitForPage(cell->webView, {{}, {QStringLiteral("video")}}));
    kit::testing::webScreenshot(stage.screen.get(), cell->webView, QStringLiteral("HeroVideo"),
                                QStringLiteral("largest-box"), kit::testing::WebContent::Video);
}

// The video's page does not scroll: the wheel over it scrolls the tab, up
// and down, on the smallest phone and on the largest tablet, where the
// video covers most of the lower half.
TEST(HeroVideo, TheWheelOverTheVideoScrollsTheTab)
{
    for (const char *device : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(device);
        ScreenStage stage{QString::fromLatin1(device)};
        TLHeroIntroduceViewController *tab = openTab(stage, heroById(107), 0);
        ASSERT_NE(tab, nullptr);
        kit::TableView *table = tab->tableView();
        table->scrollToRow(IndexPath::forRow(0, 1), kit::TableView::ScrollPosition::Top, false);
        kit::testing::flush();
        auto *cell = qobject_cast<TLHeroVideoCell *>(table->cellForRow(IndexPath::forRow(0, 1)));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(runUntil([&] { return cell->webView->hasEngine() && !cell->webView->isLoading(); }, 15000));
        ASSERT_TRUE(kit::testing::waitForFrame(cell->webView));
        ASSERT_GT(table->contentOffset().y(), 0);

        // A notch of the wheel, delivered to what is under the video's middle.
        QWidget *top = stage.screen.get();
        auto wheelOverVideo = [&](int angle) {
            const QPoint at = cell->webView->mapTo(top, cell->webView->rect().center());
            QWidget *target = top->childAt(at);
            ASSERT_TRUE(target && cell->webView->isAncestorOf(target)) << "the video is not under the wheel";
            const QPoint local = target->mapFrom(top, at);
            QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
            kit::testing::flush();
        };
        const double shown = table->contentOffset().y();
        wheelOverVideo(120);
        EXPECT_LT(table->contentOffset().y(), shown) << "the wheel up does not move the tab";
        const double up = table->contentOffset().y();
        wheelOverVideo(-120);
        EXPECT_GT(table->contentOffset().y(), up) << "the wheel down does not move the tab";
        stage.shot(QStringLiteral("HeroVideo"), QStringLiteral("wheel"));
    }
}

// Full screen on every profile the screens are pictured on.
class HeroVideoOnEachProfile : public kit::testing::OnEachProfile, public ::testing::Test {};

TEST_P(HeroVideoOnEachProfile, FullScreenTurnsToLandscapeAndBackAndEndsWithTheCell)
{
    ScreenStage stage;
    const QSize upright = kit::Device::current().size().toSize();
    const QSize landscape = upright.transposed();
    TLHero hero = heroById(107);
    // A page of the sample server that holds a video stands in for the clip.
    hero.video_ossdata =
        QStringLiteral("http://%1/index.php?m=Article&a=show&pageSize=10&aid=1065").arg(stage.server->hostAndPort());
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 0);
    ASSERT_NE(tab, nullptr);
    tab->tableView()->scrollToRow(IndexPath::forRow(0, 1), kit::TableView::ScrollPosition::Top, false);
    kit::testing::flush();
    QPointer<TLHeroVideoCell> cell = qobject_cast<TLHeroVideoCell *>(tab->tableView()->cellForRow(IndexPath::forRow(0, 1)));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(runUntil([&] { return cell->webView->hasEngine() && !cell->webView->isLoading(); }, 15000));
    const QRectF video = cell->webView->frame();

    ASSERT_TRUE(tapVideo(stage, cell));
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(stage.screen->size(), landscape);
    EXPECT_EQ(stage.window->frame(), QRectF(QPointF(0, 0), landscape));
    EXPECT_EQ(cell->webView->fullScreenWindow()->frame(), stage.window->frame());
    // The page follows the turned screen before it is pictured.
    EXPECT_TRUE(runUntil([&] {
        return evaluate(cell->webView, QStringLiteral("innerWidth + 'x' + innerHeight")) ==
               QStringLiteral("%1x%2").arg(landscape.width()).arg(landscape.height());
    }));
    ASSERT_TRUE(kit::testing::waitForFullScreenPage(cell->webView));
    kit::testing::webScreenshot(stage.screen.get(), cell->webView, QStringLiteral("HeroVideo"), QStringLiteral("fullscreen"));

    cell->webView->exitFullScreen();
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(stage.screen->size(), upright);
    EXPECT_EQ(cell->webView->frame(), video);

    // A cell that goes while its video is full screen leaves the device upright.
    ASSERT_TRUE(runUntil([&] { return evaluate(cell->webView, QStringLiteral("document.fullscreenElement === null")).toBool(); }));
    ASSERT_TRUE(tapVideo(stage, cell));
    ASSERT_EQ(kit::Device::orientation(), DeviceOrientation::LandscapeLeft);
    stage.nav->pop(false);
    ASSERT_TRUE(runUntil([&] { return cell.isNull(); }, 3000));
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_TRUE(runUntil([&] { return stage.screen->windows() == QList<kit::Window *>{stage.window}; }, 1000))
        << "the video's window is gone too";
}

INSTANTIATE_TEST_SUITE_P(Profiles, HeroVideoOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);
