// The checks screen tests make before and on a picture of web content catch
// a page that is not there and a picture that does not show it.
#include "kit/Screen.h"
#include "kit/ViewController.h"
#include "kit/WebView.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::WebContent;

namespace {

const QColor kPageGround(0xE7, 0xEA, 0xDE);

// A phone-sized picture of `ground` with, when asked, a few lines of text
// and a gradient block (a video's picture) in `block`.
QImage picture(const QColor &ground, bool text, const QRect &block = {})
{
    QImage image(375, 600, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    if (text) {
        QFont font;
        font.setPixelSize(16);
        p.setFont(font);
        p.setPen(QColor(0x22, 0x22, 0x22));
        for (int line = 0; line < 6; ++line)
            p.drawText(12, 40 + line * 24, QStringLiteral("Every line of the article shows whole."));
    }
    if (!block.isEmpty()) {
        QLinearGradient fill(block.topLeft(), block.bottomRight());
        fill.setColorAt(0, QColor(0xcc, 0x33, 0x33));
        fill.setColorAt(1, QColor(0x33, 0x99, 0xcc));
        p.fillRect(block, fill);
    }
    return image;
}

}  // namespace

TEST(WebPictureCheck, AreasThatShowNoContentAreNamed)
{
    const QRect all(0, 0, 375, 600);
    const struct {
        const char *what;
        QImage image;
        WebContent kind;
        QColor background;
        QStringList faults;  // each a part of one fault, in order
    } cases[] = {
        {"a page of text", picture(kPageGround, true), WebContent::Page, kPageGround, {}},
        {"one flat colour", picture(kPageGround, false), WebContent::Page, kPageGround, {"one flat colour (#e7eade"}},
        {"a black frame with text", picture(Qt::black, true), WebContent::Page, kPageGround,
         {"background #e7eade shows over 0.0 %"}},
        {"a video filling the area", picture(Qt::black, false, all), WebContent::Video, {}, {}},
        {"a letterboxed video", picture(Qt::black, false, QRect(0, 195, 375, 210)), WebContent::Video, {}, {}},
        {"a narrower video, its control bar over the bottom", picture(Qt::black, false, QRect(34, 0, 307, 560)),
         WebContent::Video, {}, {}},
        {"a video drawn small in the lower left", picture(Qt::black, false, QRect(0, 300, 260, 300)),
         WebContent::Video, {}, {"not in the middle: flat bands left 0, right 115, top 300, bottom 0"}},
        {"a black frame", picture(Qt::black, false), WebContent::Video, {}, {"one flat colour (#000000 over 100.0 %)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = kit::testing::webAreaFaults(c.image, all, c.kind, c.background);
        ASSERT_EQ(faults.size(), c.faults.size()) << faults.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(c.faults[i])) << faults[i].toStdString();
    }
    // A page's picture not drawn yet.
    const QImage withPicture = picture(kPageGround, true, QRect(12, 200, 300, 160));
    EXPECT_EQ(kit::testing::webAreaFaults(withPicture, all, WebContent::Page, kPageGround, {QRect(12, 200, 300, 160)}),
              QStringList());
    EXPECT_EQ(kit::testing::webAreaFaults(picture(kPageGround, true), all, WebContent::Page, kPageGround,
                                          {QRect(12, 200, 300, 160)}),
              QStringList{QStringLiteral("its picture at 12,200 300x160 is one flat colour (#e7eade)")});
    EXPECT_EQ(kit::testing::webAreaFaults(picture(kPageGround, true), QRect(400, 0, 20, 20), WebContent::Page),
              QStringList{QStringLiteral("the web area is not on the picture")});
}

class WebPictureCheckOnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        auto *root = new kit::ViewController;
        window->setRootViewController(root);
        web = new kit::WebView(QRectF(0, 64, 375, 400), root->view());
        web->show();
        window->makeKeyAndVisible();
    }
    void TearDown() override { screen.reset(); }
    bool load(const char *html)
    {
        QSignalSpy finished(web, &kit::WebView::didFinishLoad);
        web->loadHtml(QString::fromUtf8(html));
        return kit::testing::runUntil([&] { return finished.size() == 1; }, 15000);
    }

    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::WebView *web = nullptr;
};

// Each wait runs out (a short limit, as the page will never get there) and
// says what the page lacks.
TEST_F(WebPictureCheckOnPage, APageWithoutItsContentFailsTheWaitNamingWhatLacks)
{
    const struct {
        const char *what;
        const char *html;
        kit::testing::PageShows shows;
        const char *named;
    } cases[] = {
        {"a blank page", "<!DOCTYPE html><html><body style='margin:0'></body></html>", {}, "the body has no height"},
        {"text that is not there", "<html><body><p>old text</p></body></html>", {{QStringLiteral("new text")}, {}},
         "no text \"new text\""},
        {"an element without height", "<html><body><p>text</p><video id='video' height='0'></video></body></html>",
         {{}, {QStringLiteral("#video")}}, "#video lies at"},
        {"an element past the viewport",
         "<html><body style='margin:0'><p style='margin-left:400px;width:50px'>text</p></body></html>",
         {{}, {QStringLiteral("p")}}, "p lies at 400,"},
        {"a picture that does not come",
         "<html><body><p>text</p><img src='http://127.0.0.1:9/missing.png'></body></html>", {},
         "a picture did not come"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(load(c.html));
        EXPECT_NONFATAL_FAILURE(kit::testing::waitForPage(web, c.shows, 500), c.named);
    }
    ASSERT_TRUE(load("<html><body><h1>heading</h1><p>text</p></body></html>"));
    EXPECT_TRUE(kit::testing::waitForPage(web, {{QStringLiteral("heading")}, {QStringLiteral("h1")}}));
    EXPECT_NONFATAL_FAILURE(kit::testing::waitForFullScreenPage(web, 500), "the view is not in full screen");
}

// The page is there, but shows nothing: its picture fails, naming the test
// and where the web content lies on it.
TEST_F(WebPictureCheckOnPage, APictureOfAnEmptyPageFailsNamingTheTestAndTheArea)
{
    ASSERT_TRUE(load("<html><body style='margin:0;height:300px;background:#e7eade'></body></html>"));
    ASSERT_TRUE(kit::testing::waitForPage(web));
    const std::string named = "WebPictureCheckOnPage.APictureOfAnEmptyPageFailsNamingTheTestAndTheArea: the web content on " +
                              kit::testing::screenshotDir().toStdString() + "/WebPictureCheck-iphone6-empty-page.png" +
                              " at 0,64 375x400 is not drawn:\n  it is one flat colour (#e7eade over 100.0 %)";
    // Shown a while, it still shows nothing.
    EXPECT_NONFATAL_FAILURE(kit::testing::webScreenshot(screen.get(), web, QStringLiteral("WebPictureCheck"),
                                                        QStringLiteral("empty-page"), WebContent::Page, 1000),
                            named);
}
