#pragma once

#include "net/TLHttpClient.h"

// Sets the client's time and size limits for one test and puts the defaults back.
class RequestLimits {
public:
    RequestLimits(double seconds, qint64 bytes)
    {
        TLHttpClient::setTimeLimit(seconds);
        TLHttpClient::setReplySizeLimit(bytes);
    }
    ~RequestLimits()
    {
        TLHttpClient::setTimeLimit(TLHttpClient::kDefaultTimeLimit);
        TLHttpClient::setReplySizeLimit(TLHttpClient::kDefaultReplySizeLimit);
    }
    RequestLimits(const RequestLimits &) = delete;
    RequestLimits &operator=(const RequestLimits &) = delete;
};
