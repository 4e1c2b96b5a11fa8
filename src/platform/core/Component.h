#pragma once
// Component: the unit of behaviour attached to a scene object. The lifecycle contract:
//   Awake()      once, when the object is first active (after the scene or template that made it has
//                been fully built, so authored fields are set and other objects exist). A class with
//                an engine::Slot (`instance`/`current`) has it filled just before; do not rely on
//                other components' Awake having run.
//   OnEnable()   after Awake, and again whenever the component becomes active and enabled.
//   Start()      once, before the first Update in which the component is active and enabled.
//   Update()     every frame tick while active and enabled, in creation order.
//   OnDisable()  when it stops being active and enabled (also before OnDestroy).
//   OnDestroy()  at the end of the frame in which its object (or it) was destroyed.
// Components are never copied; other code holds them through Ref<T>.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    SceneObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    template <class T>
    T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active in the hierarchy, enabled, and not destroyed.
    bool isActiveAndEnabled() const;

    // Routines owned by this component; they end when it is disabled, deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named operations that animation events (and SendMessage) may call on this component.
    void BindEvent(std::string name, std::function<void()> operation);
    bool InvokeEvent(std::string_view name);

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    void (*fillSlot_)(Component&) = nullptr;  // fills the class's Slot before Awake; null without one
    bool hasUpdate_ = true;                   // the class has an Update of its own (or may have)
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> events_;
};

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
