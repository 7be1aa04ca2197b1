#pragma once

#include "services/AdBanner.h"
#include "services/AdNetwork.h"

// Records what it was asked; a test sends its events itself
// (e.g. `emit banner->failedToShow(AdNetwork::kNoFill)`).
class RecordingAdBanner : public AdBanner {
public:
    RecordingAdBanner(const AdPlacement &p, QWidget *parent) : AdBanner(parent), placement(p) {}
    void start() override { ++starts; }

    AdPlacement placement;
    int starts = 0;
};
