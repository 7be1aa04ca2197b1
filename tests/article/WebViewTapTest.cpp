#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QSignalSpy>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::runUntil;

// The article page learns of taps on web content through the web view.
TEST(WebViewTaps, ShortPressOnTheContentIsATapInViewPoints)
{
    auto window = std::make_unique<QWidget>();
    window->resize(375, 667);
    auto *web = new kit::WebView(QRectF(10, 50, 300, 400), window.get());
    window->show();
    QSignalSpy finished(web, &kit::WebView::didFinishLoad);
    QSignalSpy tapped(web, &kit::WebView::tapped);
    web->loadHtml(QStringLiteral("<html><body style='height:2000px'>text</body></html>"));
    ASSERT_TRUE(runUntil([&] { return finished.size() == 1; }, 15000));
    // The engine draws into a child widget it made on its own.
    QWidget *content = web->findChild<QWebEngineView *>()->focusProxy();
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(kit::testing::waitForFrame(web));

    kit::testing::tap(content, QPointF(40, 60));
    ASSERT_EQ(tapped.size(), 1);
    const QPointF at = tapped.first().first().toPointF();
    EXPECT_EQ(at, content->mapTo(web, QPoint(40, 60)));

    kit::testing::drag(content, QPointF(40, 300), QPointF(40, 100));
    EXPECT_EQ(tapped.size(), 1) << "a drag is no tap";
}
