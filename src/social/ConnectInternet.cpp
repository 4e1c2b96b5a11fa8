/*
 * Asks the platform afresh at each call and keeps no answer, so two calls may differ.
 */
#include "social/ConnectInternet.h"

#include "platform/device/Network.h"

bool ConnectInternet::IsInternetConnection() {
    return engine::Network::IsReachable();
}
