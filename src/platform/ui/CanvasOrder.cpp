/*
 * Gathers a scene's canvases into drawing order, and narrows the clip an object hands down to its
 * children.
 */
#include "platform/ui/CanvasOrder.h"

#include <utility>

namespace engine {

void CanvasOrder::Collect(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    scene.ForEach<Canvas>([&](Canvas& c) { out.push_back(&c); });
    // Insertion sort: stable without a scratch buffer, and there are only a handful of canvases.
    auto before = [](const Canvas* a, const Canvas* b) {
        // The kind of canvas outranks sortingOrder: a world-space one at 50 still comes before a
        // screen-space one at 0.
        if (a->worldSpace != b->worldSpace) return a->worldSpace;
        return a->sortingOrder < b->sortingOrder;
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

void CanvasOrder::Mask(const SceneObject& object, Inherited& from) {
    for (const auto& c : object.components()) {
        auto* element = ComponentCast<UiElement>(c.get());
        if (!element || !element->maskChildren || !element->isActiveAndEnabled()) continue;
        // Nested masks only ever shrink the clip: horizontal spans 0..100 and 50..200 leave
        // 50..100.
        from.clip = from.clipped ? from.clip.Intersect(element->Rect()) : element->Rect();
        from.clipped = true;
    }
}

}  // namespace engine
