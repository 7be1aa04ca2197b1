#include "hero/TLHeroVideoCell.h"

#include "common/ServerSettings.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "gamedb/TLHero.h"
#include "kit/WebView.h"
#include "kit/Window.h"

#include <QUrl>
#include <typeinfo>

TLHeroVideoCell::TLHeroVideoCell(const QString &reuseIdentifier, const TLHero &hero, QWidget *parent)
    : kit::TableViewCell(reuseIdentifier, parent)
{
    const double W = TLScreenSize::width();
    webView = new kit::WebView(QRectF(8, 8, W - 16, (W - 16) * 0.5625), contentView());
    webView->setScrollEnabled(false);
    webView->setBackgroundColor(Qt::black);
    // The database's address; with `--server` the same path on that server.
    if (!hero.video_ossdata.isEmpty())
        webView->load(ServerSettings::routed(QUrl(hero.video_ossdata)));

    auto &center = kit::NotificationCenter::defaultCenter();
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeVisible), this,
                       [this](const kit::Notification &note) { windowDidBecomeVisible(note); });
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeHidden), this,
                       [this](const kit::Notification &note) { windowDidBecomeHidden(note); });
}

TLHeroVideoCell::~TLHeroVideoCell()
{
    // The web view goes first: a video still in full screen ends with it,
    // and the device turns upright while the cell still listens.
    delete webView;
    webView = nullptr;
    kit::NotificationCenter::defaultCenter().removeObserver(this);
}

double TLHeroVideoCell::rowHeight()
{
    return (TLScreenSize::width() - 16) * 0.5625 + 16;
}

void TLHeroVideoCell::windowDidBecomeVisible(const kit::Notification &note)
{
    // The full-screen player's window is a plain one.
    if (note.object && typeid(*note.object) == typeid(kit::Window))
        kit::Device::setOrientation(kit::DeviceOrientation::LandscapeLeft);
}

void TLHeroVideoCell::windowDidBecomeHidden(const kit::Notification &)
{
    kit::Device::setOrientation(kit::DeviceOrientation::Portrait);
}
