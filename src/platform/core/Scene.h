#pragma once
// Scene: owns every scene object and component of the loaded scene, runs their lifecycle and their
// routines, and flushes destroys at the end of the frame. Never change these lists while walking them:
// new objects are appended (their first Update is the next tick), destroys are flagged and flushed.
//
// Lookups by component type (ForEach, FindObjectOfType, FindObjectsOfType) walk a list of that type's
// components only: the first lookup of a type makes its list, and from then on every component that is
// registered, destroyed or handed over to the next scene is added to or taken off each list it belongs
// to. So an engine system that walks its own type each frame pays for its own components, not for
// every component of the scene.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Scene final {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

    // Deferred destroy: handles read as missing at once, the memory goes at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyAfter(SceneObject& object, float seconds);  // scaled game time

    // While a build bracket is open (scene builders, templates), Awake waits until the outermost bracket
    // closes, so authored fields and references are wired before anything wakes up.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Lookups over live objects. Find and FindWithTag see active objects only.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindIncludingInactive(std::string_view name) const;
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // Calls fn(T&) for every live, active and enabled component of type T, in creation order.
    template <class T, class Fn>
    void ForEach(Fn&& fn) const;

    RoutineScheduler& routines() { return routines_; }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Frame phases, called by the engine in this order within a tick.
    void RunStarts();
    void RunUpdates();
    void RunTimedDestroys();
    void FlushDestroys();

    // Lifecycle bookkeeping after a change of activity or enabled flag, or after attaching.
    void Refresh(Component& component);
    void RefreshSubtree(SceneObject& object);

    // Moves the objects marked to survive scene loads (and everything under them) into `next`.
    void HandOverSurvivors(Scene& next);
    // Ends every component of the scene (OnDisable, OnDestroy), as when the scene is unloaded.
    void Unload();

private:
    friend class SceneObject;
    // The components of one type (and of types derived from it), in creation order.
    struct TypeList {
        const void* type;
        bool (*matches)(const Component&);
        std::vector<Component*> members;
    };
    template <class T>
    static constexpr char typeKey = 0;  // one address per type
    template <class T>
    const std::vector<Component*>& ListOf() const;
    TypeList& MakeList(const void* type, bool (*matches)(const Component&)) const;
    template <class T>
    static T* AsType(Component* c);

    void Register(Component& component);
    void QueueDestroy(SceneObject& object);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order, roots and children alike
    std::vector<Component*> components_;                 // creation order
    std::vector<Component*> updatable_;                  // those with an Update of their own, in order
    std::vector<Component*> pendingAwake_;
    std::vector<std::pair<Ref<SceneObject>, double>> timedDestroys_;
    // Made on first lookup of a type and kept current from then on; each list stays where it is while
    // more are added (a lookup may run inside another type's walk).
    mutable std::vector<std::unique_ptr<TypeList>> lists_;
    // RefreshSubtree's copies of a level's components and children, one per depth of the walk (a deque,
    // so a deeper level added mid-walk leaves the shallower ones where they are).
    struct RefreshScratch {
        std::vector<Component*> components;
        std::vector<SceneObject*> children;
    };
    std::deque<RefreshScratch> refreshScratch_;
    size_t refreshDepth_ = 0;
    RoutineScheduler routines_;
    int buildDepth_ = 0;
    bool destroysPending_ = false;
    bool startsPending_ = true;  // a component may be waiting for its Start
};

// Opens a build bracket for the lifetime of the scope.
class BuildScope final {
public:
    explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
    ~BuildScope() { scene_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Scene& scene_;
};

template <class T>
const std::vector<Component*>& Scene::ListOf() const {
    for (const auto& list : lists_)
        if (list->type == &typeKey<T>) return list->members;
    return MakeList(&typeKey<T>, [](const Component& c) { return ComponentCast<T>(&c) != nullptr; }).members;
}

template <class T>
T* Scene::AsType(Component* c) {
    // Every member of T's list is a T, so the cast needs no check (nor a walk of the type's bases).
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return ComponentCast<T>(c);
}

template <class T>
T* Scene::FindObjectOfType() const {
    for (auto* c : ListOf<T>())
        if (c->IsAlive() && c->gameObject().activeInHierarchy()) return AsType<T>(c);
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (auto* c : ListOf<T>())
        if (c->IsAlive() && c->gameObject().activeInHierarchy()) found.push_back(AsType<T>(c));
    return found;
}

template <class T, class Fn>
void Scene::ForEach(Fn&& fn) const {
    // By index and up to the size at the start: fn may create components, which join the list's end.
    const std::vector<Component*>& list = ListOf<T>();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->isActiveAndEnabled()) fn(*AsType<T>(c));
    }
}

}  // namespace engine
