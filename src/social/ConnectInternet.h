#pragma once
// ConnectInternet: the menu's network test. The answer is the platform's: the device reports the network
// reachable by any means (mobile data, a local network), unless the player or a setting forces it
// (`--offline`, "network" in social.json).

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class ConnectInternet final : public engine::Component {
public:
    static inline engine::Slot<ConnectInternet> instance;

    static bool IsInternetConnection();
};

}  // namespace tumbleton
