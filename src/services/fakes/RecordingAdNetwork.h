#pragma once

#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/AdNetwork.h"

#include <QList>
#include <QPointer>

// Banners and interstitials that only record what they were asked; a test
// sends their events itself (e.g. `emit banner->failedToShow(3)`).
class RecordingAdBanner : public AdBanner {
public:
    RecordingAdBanner(const AdPlacement &p, QWidget *parent) : AdBanner(parent), placement(p) {}
    void start() override { ++starts; }

    AdPlacement placement;
    int starts = 0;
};

class RecordingAdInterstitial : public AdInterstitial {
public:
    RecordingAdInterstitial(const AdPlacement &p, QObject *parent) : AdInterstitial(parent), placement(p) {}
    void load(const QRectF &frame) override { loads << frame; }
    void presentFrom(QWidget *host) override { hosts << host; }

    AdPlacement placement;
    QList<QRectF> loads;
    QList<QPointer<QWidget>> hosts;
};

class RecordingAdNetwork : public AdNetwork {
public:
    AdBanner *createBanner(const AdPlacement &placement, QWidget *parent) override
    {
        auto *banner = new RecordingAdBanner(placement, parent);
        banners << banner;
        return banner;
    }
    AdInterstitial *createInterstitial(const AdPlacement &placement, QObject *parent) override
    {
        auto *ad = new RecordingAdInterstitial(placement, parent);
        interstitials << ad;
        return ad;
    }

    QList<QPointer<RecordingAdBanner>> banners;
    QList<QPointer<RecordingAdInterstitial>> interstitials;
};
