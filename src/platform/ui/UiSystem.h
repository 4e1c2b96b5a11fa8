#pragma once
// The UI dispatch: once per tick, before any component's Update, it gives the pointer to the top-most
// raycast target of the screen-space canvases. A press on a target is taken by the UI for the whole
// touch (Input::pointerOverUi() reads true), and a release over the same target clicks it.

namespace engine {

class UiElement;
class Scene;

class UiSystem final {
public:
    static void Install();
    static void Dispatch(Scene& scene);
    // The top-most raycast target under a canvas point, or nullptr.
    static UiElement* HitTest(Scene& scene, float x, float y);
};

}  // namespace engine
