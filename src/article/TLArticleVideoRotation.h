#pragma once

#include "core/NotificationCenter.h"

#include <QObject>

// Holds the device in landscape while a web page's video plays full
// screen: while listening, a plain window that shows (the video player's)
// turns the device to landscape, and any window that hides turns it back
// upright. The app's own kinds of window do not turn it.
class TLArticleVideoRotation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TLArticleVideoRotation() override;

    void start();
    void stop();
    bool isListening() const { return m_listening; }

    void videoStarted(const kit::Notification &note);
    void videoFinished(const kit::Notification &note);

private:
    bool m_listening = false;
};
