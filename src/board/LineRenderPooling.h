#pragma once
// LineRenderPooling: the scene's pool of path connectors. It makes `pooledAmount` connectors at start
// and one more whenever every connector is taken; the pool only grows.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/core/Template.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace tumbleton {

class LineRender;

class LineRenderPooling final : public engine::Component {
public:
    int pooledAmount = 0;  // authored
    static inline engine::Slot<LineRenderPooling> current;
    engine::Template renderPrefab;  // the connector template; its root carries a LineRender
    std::vector<engine::Ref<engine::SceneObject>> pooledObjects;  // every connector made, in order

    // The first free connector, now taken; a new one when all are taken. nullptr only without a template.
    engine::SceneObject* GetPooledObject();
    // The connector component of a connector taken from the current pool; nullptr without a pool.
    static LineRender* TakeLineRender();
    // Frees every connector of the pool.
    void UnUsedAllPooledObject();

    void Start() override;

private:
    engine::SceneObject* Make();
};

}  // namespace tumbleton
