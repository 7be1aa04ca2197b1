/*
 * On a tap, asks the web page through a script for the src of the element under the point. The
 * answer is kept only when it is an http or https address containing ".jpg", and that picture is
 * shown in one image viewer made on first use. While the viewer is up the web view takes no
 * touches; the viewer's disappear callback gives them back.
 */
#include "article/TLArticlePictureTap.h"

#include "services/ImageLoader.h"

TLArticlePictureTap::TLArticlePictureTap(kit::WebView *web, QObject *parent) : QObject(parent), m_web(web) {}

// Example: (10, 20.5) gives elementFromPoint(10.000000, 20.500000).
QString TLArticlePictureTap::pictureScript(const QPointF &point)
{
    // QString::number always writes a '.' decimal point.
    return QStringLiteral("document.elementFromPoint(%1, %2).src")
        .arg(QString::number(point.x(), 'f', 6), QString::number(point.y(), 'f', 6));
}

QUrl TLArticlePictureTap::pictureAddress(const QVariant &scriptResult)
{
    // A result that is not a string, as when the script finds no src, is refused.
    if (scriptResult.typeId() != QMetaType::QString)
        return {};
    const QString text = scriptResult.toString();
    if (text.isEmpty() || !text.contains(QLatin1String(".jpg")))
        return {};
    const QUrl address(text);
    const QString scheme = address.scheme().toLower();
    // An address without a host, or with a scheme such as file or data, gives an empty URL.
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

void TLArticlePictureTap::handleSingleTap(const QPointF &point)
{
    if (!m_web)
        return;
    QPointer<TLArticlePictureTap> self(this);
    // The script answers later; pictureAddress is static, so only showing the picture needs this
    // object alive.
    m_web->evaluateJavaScript(pictureScript(point), [self](const QVariant &result) {
        const QUrl address = pictureAddress(result);
        if (self && !address.isEmpty())
            self->showPicture(address);
    });
}

void TLArticlePictureTap::showPicture(const QUrl &address)
{
    if (!m_web)
        return;
    QWidget *host = m_web->window();
    // The viewer is made once, as a child of the web view's window, and its disappear hook
    // re-enables touches on the page.
    if (!m_viewer) {
        m_viewer = new kit::ImageViewer(host);
        QPointer<TLArticlePictureTap> self(this);
        m_viewer->setDidDisappear([self] {
            if (self && self->m_web)
                self->m_web->setUserInteractionEnabled(true);
        });
        emit viewerMade(m_viewer);
    }
    m_web->setUserInteractionEnabled(false);
    // The viewer opens from the web view's frame in window coordinates, with an empty picture
    // until the loader delivers one.
    const QRectF from(m_web->mapTo(host, QPoint(0, 0)), m_web->frame().size());
    m_viewer->present(QPixmap(), from);
    // The loader's answer may outlive the viewer; a null picture leaves the viewer as it is.
    QPointer<kit::ImageViewer> viewer(m_viewer);
    ImageLoader::shared().load(address, m_viewer, [viewer](const QPixmap &picture) {
        if (viewer && !picture.isNull())
            viewer->setImage(picture);
    });
}
