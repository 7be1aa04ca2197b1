/*
 * Runs the article page's ad band: a white back view under the root holding a banner image view,
 * with a tap recognizer attached to the back view. The band is hidden until show() gives it a
 * picture address and an ad address. place() sets it full width with its bottom on a given y, and
 * a tap opens the stored ad address through UrlOpener.
 */
#include "article/TLArticleAdBand.h"

#include "common/Palette.h"
#include "core/UrlOpener.h"
#include "services/WebImage.h"

#include <QUrl>

TLArticleAdBand::TLArticleAdBand(kit::View *root, QObject *parent)
    : QObject(parent), m_back(new kit::View(root)), m_banner(new kit::ImageView(m_back)),
      m_tap(new kit::TapGestureRecognizer(this))
{
    m_back->setBackgroundColor(Palette::white());
    m_back->setHidden(true);
    // Banner pictures come in many shapes; the band is always filled.
    m_banner->setContentMode(kit::ContentMode::AspectFill);
    m_banner->setClipsToBounds(true);
    m_banner->show();
    m_tap->attach(m_back);
}

void TLArticleAdBand::show(const QString &picUrl, const QString &adUrl)
{
    m_back->setHidden(false);
    // Raised so the band sits above the root's other subviews once shown.
    m_back->raise();
    m_adUrl = adUrl;
    setImageWithURL(m_banner, picUrl, QStringLiteral("default"));
    // The target reads m_adUrl only when tapped, so it opens the address given by the latest
    // show().
    m_tap->addTarget(this, [this] { jumpToAppstore(); });
}

void TLArticleAdBand::jumpToAppstore()
{
    kit::UrlOpener::open(QUrl(m_adUrl));
}

void TLArticleAdBand::place(double width, double bottom)
{
    // Example: width 375 and bottom 600 put the band at y 540 to 600; the banner fills it.
    m_back->setFrame(QRectF(0, bottom - kHeight, width, kHeight));
    m_banner->setFrame(m_back->bounds());
}
