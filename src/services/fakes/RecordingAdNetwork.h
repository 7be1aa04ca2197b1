/*
 * An ad network for tests: its factory methods make recording banners and interstitials, parent
 * them as asked, and append each one to a list the test can reach afterwards.
 */
#pragma once

#include "services/AdNetwork.h"
#include "services/fakes/RecordingAdBanner.h"
#include "services/fakes/RecordingAdInterstitial.h"

#include <QList>
#include <QPointer>

// Hands out recording banners and interstitials and keeps them for the test.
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

    // Guarded pointers: an ad deleted with its parent stays in the list as null.
    QList<QPointer<RecordingAdBanner>> banners;
    QList<QPointer<RecordingAdInterstitial>> interstitials;
};
