/*
 * Keeps the feedback service in a ServiceSlot. shared() passes a LocalFeedbackService factory as
 * the default, and install() puts another service in its place.
 */
#include "services/FeedbackService.h"

#include "services/LocalFeedbackService.h"
#include "services/ServiceSlot.h"

FeedbackService &FeedbackService::shared()
{
    return ServiceSlot<FeedbackService>::get([] { return new LocalFeedbackService; });
}

FeedbackService *FeedbackService::installed()
{
    return ServiceSlot<FeedbackService>::installed();
}

void FeedbackService::install(FeedbackService *service)
{
    ServiceSlot<FeedbackService>::install(service);
}
