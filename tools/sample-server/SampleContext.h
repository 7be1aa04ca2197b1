#pragma once

#include "SampleStore.h"

#include <QString>

// What a route needs besides the request: the data, the server's own address
// (for absolute links), and the signing settings.
struct SampleContext {
    SampleStore &store;
    QString origin;  // "http://127.0.0.1:port", where the server listens
    qint64 nowSeconds = 0;
    QString signingKey;
    qint64 signatureToleranceSeconds = 600;
};
