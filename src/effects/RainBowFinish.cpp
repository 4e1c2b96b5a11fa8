/*
 * Passes the animation's end event on to the bottle, if there is one.
 */
#include "effects/RainBowFinish.h"

#include "effects/Bottle.h"

void RainBowFinish::Awake() {
    BindEvent("Finish", [this] { Finish(); });
}

void RainBowFinish::Finish() {
    if (Bottle::instance) Bottle::instance->Finish();
}
