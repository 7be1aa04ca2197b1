#include "home/KXPopupWindow.h"

#include "common/ConsoleLog.h"
#include "core/Resources.h"
#include "core/Timer.h"
#include "core/UrlOpener.h"
#include "kit/ActivityIndicator.h"
#include "kit/Alert.h"
#include "kit/Animation.h"
#include "kit/ImageView.h"
#include "kit/ViewController.h"
#include "kit/WebView.h"
#include "kit/Window.h"
#include "services/AnalyticsClient.h"
#include "services/WebImage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QStringDecoder>
#include <QUrl>

namespace {

// ---- Transitions -----------------------------------------------------------

// The flip is drawn as the view narrowing to its vertical centre line and
// widening again: `k` is the share of the full width shown.
QRectF narrowed(const QRectF &full, double k)
{
    const double w = full.width() * qBound(0.0, k, 1.0);
    return {full.center().x() - w / 2, full.y(), w, full.height()};
}

QColor dimColor(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(qBound(0.0, opacity, 1.0)));
}

QSizeF g_margin(18, 18);
bool g_statusBarShowing = true;
constexpr double kPlaceholderInset = 18;
const char kClickEvent[] = "CLICK_MAINPAGE_AD";
const char kLoadFailedTitle[] = "Error";
const char kLoadFailedMessage[] = "The requested document cannot be loaded, try again later";
const char kLoadFailedButton[] = "Close";

QWidget *keyRootView()
{
    kit::Window *key = kit::Window::keyWindow();
    kit::ViewController *root = key ? key->rootViewController() : nullptr;
    return root ? root->view() : nullptr;
}

}  // namespace

// ---- Pop-up window -----------------------------------------------------------

KXPopupWindow::KXPopupWindow(QWidget *parent) : kit::View(parent) {}

KXPopupWindow::KXPopupWindow(const QRectF &frame, QWidget *parent) : kit::View(frame, parent) {}

KXPopupWindow *KXPopupWindow::initWithFile(const QString &fileName)
{
    auto *window = new KXPopupWindow;
    window->setFileName(fileName);
    return window;
}

KXPopupWindow::~KXPopupWindow()
{
    // However the window goes, the stage and the backdrop go too. Either may
    // be mid-destruction already (with the host), so only ask for it.
    if (QObject *stage = m_bgView.object())
        stage->deleteLater();
    if (QObject *dim = m_dimView.object())
        dim->deleteLater();
}

QSizeF KXPopupWindow::windowMargin()
{
    return g_margin;
}

void KXPopupWindow::setWindowMargin(const QSizeF &margin)
{
    g_margin = margin;
}

void KXPopupWindow::setStatusBarShowing(bool showing)
{
    g_statusBarShowing = showing;
}

KXPopupWindow *KXPopupWindow::showWindowWithHTMLFile(const QString &fileName)
{
    QWidget *host = keyRootView();
    if (!host)
        return nullptr;
    if (g_statusBarShowing)
        g_margin = QSizeF(g_margin.width(), kStatusBarMarginHeight);
    return showWindowWithHTMLFile(fileName, host);
}

KXPopupWindow *KXPopupWindow::showWindowWithHTMLFile(const QString &fileName, QWidget *host)
{
    KXPopupWindow *window = initWithFile(fileName);
    window->showInView(host);
    return window;
}

void KXPopupWindow::show()
{
    if (QWidget *host = keyRootView())
        showInView(host);
}

void KXPopupWindow::showInView(QWidget *host)
{
    if (!host || m_shown)
        return;
    m_shown = true;

    m_dimView = new kit::View(host);
    layoutMaximizeInView(m_dimView, host, 0.f);
    m_dimView->raise();
    m_dimView->QWidget::show();
    m_bgView = new kit::View(host);
    layoutMaximizeInView(m_bgView, host, 0.f);
    m_bgView->raise();
    m_bgView->QWidget::show();
    // Escape closes it as the close button does, from the stage or from the
    // page inside it; the keyboard is the stage's while it is up, and goes
    // back where it was once the stage has gone.
    new QShortcut(QKeySequence(Qt::Key_Escape), m_bgView.data(), this, &KXPopupWindow::closePopupWindow,
                  Qt::WidgetWithChildrenShortcut);
    const QPointer<QWidget> previousFocus = QApplication::focusWidget();
    m_bgView->setFocusPolicy(Qt::StrongFocus);
    m_bgView->setFocus(Qt::OtherFocusReason);
    connect(m_bgView.data(), &QObject::destroyed, host, [previousFocus] {
        if (previousFocus && !QApplication::focusWidget())
            previousFocus->setFocus(Qt::OtherFocusReason);
    });
    // The stage holds the window from now on, so the window goes with the
    // host; it shows once it pops in.
    setParent(m_bgView);
    hide();

    if (m_useImageView) {
        kit::ImageView *picture = nullptr;
        if (m_bottomAd) {
            picture = new kit::ImageView(this);
            picture->setImage(kit::Resources::image(m_fileName));
            layoutInViewSetSize(picture, this, QSizeF(frame().width(), kBottomAdHeight));
        } else {
            if (!m_imageView)
                m_imageView = new kit::ImageView(this);
            picture = m_imageView;
            picture->setParent(this);
            layoutMaximizeInView(picture, this, float(kContentInset));
        }
        // The strip takes touches too: its tap is the ad's whole point.
        picture->setUserInteractionEnabled(true);
        connect(picture, &kit::ImageView::tapped, this, &KXPopupWindow::jumpToAppstore);
        picture->QWidget::show();
    } else {
        m_webView = new kit::WebView(this);
        m_webView->setBackgroundColor(Qt::transparent);
        m_webView->setAlpha(0);
        // A failed load has its alert; the page under it stays empty.
        m_webView->setFailureText(QString());
        connect(m_webView, &kit::WebView::didFinishLoad, this, &KXPopupWindow::webViewDidFinishLoad);
        connect(m_webView, &kit::WebView::didFailLoad, this, &KXPopupWindow::webViewDidFailLoad);
        layoutMaximizeInView(m_webView, this, float(kContentInset));
        m_webView->QWidget::show();
    }

    loadContent();

    m_closeButton = KXPopupWindowCloseButton::buttonInView(this);
    connect(m_closeButton, &kit::Button::tapped, this, &KXPopupWindow::closePopupWindow);

    kit::Timer::schedule(kPopInDelay, false, [this] { animatePopup(); }, this);
    // An opener that sets no time gets no auto-close (rather than a close
    // before the window ever shows).
    if (m_adTimer > 0)
        kit::Timer::schedule(m_adTimer, false, [this] { closePopupWindow(); }, this);
}

void KXPopupWindow::loadContent()
{
    if (m_fileName.startsWith(QLatin1String("http"))) {
        if (m_useImageView) {
            // Loaded on the main loop; a failed load leaves the picture empty.
            if (!m_bottomAd)
                setImageWithURL(m_imageView, m_fileName);
            return;
        }
        m_loader = new kit::ActivityIndicator(kit::ActivityIndicator::Style::Gray, this);
        m_loader->setFrame(QRectF(0, 0, kit::ActivityIndicator::kDiameter, kit::ActivityIndicator::kDiameter));
        layoutCenterInView(m_loader, this);
        m_loader->startAnimating();
        m_loader->raise();
        m_webView->load(QUrl(m_fileName));
        return;
    }
    if (!m_useImageView)
        loadResourceHtml();
}

void KXPopupWindow::loadResourceHtml()
{
    const QString path = QDir(kit::Resources::dir()).filePath(m_fileName);
    QFile file(path);
    QString error;
    QString html;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        html = utf8.decode(file.readAll());
        if (utf8.hasError())
            error = QStringLiteral("The text is not valid UTF-8");
    }
    if (!error.isEmpty()) {
        ConsoleLog::write(lcHome(), QStringLiteral("error loading %1: %2").arg(m_fileName, error));
        return;
    }
    m_webView->loadHtml(html, QUrl::fromLocalFile(QDir(kit::Resources::dir()).absolutePath() + QLatin1Char('/')));
}

void KXPopupWindow::animatePopup()
{
    if (m_closing || !m_bgView)
        return;
    kit::Guarded<kit::View> stage = m_bgView;
    kit::Guarded<kit::View> dim = m_dimView;
    auto *placeholder = new kit::View(stage);
    placeholder->setBackgroundColor(Qt::red);
    layoutMaximizeInView(placeholder, stage, float(kPlaceholderInset));
    placeholder->QWidget::show();
    const QRectF placeholderFrame = placeholder->frame();
    m_placeholder = placeholder;

    auto swapIn = [this, stage] {
        if (m_placeholder)
            m_placeholder->removeFromSuperview();
        layoutMaximizeInView(this, stage, g_margin);
        raise();
        QWidget::show();
        if (m_webView)
            m_webView->setAlpha(1);
    };

    if (m_bottomAd) {
        swapIn();
        kit::Animation::run(
            kTransitionSeconds, [dim](double t) {
                if (dim)
                    dim->setBackgroundColor(dimColor(0.5 * t));
            },
            {}, kit::Curve::EaseIn, this);
        return;
    }
    // A flip: the placeholder turns away, then the window turns in.
    auto swapped = std::make_shared<bool>(false);
    kit::Animation::run(
        kTransitionSeconds,
        [this, dim, placeholderFrame, swapIn, swapped, stage](double t) {
            if (dim)
                dim->setBackgroundColor(dimColor(0.5 * t));
            if (t < 0.5) {
                if (m_placeholder)
                    m_placeholder->setFrame(narrowed(placeholderFrame, 1 - 2 * t));
                return;
            }
            if (!*swapped) {
                *swapped = true;
                swapIn();
            }
            if (stage) {
                layoutMaximizeInView(this, stage, g_margin);
                setFrame(narrowed(frame(), 2 * t - 1));
            }
        },
        {}, kit::Curve::Linear, this);
}

void KXPopupWindow::closePopupWindow()
{
    if (!m_shown || m_closing || !m_bgView)
        return;
    m_closing = true;
    // Whatever runs on this window (the pop-in) stops where it is.
    for (kit::Animation *running : findChildren<kit::Animation *>(QString(), Qt::FindDirectChildrenOnly))
        running->stop();
    if (m_placeholder)
        m_placeholder->removeFromSuperview();

    kit::Guarded<kit::View> stage = m_bgView;
    kit::Guarded<kit::View> dim = m_dimView;
    const double dimFrom = dim ? dim->backgroundColor().alphaF() : 0;
    auto finish = [stage, dim](bool) {
        // The window is the stage's child and goes with it.
        if (dim)
            dim->deleteLater();
        if (stage)
            stage->deleteLater();
    };
    // The animation belongs to the stage, so it outlives the window's part.
    if (m_bottomAd) {
        hide();
        kit::Animation::run(
            kTransitionSeconds, [dim, dimFrom](double t) {
                if (dim)
                    dim->setBackgroundColor(dimColor(dimFrom * (1 - t)));
            },
            finish, kit::Curve::EaseOut, stage);
        return;
    }
    // From the full window even when the pop-in was stopped half way.
    layoutMaximizeInView(this, stage, g_margin);
    const QRectF full = frame();
    QPointer<KXPopupWindow> self = this;
    kit::Animation::run(
        kTransitionSeconds,
        [self, dim, dimFrom, full](double t) {
            if (dim)
                dim->setBackgroundColor(dimColor(dimFrom * (1 - t)));
            if (!self)
                return;
            if (t < 0.5)
                self->setFrame(narrowed(full, 1 - 2 * t));
            else
                self->hide();
        },
        finish, kit::Curve::Linear, stage);
}

void KXPopupWindow::jumpToAppstore()
{
    AnalyticsClient::shared().event(QString::fromLatin1(kClickEvent));
    closePopupWindow();
    kit::UrlOpener::open(QUrl(m_urlToAppstore));
}

void KXPopupWindow::webViewDidFinishLoad()
{
    removeLoader();
}

void KXPopupWindow::webViewDidFailLoad()
{
    // The pop-up answers a failed load with an alert of its own, whose words
    // stay in English; the window stays under it until it is closed. A window
    // already on its way out says nothing.
    if (!m_closing)
        kit::Alert::show(this, QString::fromLatin1(kLoadFailedTitle), QString::fromLatin1(kLoadFailedMessage),
                         {QString::fromLatin1(kLoadFailedButton)});
    removeLoader();
}

void KXPopupWindow::removeLoader()
{
    if (m_loader)
        m_loader->removeFromSuperview();
}
