/*
 * Drives KXPopupWindow on a PopupStage: the delayed pop-in with a red placeholder that flips while
 * the backdrop darkens, the ways a window ends (close button, Escape, auto-close timer, deletion,
 * loss of the host), loading HTML from the resource folder or from the sample server, error alerts
 * for pages that fail, picture fetching and taps, the bottom-ad strip, the close button's drawing,
 * the layout rules, and per-device screenshots. advance moves a virtual clock for animations and
 * timers, while runUntil and idle wait in real time for network work. The window margin and
 * status-bar setting are class-wide, so the fixture puts them back around every test.
 */
#include "PopupStage.h"
#include "common/ConsoleLog.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "home/KXPopupWindow.h"
#include "kit/ActivityIndicator.h"
#include "kit/Alert.h"
#include "kit/Animation.h"
#include "kit/ImageView.h"
#include "kit/WebView.h"
#include "services/fakes/RecordingAnalyticsClient.h"
#include "services/fakes/ScopedService.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

using kit::testing::advance;
using kit::testing::evaluate;
using kit::testing::findByText;
using kit::testing::flush;
using kit::testing::runUntil;
using kit::testing::tap;

namespace {

// Pop-ups over a fresh stage, with the class-wide margin and status bar put
// back to the app's defaults for every test.
class PopupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are static and outlive windows; a test before this one may have changed
        // them, so they are reset before the stage exists.
        KXPopupWindow::setWindowMargin(QSizeF(18, 18));
        KXPopupWindow::setStatusBarShowing(true);
        stage = std::make_unique<PopupStage>();
    }
    void TearDown() override
    {
        // The stage goes first so that its windows are gone before the class-wide settings are
        // restored.
        stage.reset();
        KXPopupWindow::setWindowMargin(QSizeF(18, 18));
        KXPopupWindow::setStatusBarShowing(true);
    }

    // A picture-mode window with nothing to fetch: the quickest to show.
    KXPopupWindow *pictureWindow(const QString &fileName = QStringLiteral("logo"))
    {
        KXPopupWindow *w = KXPopupWindow::initWithFile(fileName);
        // Picture mode with a local file name, so nothing has to come over the network before the
        // window shows.
        w->setBUseImageView(true);
        return w;
    }
    QSizeF hostSize() const { return kit::frameOf(stage->host()).size(); }
    // The stage's red placeholder while the window flips in.
    kit::View *placeholder(KXPopupWindow *w) const
    {
        // The stage view exists only once showInView has run.
        if (!w->bgView())
            return nullptr;
        // Only direct children of the stage are checked. The window itself is also one of them and
        // is skipped, so a red background marks the placeholder.
        for (auto *v : w->bgView()->findChildren<kit::View *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (v != w && v->backgroundColor() == QColor(Qt::red))
                return v;
        }
        return nullptr;
    }

    std::unique_ptr<PopupStage> stage;
};

// A resource folder of its own with an HTML file and a picture it names.
class ResourceFolder {
public:
    ResourceFolder()
    {
        // The resource folder is set before the files are written, and the destructor sets it back
        // to empty.
        kit::Resources::setDir(m_dir.path());
        QFile html(m_dir.filePath(QStringLiteral("ad.html")));
        html.open(QIODevice::WriteOnly);
        // The page names pic.png by a relative path, so the picture loads only if the page's base
        // address is the resource folder.
        html.write("<html><head><meta charset='utf-8'><title>新英雄上线</title></head>"
                   "<body style='margin:0;background:#164879;color:white'>"
                   "<h1>新英雄上线</h1><img id='pic' src='pic.png'></body></html>");
        html.close();
        // A 40 x 30 picture; HtmlFileLoadsWithTheResourceFolderAsBase checks for that width of 40.
        QImage pic(40, 30, QImage::Format_RGB32);
        pic.fill(Qt::yellow);
        pic.save(m_dir.filePath(QStringLiteral("pic.png")));
        // bad.html is the file that the unreadable-file test expects to fail to load.
        QFile bad(m_dir.filePath(QStringLiteral("bad.html")));
        bad.open(QIODevice::WriteOnly);
        bad.write("<p>\xff\xfe broken</p>");
    }
    ~ResourceFolder() { kit::Resources::setDir(QString()); }

private:
    // QTemporaryDir removes the folder and its files when it is destroyed.
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(PopupWindowTest, PopsInAfterTheDelayWithAFlipAndClosesWithOne)
{
    // Real animation timing, so the middle of the flips and fades can be checked at given clock
    // times.
    kit::Animation::setInstant(false);
    QPointer<KXPopupWindow> popup = pictureWindow();
    popup->showInView(stage->host());
    const QRectF hostBounds(QPointF(0, 0), hostSize());

    // Backdrop and stage cover the host at once; the window waits.
    ASSERT_TRUE(popup->dimView() && popup->bgView());
    EXPECT_EQ(popup->dimView()->frame(), hostBounds);
    EXPECT_EQ(popup->bgView()->frame(), hostBounds);
    EXPECT_EQ(popup->dimView()->backgroundColor().alpha(), 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(placeholder(popup), nullptr);

    // At 0.005 s nothing has flipped yet; by 0.011 s the placeholder is there, so the pop-in delay
    // falls between the two.
    advance(0.005);
    EXPECT_EQ(placeholder(popup), nullptr);
    advance(0.006);
    kit::View *red = placeholder(popup);
    ASSERT_NE(red, nullptr);
    // An inset of 9 on each side is half of the class-wide 18 x 18 margin.
    EXPECT_EQ(red->frame(), hostBounds.adjusted(9, 9, -9, -9));
    EXPECT_FALSE(popup->isVisible());

    // First half of the flip: the placeholder turns away, the backdrop darkens.
    advance(0.1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_LT(red->frame().width(), hostBounds.width() - 18);
    // At 0.111 s the backdrop is at about a quarter of its final alpha of 0.5.
    EXPECT_NEAR(popup->dimView()->backgroundColor().alphaF(), 0.125, 0.03);

    advance(0.31);
    flush();
    EXPECT_EQ(placeholder(popup), nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->frame(), hostBounds.adjusted(9, 9, -9, -9));
    EXPECT_EQ(popup->dimView()->backgroundColor(), QColor::fromRgbF(0, 0, 0, 0.5f));
    // The picture sits 7.5 in from each edge, 15 in all on each axis.
    EXPECT_EQ(popup->imageView()->frame(), QRectF(7.5, 7.5, popup->width() - 15, popup->height() - 15));

    // The close button flips it away; stage and backdrop stay until the end.
    QPointer<kit::View> dim = popup->dimView();
    QPointer<kit::View> bg = popup->bgView();
    tap(popup->closeButton());
    advance(0.1);
    EXPECT_TRUE(popup->isVisible());
    // Fading back from 0.5 to 0, 0.375 is a quarter of the way down after 0.1 s.
    EXPECT_NEAR(dim->backgroundColor().alphaF(), 0.375, 0.03);
    advance(0.15);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(bg);
    advance(0.2);
    flush();
    EXPECT_FALSE(dim);
    EXPECT_FALSE(bg);
    EXPECT_FALSE(popup);
    // By 0.45 s after the tap the window, stage and backdrop have all been deleted.
    EXPECT_TRUE(stage->host()->findChildren<kit::View *>().isEmpty());
}

// Escape closes the pop-up as its close button does, whether the stage or a
// view inside the window has the keyboard; the field that had it has it back.
TEST_F(PopupWindowTest, EscapeClosesItAndTheKeyboardGoesBack)
{
    struct Case {
        const char *name;
        bool focusInside;  // the keyboard moved into the window first
        int key;
        bool closes;
    };
    const Case cases[] = {
        {"Escape on the stage", false, Qt::Key_Escape, true},
        {"Escape inside the window", true, Qt::Key_Escape, true},
        {"another key", false, Qt::Key_A, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *field = new QLineEdit(stage->host());
        field->show();
        // The window must be active for setFocus to give the field the keyboard.
        QApplication::setActiveWindow(stage->screen.get());
        field->setFocus();
        QPointer<KXPopupWindow> popup = pictureWindow();
        popup->showInView(stage->host());
        advance(1);
        ASSERT_TRUE(popup->isVisible());
        // Showing the pop-up takes the keyboard away from the field.
        EXPECT_NE(QApplication::focusWidget(), field);
        if (c.focusInside) {
            // The image view does not take focus unless its policy is changed, so it is given
            // ClickFocus to hold the keyboard in the inside case.
            popup->imageView()->setFocusPolicy(Qt::ClickFocus);
            popup->imageView()->setFocus();
        }
        kit::testing::pressKey(stage->host(), c.key);
        advance(1);
        EXPECT_EQ(popup.isNull(), c.closes);
        // Neither key typed anything into the field.
        EXPECT_EQ(field->text(), QString());
        // The case where the key does not close the window closes it here, so the focus check
        // below covers every case.
        if (popup) {
            popup->closePopupWindow();
            advance(1);
        }
        EXPECT_EQ(QApplication::focusWidget(), field);
        // Deleting the field keeps the next case's focus checks from seeing it.
        delete field;
    }
}

// A close while the window is still flipping in takes the placeholder away
// at once and fades the backdrop from where it got to.
TEST_F(PopupWindowTest, CloseDuringThePopInStopsIt)
{
    kit::Animation::setInstant(false);
    QPointer<KXPopupWindow> popup = pictureWindow();
    popup->showInView(stage->host());
    // At 0.1 s the placeholder is still turning and the backdrop is partly dark.
    advance(0.1);
    ASSERT_NE(placeholder(popup), nullptr);
    const double dimmed = popup->dimView()->backgroundColor().alphaF();
    EXPECT_GT(dimmed, 0.05);
    QPointer<kit::View> dim = popup->dimView();

    popup->closePopupWindow();
    flush();
    EXPECT_EQ(placeholder(popup), nullptr);
    advance(0.1);
    // The backdrop fades down from the alpha it had reached, not from 0.5.
    EXPECT_LT(dim->backgroundColor().alphaF(), dimmed);
    EXPECT_FALSE(popup->isVisible());
    advance(0.31);
    flush();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(dim);
}

// With the status bar showing the class-wide margin turns (width, 50) for good.
TEST_F(PopupWindowTest, HtmlFileWindowMarginFollowsTheStatusBar)
{
    ResourceFolder resources;
    struct Case {
        bool statusBar;
        QSizeF margin;
    };
    for (const Case &c : {Case{false, {18, 18}}, Case{true, {18, 50}}}) {
        SCOPED_TRACE(c.statusBar);
        // The status-bar case changes the margin for good, so each round starts from 18 x 18.
        KXPopupWindow::setWindowMargin(QSizeF(18, 18));
        KXPopupWindow::setStatusBarShowing(c.statusBar);
        // No host is given; the check below shows the window is placed on the stage's root view.
        QPointer<KXPopupWindow> popup = KXPopupWindow::showWindowWithHTMLFile(QStringLiteral("ad.html"));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->bgView()->parentWidget(), stage->host());
        advance(0.02);
        flush();
        EXPECT_EQ(KXPopupWindow::windowMargin(), c.margin);
        // For example, with the status bar showing, the frame is (9, 25, width - 18, height - 50).
        EXPECT_EQ(popup->frame(), QRectF(c.margin.width() / 2, c.margin.height() / 2,
                                         hostSize().width() - c.margin.width(),
                                         hostSize().height() - c.margin.height()));
        popup->closePopupWindow();
        flush();
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupWindowTest, HtmlFileLoadsWithTheResourceFolderAsBase)
{
    ResourceFolder resources;
    KXPopupWindow *popup = KXPopupWindow::showWindowWithHTMLFile(QStringLiteral("ad.html"), stage->host());
    advance(0.02);
    kit::WebView *web = popup->webView();
    ASSERT_NE(web, nullptr);
    // A file loads with no spinner, so loader() is null.
    EXPECT_EQ(popup->loader(), nullptr);  // only addresses get the spinner
    EXPECT_EQ(web->alpha(), 1.0);
    EXPECT_EQ(web->frame(), QRectF(7.5, 7.5, popup->width() - 15, popup->height() - 15));
    // Real-time wait of up to 8 s for the web engine to exist and finish loading.
    ASSERT_TRUE(runUntil([&] { return web->hasEngine() && !web->isLoading(); }, 8000));
    EXPECT_EQ(evaluate(web, QStringLiteral("document.title")).toString(), "新英雄上线");
    // The picture beside the file is found through the base address.
    ASSERT_TRUE(runUntil([&] {
        return evaluate(web, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt() == 40;
    }));
}

TEST_F(PopupWindowTest, UnreadableHtmlFileWritesTheConsoleLineAndLoadsNothing)
{
    ResourceFolder resources;
    for (const QString &name : {QStringLiteral("missing.html"), QStringLiteral("bad.html")}) {
        SCOPED_TRACE(name.toStdString());
        ConsoleLog::Capture console;
        QPointer<KXPopupWindow> popup = KXPopupWindow::showWindowWithHTMLFile(name, stage->host());
        // Exactly one console line, with the file name and a reason after the colon; the size
        // check makes sure the reason is not empty.
        ASSERT_EQ(console.lines().size(), 1);
        EXPECT_TRUE(console.lines().first().startsWith(QStringLiteral("error loading ") + name + ": "))
            << console.text().toStdString();
        EXPECT_GT(console.lines().first().size(), QStringLiteral("error loading %1: ").arg(name).size());
        // Nothing is handed to a web engine for an unreadable file.
        EXPECT_FALSE(popup->webView()->hasEngine());
        // The window still shows, empty, until closed.
        advance(0.02);
        EXPECT_TRUE(popup->isVisible());
        popup->closePopupWindow();
        flush();
    }
}

TEST_F(PopupWindowTest, WebAddressShowsTheSpinnerUntilThePageIsThere)
{
    const QString address = stage->address(QStringLiteral("/ad/611.html"));
    KXPopupWindow *popup = KXPopupWindow::showWindowWithHTMLFile(address, stage->host());
    QPointer<kit::ActivityIndicator> loader = popup->loader();
    ASSERT_TRUE(loader);
    // The spinner is a child of the window and turns until the page arrives.
    EXPECT_TRUE(loader->isAnimating());
    EXPECT_EQ(loader->parentWidget(), popup);
    advance(0.02);
    // After the layout pass the spinner is centred in the window.
    EXPECT_EQ(loader->frame().center(), QPointF(popup->width() / 2.0, popup->height() / 2.0));

    // The spinner is deleted once the page has loaded.
    ASSERT_TRUE(runUntil([&] { return loader.isNull(); }, 8000));
    EXPECT_EQ(stage->server->countRequests(QStringLiteral("/ad/611.html")), 1);
    EXPECT_EQ(evaluate(popup->webView(), QStringLiteral("document.title")).toString(), "峡谷指南新版本上线");
    EXPECT_EQ(findByText(stage->screen.get(), QStringLiteral("Error")), nullptr);
}

// A page that cannot be had (refused, or the connection dropped) brings the
// pop-up's own alert, in its English words, over an empty page: nothing of
// the engine and none of the app's Chinese failure words. The alert's one
// button takes only the alert away; the window stays until it is closed.
TEST_F(PopupWindowTest, FailedPageShowsTheErrorAlertAndTheWindowStays)
{
    QTcpServer closed;
    // The port is bound and then closed, so the first address has nothing listening on it and the
    // connection is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/ad/611.html").arg(closed.serverPort());
    closed.close();
    stage->server->setFault(QStringLiteral("/ad/612.html"), SampleFault::of(SampleFault::DropConnection));
    for (const QString &address : {refused, stage->address(QStringLiteral("/ad/612.html"))}) {
        SCOPED_TRACE(address.toStdString());
        QPointer<KXPopupWindow> popup = KXPopupWindow::showWindowWithHTMLFile(address, stage->host());
        advance(0.02);
        // Runs the clock past the pop-in so the window is showing when the failure arrives.
        advance(KXPopupWindow::kTransitionSeconds);
        // The spinner going is the sign that the load has ended.
        ASSERT_TRUE(runUntil([&] { return popup->loader() == nullptr; }, 8000));

        const QList<kit::Alert *> alerts = kit::testing::findAll<kit::Alert>(stage->screen.get());
        ASSERT_EQ(alerts.size(), 1);
        QPointer<kit::Alert> alert = alerts.first();
        EXPECT_EQ(alert->title(), "Error");
        EXPECT_EQ(alert->message(), "The requested document cannot be loaded, try again later");
        EXPECT_EQ(alert->buttonTitles(), QStringList{QStringLiteral("Close")});
        EXPECT_TRUE(alert->isVisible());
        EXPECT_TRUE(popup->webView()->isShowingFailure());
        EXPECT_EQ(findByText(stage->screen.get(), QStringLiteral("网络异常")), nullptr);
        EXPECT_TRUE(kit::testing::cutText(stage->screen.get()).isEmpty())
            << kit::testing::cutText(stage->screen.get()).join('\n').toStdString();

        tap(findByText(alert, QStringLiteral("Close")));
        flush();
        EXPECT_TRUE(alert.isNull());
        // Waits in real time for every outstanding reply before checking that the window outlived
        // the alert.
        ASSERT_TRUE(stage->idle());
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(kit::testing::findAll<kit::Alert>(stage->screen.get()).isEmpty());

        tap(popup->closeButton());
        advance(KXPopupWindow::kTransitionSeconds);
        flush();
        EXPECT_TRUE(popup.isNull());
    }
}

TEST_F(PopupWindowTest, AutoCloseTimerClosesOnItsOwn)
{
    QPointer<KXPopupWindow> popup = pictureWindow();
    // Ten seconds from showInView: still there at 9.9 s and gone by 10.1 s.
    popup->setIAdTimer(10);
    popup->showInView(stage->host());
    advance(9.9);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    advance(0.2);
    flush();
    EXPECT_FALSE(popup);
    // The stage view and the backdrop go with it.
    EXPECT_TRUE(stage->host()->findChildren<kit::View *>().isEmpty());
}

// However the window goes, its pop-in and auto-close never run after it.
TEST_F(PopupWindowTest, TimersDieWithTheWindow)
{
    struct Case {
        const char *name;
        std::function<void(KXPopupWindow *, PopupStage &)> end;
    };
    const Case cases[] = {
        {"closed before it popped in", [](KXPopupWindow *w, PopupStage &) { w->closePopupWindow(); }},
        {"closed by its button", [](KXPopupWindow *w, PopupStage &) {
             advance(0.02);
             tap(w->closeButton());
         }},
        {"deleted by its opener", [](KXPopupWindow *w, PopupStage &) { delete w; }},
        {"host went", [](KXPopupWindow *, PopupStage &s) { s.screen.reset(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh stage because the "host went" case destroys the screen.
        stage = std::make_unique<PopupStage>();
        ConsoleLog::Capture console;
        QPointer<KXPopupWindow> popup = pictureWindow();
        // A 3 s auto-close that must not fire after the window has already gone.
        popup->setIAdTimer(3);
        popup->showInView(stage->host());
        QPointer<kit::View> dim = popup->dimView();
        QPointer<kit::View> bg = popup->bgView();
        c.end(popup, *stage);
        flush();
        advance(0.5);
        flush();
        EXPECT_FALSE(popup);
        EXPECT_FALSE(dim);
        EXPECT_FALSE(bg);
        // Moves past both the pop-in delay and the 3 s timer; any timer firing on a dead window
        // would show up in the console capture checked below.
        advance(5);
        flush();
        // After the "host went" case there is no host left to check.
        if (stage->screen) {
            EXPECT_TRUE(stage->host()->findChildren<QWidget *>().isEmpty());
        }
        EXPECT_TRUE(console.lines().isEmpty()) << console.text().toStdString();
    }
}

TEST_F(PopupWindowTest, PictureTapRecordsTheEventClosesAndOpensTheStore)
{
    RecordingAnalyticsClient analytics;
    ScopedService<AnalyticsClient> installed(&analytics);
    QList<QUrl> opened;
    // Records the opened addresses instead of opening them; returning true reports each one as
    // handled.
    kit::UrlOpener::setHandler([&](const QUrl &url) {
        opened << url;
        return true;
    });

    QPointer<KXPopupWindow> popup = pictureWindow(stage->address(QStringLiteral("/pic/ad/611.jpg")));
    popup->setUrlToAppstore(QStringLiteral("itms-apps://itunes.example.com/app/id1000"));
    popup->showInView(stage->host());
    // The picture is fetched on the main loop; showing did not wait for it.
    ASSERT_TRUE(popup->imageView());
    // The picture is still empty right after showInView, which shows the fetch does not block the
    // show.
    EXPECT_TRUE(popup->imageView()->image().isNull());
    advance(0.02);
    ASSERT_TRUE(runUntil([&] { return !popup->imageView()->image().isNull(); }, 8000));
    EXPECT_EQ(stage->server->countRequests(QStringLiteral("/pic/ad/611.jpg")), 1);

    tap(popup->imageView());
    // One tap records one analytics event and opens the store address.
    EXPECT_EQ(analytics.events, QStringList{"CLICK_MAINPAGE_AD"});
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("itms-apps://itunes.example.com/app/id1000"))});
    flush();
    // The tap also closes the window, which is deleted on the next flush.
    EXPECT_FALSE(popup);
}

TEST_F(PopupWindowTest, FailedPictureLeavesItEmpty)
{
    stage->server->setFault(QStringLiteral("/pic/ad/887.jpg"), SampleFault::of(SampleFault::DropConnection));
    QPointer<KXPopupWindow> popup = pictureWindow(stage->address(QStringLiteral("/pic/ad/887.jpg")));
    popup->showInView(stage->host());
    advance(0.02);
    // Waits for the request to reach the server, then for its failed reply to be handled, before
    // checking that the window is still showing and empty.
    ASSERT_TRUE(runUntil([&] { return stage->server->countRequests(QStringLiteral("/pic/ad/887.jpg")) > 0; }));
    ASSERT_TRUE(stage->idle());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->imageView()->image().isNull());
}

// The bottom-ad strip: the named picture, 49 high and as wide as the window
// was when shown, without a flip; a tap on it counts as an ad tap.
TEST_F(PopupWindowTest, BottomAdStripSlidesInWithoutAFlip)
{
    kit::Animation::setInstant(false);
    RecordingAnalyticsClient analytics;
    ScopedService<AnalyticsClient> installed(&analytics);
    // A window given its own 300 x 120 frame; the strip takes its width from this frame.
    auto *popup = new KXPopupWindow(QRectF(0, 0, 300, 120));
    popup->setFileName(QStringLiteral("logo"));
    popup->setBUseImageView(true);
    popup->setBBottomAd(true);
    QPointer<KXPopupWindow> guard = popup;
    popup->showInView(stage->host());

    auto strips = popup->findChildren<kit::ImageView *>();
    ASSERT_EQ(strips.size(), 1);
    // In strip mode the picture is a separate image view, not the window's imageView().
    EXPECT_EQ(popup->imageView(), nullptr);
    EXPECT_EQ(strips.first()->frame(), QRectF(0, 0, 300, 49));
    // The local file "logo" is already loaded when showInView returns.
    EXPECT_FALSE(strips.first()->image().isNull());

    advance(0.011);
    EXPECT_TRUE(popup->isVisible());
    // Visible at 0.011 s with no placeholder, so there is no flip.
    EXPECT_EQ(placeholder(popup), nullptr);
    advance(0.41);
    EXPECT_EQ(popup->dimView()->backgroundColor(), QColor::fromRgbF(0, 0, 0, 0.5f));

    tap(strips.first());
    EXPECT_EQ(analytics.events, QStringList{"CLICK_MAINPAGE_AD"});
    // Hidden at once on tap and deleted once the backdrop has faded.
    EXPECT_FALSE(popup->isVisible());  // no flip out either
    advance(0.41);
    flush();
    EXPECT_FALSE(guard);
}

TEST_F(PopupWindowTest, CloseButtonSitsInTheCornerAndDrawsItsCross)
{
    KXPopupWindow *popup = pictureWindow();
    popup->showInView(stage->host());
    advance(0.02);
    KXPopupWindowCloseButton *close = popup->closeButton();
    ASSERT_NE(close, nullptr);
    // 30 x 30, 5 in from the top and from the right edge (width - 35).
    EXPECT_EQ(close->frame(), QRectF(popup->width() - 35, 5, 30, 30));

    const QImage img = close->grab().toImage();
    // Probes are given in logical points and scaled by the picture's device pixel ratio.
    const double s = img.devicePixelRatio();
    auto at = [&](double x, double y) { return img.pixelColor(int(x * s), int(y * s)); };
    struct Probe {
        const char *where;
        QPointF point;
        QColor color;
    };
    const Probe probes[] = {
        {"rim", {15, 0.4}, QColor::fromRgbF(0.66f, 0.66f, 0.66f)},
        {"dark ring", {15, 2.5}, QColor::fromRgbF(0.3f, 0.3f, 0.3f)},
        {"white disc", {15, 7}, Qt::white},
        {"cross centre", {15, 15}, QColor::fromRgbF(0.2f, 0.2f, 0.2f)},
        {"cross arm", {10, 20}, QColor::fromRgbF(0.2f, 0.2f, 0.2f)},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(p.where);
        const QColor c = at(p.point.x(), p.point.y());
        // A tolerance of 12 per channel allows for smoothing.
        EXPECT_NEAR(c.red(), p.color.red(), 12);
        EXPECT_NEAR(c.green(), p.color.green(), 12);
        EXPECT_GE(c.alpha(), 240);  // edges are smoothed
    }
    // The corner lies outside the round button and is fully transparent.
    EXPECT_EQ(at(0.5, 0.5).alpha(), 0);  // outside the disc
}

// A rule replaces the receiver's earlier one for the same attribute, and
// rules follow the view they refer to.
TEST_F(PopupWindowTest, LayoutRulesReplaceAndFollowTheirView)
{
    kit::View view(QRectF(0, 0, 200, 100));
    auto *child = new kit::View(&view);
    view.show();
    layoutMaximizeInView(child, &view, 10.f);
    // An inset of 10 puts 5 on each side: 200 - 10 = 190 and 100 - 10 = 90.
    EXPECT_EQ(child->frame(), QRectF(5, 5, 190, 90));
    layoutInViewSetSize(child, &view, QSizeF(40, 20));
    // The size rule replaces the size from the maximize rule but keeps the centring: (200-40)/2 =
    // 80 and (100-20)/2 = 40.
    EXPECT_EQ(child->frame(), QRectF(80, 40, 40, 20));  // still centred
    view.setFrame(QRectF(0, 0, 300, 60));
    // After the resize: (300-40)/2 = 130 and (60-20)/2 = 20.
    EXPECT_EQ(child->frame(), QRectF(130, 20, 40, 20));
    layoutMaximizeInView(child, &view, QSizeF(100, 0));
    // An inset of (100, 0) gives a width of 300 - 100 = 200 at x = 50, and the full height of 60.
    EXPECT_EQ(child->frame(), QRectF(50, 0, 200, 60));
}

TEST(PopupWindowShots, WebAndPictureVariants)
{
    for (const char *device : kShotDevices) {
        SCOPED_TRACE(device);
        // Reset before each device's stage and again after the loop, because windows change the
        // class-wide margin.
        KXPopupWindow::setWindowMargin(QSizeF(18, 18));
        PopupStage stage(QString::fromLatin1(device));
        KXPopupWindow *web =
            KXPopupWindow::showWindowWithHTMLFile(stage.address(QStringLiteral("/ad/887.html")), stage.host());
        advance(0.02);
        ASSERT_TRUE(runUntil([&] { return web->loader() == nullptr; }, 8000));
        ASSERT_TRUE(stage.idle());
        // The page's name comes from the server's own store, so the screenshot waits for the text
        // that is actually served along with its h1 and img.
        const QString name =
            stage.server->store().ads.value(QStringLiteral("887")).toObject().value(QStringLiteral("name")).toString();
        ASSERT_TRUE(kit::testing::waitForPage(web->webView(), {{name}, {QStringLiteral("h1"), QStringLiteral("img")}}));
        kit::testing::webScreenshot(stage.screen.get(), web->webView(), QStringLiteral("popup"), QStringLiteral("web"));
        web->closePopupWindow();
        flush();

        // Picture mode fetching from the server; the screenshot waits until the picture has
        // arrived.
        KXPopupWindow *picture = KXPopupWindow::initWithFile(stage.address(QStringLiteral("/pic/ad/611.jpg")));
        picture->setBUseImageView(true);
        picture->showInView(stage.host());
        advance(0.02);
        ASSERT_TRUE(runUntil([&] { return !picture->imageView()->image().isNull(); }, 8000));
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("popup"), QStringLiteral("picture"));
    }
    KXPopupWindow::setWindowMargin(QSizeF(18, 18));
}

TEST(PopupWindowShots, FailedPage)
{
    for (const char *device : kShotDevices) {
        SCOPED_TRACE(device);
        KXPopupWindow::setWindowMargin(QSizeF(18, 18));
        PopupStage stage(QString::fromLatin1(device));
        // A dropped connection gives the failure alert that the shot records, and the loop checks
        // there is exactly one.
        stage.server->setFault(QStringLiteral("/ad/887.html"), SampleFault::of(SampleFault::DropConnection));
        KXPopupWindow *web =
            KXPopupWindow::showWindowWithHTMLFile(stage.address(QStringLiteral("/ad/887.html")), stage.host());
        advance(0.02);
        ASSERT_TRUE(runUntil([&] { return web->loader() == nullptr; }, 8000));
        ASSERT_EQ(kit::testing::findAll<kit::Alert>(stage.screen.get()).size(), 1);
        kit::testing::screenshot(stage.screen.get(), QStringLiteral("popup"), QStringLiteral("failed"));
    }
    KXPopupWindow::setWindowMargin(QSizeF(18, 18));
}
