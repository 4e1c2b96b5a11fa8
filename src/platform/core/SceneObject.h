#pragma once
// SceneObject: an entity of the current scene. It has a name, a tag, an active flag, a parent and
// children, a local position (x, y, depth), a scale, a rotation and its components. The scene owns it;
// everything else refers to it through Ref<SceneObject>. World positions add up the parents' positions
// (scaled by the parents' scale); rotation is a drawing matter and is not inherited.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Component;
class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees, counter-clockwise

    Scene& scene() const { return *scene_; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    // A direct child by name, or a path of names separated by '/'; nullptr when absent.
    SceneObject* Find(std::string_view path) const;
    // Depth-first search of the whole subtree (this object included) for a name.
    SceneObject* FindDeep(std::string_view childName);

    // Activity.
    bool activeSelf() const { return active_; }
    // Active itself, under active parents all the way up, and not destroyed. Kept current by SetActive,
    // SetParent and Destroy, so reading it walks nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // World transform.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float worldRotation() const;
    // position() and lossyScale() together, in one walk up the parents (a hit test reads both for every
    // collider, many times a tick); the same values to the bit.
    struct Placement {
        Vector3 position;
        Vector3 scale;
    };
    Placement placement() const;

    // Survive the next scene loads (moved into the new scene with everything under it).
    void DontDestroyOnLoad() { dontDestroyOnLoad_ = true; }
    bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named event operation on every component that bound it; false when none did.
    bool SendMessage(std::string_view operation);

    bool destroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    Component& Attach(std::unique_ptr<Component> component);
    // Works activeInHierarchy out again for this object and everything under it.
    void UpdateActiveInHierarchy();

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Slot.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (HasSlot<T>) component->fillSlot_ = &FillSlotOf<T>;
    // A class that never overrides Update is left out of the frame's update walk.
    component->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) found.push_back(t);
    for (auto* child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace engine
