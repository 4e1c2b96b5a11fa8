#pragma once
// The house advert: what an interstitial shows on the desktop. A full-screen card for the game's own
// shop: three of the avatars on sale with their prices, the power-ups, and where to find them. Its close
// button and the back key close it; it is built into the engine's cover, so the game stands still under
// it until then.

#include <functional>

namespace engine {
class Scene;
}

namespace tumbleton {

void BuildHouseAdvert(engine::Scene& cover, std::function<void()> close);

}  // namespace tumbleton
