#pragma once

#include <QObject>
#include <QString>

class AdBanner;
class AdInterstitial;
class QWidget;

// Where an ad goes at the ad network, and the app's answers to the network.
struct AdPlacement {
    QString placeId;
    QString publisherId;
    int kind = 0;
    bool usesLocation = false;
};

// The ad-network client: banner views and interstitials. Their events are
// the signals of AdBanner and AdInterstitial, always sent on a later turn of
// the main loop.
class AdNetwork : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoFill = 1;
    static constexpr int kNotReady = 2;

    static AdNetwork &shared();
    static AdNetwork *installed();
    static void install(AdNetwork *network);

    // A banner view, child of `parent`; it asks for an ad once started.
    virtual AdBanner *createBanner(const AdPlacement &placement, QWidget *parent) = 0;
    virtual AdInterstitial *createInterstitial(const AdPlacement &placement, QObject *parent) = 0;

protected:
    using QObject::QObject;
};
