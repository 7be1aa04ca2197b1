/*
 * Listens on the default notification center for windows that show or hide, and turns the device
 * to landscape or back to portrait. The observers capture this object, so start and stop add and
 * remove them as a pair, and the destructor always stops.
 */
#include "article/TLArticleVideoRotation.h"

#include "common/ConsoleLog.h"
#include "core/Device.h"
#include "kit/Window.h"

#include <typeinfo>

TLArticleVideoRotation::~TLArticleVideoRotation()
{
    // Removing the observers here keeps the center from calling lambdas that hold a destroyed
    // this.
    stop();
}

void TLArticleVideoRotation::start()
{
    auto &center = kit::NotificationCenter::defaultCenter();
    // Removing first keeps a repeated start from adding a second pair of observers.
    center.removeObserver(this);
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeVisible), this,
                       [this](const kit::Notification &note) { videoStarted(note); });
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeHidden), this,
                       [this](const kit::Notification &note) { videoFinished(note); });
    m_listening = true;
}

void TLArticleVideoRotation::stop()
{
    kit::NotificationCenter::defaultCenter().removeObserver(this);
    m_listening = false;
}

void TLArticleVideoRotation::videoStarted(const kit::Notification &note)
{
    ConsoleLog::write(lcArticle(), QStringLiteral("1111"));
    // The video player shows in a plain window; the app's own kinds do not turn.
    if (note.object && typeid(*note.object) == typeid(kit::Window))
        kit::Device::setOrientation(kit::DeviceOrientation::LandscapeLeft);
}

void TLArticleVideoRotation::videoFinished(const kit::Notification &)
{
    // Any window that hides turns the device upright, whether or not a video turned it.
    kit::Device::setOrientation(kit::DeviceOrientation::Portrait);
}
