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
#include <vector>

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
#include <QJsonObject>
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
        QRectF drawn = drawnText(label);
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

// A picture being checked, with the pixels the app's own widgets cover
// left out of every count.
class Canvas {
public:
    Canvas(const QImage &picture, const QList<QRect> &covered)
        : m_image(picture.convertToFormat(QImage::Format_RGB32))
    {
        for (const QRect &r : covered) {
            const QRect in = r & m_image.rect();
            if (in.isEmpty())
                continue;
            if (m_out.empty())
                m_out.assign(size_t(m_image.width()) * size_t(m_image.height()), false);
            for (int y = in.top(); y <= in.bottom(); ++y)
                std::fill_n(m_out.begin() + qsizetype(y) * m_image.width() + in.left(), in.width(), true);
        }
    }
    QRect rect() const { return m_image.rect(); }
    // Calls f with each pixel of `area` that is not covered.
    template <typename F>
    void forEach(const QRect &area, F &&f) const
    {
        const QRect in = area & m_image.rect();
        for (int y = in.top(); y <= in.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
            const size_t row = size_t(y) * size_t(m_image.width());
            for (int x = in.left(); x <= in.right(); ++x)
                if (m_out.empty() || !m_out[row + size_t(x)])
                    f(line[x] | 0xff000000u);
        }
    }

private:
    QImage m_image;
    std::vector<bool> m_out;
};

// How one part of a picture is coloured: its most common colour, and the
// share of pixels far from it and of pixels near `near`, among the pixels
// no widget covers (`shown` of them).
struct Spread {
    QRgb common = 0;
    qint64 shown = 0;
    double commonShare = 0;
    double offShare = 0;
    double nearShare = 0;
};

int channelDistance(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

// Text and pictures are more than the anti-aliased edge of one shade.
constexpr int kFar = 24;

Spread spreadOf(const Canvas &canvas, const QRect &area, const QColor &near = {})
{
    Spread s;
    QHash<QRgb, qint64> counts;
    canvas.forEach(area, [&](QRgb c) { ++counts[c]; });
    qint64 most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        s.shown += it.value();
        if (it.value() > most) {
            most = it.value();
            s.common = it.key();
        }
    }
    if (s.shown == 0)
        return s;
    constexpr int kNear = 3;
    qint64 off = 0;
    qint64 nearCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (channelDistance(it.key(), s.common) > kFar)
            off += it.value();
        if (near.isValid() && channelDistance(it.key(), near.rgb()) <= kNear)
            nearCount += it.value();
    }
    const double total = double(s.shown);
    s.commonShare = most / total;
    s.offShare = off / total;
    s.nearShare = nearCount / total;
    return s;
}

// The share of the uncovered pixels of `area` far from `ground`; -1 when
// widgets cover all of it.
double farShare(const Canvas &canvas, const QRect &area, QRgb ground)
{
    qint64 far = 0;
    qint64 shown = 0;
    canvas.forEach(area, [&](QRgb c) {
        ++shown;
        if (channelDistance(c, ground) > kFar)
            ++far;
    });
    return shown ? double(far) / double(shown) : -1;
}

QString percent(double share)
{
    return QString::number(share * 100, 'f', 1) + QStringLiteral(" %");
}

QString hex(QRgb c)
{
    return QColor(c).name();
}

QString placeOf(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The engine's controls at the bottom of a video and the shade it lays
// over the picture above them, in CSS pixels.
constexpr double kControlsHeight = 96;

// `shape` scaled to fit whole in the middle of `box`, as a player fits its
// frame.
QRect fittedIn(const QSize &shape, const QRect &box)
{
    if (shape.isEmpty())
        return box;
    const QSizeF size = QSizeF(shape).scaled(QSizeF(box.size()), Qt::KeepAspectRatio);
    const double left = box.left() + (box.width() - size.width()) / 2;
    const double top = box.top() + (box.height() - size.height()) / 2;
    return QRect(QPoint(qRound(left), qRound(top)),
                 QPoint(qRound(left + size.width()) - 1, qRound(top + size.height()) - 1));
}

// The faults of one video on the area: no frame above its controls, one
// flat colour, or a picture not fitted whole in the middle of its box.
QStringList videoFaults(const Canvas &canvas, const QRect &inside, const VideoBox &video)
{
    const QRect &box = video.box;
    const QString name = video.name + QStringLiteral(" at ") + placeOf(box);
    // The controls (and the shade under them) draw over a black box too:
    // what is above them tells a frame from none.
    const int controls = qBound(0, video.controls, box.height() / 2);
    const QRect shown = QRect(box.left(), box.top(), box.width(), box.height() - controls) & inside;
    if (shown.width() < 8 || shown.height() < 8)
        return {};
    const QRgb ground = video.ground.isValid() ? video.ground.rgb() : qRgb(0, 0, 0);
    // The picture's extent: inside the bands of the ground colour along
    // each side.
    const auto groundLine = [&](int at, bool column) {
        const QRect line =
            column ? QRect(at, shown.top(), 1, shown.height()) : QRect(shown.left(), at, shown.width(), 1);
        return farShare(canvas, line, ground) <= 0.01;
    };
    const auto band = [&](int from, int step, int count, bool column) {
        int n = 0;
        while (n < count && groundLine(from + n * step, column))
            ++n;
        return n;
    };
    const int left = band(shown.left(), 1, shown.width(), true);
    const int top = band(shown.top(), 1, shown.height(), false);
    // A spinner or a play button on black is no frame either.
    if (left == shown.width() || top == shown.height() || farShare(canvas, shown, ground) < 0.005) {
        const Spread s = spreadOf(canvas, shown);
        return {QStringLiteral("%1 shows no frame: it is one flat colour (%2 over %3)%4")
                    .arg(name, hex(s.common), percent(s.commonShare),
                         controls ? QStringLiteral(" above its controls") : QString())};
    }
    const int right = band(shown.right(), -1, shown.width() - left, true);
    const int bottom = band(shown.bottom(), -1, shown.height() - top, false);
    const QRect picture(QPoint(shown.left() + left, shown.top() + top),
                        QPoint(shown.right() - right, shown.bottom() - bottom));
    if (const Spread s = spreadOf(canvas, picture); s.shown && s.offShare < 0.01)
        return {QStringLiteral("%1 shows one flat colour (%2 over %3), not a frame")
                    .arg(name, hex(s.common), percent(s.commonShare))};
    // Where it may lie: each shape fitted whole; with none, spanning the
    // box's width or height, in the middle of the other, as far in as the
    // bands measured show.
    QList<QRect> places;
    for (const QSize &shape : video.shapes)
        places << fittedIn(shape, box);
    if (video.shapes.isEmpty()) {
        const int across = picture.left() - box.left();
        const int down = picture.top() - box.top();
        places << QRect(box.left(), box.top() + down, box.width(), box.height() - 2 * down)
               << QRect(box.left() + across, box.top(), box.width() - 2 * across, box.height());
    }
    // A frame's edges blur a pixel or two when scaled.
    const int slackX = qMax(3, box.width() / 50);
    const int slackY = qMax(3, box.height() / 50);
    for (const QRect &place : places) {
        const QRect want = place & shown;
        if (!want.isEmpty() && qAbs(want.left() - picture.left()) <= slackX &&
            qAbs(want.right() - picture.right()) <= slackX && qAbs(want.top() - picture.top()) <= slackY &&
            qAbs(want.bottom() - picture.bottom()) <= slackY)
            return {};
    }
    QString fault = QStringLiteral("%1 shows its picture at %2, not fitted whole in the middle of its box: flat bands "
                                   "left %3, right %4, top %5, bottom %6")
                        .arg(name, placeOf(picture))
                        .arg(left)
                        .arg(right)
                        .arg(top)
                        .arg(bottom);
    if (!video.shapes.isEmpty())
        fault += QStringLiteral(" (fitted whole: %1)").arg(placeOf(places.first()));
    return {fault};
}

// The app's widgets drawn over `content` (in `w`'s coordinates, cut to
// it): those stacked above it, or above one of its ancestors, below `w`.
QList<QRect> widgetsOver(QWidget *content, QWidget *w)
{
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    const QRect area(content->mapToGlobal(QPoint(0, 0)) - origin, content->size());
    QList<QRect> over;
    for (QWidget *child = content; child && child != w; child = child->parentWidget()) {
        QWidget *parent = child->parentWidget();
        if (!parent)
            break;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (!above || above->isWindow() || !above->isVisible())
                continue;
            const QRect at = QRect(above->mapToGlobal(QPoint(0, 0)) - origin, above->size()) & area;
            if (!at.isEmpty())
                over << at;
        }
    }
    return over;
}

// What lists the videos a picture of the page shows: in full screen those
// of the element in it, else every one with a box on the viewport.
const char *const kVideosShown = R"JS(
  function videosShown() {
    var f = document.fullscreenElement;
    var all = f ? (f.tagName === 'VIDEO' ? [f] : Array.from(f.querySelectorAll('video')))
                : Array.from(document.querySelectorAll('video'));
    return all.filter(function (v) {
      var r = v.getBoundingClientRect();
      return r.width >= 8 && r.height >= 8 && r.right > 0 && r.bottom > 0 && r.left < innerWidth &&
             r.top < innerHeight && getComputedStyle(v).visibility === 'visible';
    });
  }
  function nameOf(v, i) { return 'the video ' + (v.id ? '#' + v.id : String(i + 1)); }
  // The poster shows until a frame is there, and then until it plays or seeks.
  function posterShown(v) {
    return !!v.poster && (v.readyState < 2 || (v.paused && !v.played.length && !v.currentTime));
  }
  // The poster's picture, loaded once (from the cache) to learn its size.
  function posterOf(v) {
    var all = window.__canyonPosters = window.__canyonPosters || {};
    if (!all[v.poster]) { all[v.poster] = new Image(); all[v.poster].src = v.poster; }
    return all[v.poster];
  }
)JS";

// Answers "ready" once each video shown has what it shows: its poster in,
// or a frame decoded (readyState 2) and, while it plays, one the engine
// has presented. A decoded frame reaches the compositor on the player's
// own path, after the page's frames: pictured then, the box is black under
// drawn controls. A paused video presents nothing the page hears of (a
// seek to the time shown is skipped, and one elsewhere snaps back to the
// start where the server serves no ranges): the picture's check waits for
// its frame.
const char *const kVideosReady = R"JS(
  var shown = videosShown();
  for (var i = 0; i < shown.length; ++i) {
    var v = shown[i], name = nameOf(v, i);
    if (posterShown(v)) {
      var p = posterOf(v);
      if (!p.complete) return name + "'s poster is still coming: " + v.poster;
      if (!p.naturalWidth) return name + "'s poster did not come: " + v.poster;
      continue;
    }
    if (v.readyState < 2)
      return name + ' has no frame' + (v.error ? ': error ' + v.error.code : ' yet, readyState ' + v.readyState);
    if (!v.paused && v.__canyonPresented !== true) {
      if (!v.__canyonAsked) {
        v.__canyonAsked = true;
        v.requestVideoFrameCallback(function () { v.__canyonPresented = true; });
      }
      return name + ' plays, and the engine has presented no frame yet';
    }
  }
  return 'ready';
)JS";

// The page's background (when `page`), its pictures and its videos on
// the viewport, as JSON.
const char *const kLayout = R"JS(
  function opaque(c) {
    var m = c.match(/^rgb\((\d+), (\d+), (\d+)\)$/);
    return m ? '#' + m.slice(1).map(function (n) { return (+n).toString(16).padStart(2, '0'); }).join('') : '';
  }
  var out = { background: '', pictures: [], videos: [] };
  if (page) {
    var c = getComputedStyle(document.body).backgroundColor;
    if (c === 'rgba(0, 0, 0, 0)') c = getComputedStyle(document.documentElement).backgroundColor;
    out.background = opaque(c);
    out.pictures = Array.from(document.images).map(function (i) {
      var r = i.getBoundingClientRect();
      var l = Math.max(r.left, 0), t = Math.max(r.top, 0);
      return [l, t, Math.min(r.right, innerWidth) - l, Math.min(r.bottom, innerHeight) - t];
    }).filter(function (b) { return b[2] >= 8 && b[3] >= 8; });
  }
  var f = document.fullscreenElement;
  out.videos = videosShown().map(function (v, i) {
    var r = v.getBoundingClientRect(), s = getComputedStyle(v);
    var px = function (n) { return parseFloat(s[n]) || 0; };
    var l = r.left + px('borderLeftWidth') + px('paddingLeft'), t = r.top + px('borderTopWidth') + px('paddingTop');
    var w = r.right - px('borderRightWidth') - px('paddingRight') - l;
    var h = r.bottom - px('borderBottomWidth') - px('paddingBottom') - t;
    var shapes = [];
    if (s.objectFit === 'fill' || s.objectFit === 'cover') {
      shapes.push([w, h]);
    } else {
      if (v.videoWidth) shapes.push([v.videoWidth, v.videoHeight]);
      if (v.poster && posterOf(v).naturalWidth) shapes.push([posterOf(v).naturalWidth, posterOf(v).naturalHeight]);
    }
    // The bands beside its picture are the first opaque background behind
    // it; in full screen, the backdrop's.
    var ground = '';
    for (var e = v; e && !ground; e = e === f ? null : e.parentElement)
      ground = opaque(getComputedStyle(e).backgroundColor);
    if (!ground) ground = f ? (opaque(getComputedStyle(f, '::backdrop').backgroundColor) || '#000000') : '#ffffff';
    return { name: nameOf(v, i), box: [l, t, w, h], shapes: shapes, controls: v.controls || v === f, ground: ground };
  });
  return JSON.stringify(out);
)JS";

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

QStringList webAreaFaults(const QImage &picture, const QRect &area, WebContent kind, const WebAreaLayout &layout)
{
    const Canvas canvas(picture, layout.covered);
    const QRect inside = area & canvas.rect();
    if (inside.width() < 2 || inside.height() < 2)
        return {QStringLiteral("the web area is not on the picture")};
    QStringList faults;
    // Widgets over most of the area leave too little of the content to tell.
    const double total = double(inside.width()) * inside.height();
    qint64 uncovered = 0;
    canvas.forEach(inside, [&](QRgb) { ++uncovered; });
    if (uncovered < total / 2)
        return {QStringLiteral("the app's widgets cover %1 of it").arg(percent(1 - uncovered / total))};
    if (kind == WebContent::Page) {
        const Spread all = spreadOf(canvas, inside, layout.background);
        // Some lines of text; on a tablet more than a heading.
        constexpr double kTextShare = 0.002;
        constexpr double kTextPixels = 400;
        const double needed = qMax(kTextPixels, kTextShare * all.shown);
        if (all.offShare * all.shown < needed)
            faults << QStringLiteral("it is one flat colour (%1 over %2): %3 of it is off that, a page of text makes %4")
                          .arg(hex(all.common), percent(all.commonShare), percent(all.offShare),
                               percent(needed / all.shown));
        if (layout.background.isValid() && layout.background.alpha() == 255 && all.nearShare < 0.1)
            faults << QStringLiteral("the page's background %1 shows over %2 only (%3 over %4)")
                          .arg(layout.background.name(), percent(all.nearShare), hex(all.common),
                               percent(all.commonShare));
        for (const QRect &box : layout.pictures) {
            const QRect shown = box & inside;
            if (shown.width() < 2 || shown.height() < 2)
                continue;
            const Spread p = spreadOf(canvas, shown);
            if (p.shown && p.offShare < 0.01)
                faults << QStringLiteral("its picture at %1 is one flat colour (%2)").arg(placeOf(shown), hex(p.common));
        }
    }
    QList<VideoBox> videos = layout.videos;
    if (kind == WebContent::Video && videos.isEmpty())
        videos << VideoBox{inside, {}, 0, QColor(Qt::black), QStringLiteral("the video")};
    for (const VideoBox &video : videos)
        faults << videoFaults(canvas, inside, video);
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
    const auto script = [](const char *body, const QString &argument) {
        return QStringLiteral("(function (page) {%1%2})(%3)")
            .arg(QLatin1String(kVideosShown), QLatin1String(body), argument);
    };
    if (!waitForAnswer(
            web, [&] { return evaluate(web, script(kVideosReady, QString())).toString(); },
            "a video on the page shows nothing", timeoutMs))
        return {};
    // What lies on the page's viewport, in its points.
    const QJsonObject layout =
        QJsonDocument::fromJson(
            evaluate(web, script(kLayout, kind == WebContent::Page ? QStringLiteral("true") : QStringLiteral("false")))
                .toString()
                .toUtf8())
            .object();
    const auto rectOf = [](const QJsonValue &v) {
        const QJsonArray a = v.toArray();
        return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()) : QRectF();
    };
    QWidget *drawing = content->focusProxy() ? content->focusProxy() : content;
    if (!waitForFrame(web, drawing))
        return {};
    // The engine shows a frame of the page's former size for a while after
    // the page has drawn at its new one (after turning, or entering or
    // leaving full screen): the picture is the first one, taken as the
    // content paints, whose web area shows the content.
    const QRectF points(QPointF(content->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0))), content->size());
    const QRectF shown = points & QRectF(w->rect());
    const QList<QRect> over = widgetsOver(content, w);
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
            const auto pixels = [scale](const QRectF &r) {
                return QRect(QPoint(qRound(r.left() * scale), qRound(r.top() * scale)),
                             QPoint(qRound(r.right() * scale) - 1, qRound(r.bottom() * scale) - 1));
            };
            WebAreaLayout on;
            on.background = QColor(layout.value(QLatin1String("background")).toString());
            for (const QJsonValue &box : layout.value(QLatin1String("pictures")).toArray())
                on.pictures << pixels(rectOf(box).translated(points.topLeft()));
            for (const QJsonValue &value : layout.value(QLatin1String("videos")).toArray()) {
                const QJsonObject v = value.toObject();
                VideoBox video;
                video.box = pixels(rectOf(v.value(QLatin1String("box"))).translated(points.topLeft()));
                for (const QJsonValue &shape : v.value(QLatin1String("shapes")).toArray())
                    video.shapes << QSize(qRound(shape.toArray().at(0).toDouble()),
                                          qRound(shape.toArray().at(1).toDouble()));
                video.controls = v.value(QLatin1String("controls")).toBool() ? qRound(kControlsHeight * scale) : 0;
                video.ground = QColor(v.value(QLatin1String("ground")).toString());
                video.name = v.value(QLatin1String("name")).toString();
                on.videos << video;
            }
            for (const QRect &r : over)
                on.covered << pixels(r);
            faults = webAreaFaults(picture.toImage(), pixels(shown), kind, on);
            if (kind == WebContent::Video && on.videos.isEmpty())
                faults << QStringLiteral("no video shows on it");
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
