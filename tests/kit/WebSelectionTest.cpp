// Text on a web page is selected as on a phone: a press held still, or a
// double click, selects the word and offers 复制; a drag begun on an end of
// the selection moves that end; any other drag still scrolls.
#include "kit/EditMenu.h"
#include "kit/View.h"
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::evaluate;
using kit::testing::runUntil;

namespace {

const char kPage[] = R"HTML(<html><head><meta charset='utf-8'></head>
<body style='margin:0;font-size:20px;line-height:30px'>
<p id='en' style='margin:10px'>Some words to select here</p>
<p id='zh' style='margin:10px'>峡谷指南新版本上线</p>
<p id='link' style='margin:10px'><a href='#' onclick='window.clicks++; return false;'>linked words</a></p>
<div style='margin:10px'>%1</div>
<script>window.clicks = 0; window.ups = 0; addEventListener('mouseup', function () { window.ups++; });</script>
</body></html>)HTML";

class WebSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<kit::View>(QRectF(0, 0, 375, 667));
        web = new kit::WebView(QRectF(0, 0, 375, 667), window.get());
        window->show();
        web->loadHtml(QString::fromUtf8(kPage).arg(QStringLiteral("Filler words to scroll by. ").repeated(300)),
                      QUrl(QStringLiteral("http://127.0.0.1:9/")));
        // The first frame must be up before the page takes input.
        ASSERT_TRUE(kit::testing::waitForFrame(web));
        content = web->findChild<QWebEngineView *>()->focusProxy();
        ASSERT_NE(content, nullptr);
    }
    void TearDown() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
    }

    QString selection() { return evaluate(web, QStringLiteral("getSelection().toString()")).toString(); }
    int mouseUps() { return evaluate(web, QStringLiteral("window.ups")).toInt(); }
    static QMenu *menu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    // The box of `text` in the element `id`, in the view's points.
    QRect textBox(const char *id, const QString &text)
    {
        const QVariantList r =
            evaluate(web, QStringLiteral("(function(){var n=document.getElementById('%1');"
                                         "while(n.nodeType!==3)n=n.firstChild;var i=n.data.indexOf('%2'),"
                                         "r=document.createRange();r.setStart(n,i);r.setEnd(n,i+%3);"
                                         "var b=r.getBoundingClientRect();return [b.left,b.top,b.width,b.height];})()")
                              .arg(QLatin1String(id), text)
                              .arg(text.size()))
                .toList();
        return r.size() == 4 ? QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()).toRect()
                             : QRect();
    }

    // A press held at `at` until the page reports `selected` as its
    // selection, then let go: the menu that then shows, or null.
    QMenu *holdUntilSelected(const QPoint &at, const QString &selected)
    {
        const int ups = mouseUps();
        QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(runUntil([&] { return selection() == selected; })) << "selected: " << selection().toStdString();
        QTest::mouseRelease(content, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(runUntil([&] { return mouseUps() > ups; }));
        EXPECT_TRUE(runUntil([] { return menu() != nullptr; })) << "no menu";
        return menu();
    }

    // Clicks `count` times at `at`, quickly enough to be one double or
    // triple click.
    void multiClick(const QPoint &at, int count)
    {
        static ulong time = 1000000;
        time += 10000;
        for (int i = 0; i < 2 * count; ++i) {
            const bool down = i % 2 == 0;
            QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, content->mapToGlobal(at),
                          Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            e.setTimestamp(time += 50);
            QCoreApplication::sendEvent(content, &e);
        }
    }

    // The menu's entries as the user reads them.
    static QStringList entries(const QMenu *m)
    {
        QStringList texts;
        for (const QAction *a : m->actions())
            texts << (a->isSeparator() ? QStringLiteral("----") : a->text());
        return texts;
    }

    // Chooses 复制 as a user does, with a click on it.
    static void chooseCopy(QMenu *m)
    {
        QPointer<QMenu> shown = m;
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(m->actions().constFirst()).center());
        EXPECT_TRUE(runUntil([&] { return shown.isNull() || !shown->isVisible(); }));
    }

    void closeMenu()
    {
        QPointer<QMenu> shown = menu();
        if (shown)
            shown->close();
        EXPECT_TRUE(runUntil([&] { return shown.isNull() || !shown->isVisible(); }));
    }

    std::unique_ptr<kit::View> window;
    kit::WebView *web = nullptr;
    QWidget *content = nullptr;
};

const QStringList kCopyOnly = {QStringLiteral("复制")};

// A press held on a word selects it, and 复制 in the menu that shows when
// it is let go puts the word on the clipboard. The press is no click.
TEST_F(WebSelectionTest, HoldingAWordSelectsItAndCopyCopiesIt)
{
    const struct {
        const char *id;
        const char *pressed;  // the text pressed in its middle
        const char *word;
    } cases[] = {
        {"en", "words", "words"},
        {"zh", "指", "指南"},
        {"link", "linked", "linked"},
    };
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const QString word = QString::fromUtf8(c.word);
        const QRect box = textBox(c.id, QString::fromUtf8(c.pressed));
        ASSERT_FALSE(box.isEmpty());
        QMenu *shown = holdUntilSelected(box.center(), word);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(entries(shown), kCopyOnly);
        EXPECT_TRUE(area.contains(shown->geometry()));
        // Below the word, not over it.
        EXPECT_GE(shown->geometry().top(), window->mapToGlobal(box.bottomLeft()).y());
        EXPECT_EQ(shown->font().pixelSize(), qRound(kit::EditMenu::textSize()));
        chooseCopy(shown);
        EXPECT_TRUE(runUntil([&] { return QGuiApplication::clipboard()->text() == word; }))
            << QGuiApplication::clipboard()->text().toStdString();
        EXPECT_EQ(selection(), word) << "the selection stays after copying";
    }
    EXPECT_EQ(evaluate(web, QStringLiteral("window.clicks")).toInt(), 0) << "a held press is no click";
    kit::testing::tap(content, textBox("link", QStringLiteral("linked")).center());
    EXPECT_TRUE(runUntil([&] { return evaluate(web, QStringLiteral("window.clicks")).toInt() == 1; }))
        << "a tap still clicks";
    EXPECT_EQ(selection(), QString()) << "a tap lets the selection go";
}

// A double click selects the word and a triple click the paragraph, each
// with the menu.
TEST_F(WebSelectionTest, DoubleAndTripleClicksSelectWithTheMenu)
{
    const struct {
        int clicks;
        const char *selected;
    } cases[] = {{2, "select"}, {3, "Some words to select here"}};
    const QPoint at = textBox("en", QStringLiteral("select")).center();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clicks);
        const int ups = mouseUps();
        multiClick(at, c.clicks);
        ASSERT_TRUE(runUntil([&] { return mouseUps() == ups + c.clicks; }));
        EXPECT_EQ(selection().trimmed(), QString::fromUtf8(c.selected));
        ASSERT_TRUE(runUntil([] { return menu() != nullptr; })) << "no menu";
        EXPECT_EQ(entries(menu()), kCopyOnly);
        closeMenu();
    }
}

// A drag begun on an end of the selection moves that end, and the menu
// shows again; a drag begun elsewhere scrolls and lets the selection go.
TEST_F(WebSelectionTest, DraggingAnEndMovesItAndOtherDragsScroll)
{
    const QRect some = textBox("en", QStringLiteral("Some"));
    const QRect words = textBox("en", QStringLiteral("words"));
    const QRect select = textBox("en", QStringLiteral("select"));
    ASSERT_NE(holdUntilSelected(words.center(), QStringLiteral("words")), nullptr);
    closeMenu();

    const struct {
        const char *step;
        QPoint from;  // on an end of the selection
        QPoint to;
        const char *selected;
    } cases[] = {
        {"end", QPoint(words.right() - 2, words.center().y()), QPoint(select.right() + 1, select.center().y()),
         "words to select"},
        {"start", QPoint(words.left() + 2, words.center().y()), QPoint(some.left(), some.center().y()),
         "Some words to select"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        const int ups = mouseUps();
        kit::testing::drag(content, c.from, c.to);
        ASSERT_TRUE(runUntil([&] { return mouseUps() > ups; }));
        EXPECT_EQ(selection(), QString::fromUtf8(c.selected));
        ASSERT_TRUE(runUntil([] { return menu() != nullptr; })) << "no menu";
        EXPECT_EQ(entries(menu()), kCopyOnly);
        closeMenu();
    }
    EXPECT_EQ(evaluate(web, QStringLiteral("scrollY")).toInt(), 0);

    // From the middle of the selection, a drag is a scroll.
    const int ups = mouseUps();
    kit::testing::drag(content, words.center() + QPoint(0, 200), words.center());
    ASSERT_TRUE(runUntil([&] { return mouseUps() > ups; }));
    EXPECT_GT(evaluate(web, QStringLiteral("scrollY")).toInt(), 100);
    EXPECT_EQ(selection(), QString());
    EXPECT_EQ(menu(), nullptr);
}

// A press held where there is no word (empty room, a space) selects
// nothing and shows no menu.
TEST_F(WebSelectionTest, HoldingOffTheWordsSelectsNothing)
{
    // The page's own clock says when a press has been held long enough.
    evaluate(web, QStringLiteral("window.held = false; addEventListener('mousedown', function () {"
                                 " window.held = false; setTimeout(function () { window.held = true; }, 800); }); 0"));
    const QRect en = textBox("en", QStringLiteral("Some words to select here"));
    const QRect some = textBox("en", QStringLiteral("Some"));
    const QRect words = textBox("en", QStringLiteral("words"));
    const struct {
        const char *step;
        QPoint at;
    } cases[] = {
        {"empty room", QPoint(en.right() + 40, en.center().y())},
        {"space", QPoint((some.right() + words.left()) / 2, en.center().y())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        const int ups = mouseUps();
        QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, c.at);
        ASSERT_TRUE(runUntil([&] { return evaluate(web, QStringLiteral("window.held")).toBool(); }));
        EXPECT_EQ(selection(), QString());
        QTest::mouseRelease(content, Qt::LeftButton, Qt::NoModifier, c.at);
        ASSERT_TRUE(runUntil([&] { return mouseUps() > ups; }));
        kit::testing::flush();
        EXPECT_EQ(menu(), nullptr);
    }
}

}  // namespace
