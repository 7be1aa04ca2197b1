#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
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
    void TearDown() override
    {
        started.reset();
        finished.reset();
        failed.reset();
        window.reset();
    }
    bool waitForEnd(int ends = 1)
    {
        return runUntil([&] { return finished->size() + failed->size() >= ends; }, 8000);
    }
    QVariant evaluate(const QString &script)
    {
        QVariant result;
        bool done = false;
        web->evaluateJavaScript(script, [&](const QVariant &r) {
            result = r;
            done = true;
        });
        EXPECT_TRUE(runUntil([&] { return done; }, 5000)) << script.toStdString();
        return result;
    }

    std::unique_ptr<QWidget> window;
    WebView *web = nullptr;
    std::unique_ptr<QSignalSpy> started, finished, failed;
};

}  // namespace

TEST_F(WebViewTest, EngineIsMadeOnFirstLoadOnly)
{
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
    web->load(server.url("/first"), {{"X-Client", "canyon"}});
    ASSERT_TRUE(waitForEnd(1));
    ASSERT_FALSE(server.heads.isEmpty());
    EXPECT_TRUE(server.heads.first().contains("X-Client: canyon"));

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
    web->load(server.url("/hang"));
    ASSERT_TRUE(runUntil([&] { return !server.heads.isEmpty(); }));
    web->loadHtml(QStringLiteral("<p>newer</p>"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(finished->size(), 1);
    EXPECT_EQ(failed->size(), 0);

    finished->clear();
    web->load(server.url("/hang"));
    ASSERT_TRUE(runUntil([&] { return server.heads.size() >= 2 && web->isLoading(); }));
    web->stop();
    runUntil([] { return false; }, 300);
    EXPECT_EQ(failed->size(), 0);
    EXPECT_FALSE(web->isLoading());
}

TEST_F(WebViewTest, ScriptCallbackNeverRunsAfterTheViewIsGone)
{
    web->loadHtml(QStringLiteral("<p>x</p>"));
    ASSERT_TRUE(waitForEnd());
    bool called = false;
    web->evaluateJavaScript(QStringLiteral("1 + 1"), [&](const QVariant &) { called = true; });
    delete web;
    runUntil([] { return false; }, 300);
    EXPECT_FALSE(called);
}

TEST_F(WebViewTest, ScrollingCanBeSwitchedOffAndOn)
{
    web->setScrollEnabled(false);
    web->loadHtml(QStringLiteral("<html><body><div style='height:3000px'>tall</div></body></html>"));
    ASSERT_TRUE(waitForEnd());
    const QString overflow = QStringLiteral("getComputedStyle(document.documentElement).overflowY");
    EXPECT_EQ(evaluate(overflow).toString(), "hidden");

    web->setScrollEnabled(true);
    EXPECT_EQ(evaluate(overflow).toString(), "visible");

    web->setScrollEnabled(false);  // also for the page already shown
    EXPECT_EQ(evaluate(overflow).toString(), "hidden");
}
