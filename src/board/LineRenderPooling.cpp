/*
 * Hands out connectors by scanning for the first whose isUsed flag is clear, and makes another
 * when the scan finds none. That flag is the only record of what is free, so calling UnUsed on a
 * connector is what returns it.
 */
#include "board/LineRenderPooling.h"

#include "board/LineRender.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tumbleton {

void LineRenderPooling::Start() {
    for (int i = 0; i < pooledAmount; ++i)
        if (engine::SceneObject* made = Make()) made->GetComponent<LineRender>()->UnUsed();
}

engine::SceneObject* LineRenderPooling::GetPooledObject() {
    for (const auto& object : pooledObjects) {
        if (!object) continue;
        LineRender* line = object->GetComponent<LineRender>();
        if (line && !line->isUsed) {
            // Marked before it is returned, so a second take before anything is drawn gets a
            // different connector.
            line->isUsed = true;
            return object.Get();
        }
    }
    // With two connectors made and both taken, a third request ends up here and the pool holds
    // three.
    engine::SceneObject* made = Make();
    if (made) made->GetComponent<LineRender>()->isUsed = true;
    return made;
}

LineRender* LineRenderPooling::TakeLineRender() {
    engine::SceneObject* connector = current ? current->GetPooledObject() : nullptr;
    return connector ? connector->GetComponent<LineRender>() : nullptr;
}

void LineRenderPooling::UnUsedAllPooledObject() {
    for (const auto& object : pooledObjects)
        if (object)
            if (LineRender* line = object->GetComponent<LineRender>()) line->UnUsed();
}

engine::SceneObject* LineRenderPooling::Make() {
    if (!renderPrefab) {
        engine::Log::Debug("LineRenderPooling: no connector template");
        return nullptr;
    }
    engine::SceneObject& made = renderPrefab.Instantiate(scene());
    // Rejected before it joins the pool, because Start and GetPooledObject use the LineRender of a
    // made connector without testing it.
    if (!made.GetComponent<LineRender>()) {
        engine::Log::Debug("LineRenderPooling: the connector template has no LineRender");
        scene().Destroy(made);
        return nullptr;
    }
    pooledObjects.emplace_back(made);
    return &made;
}

}  // namespace tumbleton
