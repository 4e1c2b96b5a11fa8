/*
 * Forwards a component's requests to the scene reached through its owner, and keeps its enabled
 * flag and named operations locally. A component without an owner can still be switched on or off
 * and have events bound; work that needs the scene is skipped.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

Scene& Component::scene() const {
    return owner_->scene();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an owner only the flag changes, as there is no scene to tell.
    if (owner_) scene().Refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        // Starting a routine on a switched-off component would leave it never resumed; refuse loudly.
        Log::Debug("Coroutine couldn't be started because the component is inactive");
        return {};
    }
    // The check above also proves there is an owner, which scene() dereferences unchecked.
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (owner_ && id) scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (owner_) scene().routines().StopAllOf(*this);
}

// Binding a name again replaces its operation, so each name has at most one.
void Component::BindEvent(std::string name, std::function<void()> operation) {
    for (auto& [existing, op] : events_)
        if (existing == name) {
            op = std::move(operation);
            return;
        }
    events_.emplace_back(std::move(name), std::move(operation));
}

bool Component::InvokeEvent(std::string_view name) {
    for (auto& [existing, op] : events_)
        if (existing == name) {
            op();
            return true;
        }
    return false;
}

}  // namespace engine
