/*
 * Owns the scene's objects and drives component callbacks from creation to removal. Register lists
 * a component, and Refresh brings Awake, OnEnable and OnDisable in line with its state; RunStarts
 * and RunUpdates then serve what is active. Destroy makes handles read empty at once, while
 * OnDestroy and the release of memory wait for FlushDestroys. Callbacks may add components at any
 * of these steps, so the walks use indexes or copies.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Routines first: their frames may hold handles into objects that are about to go.
    routines_.Clear();
    for (auto& o : objects_) o->children_.clear();
    // These lists hold raw pointers to components that the objects own, so they are emptied before
    // the objects go.
    lists_.clear();
    updatable_.clear();
    components_.clear();
    objects_.clear();
}

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    // Each object has its own allocation, so references to it survive the growth of objects_.
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(objectName)));
    SceneObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

// Fills the list once from the existing components; afterwards Register, FlushDestroys and
// HandOverSurvivors keep it current.
Scene::TypeList& Scene::MakeList(const void* type, bool (*matches)(const Component&)) const {
    auto list = std::make_unique<TypeList>(TypeList{type, matches, {}});
    for (Component* c : components_)
        if (matches(*c)) list->members.push_back(c);
    lists_.push_back(std::move(list));
    return *lists_.back();
}

// The component enters every matching list before Refresh can run its Awake, so lookups made there
// already find it. During a build, Awake is put off until EndBuild.
void Scene::Register(Component& component) {
    components_.push_back(&component);
    if (component.hasUpdate_) updatable_.push_back(&component);
    for (auto& list : lists_)
        if (list->matches(component)) list->members.push_back(&component);
    if (building())
        pendingAwake_.push_back(&component);
    else
        Refresh(component);
}

void Scene::EndBuild() {
    // Builds nest; only the outermost end releases the queue.
    if (--buildDepth_ > 0) return;
    // The queue is taken out first, so an Awake that opens another build fills a fresh one and not
    // the one being walked.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto* c : pending)
        if (c->IsAlive()) Refresh(*c);
}

// May be called repeatedly: awoken_ and enableCalled_ record what has run, so callbacks fire only
// on a change. Each flag is set before its callback, which keeps a nested Refresh from firing it
// again. A component on an inactive object gets no Awake until the object becomes active.
void Scene::Refresh(Component& c) {
    if (!c.IsAlive() || building()) return;
    SceneObject& owner = c.gameObject();
    if (!owner.activeInHierarchy()) {
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
            routines_.StopAllOf(c);
        }
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        if (c.fillSlot_) c.fillSlot_(c);
        c.Awake();
        // Awake may have destroyed its own component.
        if (!c.IsAlive()) return;
    }
    // Read after Awake, which may have disabled the component or switched its object off.
    const bool wanted = c.enabled_ && owner.activeInHierarchy();
    if (wanted && !c.started_) startsPending_ = true;
    if (wanted && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    } else if (!wanted && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
        routines_.StopAllOf(c);
    }
}

void Scene::RefreshSubtree(SceneObject& object) {
    // Each level walks a copy: OnEnable/OnDisable may add components or children, or move a child away.
    // The copies are kept per depth of the walk and reused, so switching objects on and off allocates
    // nothing once the lists have grown to the scene's size.
    if (refreshDepth_ == refreshScratch_.size()) refreshScratch_.emplace_back();
    // The depth goes up before any callback runs, so a nested refresh takes another slot. This
    // reference stays in use while deeper levels append slots, so the container must keep
    // references valid on emplace_back.
    RefreshScratch& copy = refreshScratch_[refreshDepth_++];
    copy.components.clear();
    for (auto& c : object.components_) copy.components.push_back(c.get());
    for (auto* c : copy.components) Refresh(*c);
    copy.children.assign(object.children_.begin(), object.children_.end());
    for (auto* child : copy.children) RefreshSubtree(*child);
    --refreshDepth_;
}

// Flags the whole subtree for the next flush; a branch that is already queued is skipped.
void Scene::QueueDestroy(SceneObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    for (auto& c : object.components_) c->destroyQueued_ = true;
    for (auto* child : object.children_) QueueDestroy(*child);
}

void Scene::Destroy(SceneObject& object) {
    if (object.destroyQueued_) return;
    const bool wasActive = object.activeInHierarchy();
    // OnDisable runs now, while everything is still reachable; OnDestroy at the flush.
    if (wasActive) {
        // Goes through the ordinary switch-off, so that Refresh sends OnDisable and stops the
        // routines.
        object.active_ = false;
        object.UpdateActiveInHierarchy();
        RefreshSubtree(object);
        object.active_ = true;
    }
    QueueDestroy(object);
    // This walk also reaches children destroyed earlier; MarkDead counts a death only once, so
    // marking them again changes nothing.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
        o->activeInHierarchy_ = false;
        for (auto* child : o->children_) stack.push_back(child);
    }
    destroysPending_ = true;
}

void Scene::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    // OnDisable comes before MarkDead, so handles to the component still work inside it.
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        component.OnDisable();
    }
    routines_.StopAllOf(component);
    component.destroyQueued_ = true;
    component.MarkDead();
    destroysPending_ = true;
}

void Scene::DestroyAfter(SceneObject& object, float seconds) {
    timedDestroys_.emplace_back(Ref<SceneObject>(object), Time::time + seconds);
}

// Destroyed objects need no separate test, because Destroy clears their activeInHierarchy_. With
// duplicate names the earliest in objects_ wins.
SceneObject* Scene::Find(std::string_view objectName) const {
    for (auto& o : objects_)
        if (o->name == objectName && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Scene::FindIncludingInactive(std::string_view objectName) const {
    for (auto& o : objects_)
        if (o->name == objectName && o->IsAlive()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

void Scene::RunStarts() {
    // Only a tick in which some component became active and enabled unstarted walks the scene; the walk
    // itself is the same as ever (a Start that makes components starts them in the same pass).
    if (!startsPending_) return;
    // Cleared before the walk, so a request raised by a Start is kept for the next tick.
    startsPending_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunUpdates() {
    // Read once, so components added by an Update are left out of this pass.
    const size_t n = updatable_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatable_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    // An entry whose target has already gone also counts as due, which lets the erase below drop
    // it.
    auto due = [](const auto& entry) { return !entry.first || Time::time + 1e-6 >= entry.second; };
    // Collected first, because Destroy runs OnDisable, which may call DestroyAfter and grow
    // timedDestroys_ during a walk.
    std::vector<Ref<SceneObject>> now;
    for (auto& entry : timedDestroys_)
        if (entry.first && due(entry)) now.push_back(entry.first);
    std::erase_if(timedDestroys_, due);
    for (auto& o : now)
        if (o) Destroy(*o);
}

void Scene::FlushDestroys() {
    if (!destroysPending_) return;
    destroysPending_ = false;
    // Coroutine frames go before the objects they may point into.
    routines_.Prune();
    // OnDestroy for every flagged component, in creation order.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component that never had Awake gets no OnDestroy either.
        if (c->destroyQueued_ && c->awoken_) {
            c->awoken_ = false;  // OnDestroy once
            c->OnDestroy();
        }
    }
    const auto queued = [](Component* c) { return c->destroyQueued_; };
    // The raw lists are purged before the owners release anything, since the predicate reads each
    // component.
    std::erase_if(components_, queued);
    std::erase_if(updatable_, queued);
    for (auto& list : lists_) std::erase_if(list->members, queued);
    std::erase_if(pendingAwake_, [](Component* c) { return c->destroyQueued_; });
    for (auto& o : objects_) {
        // A queued object frees its components along with itself; only those removed from a
        // surviving object are freed here.
        if (o->destroyQueued_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyQueued_; });
    }
    // Has to run before objects_ shrinks, as it reads each parent. A parent that is itself going
    // needs no unlinking.
    for (auto& o : objects_)
        if (o->destroyQueued_ && o->parent_ && !o->parent_->destroyQueued_)
            std::erase(o->parent_->children_, o.get());
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyQueued_; });
    // Destroys issued by OnDestroy wait for the next flush.
}

void Scene::HandOverSurvivors(Scene& next) {
    std::vector<SceneObject*> moving;
    // Only roots are collected; their descendants follow through inMovingTree, which climbs the
    // parent links.
    for (auto& o : objects_)
        if (o->IsAlive() && o->survivesSceneLoad() && !o->parent_) moving.push_back(o.get());
    auto inMovingTree = [&](SceneObject* o) {
        for (; o; o = o->parent_)
            if (std::find(moving.begin(), moving.end(), o) != moving.end()) return true;
        return false;
    };
    std::vector<std::unique_ptr<SceneObject>> keep;
    for (auto& o : objects_) {
        if (!o || !inMovingTree(o.get())) continue;
        // The new scene is set here, and the moved test below relies on it to find what has left
        // the old lists.
        o->scene_ = &next;
        for (auto& c : o->components_) {
            next.components_.push_back(c.get());
            if (c->hasUpdate_) next.updatable_.push_back(c.get());
            for (auto& list : next.lists_)
                if (list->matches(*c)) list->members.push_back(c.get());
        }
        // Leaves a null slot behind, removed after the loop. The raw pointers in moving stay
        // valid, because only ownership changes hands.
        next.objects_.push_back(std::move(o));
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o; });
    const auto moved = [&](Component* c) { return &c->gameObject().scene() == &next; };
    std::erase_if(components_, moved);
    std::erase_if(updatable_, moved);
    for (auto& list : lists_) std::erase_if(list->members, moved);
}

void Scene::Unload() {
    // Roots are enough, since Destroy takes the whole subtree; the flush then sends OnDestroy and
    // frees the memory.
    for (auto& o : objects_)
        if (!o->destroyQueued_ && !o->parent_) Destroy(*o);
    FlushDestroys();
}

}  // namespace engine
