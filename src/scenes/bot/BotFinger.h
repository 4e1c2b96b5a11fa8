#pragma once
// BotFinger: the bot's finger on the screen, through the input queue as a player's would be. It finds
// where a control is (an active object's UI element, by name or by object), taps it, and scrolls a list
// until a row is in view; each as a routine that takes a finger's time, for the bot's own routines to
// await.
//
//   if (auto at = BotFinger::CentreOf(MainMenuControls::PLAY)) co_await BotFinger::Tap(*at);

#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

namespace BotFinger {

// The canvas centre of the active scene's active object of that name, when it has a UI element.
std::optional<engine::Vector2> CentreOf(std::string_view name);
std::optional<engine::Vector2> CentreOf(const engine::SceneObject& object);
// `frames` ticks.
engine::Routine Wait(int frames);
// Down, held a few ticks, up, at one point.
engine::Routine Tap(engine::Vector2 at);
// Drags the list the row is on, a third of the list at a time, until the row is wholly in view (at
// most a dozen drags); `framesPerDrag` ticks each.
engine::Routine ScrollIntoView(engine::Ref<engine::SceneObject> row, int framesPerDrag);

}  // namespace BotFinger

}  // namespace tumbleton
