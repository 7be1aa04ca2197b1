// A web page scrolls as on a phone: no desktop scrollbar takes room or
// shows, yet the wheel and the keys still move the page; a page that does
// not scroll leaves the wheel to the scroller that holds it.
#include "kit/ScrollView.h"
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

// A web view with scrolling off, a video and a picture on its page, in a
// scroller: the wheel anywhere over the view moves the scroller, the page
// stays. With scrolling on, the page takes the wheel and the scroller stays.
TEST(WebPageScroll, WithScrollingOffTheWheelScrollsWhatHoldsTheView)
{
    kit::View window(QRectF(0, 0, 320, 480));
    auto *scroller = new kit::ScrollView(QRectF(0, 0, 320, 480), &window);
    scroller->setContentSize(QSizeF(320, 1500));
    auto *web = new kit::WebView(QRectF(10, 100, 300, 300));
    scroller->addSubview(web);
    window.show();
    QApplication::setActiveWindow(&window);
    web->loadHtml(QStringLiteral("<!DOCTYPE html><html><body style='margin:0'>"
                                 "<video id='video' controls style='display:block;width:300px;height:150px;background:#000'>"
                                 "</video><img id='picture' style='display:block;width:300px;height:150px' src='data:image/svg+xml,"
                                 "<svg xmlns=%22http://www.w3.org/2000/svg%22 width=%2210%22 height=%2210%22>"
                                 "<rect width=%2210%22 height=%2210%22 fill=%22%2336c%22/></svg>'>"
                                 "<div style='height:3000px'>峡谷指南</div></body></html>"),
                  QUrl(QStringLiteral("http://127.0.0.1:9/")));
    ASSERT_TRUE(kit::testing::waitForFrame(web));
    QWidget *content = web->findChild<QWebEngineView *>()->focusProxy();
    ASSERT_NE(content, nullptr);
    auto scrollY = [&] { return evaluate(web, QStringLiteral("window.scrollY")).toDouble(); };
    // What the wheel meets at `at` in the window, as the desktop would deliver it.
    auto wheel = [&](QPoint at, int angle) {
        QWidget *target = window.childAt(at);
        const QPoint local = target->mapFrom(&window, at);
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    };
    auto centreOf = [&](const char *id) {
        const QVariantList r = evaluate(web, QStringLiteral("var r=document.getElementById('%1').getBoundingClientRect();"
                                                            "[r.x+r.width/2,r.y+r.height/2]").arg(QLatin1String(id)))
                                   .toList();
        return content->mapTo(&window, QPoint(r.value(0).toInt(), r.value(1).toInt()));
    };

    web->setScrollEnabled(false);
    for (const char *id : {"video", "picture"}) {
        SCOPED_TRACE(id);
        const QPoint at = centreOf(id);
        ASSERT_EQ(window.childAt(at), content);
        const double before = scroller->contentOffset().y();
        wheel(at, -120);
        EXPECT_GT(scroller->contentOffset().y(), before) << "the wheel down moves the scroller";
        const double down = scroller->contentOffset().y();
        wheel(at - QPoint(0, int(down - before)), 120);
        EXPECT_LT(scroller->contentOffset().y(), down) << "and up moves it back";
        EXPECT_EQ(scrollY(), 0);
    }

    web->setScrollEnabled(true);
    scroller->setContentOffset(QPointF(0, 0));
    // Drawn as a page that scrolls before the wheel comes.
    ASSERT_TRUE(kit::testing::waitForFrame(web));
    const QPoint at = centreOf("picture");
    evaluate(web, QStringLiteral("window.__hovered = false;"
                                 " addEventListener('mousemove', function () { window.__hovered = true; }); 0"));
    ASSERT_TRUE(runUntil([&] {
        const QPoint local = content->mapFrom(&window, at);
        QMouseEvent hover(QEvent::MouseMove, local, content->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(content, &hover);
        return evaluate(web, QStringLiteral("window.__hovered")).toBool();
    }, 15000)) << "the page takes input";
    wheel(at, -120);
    EXPECT_TRUE(runUntil([&] { return scrollY() > 0; }, 15000)) << "the page takes the wheel";
    EXPECT_EQ(scroller->contentOffset().y(), 0);
}

}  // namespace
