/*
 * Hands out LocalAdBanner and LocalAdInterstitial objects parented to the given parent, ignoring
 * the placement; those objects report their own failures later.
 */
#include "services/LocalAdNetwork.h"

#include "services/LocalAdBanner.h"
#include "services/LocalAdInterstitial.h"

LocalAdNetwork::LocalAdNetwork(QObject *parent) : AdNetwork(parent) {}

AdBanner *LocalAdNetwork::createBanner(const AdPlacement &, QWidget *parent)
{
    return new LocalAdBanner(parent);
}

AdInterstitial *LocalAdNetwork::createInterstitial(const AdPlacement &, QObject *parent)
{
    return new LocalAdInterstitial(parent);
}
