/*
 * Finds a control's centre on the canvas and plays taps and drags as queued pointer events. The
 * gestures are coroutines that spread a press, its moves and its release over several frames, so a
 * caller awaits one before starting the next, or their events would mix in the queue. Scrolling
 * measures the row against the list again before each drag.
 */
#include "scenes/bot/BotFinger.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/VerticalList.h"

namespace tumbleton {

namespace BotFinger {
namespace {
constexpr int HoldFrames = 3;
constexpr int MostDrags = 30;  // enough for the farm's two dozen decorations
// A drag goes this far past where it ends first, so even a short scroll is not taken for a tap.
constexpr float Detour = 40;
}  // namespace

std::optional<engine::Vector2> CentreOf(std::string_view name) {
    engine::Scene* scene = engine::Engine::ActiveScene();
    engine::SceneObject* object = scene ? scene->Find(name) : nullptr;
    if (!object) return std::nullopt;
    return CentreOf(*object);
}

std::optional<engine::Vector2> CentreOf(const engine::SceneObject& object) {
    const auto* element = object.GetComponent<engine::UiElement>();
    if (!element || !object.activeInHierarchy()) return std::nullopt;
    return element->CanvasCenter();
}

engine::Routine Wait(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

engine::Routine Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    co_await Wait(HoldFrames);
    engine::Input::QueuePointerUp(at);
    co_await engine::NextFrame();
}

engine::Routine ScrollIntoView(engine::Ref<engine::SceneObject> row, int framesPerDrag) {
    // The row can go away during a wait, so its reference is tested on each pass; what a drag
    // needs from the list is copied before the first co_await.
    for (int drag = 0; drag < MostDrags && row; ++drag) {
        auto* list = engine::VerticalList::Of(*row);
        const auto* element = row->GetComponent<engine::UiElement>();
        if (!list || !element) co_return;
        const engine::CanvasRect view = list->Rect(), at = element->Rect();
        float need = 0;  // how far the rows must move up (down when negative)
        if (at.bottom > view.bottom) need = at.bottom - view.bottom;
        // Tested second, so the top edge wins when a row sticks out at both ends.
        if (at.top < view.top) need = at.top - view.top;
        if (need == 0) co_return;
        // With a view 300 high and a row ending 250 below it, need is 250 but this drag covers
        // 100.
        const float step = std::clamp(need, -view.Height() / 3, view.Height() / 3);
        const engine::Vector2 centre = list->CanvasCenter();
        // Overshoots towards more scroll only when the list has that much left, otherwise swings
        // the other way first.
        const float detour =
            list->maxScroll() - list->scroll() >= Detour + std::max(step, 0.f) ? Detour : -Detour;
        const int moves = std::max(2, framesPerDrag);
        engine::Input::QueuePointerDown(centre);
        co_await engine::NextFrame();
        engine::Input::QueuePointerMove({centre.x, centre.y - detour});
        co_await engine::NextFrame();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            engine::Input::QueuePointerMove({centre.x, centre.y - engine::Lerp(detour, step, t)});
            co_await engine::NextFrame();
        }
        engine::Input::QueuePointerUp({centre.x, centre.y - step});
        co_await Wait(HoldFrames);
    }
}

}  // namespace BotFinger

}  // namespace tumbleton
