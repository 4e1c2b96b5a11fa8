#pragma once
// The UI dispatch: once per tick, before any component's Update, it gives the pointer to the top-most
// raycast target of the active screen-space canvases (highest sortingOrder, then the last one drawn).
// It walks the tick's pointer samples in order, so a press and a release in one tick are both dispatched.
// A press on a target is taken by the UI for the whole touch: the touch's samples are marked over the UI
// and Input::pointerOverUi() reads true from the press to the release, so the board ignores them. While
// an element that blocks the world (a modal panel's shade) is shown, every sample is marked so too.
// A release over the same target clicks it when it is a button or toggle; a target that is not
// interactable takes the press and clicks nothing.

#include <string_view>

#include "platform/core/Scene.h"

namespace engine {

class UiElement;

class UiSystem final {
public:
    // Adds the dispatch to the AfterInput phase of the frame (once per process).
    static void Install();
    static void Dispatch(Scene& scene);
    // The top-most raycast target under a canvas point, or nullptr.
    static UiElement* HitTest(const Scene& scene, Vector2 canvasPoint);
    // Whether an element that blocks the world is shown.
    static bool WorldBlocked(const Scene& scene);
    // Forgets the touch in progress, as a new process starts: a scene made later at the address of an
    // unloaded one must not inherit its press.
    static void Reset();
};

// A control by its object's name among the active objects of the scene, for the harness and the bot:
//   if (auto* play = engine::FindControl<engine::Button>(scene, "PlayButton")) play->Click();
template <class T>
T* FindControl(const Scene& scene, std::string_view name) {
    SceneObject* object = scene.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace engine
