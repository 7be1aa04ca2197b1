/*
 * Every load emits loadFailed and every presentFrom emits presentFailed(AdNetwork::kNotReady),
 * each posted through postLater with this as owner.
 */
#include "services/LocalAdInterstitial.h"

#include "services/AdNetwork.h"
#include "services/Later.h"

LocalAdInterstitial::LocalAdInterstitial(QObject *parent) : AdInterstitial(parent) {}

void LocalAdInterstitial::load(const QRectF &)
{
    postLater(this, nullptr, [this] { emit loadFailed(); });
}

void LocalAdInterstitial::presentFrom(QWidget *)
{
    postLater(this, nullptr, [this] { emit presentFailed(AdNetwork::kNotReady); });
}
