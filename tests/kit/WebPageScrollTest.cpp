// A web page scrolls as on a phone: no desktop scrollbar takes room or
// shows, yet the wheel and the keys still move the page.
#include "kit/View.h"
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QTest>
#include <QWebEngineView>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <utility>

using kit::testing::evaluate;
using kit::testing::runUntil;

namespace {

// Taller and wider than the view, so a desktop page would lay out both bars.
const char kLongPage[] = "<!DOCTYPE html><html><body style='margin:0'>"
                         "<div style='width:1000px;height:4000px;background:linear-gradient(#fff,#36c)'>"
                         "峡谷指南</div></body></html>";

TEST(WebPageScroll, NoScrollbarIsLaidOutAndWheelAndKeysStillScroll)
{
    kit::View window(QRectF(0, 0, 320, 480));
    auto *web = new kit::WebView(QRectF(0, 0, 320, 480), &window);
    window.show();
    QApplication::setActiveWindow(&window);
    web->loadHtml(QString::fromLatin1(kLongPage), QUrl(QStringLiteral("http://127.0.0.1:9/")));
    ASSERT_TRUE(kit::testing::waitForFrame(web));
    ASSERT_GT(evaluate(web, QStringLiteral("document.documentElement.scrollHeight")).toInt(),
              evaluate(web, QStringLiteral("window.innerHeight")).toInt());

    // A bar laid out takes its width from the page's box.
    EXPECT_EQ(evaluate(web, QStringLiteral("window.innerWidth - document.documentElement.clientWidth")).toInt(), 0);
    EXPECT_EQ(evaluate(web, QStringLiteral("window.innerHeight - document.documentElement.clientHeight")).toInt(), 0);

    QWidget *content = web->findChild<QWebEngineView *>()->focusProxy();
    ASSERT_NE(content, nullptr);
    auto scrollY = [&] { return evaluate(web, QStringLiteral("window.scrollY")).toDouble(); };

    const QPointF at(160, 240);
    // A page drawn may not take input yet: under load the engine dropped a
    // first wheel now and then. A hover changes nothing, so it is sent until
    // the page has seen one.
    evaluate(web, QStringLiteral("window.__hovered = false;"
                                 " addEventListener('mousemove', function () { window.__hovered = true; }); 0"));
    ASSERT_TRUE(runUntil([&] {
        QMouseEvent hover(QEvent::MouseMove, at, content->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(content, &hover);
        return evaluate(web, QStringLiteral("window.__hovered")).toBool();
    }, 15000)) << "the page takes input";
    QWheelEvent wheel(at, content->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(content, &wheel);
    ASSERT_TRUE(runUntil([&] { return scrollY() > 0; }, 15000)) << "the wheel moves the page";
    // Let a smooth scroll finish before the keys take over.
    double settled = scrollY();
    ASSERT_TRUE(runUntil([&] {
        const double now = scrollY();
        return std::exchange(settled, now) == now;
    }));

    content->setFocus();
    ASSERT_TRUE(runUntil([&] { return evaluate(web, QStringLiteral("document.hasFocus()")).toBool(); }));
    const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Page Down", Qt::Key_PageDown}, {"Down", Qt::Key_Down}, {"Space", Qt::Key_Space}};
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        const double before = scrollY();
        QTest::keyClick(content, k.key);
        EXPECT_TRUE(runUntil([&] { return scrollY() > before; }));
    }
    const double foot = evaluate(web, QStringLiteral("document.documentElement.scrollHeight - window.innerHeight"))
                            .toDouble();
    QTest::keyClick(content, Qt::Key_End);
    EXPECT_TRUE(runUntil([&] { return scrollY() >= foot; })) << "End reaches the page's foot";
}

}  // namespace
