#pragma once

#include "SampleContext.h"
#include "SampleReply.h"
#include "SampleRequest.h"

#include <optional>

// The content API's "index.php": article lists and details, likes, hot
// words, ads, click statistics and the player board.
class ContentRoutes {
public:
    static std::optional<SampleReply> handle(const SampleRequest &request, SampleContext &context);

private:
    static SampleReply articleLists(const SampleRequest &request, SampleContext &context);
    static SampleReply playerBoard(const SampleRequest &request, SampleContext &context);
    static SampleReply ad(const SampleRequest &request, SampleContext &context);
};
