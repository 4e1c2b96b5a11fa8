#pragma once
// The one game clock. Frames tick at a fixed 60 per second in every backend; deltaTime is one tick
// scaled by timeScale, so per-tick motions keep their speed on every display and a time scale of 0
// freezes everything that moves by game time.

namespace engine {

struct Time {
    static constexpr float TickSeconds = 1.0f / 60.0f;

    static inline float timeScale = 1.0f;
    static inline float deltaTime = TickSeconds;          // this tick, scaled
    static inline float unscaledDeltaTime = TickSeconds;  // this tick, unscaled
    static inline double time = 0;                        // scaled seconds since the engine started
    static inline double unscaledTime = 0;                // unscaled seconds since the engine started
    static inline long frameCount = 0;                    // ticks run so far

    // Called by the engine at the start of every tick.
    static void BeginTick() {
        ++frameCount;
        unscaledDeltaTime = TickSeconds;
        deltaTime = TickSeconds * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
    }
    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = TickSeconds;
        time = unscaledTime = 0;
        frameCount = 0;
    }
};

}  // namespace engine
