#pragma once
// Whether the device can reach the network (the social screens ask before pretending to go online).
// The desktop has no check of its own: it answers true unless a test or the command line says otherwise.

#include <optional>

namespace engine {

class Network final {
public:
    static bool IsReachable();
    // A fixed answer for IsReachable, or nullopt for the device's own (true on the desktop).
    static void SetReachable(std::optional<bool> override);
};

}  // namespace engine
