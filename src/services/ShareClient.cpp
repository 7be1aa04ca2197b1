#include "services/ShareClient.h"

#include "services/LocalShareClient.h"
#include "services/ServiceSlot.h"

ShareClient &ShareClient::shared()
{
    return ServiceSlot<ShareClient>::get([] { return new LocalShareClient; });
}

ShareClient *ShareClient::installed()
{
    return ServiceSlot<ShareClient>::installed();
}

void ShareClient::install(ShareClient *client)
{
    ServiceSlot<ShareClient>::install(client);
}
