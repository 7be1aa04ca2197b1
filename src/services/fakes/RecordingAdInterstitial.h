/*
 * A test interstitial that keeps its placement and appends each loaded frame and each presenting
 * host, for the test to inspect.
 */
#pragma once

#include "services/AdInterstitial.h"
#include "services/AdNetwork.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Records loads and presentations; a test sends its events itself.
class RecordingAdInterstitial : public AdInterstitial {
public:
    RecordingAdInterstitial(const AdPlacement &p, QObject *parent) : AdInterstitial(parent), placement(p) {}
    void load(const QRectF &frame) override { loads << frame; }
    void presentFrom(QWidget *host) override { hosts << host; }

    AdPlacement placement;
    QList<QRectF> loads;
    // With QPointer, a host destroyed since it was recorded reads as null.
    QList<QPointer<QWidget>> hosts;
};
