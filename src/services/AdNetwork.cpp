/*
 * Keeps the ad network in a ServiceSlot. shared() passes a LocalAdNetwork factory as the default,
 * and install() puts another network in its place.
 */
#include "services/AdNetwork.h"

#include "services/LocalAdNetwork.h"
#include "services/ServiceSlot.h"

AdNetwork &AdNetwork::shared()
{
    return ServiceSlot<AdNetwork>::get([] { return new LocalAdNetwork; });
}

AdNetwork *AdNetwork::installed()
{
    return ServiceSlot<AdNetwork>::installed();
}

void AdNetwork::install(AdNetwork *network)
{
    ServiceSlot<AdNetwork>::install(network);
}
