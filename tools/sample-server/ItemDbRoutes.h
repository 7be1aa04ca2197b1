#pragma once

#include "SampleContext.h"
#include "SampleReply.h"
#include "SampleRequest.h"

// The item database's "index.php" (g "terraria"): items by category, one item.
class ItemDbRoutes {
public:
    static bool matches(const SampleRequest &request);
    static SampleReply handle(const SampleRequest &request, SampleContext &context);
};
