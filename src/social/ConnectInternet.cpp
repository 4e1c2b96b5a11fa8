/*
 * Passes on the platform's reachability answer, asked afresh on each call.
 */
#include "social/ConnectInternet.h"

#include "platform/device/Network.h"

namespace tumbleton {

bool ConnectInternet::IsInternetConnection() {
    return engine::Network::IsReachable();
}

}  // namespace tumbleton
