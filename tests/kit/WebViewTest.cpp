/*
 * Exercises kit::WebView in a shown 375x667 widget: spies count its didStartLoad, didFinishLoad
 * and didFailLoad signals, and waitForEnd runs the event loop until enough loads have ended either
 * way. Tests load inline HTML or pages from PageServer, a loopback HTTP server whose answer
 * depends on the requested path, then check the signals, the current URL and page state read back
 * through evaluate. Others cover the lazily made engine, a script callback outliving the view, the
 * scroll switch, the app's own failure words and drag input.
 */
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

using kit::WebView;
using kit::testing::runUntil;

namespace {

// A loopback HTTP server: "/hang" never answers, "/missing" is a 404,
// everything else a small page linking to "/second". It keeps the request
// heads it received.
class PageServer : public QTcpServer {
public:
    PageServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
        });
    }
    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }
    QList<QByteArray> heads;

private:
    // Bytes build up per socket until a blank line ends the head, so a head split across reads is
    // answered once, whole. The path is the second space-separated word of the request line: "GET
    // /second HTTP/1.1" gives "/second". "/hang" is recorded but never answered, leaving the load
    // pending; any other path gets a page titled with it, with its length sent and the connection
    // closed after.
    void answer(QTcpSocket *s)
    {
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        heads.append(buffer);
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        if (path == "/hang")
            return;
        const QByteArray status = path == "/missing" ? "404 Not Found" : "200 OK";
        const QByteArray body = "<html><head><title>" + path + "</title></head><body>"
                                "<a id='next' href='/second'>next</a></body></html>";
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// A web view in a shown window, with its events counted.
class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(375, 667);
        web = new WebView(QRectF(0, 0, 375, 400), window.get());
        window->show();
        started = std::make_unique<QSignalSpy>(web, &WebView::didStartLoad);
        finished = std::make_unique<QSignalSpy>(web, &WebView::didFinishLoad);
        failed = std::make_unique<QSignalSpy>(web, &WebView::didFailLoad);
    }
    // The spies go before the window, whose deletion takes the web view with it as a Qt child.
    void TearDown() override
    {
        started.reset();
        finished.reset();
        failed.reset();
        window.reset();
    }
    // Finished and failed are added, so a load counts whichever way it ends; ends is a running
    // total since the spies were last cleared, e.g. waitForEnd(2) after one ended load waits for
    // one more.
    bool waitForEnd(int ends = 1)
    {
        return runUntil([&] { return finished->size() + failed->size() >= ends; }, 8000);
    }
    QVariant evaluate(const QString &script) { return kit::testing::evaluate(web, script); }

    std::unique_ptr<QWidget> window;
    WebView *web = nullptr;
    std::unique_ptr<QSignalSpy> started, finished, failed;
};

}  // namespace

TEST_F(WebViewTest, EngineIsMadeOnFirstLoadOnly)
{
    // Neither setScrollEnabled nor stop makes the engine; the first loadHtml makes it at once,
    // before the load ends.
    EXPECT_FALSE(web->hasEngine());
    web->setScrollEnabled(false);
    web->stop();
    EXPECT_FALSE(web->hasEngine());
    web->loadHtml(QStringLiteral("<p>x</p>"));
    EXPECT_TRUE(web->hasEngine());
}

// The article page's picture tap: the element under a point, read by script.
TEST_F(WebViewTest, LoadsHtmlAndEvaluatesScript)
{
    web->loadHtml(QStringLiteral("<html><body style='margin:0'>"
                                 "<img src='pics/hero.jpg' style='position:absolute;left:10px;top:20px;"
                                 "width:100px;height:100px'></body></html>"),
                  QUrl(QStringLiteral("http://127.0.0.1:9/article/")));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(started->size(), 1);
    EXPECT_EQ(finished->size(), 1);
    EXPECT_EQ(failed->size(), 0);

    // The picture spans (10, 20) to (110, 120), so (50, 60) hits it and its relative src resolves
    // against the base URL; at (300, 300) only the body is found, its src is undefined and
    // evaluate gives an invalid value, as it does for a thrown error.
    EXPECT_EQ(evaluate(QStringLiteral("document.elementFromPoint(50.000000, 60.000000).src")).toString(),
              "http://127.0.0.1:9/article/pics/hero.jpg");
    EXPECT_FALSE(evaluate(QStringLiteral("document.elementFromPoint(300.000000, 300.000000).src")).isValid());
    EXPECT_EQ(evaluate(QStringLiteral("6 * 7")).toInt(), 42);
    EXPECT_FALSE(evaluate(QStringLiteral("throw new Error('x')")).isValid());
}

TEST_F(WebViewTest, UnreachableAddressFails)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // The port was free a moment ago and nothing listens on it after close, so connecting to it is
    // refused.
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    for (const QUrl &url : {QUrl(QStringLiteral("http://127.0.0.1:1/")), refused}) {
        SCOPED_TRACE(url.toString().toStdString());
        started->clear();
        finished->clear();
        failed->clear();
        web->load(url);
        EXPECT_EQ(web->url().toString().toStdString(), url.toString().toStdString());
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(started->size(), 1);
        EXPECT_EQ(finished->size(), 0);
        ASSERT_EQ(failed->size(), 1);
        EXPECT_FALSE(failed->first().first().toString().isEmpty());
    }
}

TEST_F(WebViewTest, LinksInsideThePageReportTheirOwnLoadsAndHttpErrorsFinish)
{
    PageServer server;
    // The extra header given to load is sent with the request, as the first head received shows.
    web->load(server.url("/first"), {{"X-Client", "canyon"}});
    ASSERT_TRUE(waitForEnd(1));
    ASSERT_FALSE(server.heads.isEmpty());
    EXPECT_TRUE(server.heads.first().contains("X-Client: canyon"));

    // A click on the page's own link starts a second load that is reported like one the app asked
    // for: two starts, two finishes, and url() follows it.
    evaluate(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(waitForEnd(2));
    EXPECT_EQ(started->size(), 2);
    EXPECT_EQ(finished->size(), 2);
    EXPECT_EQ(web->url().toString().toStdString(), server.url("/second").toString().toStdString());

    // The server answered: the page shows its answer, no network failure.
    web->load(server.url("/missing"));
    ASSERT_TRUE(waitForEnd(3));
    EXPECT_EQ(finished->size(), 3);
    EXPECT_EQ(failed->size(), 0);
}

TEST_F(WebViewTest, LoadCancelledByANewerOneOrStopIsNoFailure)
{
    PageServer server;
    // The server never answers /hang, and waiting for its head makes sure the request is out
    // before the newer load replaces it.
    web->load(server.url("/hang"));
    ASSERT_TRUE(runUntil([&] { return !server.heads.isEmpty(); }));
    web->loadHtml(QStringLiteral("<p>newer</p>"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(finished->size(), 1);
    EXPECT_EQ(failed->size(), 0);

    finished->clear();
    web->load(server.url("/hang"));
    // Loading is polled together with the second head, so stop() really has a load in flight to
    // cancel.
    ASSERT_TRUE(runUntil([&] { return server.heads.size() >= 2 && web->isLoading(); }));
    web->stop();
    EXPECT_TRUE(runUntil([&] { return !web->isLoading(); }));
    // Loads report in order: once a newer one has started and ended, the
    // stopped one has said all it will.
    const qsizetype starts = started->size();
    // starts is taken before this load, so the wait below sees this load's didStartLoad and not an
    // earlier one.
    web->loadHtml(QStringLiteral("<p>after</p>"));
    ASSERT_TRUE(runUntil([&] { return started->size() > starts && !web->isLoading(); }, 8000));
    EXPECT_EQ(failed->size(), 0);
}

TEST_F(WebViewTest, ScriptCallbackNeverRunsAfterTheViewIsGone)
{
    web->loadHtml(QStringLiteral("<p>x</p>"));
    ASSERT_TRUE(waitForEnd());
    bool called = false;
    // The callback takes the test's local variable by reference, so it must never run once the
    // view is deleted.
    web->evaluateJavaScript(QStringLiteral("1 + 1"), [&](const QVariant &) { called = true; });
    delete web;
    // The page went with the view: nothing is left that could answer.
    kit::testing::flush();
    EXPECT_FALSE(called);
}

TEST_F(WebViewTest, ScrollingCanBeSwitchedOffAndOn)
{
    web->setScrollEnabled(false);
    web->loadHtml(QStringLiteral("<html><body><div style='height:3000px'>tall</div></body></html>"));
    ASSERT_TRUE(waitForEnd());
    const QString overflow = QStringLiteral("getComputedStyle(document.documentElement).overflowY");
    // With scrolling off, the root element's overflowY is hidden; turning it on gives visible
    // back.
    EXPECT_EQ(evaluate(overflow).toString(), "hidden");

    web->setScrollEnabled(true);
    EXPECT_EQ(evaluate(overflow).toString(), "visible");

    web->setScrollEnabled(false);  // also for the page already shown
    EXPECT_EQ(evaluate(overflow).toString(), "hidden");
}

// A failed load shows the app's own words over an empty page; the page shown
// before goes, and the engine's own error page never shows.
TEST_F(WebViewTest, FailedLoadShowsOwnWordsNotTheEnginePage)
{
    web->loadHtml(QStringLiteral("<html><body><p>old page</p></body></html>"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(web->isShowingFailure());

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    struct Case {
        const char *failureText;  // null: the default
        const char *shown;
    };
    // The first case keeps the default text; the second sets its own, which is shown from then on.
    for (const Case &c : {Case{nullptr, "网络异常"}, Case{"加载失败，请稍后再试", "加载失败，请稍后再试"}}) {
        SCOPED_TRACE(c.shown);
        if (c.failureText)
            web->setFailureText(QString::fromUtf8(c.failureText));
        finished->clear();
        failed->clear();
        // Each round fails against the refused address, with the old page or the previous failure
        // on screen.
        web->load(refused);
        ASSERT_TRUE(waitForEnd());
        ASSERT_EQ(failed->size(), 1);
        EXPECT_TRUE(web->isShowingFailure());
        QWidget *words = kit::testing::findByText(window.get(), QString::fromUtf8(c.shown));
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(words->isVisible());
        // The words cover the centre of the view's rect.
        EXPECT_TRUE(words->geometry().contains(web->rect().center()));
        // Nothing of the engine shows: neither the old page nor its error page.
        QWebEngineView *engine = web->findChild<QWebEngineView *>();
        ASSERT_NE(engine, nullptr);
        EXPECT_FALSE(engine->isVisible());
        // The engine's page text is read and checked for words an engine error page uses.
        const QString pageText = evaluate(QStringLiteral("document.body ? document.body.innerText : ''")).toString();
        EXPECT_FALSE(pageText.contains(QStringLiteral("refused"))) << pageText.toStdString();
        EXPECT_FALSE(pageText.contains(QStringLiteral("reached"))) << pageText.toStdString();
        // failed was cleared each round, so both shots are numbered 1 and only the -own or
        // -default suffix tells them apart.
        kit::testing::screenshot(window.get(), QStringLiteral("WebViewFailure"), QString::number(failed->size()) +
                                                                                    (c.failureText ? "-own" : "-default"));
    }

    // The next load that works takes the words away.
    finished->clear();
    failed->clear();
    web->loadHtml(QStringLiteral("<html><body><p>new page</p></body></html>"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(finished->size(), 1);
    EXPECT_FALSE(web->isShowingFailure());
    EXPECT_TRUE(web->findChild<QWebEngineView *>()->isVisible());
}

// A press dragged on the page scrolls it as a finger would and selects no
// text; a click on a link still clicks, and a drag begun on it does not.
TEST_F(WebViewTest, DragScrollsThePageAndSelectsNothing)
{
    // The link is a 60 px block at the top that counts clicks without following; the long text
    // below makes the page taller than the view, and ups counts every mouse release so each
    // gesture can be awaited.
    web->loadHtml(QStringLiteral("<html><body style='margin:0;font-size:20px'>"
                                 "<a id='link' href='#' style='display:block;height:60px' "
                                 "onclick='window.clicks = (window.clicks || 0) + 1; return false;'>link</a><div>") +
                  QStringLiteral("Some words to select. ").repeated(400) +
                  QStringLiteral("</div><script>window.ups = 0; "
                                 "addEventListener('mouseup', function () { window.ups++; });</script>"
                                 "</body></html>"));
    ASSERT_TRUE(waitForEnd());
    QWidget *content = web->findChild<QWebEngineView *>()->focusProxy();
    ASSERT_NE(content, nullptr);
    // The first frame must be up before the page takes input.
    ASSERT_TRUE(kit::testing::waitForFrame(web));

    // (100, 30) lies inside the link's 60 px, so this tap gives one release and one click.
    kit::testing::tap(content, QPointF(100, 30));
    ASSERT_TRUE(runUntil([&] { return evaluate(QStringLiteral("window.ups")).toInt() == 1; }, 5000));
    EXPECT_EQ(evaluate(QStringLiteral("window.clicks || 0")).toInt(), 1);

    // Dragging up by 200 px scrolls the page by more than 100 px and selects nothing.
    kit::testing::drag(content, QPointF(100, 300), QPointF(100, 100));
    ASSERT_TRUE(runUntil([&] { return evaluate(QStringLiteral("window.ups")).toInt() == 2; }, 5000));
    EXPECT_GT(evaluate(QStringLiteral("window.scrollY")).toDouble(), 100);
    EXPECT_EQ(evaluate(QStringLiteral("window.getSelection().toString()")).toString(), QString());

    // Back to the top, then a drag that starts on the link.
    evaluate(QStringLiteral("window.scrollTo(0, 0)"));
    // Two drags, one begun on the link and one below it, bring ups to 4 while the click count
    // stays at 1.
    kit::testing::drag(content, QPointF(100, 30), QPointF(100, 5));
    kit::testing::drag(content, QPointF(100, 300), QPointF(100, 250));
    ASSERT_TRUE(runUntil([&] { return evaluate(QStringLiteral("window.ups")).toInt() == 4; }, 5000));
    EXPECT_EQ(evaluate(QStringLiteral("window.clicks || 0")).toInt(), 1) << "a drag is no click";
    EXPECT_EQ(evaluate(QStringLiteral("window.getSelection().toString()")).toString(), QString());
}
