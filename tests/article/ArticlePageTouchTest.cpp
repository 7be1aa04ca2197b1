// The article's page under the mouse as under a finger: the wheel scrolls
// the page over its pictures and its video too, and a press held on its
// text selects a word and offers 复制 in the device's body text size.
#include "ArticleScreenSupport.h"

#include "article/TLContentViewController.h"
#include "kit/EditMenu.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <QWheelEvent>

using kit::testing::evaluate;
using kit::testing::runUntil;

namespace {

// The sample article that holds pictures and a video.
const char *const kVideoArticle = "1065";

}  // namespace

class ArticlePageTouchTest : public ArticleScreenTest {
protected:
    // Opens the article and waits until its page shows it.
    bool open()
    {
        page = new TLContentViewController;
        page->m_aid = QString::fromLatin1(kVideoArticle);
        page->m_title = QStringLiteral("视频演示：峡谷开局三十秒");
        page->m_time = QStringLiteral("2016-07-01 09:30:00");
        show(page);
        web = page->contentWebView;
        if (!waitFor([&] { return web->hasEngine() && !web->isLoading(); }, 15000) ||
            !kit::testing::waitForPage(web, articleShows(QString::fromLatin1(kVideoArticle))))
            return false;
        content = screen->findChild<QWebEngineView *>()->focusProxy();
        return content != nullptr;
    }
    double scrollY() { return evaluate(web, QStringLiteral("scrollY")).toDouble(); }
    // A point of the page in the content's coordinates, from a script's [x, y].
    static QPoint pointOf(const QVariant &xy)
    {
        const QVariantList r = xy.toList();
        return r.size() >= 2 ? QPoint(r[0].toInt(), r[1].toInt()) : QPoint(-1, -1);
    }
    // A notch of the wheel at `at`, to the widget the desktop would give it.
    void wheel(const QPoint &at, int angle)
    {
        QWidget *top = content->window();
        const QPoint inTop = content->mapTo(top, at);
        QWidget *target = top->childAt(inTop);
        ASSERT_EQ(target, content) << "the page is not under the wheel";
        QWheelEvent event(at, content->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    TLContentViewController *page = nullptr;
    kit::WebView *web = nullptr;
    QWidget *content = nullptr;
};

// Over each picture and over the video the wheel moves the page, on the
// smallest phone and on the largest tablet.
TEST_F(ArticlePageTouchTest, TheWheelOverPicturesAndTheVideoScrollsThePage)
{
    for (const char *device : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope{QString::fromLatin1(device)};
        ASSERT_TRUE(open());
        // Under load the engine has dropped a first wheel on a page just
        // drawn; a hover changes nothing, so it goes until the page sees one.
        evaluate(web, QStringLiteral("window.__hovered = false;"
                                     " addEventListener('mousemove', function () { window.__hovered = true; }); 0"));
        ASSERT_TRUE(runUntil([&] {
            const QPoint at(10, 10);
            QMouseEvent hover(QEvent::MouseMove, at, content->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(content, &hover);
            return evaluate(web, QStringLiteral("window.__hovered")).toBool();
        }, 15000));
        const double foot = evaluate(web, QStringLiteral("document.documentElement.scrollHeight - innerHeight")).toDouble();
        ASSERT_GT(foot, 0);

        const struct {
            const char *what;
            const char *element;  // a script's expression
        } cases[] = {
            {"first picture", "document.querySelectorAll('img')[0]"},
            {"second picture", "document.querySelectorAll('img')[1]"},
            {"video", "document.getElementById('video')"},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            // The element in the middle of the view, as far as the page goes.
            evaluate(web, QStringLiteral("%1.scrollIntoView({block: 'center'}); 0").arg(QLatin1String(c.element)));
            ASSERT_TRUE(kit::testing::waitForFrame(web));
            const double before = scrollY();
            const QPoint at = pointOf(evaluate(
                web, QStringLiteral("var b = %1.getBoundingClientRect(), x = b.left + b.width / 2,"
                                    " y = (Math.max(b.top, 0) + Math.min(b.bottom, innerHeight)) / 2;"
                                    " document.elementFromPoint(x, y) === %1 ? [x, y] : []")
                         .arg(QLatin1String(c.element))));
            ASSERT_TRUE(content->rect().contains(at)) << "the element is not on the page's view";
            const bool down = before < foot;
            wheel(at, down ? -120 : 120);
            EXPECT_TRUE(runUntil([&] { return down ? scrollY() > before : scrollY() < before; }))
                << "still at " << before;
        }
        window->setRootViewController(nullptr);
        kit::testing::flush();
    }
}

// A press held on the article's text selects the word under it; let go, the
// menu offers 复制 in the body text's size, inside the window, and 复制 puts
// the word on the clipboard.
TEST_F(ArticlePageTouchTest, HoldingAWordOfTheTextOffersCopy)
{
    kit::testing::DeviceScope scope{QStringLiteral("ipadpro")};
    ASSERT_TRUE(open());
    QGuiApplication::clipboard()->clear();
    // The middle of a character in the middle of the summary's first line.
    const QVariantList pressed =
        evaluate(web, QStringLiteral("var p = document.querySelectorAll('p')[1], n = p.firstChild, r = document.createRange();"
                                     " var i = Math.floor(Math.min(n.length, 12) / 2); r.setStart(n, i); r.setEnd(n, i + 1);"
                                     " var b = r.getBoundingClientRect(); [b.left + b.width / 2, b.top + b.height / 2,"
                                     " n.data.charAt(i), p.textContent]"))
            .toList();
    ASSERT_EQ(pressed.size(), 4);
    const QPoint at = pointOf(pressed);
    const QString character = pressed[2].toString();
    const QString paragraph = pressed[3].toString();
    QString selected;
    QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(runUntil([&] {
        selected = evaluate(web, QStringLiteral("getSelection().toString()")).toString();
        return !selected.isEmpty();
    })) << "the page reported no selection";
    QTest::mouseRelease(content, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(selected.contains(character)) << selected.toStdString() << " lacks " << character.toStdString();
    EXPECT_TRUE(paragraph.contains(selected));
    EXPECT_LT(selected.size(), paragraph.size()) << "a word, not the paragraph";

    QMenu *menu = nullptr;
    ASSERT_TRUE(runUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }))
        << "no menu";
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().constFirst()->text(), QStringLiteral("复制"));
    EXPECT_EQ(menu->font().pixelSize(), 20);
    EXPECT_EQ(menu->font().pixelSize(), qRound(kit::EditMenu::textSize()));
    EXPECT_TRUE(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(menu->geometry()));
    QPointer<QMenu> shown = menu;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions().constFirst()).center());
    EXPECT_TRUE(runUntil([&] { return QGuiApplication::clipboard()->text() == selected; }))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
}
