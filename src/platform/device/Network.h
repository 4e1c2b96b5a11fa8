#pragma once
// Whether the device can reach the network (the social screens ask before pretending to go online).
// The device's own answer: some interface other than the loopback is up, running and has an address
// (a local network, mobile data, a tether). A test, a setting or the command line may fix the answer.

#include <optional>

struct ifaddrs;

namespace engine {

class Network final {
public:
    static bool IsReachable();
    // A fixed answer for IsReachable, or nullopt for the device's own.
    static void SetReachable(std::optional<bool> override);

    // The device's own answer from a list of interfaces as getifaddrs gives it.
    static bool AnyInterfaceUp(const ifaddrs* interfaces);
};

}  // namespace engine
