#pragma once
// The pointer as a player moves it over the UI: each step queues one event and runs one tick.

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace ui_test {

inline void Down(engine::Vector2 p) {
    engine::Input::QueuePointerDown(p);
    engine::Engine::Tick();
}
inline void Move(engine::Vector2 p) {
    engine::Input::QueuePointerMove(p);
    engine::Engine::Tick();
}
inline void Up(engine::Vector2 p) {
    engine::Input::QueuePointerUp(p);
    engine::Engine::Tick();
}

}  // namespace ui_test
