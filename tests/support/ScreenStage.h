#pragma once

// A phone or tablet screen with one window holding a navigation controller,
// and the sample server playing the content API and the image host, for the
// game-data screens.
#include "AppStage.h"
#include "gamedb/TLPictureAddress.h"

class ScreenStage : public AppStage {
public:
    explicit ScreenStage(const QString &device = QString()) : AppStage(device)
    {
        TLPictureAddress::setBase(QStringLiteral("http://") + server->hostAndPort());
    }
    ~ScreenStage()
    {
        close();
        TLPictureAddress::setBase(QString());
    }
};

// The devices every screen is shot on: the standard profiles and these.
inline const std::vector<const char *> kShotDevices = kit::testing::screenProfiles({"iphone5", "iphone6plus", "ipad"});
