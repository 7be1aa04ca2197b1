// The hero video's full screen holds the device in landscape while it lasts.
#include "HeroTestSupport.h"
#include "hero/TLHeroVideoCell.h"
#include "kit/Device.h"
#include "kit/TableView.h"
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QWebEngineView>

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
    runUntil([] { return false; }, 300);  // drawn once, so the click finds the video
    QWidget *content = stage.screen->findChild<QWebEngineView *>()->focusProxy();
    kit::testing::tap(content, QPointF(at[0].toDouble(), at[1].toDouble()));
    return runUntil([cell] { return cell->webView->isFullScreen(); });
}

}  // namespace

TEST(HeroVideo, FullScreenTurnsToLandscapeAndBackAndEndsWithTheCell)
{
    ScreenStage stage;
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
    EXPECT_EQ(stage.screen->size(), QSize(667, 375));
    EXPECT_EQ(stage.window->frame(), QRectF(0, 0, 667, 375));
    EXPECT_EQ(cell->webView->fullScreenWindow()->frame(), stage.window->frame());
    stage.shot(QStringLiteral("HeroVideo"), QStringLiteral("fullscreen"));

    cell->webView->exitFullScreen();
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(stage.screen->size(), QSize(375, 667));
    EXPECT_EQ(cell->webView->frame(), video);

    // A cell that goes while its video is full screen leaves the device upright.
    ASSERT_TRUE(tapVideo(stage, cell));
    ASSERT_EQ(kit::Device::orientation(), DeviceOrientation::LandscapeLeft);
    stage.nav->pop(false);
    runUntil([&] { return cell.isNull(); }, 3000);
    ASSERT_TRUE(cell.isNull());
    EXPECT_EQ(kit::Device::orientation(), DeviceOrientation::Portrait);
    EXPECT_TRUE(runUntil([&] { return stage.screen->windows() == QList<kit::Window *>{stage.window}; }, 1000))
        << "the video's window is gone too";
}
