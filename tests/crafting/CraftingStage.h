#pragma once

// A phone or tablet screen with a navigation controller, and the sample
// server playing the content API, the item database and the picture host.
#include "support/AppStage.h"

class CraftingStage : public AppStage {
public:
    // The default screen is small enough that a first page of ten rows or
    // cells does not show its last one, so paging waits for a scroll.
    explicit CraftingStage(const QString &device = QStringLiteral("iphone4")) : AppStage(device) {}

    // The item-database or content-API requests whose query has key=value.
    QList<SampleRequest> requestsWith(const QString &key, const QString &value) const
    {
        QList<SampleRequest> found;
        for (const SampleRequest &r : server->requests()) {
            if (r.value(key) == value)
                found.append(r);
        }
        return found;
    }
    int countWith(const QString &key, const QString &value) const { return int(requestsWith(key, value).size()); }
};
