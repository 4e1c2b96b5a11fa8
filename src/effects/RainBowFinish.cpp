/*
 * Passes the animation's "Finish" event to the current Bottle, if there is one.
 */
#include "effects/RainBowFinish.h"

#include "effects/Bottle.h"

namespace tumbleton {

void RainBowFinish::Awake() {
    BindEvent("Finish", [this] { Finish(); });
}

void RainBowFinish::Finish() {
    if (Bottle::instance) Bottle::instance->Finish();
}

}  // namespace tumbleton
