// The menus Qt and the browser engine draw for the app: in Chinese, and on a
// web page only what a phone app offers.
#include "ControllerTestSupport.h"
#include "core/Device.h"
#include "kit/EditMenu.h"
#include "kit/SearchBar.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "kit/Translations.h"
#include "kit/View.h"
#include "kit/WebView.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using kit::testing::evaluate;
using kit::testing::runUntil;

namespace {

// An entry as the user reads it: no mnemonic, no shortcut.
QString entryText(const QAction *action)
{
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text;
}

QStringList entries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            texts.append(entryText(action));
    }
    return texts;
}

// Every entry as it is set, separators and hidden ones too, with any
// shortcut it names: what a phone's menu shows is its word and nothing more.
QStringList rawEntries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        QString text = action->isSeparator() ? QStringLiteral("----") : action->text();
        if (!action->isVisible())
            text += QStringLiteral(" (hidden)");
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('\t') + action->shortcut().toString();
        texts.append(text);
    }
    return texts;
}

// The top-level window's rectangle on the desktop, which every menu stays in.
QRect windowArea(const QWidget *w)
{
    const QWidget *top = w->window();
    return {top->mapToGlobal(QPoint(0, 0)), top->size()};
}

// A picture of `window` with `menu` drawn where it popped up, named as the
// harness names its pictures.
void pictureWithMenu(QWidget *window, QMenu *menu, const QString &step)
{
    kit::testing::flush();
    QPixmap shot = window->grab();
    QPainter painter(&shot);
    painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    QDir().mkpath(kit::testing::screenshotDir());
    shot.save(QStringLiteral("%1/menus-%2-%3.png")
                  .arg(kit::testing::screenshotDir(), kit::Device::current().name, step));
}

// Sends a real context-menu event to `target` and catches the menu it pops up,
// whether the widget shows it with popup() or runs it with exec(): a watcher
// waits for the popup to be up, reads it, pictures it and closes it.
std::optional<QStringList> menuFor(QWidget *target, const QString &step)
{
    std::optional<QStringList> seen;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        watcher.stop();
        seen = entries(menu);
        pictureWithMenu(target->window(), menu, step);
        menu->close();
    });
    watcher.start();
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    EXPECT_TRUE(runUntil([&] { return seen.has_value(); })) << step.toStdString();
    return seen;
}

void setSelected(QWidget *edit, bool selected)
{
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        selected ? line->selectAll() : line->deselect();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        selected ? plain->selectAll() : plain->moveCursor(QTextCursor::End);
}

const QString kCut = QStringLiteral("剪切");
const QString kCopy = QStringLiteral("复制");
const QString kPaste = QStringLiteral("粘贴");
const QString kSelectAll = QStringLiteral("全选");
// The phone's menu over selected text, with text to paste.
const QStringList kEditMenu = {kCut, kCopy, kPaste, kSelectAll};

// Every one-line and many-line input of the kit offers the phone's edit
// menu, in Chinese, whatever the machine's locale.
TEST(MenusTest, TextInputsOfferTheEditMenuInChinese)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("王者"));
    kit::View window(QRectF(0, 0, 375, 300));
    auto *field = new kit::TextField(QRectF(10, 10, 300, 30), &window);
    field->setText(QStringLiteral("峡谷指南"));
    auto *search = new kit::SearchBar(QRectF(10, 60, 300, 44), &window);
    search->setText(QStringLiteral("李白"));
    auto *view = new kit::TextView(QRectF(10, 120, 300, 100), &window);
    view->setText(QStringLiteral("反馈内容"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        const char *step;
        QWidget *edit;
        QWidget *target;
    } cases[] = {
        {"textfield", field->lineEdit(), field->lineEdit()},
        {"searchbar", search->lineEdit(), search->lineEdit()},
        {"textview", view->editor(), view->editor()->viewport()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        c.edit->setFocus();
        setSelected(c.edit, true);
        const std::optional<QStringList> shown = menuFor(c.target, QString::fromLatin1(c.step));
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, kEditMenu) << shown->join(QLatin1Char(' ')).toStdString();
    }
}

// Without Qt's catalogues (the package missing) the app runs on, and the
// inputs' menus, which use the system's own words, stay Chinese; installing
// the catalogues again works.
TEST(MenusTest, MissingCataloguesLeaveTheInputMenusChineseAndNothingBreaks)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("王者"));
    QTemporaryDir empty;
    EXPECT_TRUE(kit::Translations::install(empty.path()).isEmpty());
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    kit::View window(QRectF(0, 0, 375, 100));
    auto *field = new kit::TextField(QRectF(10, 10, 300, 30), &window);
    field->setText(QStringLiteral("峡谷指南"));
    window.show();
    field->lineEdit()->setFocus();
    field->lineEdit()->selectAll();
    std::optional<QStringList> shown = menuFor(field->lineEdit(), QStringLiteral("textfield-no-catalogue"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, kEditMenu);

    EXPECT_EQ(kit::Translations::install(), kit::Translations::catalogues());
    shown = menuFor(field->lineEdit(), QStringLiteral("textfield-again"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, kEditMenu);
}

// The menu `target` pops up for a mouse's right click at its centre, or null
// when it shows none; the kit's inputs pop theirs up at once.
QMenu *openMenu(QWidget *target)
{
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void closeMenu(QMenu *shown)
{
    QPointer<QMenu> menu = shown;
    menu->close();
    EXPECT_TRUE(runUntil([&] { return menu.isNull(); }));
}

// On the smallest phone, inputs in the window's bottom-right corner: each
// menu lies inside the window and holds the phone's entries that apply,
// without desktop shortcuts or undo.
TEST(MenusTest, InputMenusHoldWhatAppliesInsideTheSmallestPhone)
{
    kit::testing::DeviceScope phone(QStringLiteral("iphone4"));
    kit::test::Stage stage;
    auto *form = new kit::ViewController;
    QWidget *root = form->view();
    auto *field = new kit::TextField(QRectF(200, 440, 115, 36), root);
    field->setText(QStringLiteral("峡谷指南"));
    auto *empty = new kit::TextField(QRectF(200, 400, 115, 36), root);
    auto *secret = new kit::TextField(QRectF(80, 440, 115, 36), root);
    secret->setSecureTextEntry(true);
    secret->setText(QStringLiteral("secret1"));
    auto *readOnly = new kit::TextView(QRectF(200, 340, 115, 50), root);
    readOnly->setText(QStringLiteral("协议内容"));
    readOnly->setEditable(false);
    auto *search = new kit::SearchBar(QRectF(80, 390, 115, 44), root);
    search->setText(QStringLiteral("李白"));
    stage.show(form);
    ASSERT_EQ(stage.screen->size(), QSize(320, 480));
    const QRect area = windowArea(stage.screen.get());

    const struct {
        const char *step;
        QWidget *edit;
        QWidget *target;  // what the mouse is over
        bool selected;
        const char *clipboard;
        QStringList menu;  // empty: no menu at all
    } cases[] = {
        {"selection", field->lineEdit(), field->lineEdit(), true, "王者", {kCut, kCopy, kPaste, kSelectAll}},
        {"caret only", field->lineEdit(), field->lineEdit(), false, "王者", {kPaste, kSelectAll}},
        {"nothing to paste", field->lineEdit(), field->lineEdit(), true, "", {kCut, kCopy, kSelectAll}},
        {"empty field", empty->lineEdit(), empty->lineEdit(), false, "王者", {kPaste}},
        {"empty field, nothing to paste", empty->lineEdit(), empty->lineEdit(), false, "", {}},
        {"password", secret->lineEdit(), secret->lineEdit(), true, "王者", {kPaste, kSelectAll}},
        {"search bar", search->lineEdit(), search->lineEdit(), true, "王者", {kCut, kCopy, kPaste, kSelectAll}},
        {"read-only text", readOnly->editor(), readOnly->editor()->viewport(), true, "王者", {kCopy, kSelectAll}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        setSelected(c.edit, c.selected);
        QMenu *menu = openMenu(c.target);
        if (c.menu.isEmpty()) {
            EXPECT_EQ(menu, nullptr) << rawEntries(menu).join(QLatin1Char(' ')).toStdString();
            continue;
        }
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rawEntries(menu), c.menu);
        EXPECT_TRUE(area.contains(menu->geometry()))
            << "menu at " << menu->geometry().x() << "," << menu->geometry().y() << " size "
            << menu->width() << "x" << menu->height();
        closeMenu(menu);
    }

    // The entries do what they say.
    QGuiApplication::clipboard()->setText(QStringLiteral("王者"));
    setSelected(field->lineEdit(), true);
    QMenu *menu = openMenu(field->lineEdit());
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("峡谷指南"));
    closeMenu(menu);
}

// A page with words, a link, a form field, empty room and a video.
const char kPage[] = R"HTML(<html><head><meta charset='utf-8'></head>
<body style='margin:0;font-size:20px'>
<p id='words' style='margin:0;position:absolute;left:10px;top:10px'>峡谷指南新版本上线</p>
<a id='link' href='http://127.0.0.1:9/article/12' style='position:absolute;left:10px;top:60px'>阅读全文</a>
<input id='field' value='李白' style='position:absolute;left:10px;top:110px;width:200px;height:30px'>
<video id='first' controls style='position:absolute;left:10px;top:250px;width:200px;height:100px'></video>
<iframe id='frame' srcdoc='<video controls></video>' style='position:absolute;left:220px;top:250px'></iframe>
</body></html>)HTML";

// The centre of the element `id` in the page, in the view's coordinates.
QPoint centreOf(kit::WebView *web, const char *id)
{
    const QVariantList r = evaluate(web, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                                        ".getBoundingClientRect();return [r.x+r.width/2,"
                                                        "r.y+r.height/2];})()")
                                             .arg(QLatin1String(id)))
                               .toList();
    return r.size() == 2 ? QPoint(r[0].toInt(), r[1].toInt()) : QPoint();
}

// A right click at `at`, as a mouse gives it; the menu the page then shows
// (null when it shows none) once the engine has asked for one.
QMenu *rightClick(QWebEngineView *engine, QPoint at)
{
    QSignalSpy asked(engine, &QWidget::customContextMenuRequested);
    QWidget *content = engine->focusProxy();
    QTest::mousePress(content, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(content, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(runUntil([&] { return !asked.isEmpty(); }, 8000));
    kit::testing::flush();
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

class WebMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<kit::View>(QRectF(0, 0, 375, 667));
        web = new kit::WebView(QRectF(0, 0, 375, 667), window.get());
        window->show();
        web->loadHtml(QString::fromUtf8(kPage), QUrl(QStringLiteral("http://127.0.0.1:9/")));
        ASSERT_TRUE(kit::testing::waitForFrame(web));
        engine = web->findChild<QWebEngineView *>();
        ASSERT_NE(engine, nullptr);
    }

    std::unique_ptr<kit::View> window;
    kit::WebView *web = nullptr;
    QWebEngineView *engine = nullptr;
};

// What the menu holds depends on what was pressed: never a browser's
// Back, Forward, Reload, Save page or View source.
TEST_F(WebMenusTest, PageMenuOffersOnlyCopyingInChinese)
{
    const struct {
        const char *step;
        const char *prepare;
        const char *at;  // element id, or null for empty room
        QStringList menu;
    } cases[] = {
        {"selection",
         "var r=document.createRange();r.selectNodeContents(document.getElementById('words'));"
         "getSelection().removeAllRanges();getSelection().addRange(r);",
         "words", {QStringLiteral("复制")}},
        {"link", "getSelection().removeAllRanges();", "link", {QStringLiteral("复制链接地址")}},
        {"field", "var f=document.getElementById('field');f.focus();f.select();", "field",
         {QStringLiteral("剪切"), QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("全选")}},
        {"empty", "document.activeElement.blur();getSelection().removeAllRanges();", nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        evaluate(web, QString::fromLatin1(c.prepare) + QStringLiteral("true"));
        const QPoint at = c.at ? centreOf(web, c.at) : QPoint(300, 200);
        ASSERT_FALSE(at.isNull());
        QPointer<QMenu> menu = rightClick(engine, at);
        if (c.menu.isEmpty()) {
            EXPECT_TRUE(menu.isNull()) << entries(menu).join(QLatin1Char(' ')).toStdString();
            continue;
        }
        ASSERT_TRUE(menu);
        EXPECT_EQ(entries(menu), c.menu);
        pictureWithMenu(window.get(), menu, QStringLiteral("webpage-") + QLatin1String(c.step));
        menu->close();
        ASSERT_TRUE(runUntil([&] { return menu.isNull(); }));
    }
}

// On the smallest phone a page's menu stays inside the window too, pressed
// in its bottom corners, and says the system's own words.
TEST(MenusTest, PageMenuStaysInsideTheSmallestPhone)
{
    kit::View window(QRectF(0, 0, 320, 480));
    auto *web = new kit::WebView(QRectF(0, 0, 320, 480), &window);
    window.show();
    web->loadHtml(QStringLiteral("<html><body style='margin:0;font-size:20px'>"
                                 "<a id='link' href='http://127.0.0.1:9/article/12' "
                                 "style='position:absolute;left:4px;bottom:4px'>阅读全文</a>"
                                 "<input id='field' value='李白' "
                                 "style='position:absolute;right:4px;bottom:4px;width:100px;height:30px'>"
                                 "</body></html>"),
                  QUrl(QStringLiteral("http://127.0.0.1:9/")));
    ASSERT_TRUE(kit::testing::waitForFrame(web));
    auto *engine = web->findChild<QWebEngineView *>();
    ASSERT_NE(engine, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("王者"));
    const QRect area = windowArea(&window);

    const struct {
        const char *step;
        const char *prepare;
        const char *at;
        QStringList menu;
        bool chooseFirst;  // the entry is chosen: it does what the engine's own did
    } cases[] = {
        {"field", "var f=document.getElementById('field');f.focus();f.select();", "field",
         {kCut, kCopy, kPaste, kSelectAll}, false},
        {"link", "document.activeElement.blur();getSelection().removeAllRanges();", "link",
         {QStringLiteral("复制链接地址")}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        evaluate(web, QString::fromLatin1(c.prepare) + QStringLiteral("true"));
        const QPoint at = centreOf(web, c.at);
        ASSERT_FALSE(at.isNull());
        QMenu *menu = rightClick(engine, at);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rawEntries(menu), c.menu);
        EXPECT_TRUE(area.contains(menu->geometry()))
            << "menu at " << menu->geometry().x() << "," << menu->geometry().y() << " size "
            << menu->width() << "x" << menu->height();
        if (c.chooseFirst)
            menu->actions().constFirst()->trigger();
        closeMenu(menu);
    }
    EXPECT_TRUE(runUntil([] { return QGuiApplication::clipboard()->text() == "http://127.0.0.1:9/article/12"; }));
}

// The menus' text has the size of the device's body text, held upright or
// turned, where the desktop's menu font would be far smaller; and the larger
// menus still lie inside the window, pressed in its bottom-right corner.
TEST(MenusTest, MenuTextHasTheBodyTextSizeOfEachDevice)
{
    const struct {
        const char *device;
        bool turned;
        int size;
    } cases[] = {
        {"iphone4", false, 15}, {"iphone5", false, 15}, {"iphone6", false, 16},  {"iphone6plus", false, 17},
        {"ipad", false, 20},    {"ipadpro", false, 20}, {"ipadpro", true, 20},   {"iphone6plus", true, 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.turned ? " turned" : ""));
        kit::testing::DeviceScope device(QString::fromLatin1(c.device));
        if (c.turned)
            kit::Device::setOrientation(kit::DeviceOrientation::LandscapeLeft);
        EXPECT_EQ(kit::EditMenu::textSize(), c.size);
        const QSizeF size = kit::Device::current().size();
        kit::View window(QRectF(QPointF(0, 0), size));
        auto *field = new kit::TextField(QRectF(size.width() - 120, size.height() - 40, 115, 36), &window);
        field->setText(QStringLiteral("峡谷指南"));
        auto *web = new kit::WebView(QRectF(0, 0, size.width(), size.height() - 50), &window);
        window.show();
        web->loadHtml(QStringLiteral("<html><body style='margin:0;font-size:20px'><p id='words' "
                                     "style='position:absolute;right:4px;bottom:4px;margin:0'>峡谷指南新版本上线</p>"
                                     "</body></html>"),
                      QUrl(QStringLiteral("http://127.0.0.1:9/")));
        ASSERT_TRUE(kit::testing::waitForFrame(web));
        evaluate(web, QStringLiteral("var r=document.createRange();r.selectNodeContents(document.getElementById('words'));"
                                     "getSelection().removeAllRanges();getSelection().addRange(r);true"));
        const QRect area = windowArea(&window);

        auto check = [&](QMenu *menu) {
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), c.size) << rawEntries(menu).join(' ').toStdString();
            EXPECT_TRUE(area.contains(menu->geometry()))
                << "menu at " << menu->geometry().x() << "," << menu->geometry().y() << " size " << menu->width()
                << "x" << menu->height();
        };
        field->lineEdit()->setFocus();
        field->lineEdit()->selectAll();
        QMenu *edit = openMenu(field->lineEdit());
        check(edit);
        if (edit)
            closeMenu(edit);
        QMenu *page = rightClick(web->findChild<QWebEngineView *>(), centreOf(web, "words"));
        check(page);
        if (page) {
            pictureWithMenu(&window, page, QStringLiteral("body-size") + (c.turned ? "-turned" : ""));
            closeMenu(page);
        }
    }
}

// The engine speaks Chinese too: its own words (here a form's check) come
// from its Chinese catalogue, as a video's controls do.
TEST_F(WebMenusTest, EngineWordsAreChinese)
{
    EXPECT_TRUE(evaluate(web, QStringLiteral("navigator.language")).toString().startsWith(QLatin1String("zh")));
    const QString check = evaluate(web, QStringLiteral("(function(){var i=document.createElement('input');"
                                                       "i.required=true;return i.validationMessage;})()"))
                              .toString();
    EXPECT_FALSE(check.isEmpty());
    EXPECT_FALSE(check.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << check.toStdString();
}

// Every video's controls leave out their download entry: those of the first
// parse, those of a frame, and those added later.
TEST_F(WebMenusTest, VideoControlsOfferNoDownload)
{
    const QString marked = QStringLiteral("(function(v){return !!v && v.controlsList.contains('nodownload');})(%1)");
    EXPECT_TRUE(evaluate(web, marked.arg(QStringLiteral("document.getElementById('first')"))).toBool());
    EXPECT_TRUE(runUntil([&] {
        return evaluate(web, marked.arg(QStringLiteral("document.getElementById('frame').contentDocument"
                                                       ".querySelector('video')")))
            .toBool();
    }));
    evaluate(web, QStringLiteral("var d=document.createElement('div');d.innerHTML='<video id=later controls>"
                                 "</video>';document.body.appendChild(d);true"));
    EXPECT_TRUE(evaluate(web, marked.arg(QStringLiteral("document.getElementById('later')"))).toBool());
}

// A download the page starts is refused before anything is written, and the
// user's download folder is not even made.
TEST_F(WebMenusTest, DownloadsAreRefused)
{
    QList<QWebEngineDownloadRequest::DownloadState> states;
    QObject listening;  // goes before `states`
    QObject::connect(engine->page()->profile(), &QWebEngineProfile::downloadRequested, &listening,
                     [&](QWebEngineDownloadRequest *download) { states.append(download->state()); });
    evaluate(web, QStringLiteral("var a=document.createElement('a');a.href='data:text/plain,hello';"
                                 "a.download='hello.txt';document.body.appendChild(a);a.click();true"));
    ASSERT_TRUE(runUntil([&] { return !states.isEmpty(); }, 8000));
    EXPECT_EQ(states, QList{QWebEngineDownloadRequest::DownloadCancelled});
    EXPECT_FALSE(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).exists());
}

}  // namespace
