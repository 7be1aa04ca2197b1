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
#include <QWebEngineView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::WebContent;

namespace {

const QColor kPageGround(0xE7, 0xEA, 0xDE);
const QRect kPhone(0, 0, 375, 600);
// A tablet's web area below its bar, and its screen turned for full screen.
const QRect kTablet(0, 0, 1024, 1302);
const QRect kTabletTurned(0, 0, 1366, 1024);
// The height of the engine's controls and their shade, as the pictures
// are checked with them.
constexpr int kControls = 96;

QImage blank(const QRect &area, const QColor &ground)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void drawLines(QImage &image, int lines, int from = 40)
{
    QPainter p(&image);
    QFont font;
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(0x22, 0x22, 0x22));
    for (int line = 0; line < lines; ++line)
        p.drawText(12, from + line * 24, QStringLiteral("Every line of the article shows whole."));
}

void drawHeading(QImage &image)
{
    QPainter p(&image);
    QFont font;
    font.setPixelSize(32);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x16, 0x48, 0x79));
    p.drawText(12, 48, QStringLiteral("Patch notes"));
}

// A video's picture: a gradient, with a cyan stripe along its bottom as
// the sample posters and clips have.
void drawFrame(QImage &image, const QRect &block)
{
    QPainter p(&image);
    QLinearGradient fill(block.topLeft(), block.bottomRight());
    fill.setColorAt(0, QColor(0xcc, 0x33, 0x33));
    fill.setColorAt(1, QColor(0x33, 0x99, 0xcc));
    p.fillRect(block, fill);
    p.fillRect(QRect(block.left(), block.bottom() - block.height() / 25, block.width(), block.height() / 25 + 1),
               QColor(0x2C, 0xFE, 0xFB));
}

// A player's controls along the bottom of `box`: its shade, a time line
// across the whole width and a play button.
void drawControls(QImage &image, const QRect &box, int height)
{
    QPainter p(&image);
    const QRect bar(box.left(), box.bottom() - height + 1, box.width(), height);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 160));
    p.fillRect(bar, shade);
    p.fillRect(QRect(bar.left() + 8, bar.bottom() - 12, bar.width() - 16, 3), QColor(0xdd, 0xdd, 0xdd));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(bar.left() + 12, bar.bottom() - 44), QPoint(bar.left() + 12, bar.bottom() - 24),
                            QPoint(bar.left() + 28, bar.bottom() - 34)}));
}

// A page of text (six lines) and, when asked, a video's picture in `block`.
QImage picture(const QColor &ground, bool text, const QRect &block = {})
{
    QImage image = blank(kPhone, ground);
    if (text)
        drawLines(image, 6);
    if (!block.isEmpty())
        drawFrame(image, block);
    return image;
}

QImage withControls(QImage image, const QRect &box, int height)
{
    drawControls(image, box, height);
    return image;
}

QImage withBox(QImage image, const QRect &box, const QColor &colour)
{
    QPainter(&image).fillRect(box, colour);
    return image;
}

QImage withFrame(QImage image, const QRect &block)
{
    drawFrame(image, block);
    return image;
}

QImage tabletPage(int lines)
{
    QImage image = blank(kTablet, kPageGround);
    drawHeading(image);
    drawLines(image, lines, 90);
    return image;
}

// A spinner in the middle of `image`, as a player shows while it waits.
QImage withSpinner(QImage image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.drawArc(QRect(image.rect().center() - QPoint(20, 20), QSize(40, 40)), 0, 270 * 16);
    return image;
}

// A close button, as a pop-up draws over its page.
QImage withCloseButton(QImage image, const QRect &button)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x44, 0x44, 0x44));
    p.setPen(Qt::NoPen);
    p.drawEllipse(button);
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(button.topLeft() + QPoint(10, 10), button.bottomRight() - QPoint(10, 10));
    p.drawLine(button.topRight() + QPoint(-10, 10), button.bottomLeft() + QPoint(10, -10));
    return image;
}

kit::testing::VideoBox video(const QRect &box, QList<QSize> shapes = {}, int controls = 0)
{
    kit::testing::VideoBox v;
    v.box = box;
    v.shapes = std::move(shapes);
    v.controls = controls;
    return v;
}

kit::testing::WebAreaLayout page(const QColor &background, QList<QRect> pictures = {},
                                 QList<kit::testing::VideoBox> videos = {}, QList<QRect> covered = {})
{
    return {background, std::move(pictures), std::move(videos), std::move(covered)};
}

kit::testing::WebAreaLayout player(QList<kit::testing::VideoBox> videos)
{
    return {{}, {}, std::move(videos), {}};
}

}  // namespace

TEST(WebPictureCheck, AreasThatShowNoContentAreNamed)
{
    const QRect all = kPhone;
    // A clip and a poster, and where each lies fitted whole on a turned tablet.
    const QSize clip(1280, 720);
    const QSize poster(400, 250);
    const QRect posterOnTablet(0, 85, 1366, 854);
    const QRect inPage(12, 300, 351, 219);  // a 16:10 video box in a page
    const QRect button(319, 12, 44, 44);
    const struct {
        const char *what;
        QImage image;
        QRect area;
        WebContent kind;
        kit::testing::WebAreaLayout layout;
        QStringList faults;  // each a part of one fault, in order
    } cases[] = {
        {"a page of text", picture(kPageGround, true), all, WebContent::Page, page(kPageGround), {}},
        {"one flat colour", picture(kPageGround, false), all, WebContent::Page, page(kPageGround),
         {"one flat colour (#e7eade"}},
        {"a black frame with text", picture(Qt::black, true), all, WebContent::Page, page(kPageGround),
         {"background #e7eade shows over 0.0 %"}},
        // Four hundred pixels of ink are a line on a phone, nothing on a tablet.
        {"a heading alone on a tablet", tabletPage(0), kTablet, WebContent::Page, page(kPageGround),
         {"of it is off that, a page of text makes 0.2 %"}},
        {"a heading and some lines on a tablet", tabletPage(4), kTablet, WebContent::Page, page(kPageGround), {}},
        // The app's widgets over the area are not the page's content.
        {"a blank page under a pop-up's close button", withCloseButton(picture(kPageGround, false), button), all,
         WebContent::Page, page(kPageGround, {}, {}, {button}), {"one flat colour (#e7eade"}},
        {"a page of text under a pop-up's close button", withCloseButton(picture(kPageGround, true), button), all,
         WebContent::Page, page(kPageGround, {}, {}, {button}), {}},
        {"a page under widgets over most of it", picture(kPageGround, true), all, WebContent::Page,
         page(kPageGround, {}, {}, {QRect(0, 0, 375, 400)}), {"the app's widgets cover 66.7 %"}},
        // A video in a page shows its poster or a frame above its controls.
        {"a page with its video's poster", withControls(picture(kPageGround, true, inPage), inPage, kControls), all,
         WebContent::Page, page(kPageGround, {}, {video(inPage, {poster}, kControls)}), {}},
        {"a page with its video black under its controls",
         withControls(withBox(picture(kPageGround, true), inPage, Qt::black), inPage, kControls), all, WebContent::Page,
         page(kPageGround, {}, {video(inPage, {poster}, kControls)}),
         {"the video at 12,300 351x219 shows no frame: it is one flat colour (#000000 over 100.0 %) above its controls"}},
        {"a video filling the area", picture(Qt::black, false, all), all, WebContent::Video, {}, {}},
        {"a letterboxed video", picture(Qt::black, false, QRect(0, 195, 375, 210)), all, WebContent::Video, {}, {}},
        {"a narrower video, its control bar over the bottom",
         withControls(picture(Qt::black, false, QRect(34, 0, 307, 600)), all, 40), all, WebContent::Video,
         player({video(all, {}, 40)}), {}},
        {"a video drawn small in the lower left", picture(Qt::black, false, QRect(0, 300, 260, 300)), all,
         WebContent::Video, {},
         {"not fitted whole in the middle of its box: flat bands left 0, right 115, top 300, bottom 0"}},
        {"a small picture in the middle of its box", picture(Qt::black, false, QRect(87, 250, 200, 100)), all,
         WebContent::Video, {}, {"shows its picture at 87,250 200x100, not fitted whole"}},
        {"a black frame", picture(Qt::black, false), all, WebContent::Video, {},
         {"shows no frame: it is one flat colour (#000000 over 100.0 %)"}},
        // In full screen on a turned tablet, the controls span the width.
        {"the clip fitted whole on a tablet",
         withControls(withFrame(blank(kTabletTurned, Qt::black), QRect(0, 128, 1366, 768)), kTabletTurned, kControls),
         kTabletTurned, WebContent::Video, player({video(kTabletTurned, {clip, poster}, kControls)}), {}},
        {"the poster fitted whole on a tablet",
         withControls(withFrame(blank(kTabletTurned, Qt::black), posterOnTablet), kTabletTurned, kControls),
         kTabletTurned, WebContent::Video, player({video(kTabletTurned, {clip, poster}, kControls)}), {}},
        {"black with the controls on a tablet", withControls(blank(kTabletTurned, Qt::black), kTabletTurned, kControls),
         kTabletTurned, WebContent::Video, player({video(kTabletTurned, {clip}, kControls)}),
         {"shows no frame: it is one flat colour (#000000 over 100.0 %) above its controls"}},
        {"a spinner on black with the controls on a tablet",
         withControls(withSpinner(blank(kTabletTurned, Qt::black)), kTabletTurned, kControls), kTabletTurned,
         WebContent::Video, player({video(kTabletTurned, {clip}, kControls)}), {"shows no frame"}},
        {"a video in the corner on a tablet",
         withControls(withFrame(blank(kTabletTurned, Qt::black), QRect(0, 0, 400, 225)), kTabletTurned, kControls),
         kTabletTurned, WebContent::Video, player({video(kTabletTurned, {clip}, kControls)}),
         {"shows its picture at 0,0 400x225, not fitted whole in the middle of its box: flat bands left 0, right 966, "
          "top 0, bottom 703 (fitted whole: 0,128 1366x768)"}},
        {"a video in the corner on a tablet, its shape unknown",
         withControls(withFrame(blank(kTabletTurned, Qt::black), QRect(0, 0, 400, 225)), kTabletTurned, kControls),
         kTabletTurned, WebContent::Video, player({video(kTabletTurned, {}, kControls)}),
         {"shows its picture at 0,0 400x225, not fitted whole"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList faults = kit::testing::webAreaFaults(c.image, c.area, c.kind, c.layout);
        ASSERT_EQ(faults.size(), c.faults.size()) << faults.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(c.faults[i])) << faults[i].toStdString();
    }
    // A page's picture not drawn yet.
    const QImage withPicture = picture(kPageGround, true, QRect(12, 200, 300, 160));
    EXPECT_EQ(
        kit::testing::webAreaFaults(withPicture, all, WebContent::Page, page(kPageGround, {QRect(12, 200, 300, 160)})),
        QStringList());
    EXPECT_EQ(kit::testing::webAreaFaults(picture(kPageGround, true), all, WebContent::Page,
                                          page(kPageGround, {QRect(12, 200, 300, 160)})),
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
        web = new kit::WebView(frame, root->view());
        web->show();
        window->makeKeyAndVisible();
    }
    void TearDown() override { screen.reset(); }
    bool load(const QString &html)
    {
        QSignalSpy finished(web, &kit::WebView::didFinishLoad);
        web->loadHtml(html);
        return kit::testing::runUntil([&] { return finished.size() == 1; }, 15000);
    }

    QRectF frame = QRectF(0, 64, 375, 400);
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
        ASSERT_TRUE(load(QString::fromUtf8(c.html)));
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

namespace {

// Posters the player shows until it plays: a gradient, and black.
const char *const kGradientPoster =
    "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'><linearGradient id='g'>"
    "<stop offset='0' stop-color='%23c33'/><stop offset='1' stop-color='%2339c'/></linearGradient>"
    "<rect width='160' height='90' fill='url(%23g)'/></svg>";
const char *const kBlackPoster =
    "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'>"
    "<rect width='160' height='90' fill='%23000'/></svg>";

// A line of text over a video the width of the page, which asks for full
// screen when clicked; `style` is the page's style sheet.
QString videoPage(const char *poster, const char *style = "")
{
    return QStringLiteral("<html><head><style>%1</style></head><body style='margin:0;background:#e7eade'>"
                          "<p>A line of text over the video.</p>"
                          "<video id='video' controls style='width:100%;background:#000' poster=\"%2\"></video>"
                          "<script>var v = document.getElementById('video');"
                          "v.addEventListener('click', function () { v.requestFullscreen(); });</script>"
                          "</body></html>")
        .arg(QString::fromLatin1(style), QString::fromLatin1(poster));
}

}  // namespace

// The largest screen, where a fixed count of pixels is a speck.
class WebPictureCheckOnTablet : public WebPictureCheckOnPage {
protected:
    WebPictureCheckOnTablet() { frame = QRectF(0, 64, 1024, 1302); }
    // Clicks the video near its corner (its middle holds the play button);
    // the engine lets only a user's click ask for full screen.
    bool enterFullScreen()
    {
        const QVariantList at = kit::testing::evaluate(web, QStringLiteral(
            "var r = document.getElementById('video').getBoundingClientRect(); [r.left + 12, r.top + 12]")).toList();
        if (at.size() != 2 || !kit::testing::waitForFrame(web))
            return false;
        QWidget *content = screen->findChild<QWebEngineView *>()->focusProxy();
        kit::testing::tap(content, QPointF(at[0].toDouble(), at[1].toDouble()));
        return kit::testing::runUntil([&] { return web->isFullScreen(); }) && kit::testing::waitForFullScreenPage(web);
    }
    QString shoot(const QString &step, int timeoutMs = 15000)
    {
        return kit::testing::webScreenshot(screen.get(), web, QStringLiteral("WebPictureCheck"), step, WebContent::Page,
                                           timeoutMs);
    }

    kit::testing::DeviceScope device{QStringLiteral("ipadpro")};
};

// How long a check looks at a page whose video shows a fault before it says
// so; the engine's late frames of a former size must be past by then.
constexpr int kFaultLookMs = 4000;

TEST_F(WebPictureCheckOnTablet, APageThatDrawsOnlyAHeadingFails)
{
    ASSERT_TRUE(
        load(QStringLiteral("<html><body style='margin:12px;background:#e7eade'><h1>Patch notes</h1></body></html>")));
    ASSERT_TRUE(kit::testing::waitForPage(web, {{QStringLiteral("Patch notes")}, {}}));
    EXPECT_NONFATAL_FAILURE(shoot(QStringLiteral("heading-only"), 1000), "a page of text makes 0.2 %");

    // A few lines under it are a page.
    ASSERT_TRUE(load(QStringLiteral("<html><body style='margin:12px;background:#e7eade'><h1>Patch notes</h1>"
                                    "<p>A new hero arrives, and the map changes all over.</p>"
                                    "<p>The jungle camps come back sooner; towers hold out longer.</p></body></html>")));
    ASSERT_TRUE(kit::testing::waitForPage(web, {{QStringLiteral("towers")}, {}}));
    shoot(QStringLiteral("heading-and-text"));
}

// The page's video box shows its poster above the controls, not black.
TEST_F(WebPictureCheckOnTablet, AVideoBlackUnderItsControlsFailsThePagesPicture)
{
    ASSERT_TRUE(load(videoPage(kBlackPoster)));
    ASSERT_TRUE(kit::testing::waitForPage(web, {{}, {QStringLiteral("#video")}}));
    EXPECT_NONFATAL_FAILURE(shoot(QStringLiteral("video-black"), kFaultLookMs),
                            "the video #video at 0,99 1024x576 shows no frame: it is one flat colour (#000000");

    ASSERT_TRUE(load(videoPage(kGradientPoster)));
    ASSERT_TRUE(kit::testing::waitForPage(web, {{}, {QStringLiteral("#video")}}));
    shoot(QStringLiteral("video-poster"));
}

// In full screen on the tablet the controls span the width: above them
// the poster lies fitted whole in the middle.
TEST_F(WebPictureCheckOnTablet, AFullScreenVideoBlackOrInACornerFails)
{
    const struct {
        const char *what;
        const char *poster;
        const char *style;
        const char *fault;  // empty: the picture passes
    } cases[] = {
        {"the poster fitted whole", kGradientPoster, "", ""},
        {"a black poster", kBlackPoster, "",
         "shows no frame: it is one flat colour (#000000 over 100.0 %) above its controls"},
        {"the poster in the top left corner", kGradientPoster,
         "video:fullscreen { object-fit: none; object-position: 0 0 }",
         "shows its picture at 0,0 160x90, not fitted whole in the middle of its box"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(load(videoPage(c.poster, c.style)));
        ASSERT_TRUE(kit::testing::waitForPage(web, {{}, {QStringLiteral("#video")}}));
        ASSERT_TRUE(enterFullScreen());
        const QString step = QStringLiteral("fullscreen-%1").arg(&c - cases);
        // A faulty picture never passes, so the check looks until its time is
        // up: long enough for the full-screen window's first frames, which
        // show the page's former size, to give way under load.
        if (*c.fault)
            EXPECT_NONFATAL_FAILURE(shoot(step, kFaultLookMs), c.fault);
        else
            shoot(step);
        web->exitFullScreen();
        ASSERT_TRUE(kit::testing::runUntil([&] {
            return kit::testing::evaluate(web, QStringLiteral("document.fullscreenElement === null")).toBool();
        }));
    }
}
