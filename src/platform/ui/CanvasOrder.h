#pragma once
// CanvasOrder: the one order in which canvases and their elements are drawn. The renderer draws in it
// and the UI dispatch hit-tests against it (the last element drawn under the pointer is the top one),
// so what the player sees on top is what takes the touch.
//
//   CanvasOrder::Collect(scene, canvases);            // world-space first, then screen-space by order
//   for (Canvas* c : canvases)
//       CanvasOrder::Walk(*c, [](SceneObject& o, const CanvasOrder::Inherited& from) { ... });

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

    // What an object takes from the objects above it.
    struct Inherited {
        bool greyed = false;   // it is on or under a button that is not interactable
        bool clipped = false;  // it is under an element that masks its children (see UiElement)
        CanvasRect clip;       // when clipped: the only part of the canvas where it shows and is touched
    };

    // Calls fn(object, inherited) for the canvas's object and every active object under it, parents
    // before children, in child order. A nested canvas is a layer of its own and is skipped with its
    // subtree. fn must not change the hierarchy.
    template <class Fn>
    static void Walk(Canvas& canvas, Fn&& fn) {
        Visit(canvas.gameObject(), canvas, Inherited{}, fn);
    }

private:
    template <class Fn>
    static void Visit(SceneObject& object, const Canvas& root, Inherited from, Fn& fn) {
        if (!object.activeSelf()) return;
        if (auto* own = object.GetComponent<Canvas>(); own && own != &root) return;
        if (auto* button = object.GetComponent<Button>(); button && !button->interactable) from.greyed = true;
        fn(object, static_cast<const Inherited&>(from));
        if (object.children().empty()) return;
        Mask(object, from);
        for (SceneObject* child : object.children()) Visit(*child, root, from, fn);
    }
    // Narrows the clip by the masks on `object`, for its children.
    static void Mask(const SceneObject& object, Inherited& from);
};

}  // namespace engine
