#pragma once
// CanvasOrder: the one order in which canvases and their elements are drawn. The renderer draws in it
// and the UI dispatch hit-tests against it (the last element drawn under the pointer is the top one),
// so what the player sees on top is what takes the touch.
//
//   CanvasOrder::Collect(scene, canvases);            // world-space first, then screen-space by order
//   for (Canvas* c : canvases) CanvasOrder::Walk(*c, [](SceneObject& o, bool greyed) { ... });

#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace engine {

class CanvasOrder final {
public:
    // Fills `out` with the active canvases: world-space ones first, then screen-space ones by
    // sortingOrder, creation order among equals. `out` is reused, so a steady frame does not allocate.
    static void Collect(const Scene& scene, std::vector<Canvas*>& out);

    // Calls fn(object, greyed) for the canvas's object and every active object under it, parents before
    // children, in child order. A nested canvas is a layer of its own and is skipped with its subtree.
    // `greyed` is true under a button that is not interactable. fn must not change the hierarchy.
    template <class Fn>
    static void Walk(Canvas& canvas, Fn&& fn) {
        Visit(canvas.gameObject(), canvas, false, fn);
    }

private:
    template <class Fn>
    static void Visit(SceneObject& object, const Canvas& root, bool greyed, Fn& fn) {
        if (!object.activeSelf()) return;
        if (auto* own = object.GetComponent<Canvas>(); own && own != &root) return;
        if (auto* button = object.GetComponent<Button>(); button && !button->interactable) greyed = true;
        fn(object, greyed);
        for (SceneObject* child : object.children()) Visit(*child, root, greyed, fn);
    }
};

}  // namespace engine
