#pragma once

#include <QPointF>
#include <QString>
#include <QList>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace kit {
class WebView;
}

namespace kit::testing {

// Sets the device profile for one test and puts the previous one back.
class DeviceScope {
public:
    explicit DeviceScope(const QString &name);
    ~DeviceScope();
    DeviceScope(const DeviceScope &) = delete;
    DeviceScope &operator=(const DeviceScope &) = delete;

private:
    QString m_previous;
};

// The visible text a widget shows: a "text" or "title" property, or the text
// of a Qt label, button or line edit.
QString textOf(const QWidget *w);
// The first visible descendant of root (or root) whose text equals `text`.
QWidget *findByText(QWidget *root, const QString &text);
QList<QWidget *> findAllByText(QWidget *root, const QString &text);
QWidget *findByTag(QWidget *root, int tag);
template <typename T>
QList<T *> findAll(QWidget *root)
{
    return root ? root->findChildren<T *>() : QList<T *>{};
}

// Input, delivered as the mouse and key events a user's touch and typing make;
// posted work is run afterwards.
void tap(QWidget *w);
void tap(QWidget *w, const QPointF &pos);
void drag(QWidget *w, const QPointF &from, const QPointF &to, int steps = 8, double seconds = 0.25);
void typeText(QWidget *w, const QString &text);
// The key goes to the focus widget (or `w` when nothing has the focus), as a
// keyboard's would.
void pressKey(QWidget *w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs posted calls and pending events.
void flush();
// Moves the virtual clock, firing due timers.
void advance(double seconds);
// Spins the real event loop (network replies, web engine) until `cond` holds
// or `timeoutMs` passes; the virtual clock stays where it is.
bool runUntil(const std::function<bool()> &cond, int timeoutMs = 5000);

// Spins the real loop until no HTTP work is under way (no request in flight,
// no reply on its way to its caller, no picture being looked up) and posted
// calls have run: the state in which "nothing more happens" can be checked.
// The time limit only bounds a fault: running out fails the running test.
bool waitIdle(int timeoutMs = 15000);
// Spins the real loop until the page in `web` has drawn a frame after this
// call and the widget showing it has painted since, so input finds what the
// page shows and a picture shows the frame. Running out fails the test.
// `content` is that widget when it is not under `web` (full screen).
bool waitForFrame(kit::WebView *web, QWidget *content = nullptr, int timeoutMs = 15000);

// Runs a script in a web view and waits for its result; a script that never
// answers fails the running test. An answer that comes after the wait gave
// up is dropped.
QVariant evaluate(kit::WebView *web, const QString &script, int timeoutMs = 15000);

// What a page must show before it is pictured, beyond a body with height
// and every picture in.
struct PageShows {
    // Texts the page's body holds.
    QStringList texts;
    // CSS selectors of elements laid out in the page: a box of some height
    // that lies within the viewport's width.
    QStringList elements;
};
// Spins the real loop until the page in `web`, asked through script, shows
// content: loaded, its viewport the view's size, a body with height, every
// picture in, nothing in full screen, and `shows` holds. Running out fails
// the running test, naming what the page still lacks.
bool waitForPage(kit::WebView *web, const PageShows &shows = {}, int timeoutMs = 15000);
// Spins the real loop until the content of `web` is in full screen: the view
// shows it in its full-screen window, the page has a full-screen element, and
// that element (and the video it is or holds) has a box equal to the
// viewport, which is the window's size. Running out fails the running test.
bool waitForFullScreenPage(kit::WebView *web, int timeoutMs = 15000);

// What the web content's area on a picture must show.
enum class WebContent {
    // A page of text: more than one flat colour (a share of the area far
    // from the commonest colour, as a few lines of text make), the page's own
    // background over at least a tenth of the area (not a stale or foreign
    // frame), each picture it shows drawn and each video showing its frame.
    Page,
    // A player: its videos (the whole area when none is given) each show
    // a frame, fitted whole in the middle of the video's box.
    Video,
};
// A video on a picture of web content, in the picture's pixels.
struct VideoBox {
    // The element's box its picture is fitted in.
    QRect box;
    // The sizes of what it may show (its frame, its poster), each fitted
    // whole in the middle of the box; with none, its picture spans the box's
    // width or height and lies in the middle of the other.
    QList<QSize> shapes;
    // The height of the player's controls over the bottom of the box, left
    // out: they draw over a black box too.
    int controls = 0;
    // The colour of the bands beside a fitted picture.
    QColor ground = QColor(Qt::black);
    // How the faults name it.
    QString name = QStringLiteral("the video");
};
// What the page says lies on its area, and what the app draws over it.
struct WebAreaLayout {
    // The page's own background, checked when valid and opaque.
    QColor background;
    // The page's pictures: each shows more than one flat colour where it
    // lies on the area.
    QList<QRect> pictures;
    // The page's videos on the area.
    QList<VideoBox> videos;
    // The app's own widgets drawn over the area: left out of every check.
    QList<QRect> covered;
};
// The faults of `area` (in `picture`'s pixels) for content of `kind`, one
// line each.
QStringList webAreaFaults(const QImage &picture, const QRect &area, WebContent kind, const WebAreaLayout &layout = {});
// A picture of web content: waits for a frame of the page in `web` (call it
// after waitForPage or waitForFullScreenPage) and for each video on it to
// have its poster or a frame presented, then takes the picture as
// screenshot() does, once the content's area on it shows content: the
// view's rectangle, or its full-screen window's, checked by webAreaFaults
// (content in full screen as a video) with the page's pictures and videos
// and the app's widgets over the area. The checked picture is the one saved.
// Content that does not show within `timeoutMs` fails the running test,
// naming it, the picture and the rectangle.
QString webScreenshot(QWidget *w, kit::WebView *web, const QString &test, const QString &step,
                      WebContent kind = WebContent::Page, int timeoutMs = 15000);

// Text that does not show whole under `root`: every visible label whose
// lines end in "…" or drop text, every overlay text whose box is lower than
// its wrapped lines, every text a widget draws itself (kit::ShownText: button
// titles, bar titles) shorter than it is, every line edit's placeholder cut
// to "…", and every one of these whose drawn text reaches past one of its
// ancestors (up to the nearest scroller or `root`), so that the ancestor
// clips it. One line per fault, naming the text.
QStringList cutText(QWidget *root);

// The profiles every screen is pictured on: the smallest phone, a middle
// phone and the largest tablet.
inline constexpr const char *kScreenProfiles[] = {"iphone4", "iphone6", "ipadpro"};
// The profiles a screenshot test runs on: the standard ones and `extra`, in
// the order of the device list, each once.
std::vector<const char *> screenProfiles(std::initializer_list<const char *> extra = {});

// The base of a fixture whose tests run once per screen profile (the test
// parameter): that profile is current from before the fixture is made until
// after it is gone. List it first among the fixture's bases:
//   class Shots : public kit::testing::OnEachProfile, public MyFixture {};
//   INSTANTIATE_TEST_SUITE_P(Profiles, Shots, ::testing::ValuesIn(kit::testing::screenProfiles()),
//                            kit::testing::profileName);
class OnEachProfile : public ::testing::WithParamInterface<const char *> {
protected:
    OnEachProfile() : m_device(QString::fromLatin1(GetParam())) {}

private:
    DeviceScope m_device;
};
// Names such a suite's tests by their profile (".../iphone4").
std::string profileName(const ::testing::TestParamInfo<const char *> &info);

// Texts a screen ends with "…" on purpose (a one-line title of a long
// article in a fixed frame): while one of these lives, the pictures' check
// lets those texts end short, named by their whole text or by the class of
// the widget that holds them (a grid cell). Clipping by an ancestor is let
// through only where asked for by name: a fixed frame lower than its font's
// line.
class CutAllowed {
public:
    enum Kind { Elided, ElidedOrClipped };
    explicit CutAllowed(QStringList texts);
    explicit CutAllowed(const QMetaObject &holder, Kind kind = Elided);
    ~CutAllowed();
    CutAllowed(const CutAllowed &) = delete;
    CutAllowed &operator=(const CutAllowed &) = delete;

    // Whether a live allowance lets this label be cut this way.
    static bool covers(const QWidget *label, Kind kind = Elided);
};

// Grabs the widget (normally the window) to
// <build>/screenshots/<test>-<device>-<step>.png and returns the path. Every
// picture is also a layout check: text that does not show whole on it (see
// cutText) fails the running test.
QString screenshot(QWidget *w, const QString &test, const QString &step);
QString screenshotDir();

}  // namespace kit::testing
