/*
 * Both overloads create a named root, run build on it and return it, all inside one build bracket
 * that closes on return.
 */
#include "platform/core/Template.h"

#include <cassert>

#include "platform/core/Scene.h"

namespace engine {

SceneObject& Template::Instantiate(Scene& scene, Vector3 worldPosition, SceneObject* parent) const {
    assert(build && "Template::Instantiate: an empty template");
    BuildScope bracket(scene);
    SceneObject& root = scene.CreateObject(name, parent);
    build(root);
    // After build, so it overrides any root position set there, yet before the bracket closes.
    root.SetPosition(worldPosition);
    return root;
}

SceneObject& Template::Instantiate(Scene& scene, SceneObject* parent) const {
    assert(build && "Template::Instantiate: an empty template");
    BuildScope bracket(scene);
    SceneObject& root = scene.CreateObject(name, parent);
    build(root);
    return root;
}

}  // namespace engine
