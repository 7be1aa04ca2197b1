/*
 * Keeps the comment service in a ServiceSlot. shared() passes a LocalCommentService factory as the
 * default, and install() puts another service in its place.
 */
#include "services/CommentService.h"

#include "services/LocalCommentService.h"
#include "services/ServiceSlot.h"

CommentService &CommentService::shared()
{
    return ServiceSlot<CommentService>::get([] { return new LocalCommentService; });
}

CommentService *CommentService::installed()
{
    return ServiceSlot<CommentService>::installed();
}

void CommentService::install(CommentService *service)
{
    ServiceSlot<CommentService>::install(service);
}
