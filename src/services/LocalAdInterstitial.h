#pragma once

#include "services/AdInterstitial.h"

// An interstitial whose load always fails; presenting it without an ad
// fails too.
class LocalAdInterstitial : public AdInterstitial {
    Q_OBJECT
public:
    explicit LocalAdInterstitial(QObject *parent = nullptr);
    void load(const QRectF &frame) override;
    void presentFrom(QWidget *host) override;
};
