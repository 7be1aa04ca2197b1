#pragma once

#include "home/KXPopupWindowCloseButton.h"
#include "home/KXPopupWindowLayoutShortcuts.h"
#include "kit/ActivityIndicator.h"
#include "kit/Button.h"
#include "kit/Guarded.h"
#include "kit/ImageView.h"
#include "kit/View.h"
#include "kit/WebView.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

// An ad pop-up: over a host view it lays a dim backdrop and a stage, then
// flips in a window showing a web page (an HTML file of the app's resources
// or a web address) or an ad picture. The close button, the auto-close timer
// or a tap on the picture closes it; the stage, the backdrop and the window
// itself then go. Timers and pending calls die with the window.
class KXPopupWindow : public kit::View {
    Q_OBJECT
public:
    static constexpr double kPopInDelay = 0.01;
    static constexpr double kTransitionSeconds = 0.4;
    static constexpr double kContentInset = 15;
    static constexpr double kBottomAdHeight = 49;
    static constexpr double kStatusBarMarginHeight = 50;

    explicit KXPopupWindow(QWidget *parent = nullptr);
    explicit KXPopupWindow(const QRectF &frame, QWidget *parent = nullptr);
    // A window for `fileName`: a web address or the name of a resource.
    static KXPopupWindow *initWithFile(const QString &fileName);
    ~KXPopupWindow() override;

    static QSizeF windowMargin();
    static void setWindowMargin(const QSizeF &margin);
    static void setStatusBarShowing(bool showing);

    // Over the key window's root view; with the status bar showing the
    // margin becomes (its width, 50) first.
    static KXPopupWindow *showWindowWithHTMLFile(const QString &fileName);
    static KXPopupWindow *showWindowWithHTMLFile(const QString &fileName, QWidget *host);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    bool bUseImageView() const { return m_useImageView; }
    void setBUseImageView(bool use) { m_useImageView = use; }
    bool bBottomAd() const { return m_bottomAd; }
    void setBBottomAd(bool bottom) { m_bottomAd = bottom; }
    int iAdTimer() const { return m_adTimer; }
    void setIAdTimer(int seconds) { m_adTimer = seconds; }
    QString urlToAppstore() const { return m_urlToAppstore; }
    void setUrlToAppstore(const QString &url) { m_urlToAppstore = url; }

    kit::WebView *webView() const { return m_webView; }
    kit::ImageView *imageView() const { return m_imageView; }
    kit::ActivityIndicator *loader() const { return m_loader; }
    kit::View *dimView() const { return m_dimView; }
    kit::View *bgView() const { return m_bgView; }
    KXPopupWindowCloseButton *closeButton() const { return m_closeButton; }

    // Over the key window's root view.
    void show();
    // Once per window.
    void showInView(QWidget *host);
    // Safe to call more than once: only the first close runs.
    void closePopupWindow();

private:
    void animatePopup();
    void jumpToAppstore();
    void loadContent();
    void loadResourceHtml();
    void webViewDidFinishLoad();
    void webViewDidFailLoad();
    void removeLoader();

    kit::Guarded<kit::View> m_dimView;
    kit::Guarded<kit::View> m_bgView;
    QPointer<kit::View> m_placeholder;
    QPointer<kit::ActivityIndicator> m_loader;
    bool m_useImageView = false;
    bool m_bottomAd = false;
    int m_adTimer = 0;
    QString m_fileName;
    QPointer<kit::WebView> m_webView;
    QPointer<kit::ImageView> m_imageView;
    QString m_urlToAppstore;
    QPointer<KXPopupWindowCloseButton> m_closeButton;
    bool m_shown = false;
    bool m_closing = false;
};
