// The engine's warm-up is once per process, so its cases live in a program
// of their own, run in one process in the order written: nothing has made
// an engine before the first.
#include "kit/WebView.h"
#include "kit/WebViewEngine.h"
#include "kit/WebViewWarmUp.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

using kit::WebView;
using kit::testing::runUntil;
namespace WarmUp = kit::WebViewWarmUp;

namespace {

struct Watched {
    explicit Watched(WebView *view)
        : started(view, &WebView::didStartLoad), finished(view, &WebView::didFinishLoad),
          failed(view, &WebView::didFailLoad)
    {
    }
    QSignalSpy started, finished, failed;
};

QWebEngineView *pageOf(QWidget *w)
{
    return w->findChild<QWebEngineView *>();
}

}  // namespace

// A web view made while the engine warms up does not start it itself: its
// loads and scripts wait, then run in order on the spare page the warm-up
// readied; a load stopped while waiting reports nothing, ever.
TEST(WebViewWarmUp, WebViewsWaitForItThenTheFirstTakesTheSparePage)
{
    ASSERT_FALSE(kit::webViewEngineLoaded());
    auto host = std::make_unique<QWidget>();
    host->resize(375, 667);
    host->show();
    WarmUp::begin(host.get());
    ASSERT_TRUE(WarmUp::isRunning());

    auto *web = new WebView(QRectF(0, 0, 375, 400), host.get());
    auto *stopped = new WebView(QRectF(0, 400, 375, 200), host.get());
    Watched first(web), second(stopped);
    QList<QVariant> results;
    web->loadHtml(QStringLiteral("<p id='x'>warm</p>"));
    web->evaluateJavaScript(QStringLiteral("6 * 7"), [&](const QVariant &r) { results << r; });
    stopped->loadHtml(QStringLiteral("<p>never</p>"));
    stopped->stop();
    // Nothing ran yet: the warm-up has not even reached the library.
    EXPECT_FALSE(web->hasEngine());
    EXPECT_EQ(first.started.size(), 0);

    // The spare page shows up in the host while the warm-up runs.
    QPointer<QWebEngineView> spare;
    ASSERT_TRUE(runUntil([&] {
        for (QWebEngineView *v : host->findChildren<QWebEngineView *>(Qt::FindDirectChildrenOnly))
            spare = v;
        return spare || !WarmUp::isRunning();
    }, 60000));
    ASSERT_TRUE(spare) << "the warm-up left no spare page";
    ASSERT_TRUE(runUntil([] { return !WarmUp::isRunning(); }, 60000));

    EXPECT_TRUE(web->hasEngine());
    EXPECT_EQ(pageOf(web), spare.data()) << "the first web view made a page of its own";
    ASSERT_TRUE(runUntil([&] { return first.finished.size() + first.failed.size() >= 1 && !results.isEmpty(); },
                         15000))
        << "started " << first.started.size() << ", finished " << first.finished.size() << ", failed "
        << first.failed.size() << ", script results " << results.size();
    EXPECT_EQ(first.started.size(), 1);
    EXPECT_EQ(first.finished.size(), 1);
    EXPECT_EQ(first.failed.size(), 0);
    EXPECT_EQ(results, QList<QVariant>{QVariant(42)});
    QVariant text;
    web->evaluateJavaScript(QStringLiteral("document.getElementById('x').textContent"),
                            [&](const QVariant &r) { text = r; });
    ASSERT_TRUE(runUntil([&] { return text.isValid(); }, 5000));
    EXPECT_EQ(text.toString(), "warm");

    // The stopped view's load never started, and no spare is left for it.
    EXPECT_EQ(second.started.size(), 0);
    EXPECT_EQ(second.failed.size(), 0);
    EXPECT_EQ(second.finished.size(), 0);
}

// Once over, the warm-up does not come back, and web views start at once.
TEST(WebViewWarmUp, AfterItWebViewsStartAtOnce)
{
    auto host = std::make_unique<QWidget>();
    host->resize(375, 667);
    host->show();
    WarmUp::begin(host.get());
    EXPECT_FALSE(WarmUp::isRunning());
    auto *web = new WebView(QRectF(0, 0, 375, 400), host.get());
    Watched watched(web);
    web->loadHtml(QStringLiteral("<p>later</p>"));
    EXPECT_TRUE(web->hasEngine());
    ASSERT_TRUE(runUntil([&] { return watched.finished.size() + watched.failed.size() >= 1; }, 15000));
    EXPECT_EQ(watched.finished.size(), 1);
}
