#include "platform/device/Network.h"

namespace engine {
namespace {

std::optional<bool>& Override() {
    static std::optional<bool> reachable;
    return reachable;
}

}  // namespace

bool Network::IsReachable() {
    return Override().value_or(true);
}

void Network::SetReachable(std::optional<bool> override) {
    Override() = override;
}

}  // namespace engine
