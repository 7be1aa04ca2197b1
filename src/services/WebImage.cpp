/*
 * Sets an image view's picture, or a button's normal-state background, from an address through the
 * shared image loader, guarding each target with a QPointer.
 */
#include "services/WebImage.h"

#include "kit/Button.h"
#include "kit/ImageView.h"
#include "services/ImageLoader.h"

#include <QPointer>
#include <QUrl>

void setImageWithURL(kit::ImageView *view, const QString &url, const QString &placeholder)
{
    if (!view)
        return;
    // The callback can run after the view is destroyed; the QPointer is null by then, and the
    // picture is dropped.
    QPointer<kit::ImageView> guard(view);
    ImageLoader::shared().load(
        QUrl(url), view, [guard](const QPixmap &pixmap) {
            if (guard)
                guard->setImage(pixmap);
        },
        placeholder);
}

void setBackgroundImageWithURL(kit::Button *button, const QString &url, const QString &placeholder)
{
    if (!button)
        return;
    QPointer<kit::Button> guard(button);
    ImageLoader::shared().load(
        QUrl(url), button, [guard](const QPixmap &pixmap) {
            if (guard)
                guard->setBackgroundImage(pixmap, kit::Button::Normal);
        },
        placeholder);
}
