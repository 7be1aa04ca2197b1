#pragma once

#include "services/AdBanner.h"

// A banner that never gets an ad.
class LocalAdBanner : public AdBanner {
    Q_OBJECT
public:
    explicit LocalAdBanner(QWidget *parent = nullptr);
    void start() override;
};
