// A tap on a picture of a web page opens the full-screen viewer.
#include "article/TLArticlePictureTap.h"
#include "kit/testing/Harness.h"
#include "support/ServerFixture.h"

#include <QSignalSpy>

using ArticlePictureTapTest = ServerFixture;

TEST_F(ArticlePictureTapTest, AJpegOpensTheViewerAndThePageWaitsForItToClose)
{
    QWidget window;
    window.resize(375, 667);
    // The view sits 100 down the window, but the taps below are in the view's own coordinates:
    // (50, 50) lands on the jpeg, (50, 150) lands on the png below it, and (300, 400) lands on
    // empty space.
    auto *web = new kit::WebView(QRectF(0, 100, 375, 500), &window);
    window.show();
    TLArticlePictureTap tap(web);
    QSignalSpy made(&tap, &TLArticlePictureTap::viewerMade);
    QSignalSpy finished(web, &kit::WebView::didFinishLoad);
    const QString host = server->hostAndPort();
    web->loadHtml(QStringLiteral("<html><body style='margin:0'>"
                                 "<img src='http://%1/pic/ad/611.jpg' style='display:block;width:100px;height:100px'>"
                                 "<img src='http://%1/pic/a.png' style='display:block;width:100px;height:100px'>"
                                 "</body></html>")
                      .arg(host));
    ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }, 15000));

    // The png and the empty space open nothing.
    tap.handleSingleTap(QPointF(50, 150));
    tap.handleSingleTap(QPointF(300, 400));
    kit::testing::evaluate(web, QStringLiteral("0"));  // scripts answer in order
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(made.size(), 0);
    EXPECT_EQ(tap.imageViewer(), nullptr);
    EXPECT_TRUE(web->userInteractionEnabled());

    // Two rounds show that the viewer is made once and then reused, and that each dismissal gives
    // the page its input back once the clock moves on by a second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap.handleSingleTap(QPointF(50, 50));
        ASSERT_TRUE(waitFor([&] { return tap.imageViewer() && tap.imageViewer()->isShowing(); }));
        EXPECT_EQ(made.size(), 1) << "one viewer, made on first use";
        EXPECT_FALSE(web->userInteractionEnabled());
        tap.imageViewer()->dismiss();
        kit::testing::advance(1);
        EXPECT_TRUE(waitFor([&] { return web->userInteractionEnabled(); }));
    }
    ASSERT_TRUE(kit::testing::waitIdle());
}

TEST(ArticlePictureTap, ScriptAndResultReading)
{
    // The script reads the src of whatever element lies at the point, with the point written to
    // six decimals.
    EXPECT_EQ(TLArticlePictureTap::pictureScript(QPointF(1, 2.5)), "document.elementFromPoint(1.000000, 2.500000).src");
    const struct {
        QVariant result;
        bool opens;
    } cases[] = {{QStringLiteral("http://h/a.jpg"), true},  {QStringLiteral("https://h/a.jpg?x=1"), true},
                 {QStringLiteral("http://h/a.png"), false}, {QStringLiteral("file:///a.jpg"), false},
                 {QString(), false},                        {QVariant(), false}};
    // Only an http or https address of a jpeg, with a query allowed, yields an address; a png, a
    // file URL, an empty string and an empty variant yield none.
    for (const auto &c : cases)
        EXPECT_EQ(!TLArticlePictureTap::pictureAddress(c.result).isEmpty(), c.opens) << c.result.toString().toStdString();
}
