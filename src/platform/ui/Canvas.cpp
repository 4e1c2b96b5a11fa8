/*
 * Finds an object's canvas by climbing its parents, starting with the object itself.
 */
#include "platform/ui/Canvas.h"

namespace engine {

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
