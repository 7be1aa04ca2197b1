#pragma once

#include "SampleStore.h"

#include <QString>

// What a route needs besides the request: the data, the address the client
// used to reach us (for absolute picture links), and the signing settings.
struct SampleContext {
    SampleStore &store;
    QString origin;  // "http://host:port" as the client addressed us
    qint64 nowSeconds = 0;
    QString signingKey;
    qint64 signatureToleranceSeconds = 600;
};
