/*
 * start reports failedToShow(AdNetwork::kNoFill) on a later turn, never within the call.
 */
#include "services/LocalAdBanner.h"

#include "services/AdNetwork.h"
#include "services/Later.h"

LocalAdBanner::LocalAdBanner(QWidget *parent) : AdBanner(parent) {}

void LocalAdBanner::start()
{
    postLater(this, nullptr, [this] { emit failedToShow(AdNetwork::kNoFill); });
}
