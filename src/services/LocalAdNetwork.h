#pragma once

#include "services/AdNetwork.h"

// The ad network on this machine has no ads: every request ends in
// "no fill", reported as the hosted network would, a little later.
class LocalAdNetwork : public AdNetwork {
    Q_OBJECT
public:
    explicit LocalAdNetwork(QObject *parent = nullptr);
    AdBanner *createBanner(const AdPlacement &placement, QWidget *parent) override;
    AdInterstitial *createInterstitial(const AdPlacement &placement, QObject *parent) override;
};
