#pragma once
// Template: an authored factory for a scene object with its children and components (a tile, a
// connector, a list row, a flying bird). Instantiate it any number of times; Awake of everything it
// builds runs once the whole object is built.
//
//   Template tile{"Apple", [](SceneObject& root) { root.AddComponent<NormalBlock>().type = Apple; }};
//   SceneObject& made = tile.Instantiate(scene, {x, y, 0}, boardRoot);

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class Scene;
class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    // Builds a new object at a world position, under `parent` when given.
    SceneObject& Instantiate(Scene& scene, Vector3 worldPosition, SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Scene& scene, SceneObject* parent = nullptr) const;
};

}  // namespace engine
