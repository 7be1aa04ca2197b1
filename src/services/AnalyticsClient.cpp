/*
 * Keeps the analytics client in a ServiceSlot. shared() passes a LocalAnalyticsClient factory as
 * the default, and install() puts another client in its place.
 */
#include "services/AnalyticsClient.h"

#include "services/LocalAnalyticsClient.h"
#include "services/ServiceSlot.h"

AnalyticsClient &AnalyticsClient::shared()
{
    return ServiceSlot<AnalyticsClient>::get([] { return new LocalAnalyticsClient; });
}

AnalyticsClient *AnalyticsClient::installed()
{
    return ServiceSlot<AnalyticsClient>::installed();
}

void AnalyticsClient::install(AnalyticsClient *client)
{
    ServiceSlot<AnalyticsClient>::install(client);
}
