#include "kit/testing/Harness.h"
#include "kit/testing/TextBandCheck.h"

#include "core/Clock.h"
#include "core/Device.h"
#include "core/HttpTransport.h"
#include "core/RunLoop.h"
#include "kit/Label.h"
#include "kit/OverlayText.h"
#include "kit/ScrollView.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/ShownText.h"
#include "kit/View.h"
#include "kit/WebView.h"
#include "kit/Window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QQueue>
#include <QStyle>
#include <QTest>

namespace kit::testing {

DeviceScope::DeviceScope(const QString &name) : m_previous(Device::current().name)
{
    Device::setCurrent(name);
}

DeviceScope::~DeviceScope()
{
    Device::setCurrent(m_previous);
}

QString textOf(const QWidget *w)
{
    for (const char *prop : {"text", "title"}) {
        const QVariant v = w->property(prop);
        if (v.isValid() && v.canConvert<QString>() && !v.toString().isEmpty())
            return v.toString();
    }
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return {};
}

QList<QWidget *> findAllByText(QWidget *root, const QString &text)
{
    QList<QWidget *> found;
    if (!root)
        return found;
    QQueue<QWidget *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        QWidget *w = queue.dequeue();
        if (!w->isVisibleTo(root) && w != root)
            continue;
        if (textOf(w) == text)
            found.append(w);
        for (QObject *child : w->children()) {
            if (auto *cw = qobject_cast<QWidget *>(child))
                queue.enqueue(cw);
        }
    }
    return found;
}

QWidget *findByText(QWidget *root, const QString &text)
{
    const QList<QWidget *> all = findAllByText(root, text);
    return all.isEmpty() ? nullptr : all.first();
}

QWidget *findByTag(QWidget *root, int tag)
{
    return viewWithTag(root, tag);
}

void flush()
{
    RunLoop::flush();
}

void tap(QWidget *w)
{
    tap(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

void tap(QWidget *w, const QPointF &pos)
{
    // Deliver to the widget that is really under the point, as a finger would.
    QWidget *window = w->window();
    const QPoint inWindow = w->mapTo(window, pos.toPoint());
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
    flush();
}

void drag(QWidget *w, const QPointF &from, const QPointF &to, int steps, double seconds)
{
    steps = qMax(1, steps);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    const qint64 stepMs = qint64(seconds * 1000 / steps);
    for (int i = 1; i <= steps; ++i) {
        const QPointF p = from + (to - from) * (double(i) / steps);
        if (Clock::isVirtual())
            Clock::advance(stepMs);
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    flush();
}

void typeText(QWidget *w, const QString &text)
{
    w->setFocus(Qt::OtherFocusReason);
    flush();
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    // ASCII arrives as key presses; anything else (Chinese) as an input
    // method commits it, one character at a time.
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClick(target, text[i].toLatin1());
            ++i;
            continue;
        }
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, n));
        QCoreApplication::sendEvent(target, &commit);
        i += n;
    }
    flush();
}

void pressKey(QWidget *w, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    flush();
}

void advance(double seconds)
{
    flush();
    Clock::advance(qint64(seconds * 1000));
    flush();
}

// Sanitizer builds run several times slower; their runs stretch every wait by
// CANYON_TEST_TIME_SCALE rather than each test guessing its own margin.
static int timeScale()
{
    static const int scale = std::clamp(qEnvironmentVariableIntValue("CANYON_TEST_TIME_SCALE"), 1, 20);
    return scale;
}

bool runUntil(const std::function<bool()> &cond, int timeoutMs)
{
    QDeadlineTimer deadline(qint64(timeoutMs) * timeScale());
    while (!cond()) {
        if (deadline.hasExpired())
            return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool waitIdle(int timeoutMs)
{
    QDeadlineTimer deadline(qint64(timeoutMs) * timeScale());
    // Posted calls may start more work; idle holds only when it still holds after them.
    for (;;) {
        const bool quiet = runUntil([] { return HttpBusy::outstanding() == 0; },
                                    int(qMax<qint64>(0, deadline.remainingTime() / timeScale())));
        flush();
        if (quiet && HttpBusy::outstanding() == 0)
            return true;
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "not idle: " << HttpBusy::outstanding() << " HTTP requests or replies still under way";
            return false;
        }
    }
}

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

}  // namespace

bool waitForFrame(kit::WebView *web, QWidget *content, int timeoutMs)
{
    for (QWidget *w : web->findChildren<QWidget *>()) {
        if (!content && w->inherits("QWebEngineView"))
            content = w->focusProxy();
    }
    if (!content) {
        ADD_FAILURE() << "the web view has no content to draw";
        return false;
    }
    // Two animation frames: the first runs before a frame is drawn, the
    // second after it. A page that replaced its document meanwhile is asked
    // again.
    evaluate(web, QStringLiteral("window.__canyonFrame = undefined; 0"));
    const QString drawn = QStringLiteral(
        "(function () { if (window.__canyonFrame === undefined) { window.__canyonFrame = false;"
        " requestAnimationFrame(function () { requestAnimationFrame(function () { window.__canyonFrame = true; });"
        " }); } return window.__canyonFrame; })()");
    if (!runUntil([&] { return evaluate(web, drawn).toBool(); }, timeoutMs)) {
        ADD_FAILURE() << "the page drew no frame; it is "
                      << evaluate(web, QStringLiteral("document.visibilityState")).toString().toStdString();
        return false;
    }
    PaintCounter counter(content);
    content->update();
    if (!runUntil([&] { return counter.paints > 0; }, timeoutMs)) {
        ADD_FAILURE() << "the web content did not paint";
        return false;
    }
    flush();
    return true;
}

QVariant evaluate(kit::WebView *web, const QString &script, int timeoutMs)
{
    // Held by the callback too: a late answer must not land on this
    // function's stack once it has returned.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    web->evaluateJavaScript(script, [answer](const QVariant &r) { *answer = r; });
    if (!runUntil([&] { return answer->has_value(); }, timeoutMs)) {
        ADD_FAILURE() << "no answer to the script: " << script.toStdString();
        return {};
    }
    return **answer;
}

namespace {
// What the live CutAllowed scopes let end in "…", newest last.
struct Allowance {
    const CutAllowed *scope;
    QStringList texts;
    const QMetaObject *holder;
    CutAllowed::Kind kind;
};
QList<Allowance> &allowances()
{
    static QList<Allowance> list;
    return list;
}

// Whether a live allowance lets `text`, shown by `w`, be cut this way.
bool allowed(const QWidget *w, const QString &text, CutAllowed::Kind kind)
{
    for (const Allowance &a : allowances()) {
        if (a.kind < kind)
            continue;
        if (a.texts.contains(text))
            return true;
        for (const QWidget *p = w; a.holder && p; p = p->parentWidget()) {
            if (a.holder->cast(const_cast<QWidget *>(p)))
                return true;
        }
    }
    return false;
}

QString nameOf(const QString &text)
{
    return text.left(24).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The class of the first ancestor of `w` (below the nearest scroller or
// `root`) that does not hold `drawn`, given in w's coordinates; empty when all do.
QString clippedBy(QWidget *w, QRectF drawn, QWidget *root)
{
    while (w && w != root) {
        QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        // Scrolled content may leave its view (a list, or a tab strip
        // too narrow for all its titles); that is not clipping.
        if (qobject_cast<ScrollView *>(parent) || qobject_cast<SegmentedTabStrip *>(parent))
            break;
        drawn.translate(w->pos());
        if (!QRectF(parent->rect()).contains(drawn))
            return QString::fromLatin1(parent->metaObject()->className());
        w = parent;
    }
    return {};
}

// The same, for text `w` draws itself: its own bounds clip it first.
QString clippedWithin(QWidget *w, const QRectF &drawn, QWidget *root)
{
    if (!QRectF(w->rect()).contains(drawn))
        return QString::fromLatin1(w->metaObject()->className());
    return clippedBy(w, drawn, root);
}

QStringList findCutText(QWidget *root, bool withAllowances)
{
    QStringList faults;
    if (!root)
        return faults;
    const QList<Label *> labels = root->findChildren<Label *>();
    for (Label *label : labels) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->width() <= 0)
            continue;
        const QString name = label->text().left(24).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QStringList lines = label->displayedLines();
        QString shown = lines.join(QString());
        QString whole = label->text();
        whole.remove(QLatin1Char('\n'));
        shown.remove(QLatin1Char('\n'));
        if (shown.remove(QChar(0x2026)) != QString(whole).remove(QChar(0x2026))
            && !(withAllowances && CutAllowed::covers(label))) {
            faults << QStringLiteral("cut by its label: \"%1\" shows \"%2\"").arg(name, lines.join(QLatin1Char('|')));
            continue;
        }
        // Where the label draws its lines (as its paint does).
        const QFontMetricsF fm(label->font());
        const QRectF b = label->rect();
        const double top = (b.height() - lines.size() * fm.height()) / 2;
        QRectF drawn;
        for (int i = 0; i < lines.size(); ++i) {
            const double w = fm.horizontalAdvance(lines[i]);
            double x = 0;
            if (label->textAlignment() == TextAlignment::Center)
                x = (b.width() - w) / 2;
            else if (label->textAlignment() == TextAlignment::Right)
                x = b.width() - w;
            drawn |= QRectF(x, top + i * fm.height(), w, fm.height());
        }
        // Glyph boxes carry a little air; a point of slack on each side.
        drawn.adjust(1, 1, -1, -1);
        if (const QString clip = clippedBy(label, drawn, root);
            !clip.isEmpty() && !(withAllowances && CutAllowed::covers(label, CutAllowed::ElidedOrClipped)))
            faults << QStringLiteral("clipped by %1: \"%2\"").arg(clip, name);
    }
    // Overlay texts (alerts, banners) wrap into their box and cut nothing
    // short: what does not fit drops off the bottom.
    for (OverlayText *text : root->findChildren<OverlayText *>()) {
        if (!text->isVisibleTo(root) || text->text().isEmpty() || text->width() <= 0)
            continue;
        const QString name = text->text().left(24).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const double needed = text->textHeightFor(text->width());
        if (needed > text->height() + 1) {
            faults << QStringLiteral("cut by its box: \"%1\" needs %2 points, has %3")
                          .arg(name)
                          .arg(needed)
                          .arg(text->height());
            continue;
        }
        const double w = qMin(double(text->width()), text->naturalWidth());
        double x = 0;
        if (text->alignment() & Qt::AlignHCenter)
            x = (text->width() - w) / 2;
        else if (text->alignment() & Qt::AlignRight)
            x = text->width() - w;
        double y = 0;
        if (text->alignment() & Qt::AlignVCenter)
            y = (text->height() - needed) / 2;
        else if (text->alignment() & Qt::AlignBottom)
            y = text->height() - needed;
        if (const QString clip = clippedBy(text, QRectF(x, y, w, needed).adjusted(1, 1, -1, -1), root); !clip.isEmpty())
            faults << QStringLiteral("clipped by %1: \"%2\"").arg(clip, name);
    }
    // Texts other widgets draw themselves (button and bar titles): cut
    // short, or drawn out of the widget or an ancestor.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const auto *own = dynamic_cast<const ShownText *>(w);
        if (!own || !w->isVisibleTo(root))
            continue;
        const QString holder = QString::fromLatin1(w->metaObject()->className());
        for (const ShownText::Text &t : own->shownTexts()) {
            if (t.whole.isEmpty())
                continue;
            if (QString(t.shown).remove(QChar(0x2026)) != QString(t.whole).remove(QChar(0x2026))
                && !(withAllowances && allowed(w, t.whole, CutAllowed::Elided))) {
                faults << QStringLiteral("cut by its %1: \"%2\" shows \"%3\"").arg(holder, nameOf(t.whole), t.shown);
                continue;
            }
            if (const QString clip = clippedWithin(w, t.drawn.adjusted(1, 1, -1, -1), root);
                !clip.isEmpty() && !(withAllowances && allowed(w, t.whole, CutAllowed::ElidedOrClipped)))
                faults << QStringLiteral("clipped by %1: \"%2\"").arg(clip, nameOf(t.whole));
        }
    }
    // Placeholders, which a line edit cuts to "…" where they do not fit the
    // line it draws them on: its contents less the frame, the text margins
    // and two points either side (as QLineEdit::paintEvent lays it out).
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        const QString placeholder = edit->placeholderText();
        if (!edit->isVisibleTo(root) || placeholder.isEmpty() || !edit->text().isEmpty() || edit->width() <= 0)
            continue;
        if ((edit->alignment() & Qt::AlignHCenter) && edit->hasFocus())
            continue;  // not drawn while editing
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const QRect line =
            edit->contentsRect().adjusted(frame + 2, frame, -frame - 2, -frame).marginsRemoved(edit->textMargins());
        const QFontMetrics fm = edit->fontMetrics();
        const QString shown = fm.elidedText(placeholder, Qt::ElideRight, line.width());
        if (shown != placeholder && !(withAllowances && allowed(edit, placeholder, CutAllowed::Elided))) {
            faults << QStringLiteral("cut by its line edit: placeholder \"%1\" shows \"%2\"")
                          .arg(nameOf(placeholder), shown);
            continue;
        }
        const double w = fm.horizontalAdvance(shown);
        double x = line.left();
        if (edit->alignment() & Qt::AlignHCenter)
            x = line.center().x() - w / 2;
        else if (edit->alignment() & Qt::AlignRight)
            x = line.right() - w;
        const QRectF drawn = QRectF(x, (edit->height() - fm.height()) / 2.0, w, fm.height()).adjusted(1, 1, -1, -1);
        if (const QString clip = clippedWithin(edit, drawn, root);
            !clip.isEmpty() && !(withAllowances && allowed(edit, placeholder, CutAllowed::ElidedOrClipped)))
            faults << QStringLiteral("clipped by %1: placeholder \"%2\"").arg(clip, nameOf(placeholder));
    }
    return faults;
}
}  // namespace

QStringList cutText(QWidget *root)
{
    return findCutText(root, false);
}

std::vector<const char *> screenProfiles(std::initializer_list<const char *> extra)
{
    static const char *const order[] = {"iphone4", "iphone5", "iphone6", "iphone6plus", "ipad", "ipadpro"};
    std::vector<const char *> out;
    for (const char *name : order) {
        bool wanted = false;
        for (const char *p : kScreenProfiles)
            wanted = wanted || qstrcmp(p, name) == 0;
        for (const char *p : extra)
            wanted = wanted || qstrcmp(p, name) == 0;
        if (wanted)
            out.push_back(name);
    }
    return out;
}

std::string profileName(const ::testing::TestParamInfo<const char *> &info)
{
    return info.param;
}

QString screenshotDir()
{
    return QStringLiteral(CANYON_SCREENSHOT_DIR);
}

CutAllowed::CutAllowed(QStringList texts)
{
    allowances().append({this, std::move(texts), nullptr, Elided});
}

CutAllowed::CutAllowed(const QMetaObject &holder, Kind kind)
{
    allowances().append({this, {}, &holder, kind});
}

CutAllowed::~CutAllowed()
{
    allowances().removeIf([this](const Allowance &a) { return a.scope == this; });
}

bool CutAllowed::covers(const QWidget *label, Kind kind)
{
    return allowed(label, textOf(label), kind);
}

namespace {
// Saves `picture` of `w` as screenshot() does, with its check of the text.
QString savePicture(QWidget *w, const QPixmap &picture, const QString &test, const QString &step)
{
    QDir().mkpath(screenshotDir());
    const QString path = QStringLiteral("%1/%2-%3-%4.png").arg(screenshotDir(), test, Device::current().name, step);
    picture.save(path);
    const QStringList cut = findCutText(w, true);
    if (!cut.isEmpty())
        ADD_FAILURE() << "text cut in " << path.toStdString() << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    if (const QStringList off = textOffBand(w); !off.isEmpty())
        ADD_FAILURE() << "text leaves its band in " << path.toStdString() << ":\n  "
                      << off.join(QStringLiteral("\n  ")).toStdString();
    return path;
}
}  // namespace

QString screenshot(QWidget *w, const QString &test, const QString &step)
{
    flush();
    return savePicture(w, w->grab(), test, step);
}

}  // namespace kit::testing

namespace kit::testing {

namespace {

// The engine's view showing the content of `web`, wherever it is now.
QWidget *webContent(kit::WebView *web)
{
    QWidget *holder = web->isFullScreen() ? static_cast<QWidget *>(web->fullScreenWindow()) : web;
    for (QWidget *w : holder->findChildren<QWidget *>())
        if (w->inherits("QWebEngineView"))
            return w;
    return nullptr;
}

QString jsonOf(const QStringList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// Asks `state` until it answers "ready"; a page that never does
// fails the running test with its last answer, and `what`.
bool waitForAnswer(kit::WebView *web, const std::function<QString()> &state, const char *what, int timeoutMs)
{
    QString last;
    if (runUntil([&] { return (last = state()) == QLatin1String("ready"); }, timeoutMs))
        return true;
    ADD_FAILURE() << what << ": " << (last.isEmpty() ? std::string("no answer from the page") : last.toStdString())
                  << " (" << web->url().toString().toStdString() << ")";
    return false;
}

// How one part of a picture is coloured: its most common colour, and the
// share of pixels far from it and of pixels near `near`.
struct Spread {
    QRgb common = 0;
    double commonShare = 0;
    double offShare = 0;
    double nearShare = 0;
};

int channelDistance(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

Spread spreadOf(const QImage &image, const QRect &area, const QColor &near = {})
{
    Spread s;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    const double total = double(area.width()) * area.height();
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            s.common = it.key();
        }
    // Text and pictures are more than the anti-aliased edge of one shade.
    constexpr int kFar = 24;
    constexpr int kNear = 3;
    qint64 off = 0;
    qint64 nearCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (channelDistance(it.key(), s.common) > kFar)
            off += it.value();
        if (near.isValid() && channelDistance(it.key(), near.rgb()) <= kNear)
            nearCount += it.value();
    }
    s.commonShare = most / total;
    s.offShare = off / total;
    s.nearShare = nearCount / total;
    return s;
}

QString percent(double share)
{
    return QString::number(share * 100, 'f', 1) + QStringLiteral(" %");
}

}  // namespace

bool waitForPage(kit::WebView *web, const PageShows &shows, int timeoutMs)
{
    const QString script = QStringLiteral(R"JS((function (w, h, texts, elements) {
  if (document.readyState !== 'complete') return 'the document is ' + document.readyState;
  if (document.fullscreenElement) return 'an element is still in full screen';
  if (innerWidth !== w || innerHeight !== h)
    return 'the viewport is ' + innerWidth + 'x' + innerHeight + ', the view ' + w + 'x' + h;
  var body = document.body;
  // The engine's player page lays its video out of the body's own box.
  if (!body || !(body.scrollHeight > 0 || Array.from(body.children).some(function (e) {
        return e.getBoundingClientRect().height > 0; })))
    return 'the body has no height';
  for (var i = 0; i < document.images.length; ++i) {
    var im = document.images[i];
    if (!im.complete) return 'a picture is still coming: ' + im.src;
    if (!im.naturalWidth) return 'a picture did not come: ' + im.src;
  }
  var text = body.innerText;
  for (var t of texts) if (text.indexOf(t) < 0) return 'no text "' + t + '"';
  for (var s of elements) {
    var e = document.querySelector(s);
    if (!e) return 'no ' + s;
    var r = e.getBoundingClientRect();
    if (!(r.height > 0) || r.left < -0.5 || r.right > innerWidth + 0.5)
      return s + ' lies at ' + [r.left, r.top, r.width, r.height].map(Math.round).join(',') + ' in ' + innerWidth;
  }
  return 'ready';
})(%1, %2, %3, %4))JS")
                               .arg(web->width())
                               .arg(web->height())
                               .arg(jsonOf(shows.texts), jsonOf(shows.elements));
    return waitForAnswer(
        web,
        [&] {
            if (!web->hasEngine() || web->isLoading())
                return QStringLiteral("the page is still loading");
            if (web->isShowingFailure())
                return QStringLiteral("the view shows its failure words");
            if (web->isFullScreen())
                return QStringLiteral("the view is still in full screen");
            return evaluate(web, script).toString();
        },
        "the page shows no content", timeoutMs);
}

bool waitForFullScreenPage(kit::WebView *web, int timeoutMs)
{
    const QString script = QStringLiteral(R"JS((function (w, h) {
  var f = document.fullscreenElement;
  if (!f) return 'no element is in full screen';
  if (innerWidth !== w || innerHeight !== h)
    return 'the viewport is ' + innerWidth + 'x' + innerHeight + ', the window ' + w + 'x' + h;
  var boxes = [f];
  var v = f.tagName === 'VIDEO' ? null : f.querySelector('video');
  if (v) boxes.push(v);
  for (var e of boxes) {
    var r = e.getBoundingClientRect();
    if (Math.abs(r.left) > 0.5 || Math.abs(r.top) > 0.5 || Math.abs(r.width - w) > 0.5 || Math.abs(r.height - h) > 0.5)
      return e.tagName + ' lies at ' + [r.left, r.top, r.width, r.height].map(Math.round).join(',');
  }
  return 'ready';
})(%1, %2))JS");
    return waitForAnswer(
        web,
        [&] {
            kit::Window *window = web->fullScreenWindow();
            if (!window)
                return QStringLiteral("the view is not in full screen");
            QWidget *content = webContent(web);
            if (!content || content->geometry() != window->rect())
                return QStringLiteral("the content does not fill the full-screen window");
            return evaluate(web, script.arg(window->width()).arg(window->height())).toString();
        },
        "the content is not in full screen", timeoutMs);
}

QStringList webAreaFaults(const QImage &picture, const QRect &area, WebContent kind, const QColor &background,
                          const QList<QRect> &pictures)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    if (inside.width() < 2 || inside.height() < 2)
        return {QStringLiteral("the web area is not on the picture")};
    const auto hex = [](QRgb c) { return QColor(c).name(); };
    QStringList faults;
    if (kind == WebContent::Video) {
        // Fitted whole, a player's picture lies in the middle: the flat
        // bands beside it are as wide on the left as on the right, or as
        // high at the top as at the bottom (its control bar lies over one).
        const auto flatLine = [&](int at, bool column) {
            const QRect line = column ? QRect(at, inside.top(), 1, inside.height())
                                      : QRect(inside.left(), at, inside.width(), 1);
            return spreadOf(image, line).offShare < 0.01;
        };
        const auto band = [&](int from, int step, int count, bool column) {
            int n = 0;
            while (n < count && flatLine(from + n * step, column))
                ++n;
            return n;
        };
        const int left = band(inside.left(), 1, inside.width(), true);
        if (left == inside.width()) {
            const Spread s = spreadOf(image, inside);
            return {QStringLiteral("it is one flat colour (%1 over %2)").arg(hex(s.common), percent(s.commonShare))};
        }
        const int right = band(inside.right(), -1, inside.width(), true);
        const int top = band(inside.top(), 1, inside.height(), false);
        const int bottom = band(inside.bottom(), -1, inside.height(), false);
        const bool across = qAbs(left - right) <= qMax(2, inside.width() / 50);
        const bool down = qAbs(top - bottom) <= qMax(2, inside.height() / 50);
        if (!across && !down)
            faults << QStringLiteral("its picture is not in the middle: flat bands left %1, right %2, top %3, bottom %4")
                          .arg(left)
                          .arg(right)
                          .arg(top)
                          .arg(bottom);
        return faults;
    }
    const bool checkBackground = background.isValid() && background.alpha() == 255;
    const Spread s = spreadOf(image, inside, checkBackground ? background : QColor());
    // A line of text is some hundreds of pixels off the background.
    if (s.offShare * inside.width() * inside.height() < 400)
        faults << QStringLiteral("it is one flat colour (%1 over %2)").arg(hex(s.common), percent(s.commonShare));
    if (checkBackground && s.nearShare < 0.1)
        faults << QStringLiteral("the page's background %1 shows over %2 only (%3 over %4)")
                      .arg(background.name(), percent(s.nearShare), hex(s.common), percent(s.commonShare));
    for (const QRect &box : pictures) {
        const QRect shown = box & inside;
        if (shown.width() < 2 || shown.height() < 2)
            continue;
        const Spread p = spreadOf(image, shown);
        if (p.offShare < 0.01)
            faults << QStringLiteral("its picture at %1,%2 %3x%4 is one flat colour (%5)")
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(hex(p.common));
    }
    return faults;
}

QString webScreenshot(QWidget *w, kit::WebView *web, const QString &test, const QString &step, WebContent kind,
                      int timeoutMs)
{
    QWidget *content = webContent(web);
    if (!content) {
        ADD_FAILURE() << "the web view has no content to picture";
        return {};
    }
    if (web->isFullScreen())
        kind = WebContent::Video;
    // The page's own background, and where its pictures lie in its viewport
    // (those it shows).
    QColor background;
    QList<QRectF> pictureBoxes;
    if (kind == WebContent::Page) {
        const QString css = evaluate(web, QStringLiteral(
            "(function () { var c = getComputedStyle(document.body).backgroundColor;"
            " if (c === 'rgba(0, 0, 0, 0)') c = getComputedStyle(document.documentElement).backgroundColor;"
            " var m = c.match(/^rgb\\((\\d+), (\\d+), (\\d+)\\)$/); return m ? '#' + m.slice(1).map(function (n) {"
            " return (+n).toString(16).padStart(2, '0'); }).join('') : ''; })()")).toString();
        if (!css.isEmpty())
            background = QColor(css);
        const QVariantList boxes = evaluate(web, QStringLiteral(
            "Array.from(document.images).map(function (i) { var r = i.getBoundingClientRect();"
            " var l = Math.max(r.left, 0), t = Math.max(r.top, 0);"
            " return [l, t, Math.min(r.right, innerWidth) - l, Math.min(r.bottom, innerHeight) - t]; })"
            ".filter(function (b) { return b[2] >= 8 && b[3] >= 8; })")).toList();
        for (const QVariant &b : boxes) {
            const QVariantList v = b.toList();
            if (v.size() == 4)
                pictureBoxes << QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
        }
    }
    QWidget *drawing = content->focusProxy() ? content->focusProxy() : content;
    if (!waitForFrame(web, drawing))
        return {};
    // The engine shows a frame of the page's former size for a while after
    // the page has drawn at its new one (after turning, or entering or
    // leaving full screen): the picture is the first one, taken as the
    // content paints, whose web area shows the content.
    const QRectF points(QPointF(content->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0))), content->size());
    const QRectF shown = points & QRectF(w->rect());
    QPixmap picture;
    QStringList faults;
    PaintCounter paints(drawing);
    int seen = -1;
    runUntil(
        [&] {
            if (paints.paints == seen)
                return false;
            picture = w->grab();
            // The grab paints the content too.
            seen = paints.paints;
            const double scale = picture.width() / double(qMax(1, w->width()));
            const QRect pixels(QPoint(qRound(shown.left() * scale), qRound(shown.top() * scale)),
                               QPoint(qRound(shown.right() * scale) - 1, qRound(shown.bottom() * scale) - 1));
            QList<QRect> pictures;
            for (const QRectF &box : pictureBoxes) {
                const QRectF at = box.translated(points.topLeft());
                pictures << QRect(QPoint(qRound(at.left() * scale), qRound(at.top() * scale)),
                                  QPoint(qRound(at.right() * scale) - 1, qRound(at.bottom() * scale) - 1));
            }
            faults = webAreaFaults(picture.toImage(), pixels, kind, background, pictures);
            return faults.isEmpty();
        },
        timeoutMs);
    const QString path = savePicture(w, picture, test, step);
    if (!faults.isEmpty()) {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        ADD_FAILURE() << (info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("a test"))
                      << ": the web content on " << path.toStdString() << " at " << shown.x() << "," << shown.y() << " "
                      << shown.width() << "x" << shown.height() << " is not drawn:\n  "
                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
    return path;
}

}  // namespace kit::testing
