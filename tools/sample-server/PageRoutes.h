#pragma once

#include "SampleContext.h"
#include "SampleReply.h"
#include "SampleRequest.h"

#include <optional>

// HTML pages: an article, an ad's landing page, the live-stream channels.
class PageRoutes {
public:
    static SampleReply articlePage(const SampleRequest &request, SampleContext &context);
    static std::optional<SampleReply> handle(const SampleRequest &request, SampleContext &context);
};
