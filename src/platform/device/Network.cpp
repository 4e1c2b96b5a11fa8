#include "platform/device/Network.h"

#if !defined(__EMSCRIPTEN__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {
namespace {

std::optional<bool>& Override() {
    static std::optional<bool> reachable;
    return reachable;
}

bool DeviceReachable() {
#if defined(__EMSCRIPTEN__)
    return true;  // a page that loaded had the network; the rows are made up either way
#else
    ifaddrs* list = nullptr;
    // A device that cannot list its interfaces is taken at its word that the network is there: the
    // social screens then make up their rows as they do offline anyway.
    if (getifaddrs(&list) != 0) return true;
    const bool up = Network::AnyInterfaceUp(list);
    freeifaddrs(list);
    return up;
#endif
}

}  // namespace

bool Network::IsReachable() {
    if (Override()) return *Override();
    return DeviceReachable();
}

void Network::SetReachable(std::optional<bool> override) {
    Override() = override;
}

bool Network::AnyInterfaceUp(const ifaddrs* interfaces) {
#if defined(__EMSCRIPTEN__)
    (void)interfaces;
    return true;
#else
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = i->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        return true;
    }
    return false;
#endif
}

}  // namespace engine
