/*
 * Keeps a tree of objects linked by raw parent and child pointers, and works out world position
 * and scale from local values each time they are asked for. Activity is cached instead: SetParent
 * and SetActive first push the new answer down the subtree, then have the scene refresh the
 * components there, so the refresh sees current flags. Components are owned by their object and
 * registered with the scene as they are attached.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // Read while the old parent is still linked, since position() walks parent_.
    const Vector3 world = position();
    const bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) SetPosition(world);
    UpdateActiveInHierarchy();
    if (wasActive != activeInHierarchy()) scene_->RefreshSubtree(*this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (auto* child : children_) {
        // The first live child of that name settles the search: with two children "a", the path
        // "a/b" fails when only the second holds "b".
        if (child->IsAlive() && child->name == head)
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDeep(std::string_view childName) {
    if (name == childName) return this;
    for (auto* child : children_)
        if (auto* found = child->FindDeep(childName); found && found->IsAlive()) return found;
    return nullptr;
}

void SceneObject::UpdateActiveInHierarchy() {
    const bool now = active_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
    // Below an object whose answer is unchanged, every answer is unchanged too.
    if (now == activeInHierarchy_) return;
    // Set before the descent, because each child reads its parent's cached flag.
    activeInHierarchy_ = now;
    for (SceneObject* child : children_) child->UpdateActiveInHierarchy();
}

void SceneObject::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    UpdateActiveInHierarchy();
    scene_->RefreshSubtree(*this);
}

Vector3 SceneObject::position() const {
    if (!parent_) return localPosition;
    const Vector3 base = parent_->position();
    const Vector3 s = parent_->lossyScale();
    // A parent at x 10 with scale 2 puts a child at local x 3 at world x 16. Depth adds up
    // unscaled.
    return {base.x + localPosition.x * s.x, base.y + localPosition.y * s.y, base.z + localPosition.z};
}

void SceneObject::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vector3 base = parent_->position();
    const Vector3 s = parent_->lossyScale();
    // Undoes position(): world x 16 under a parent at 10 with scale 2 gives local 3. A parent
    // scale of 0 cannot be undone, so that axis becomes 0 instead of dividing by zero.
    localPosition = {s.x != 0 ? (world.x - base.x) / s.x : 0, s.y != 0 ? (world.y - base.y) / s.y : 0,
                     world.z - base.z};
}

Vector3 SceneObject::lossyScale() const {
    Vector3 s = localScale;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        s.x *= o->localScale.x;
        s.y *= o->localScale.y;
        s.z *= o->localScale.z;
    }
    return s;
}

SceneObject::Placement SceneObject::placement() const {
    // The chain from the root down, so each position is its parent's plus the local offset scaled by the
    // parent's scale, the same sums in the same order as position(); scales multiply from the object
    // upwards, as in lossyScale().
    constexpr int Deepest = 32;
    const SceneObject* chain[Deepest];
    int depth = 0;
    for (const SceneObject* o = this; o; o = o->parent_) {
        // A 33rd object would overrun the array, so longer chains take the two separate walks.
        if (depth == Deepest) return {position(), lossyScale()};
        chain[depth++] = o;
    }
    auto scaleOf = [&](int from) {  // lossyScale of chain[from]
        Vector3 s = chain[from]->localScale;
        for (int i = from + 1; i < depth; ++i) {
            s.x *= chain[i]->localScale.x;
            s.y *= chain[i]->localScale.y;
            s.z *= chain[i]->localScale.z;
        }
        return s;
    };
    Vector3 p = chain[depth - 1]->localPosition;
    // Starts below the root, whose local position is already its world position. Each step scales
    // by the parent, chain[i + 1], not by the object itself.
    for (int i = depth - 2; i >= 0; --i) {
        const Vector3 s = scaleOf(i + 1);
        const Vector3 local = chain[i]->localPosition;
        p = {p.x + local.x * s.x, p.y + local.y * s.y, p.z + local.z};
    }
    return {p, scaleOf(0)};
}

float SceneObject::worldRotation() const {
    float r = localRotation;
    // Degrees are summed without wrapping: 350 under a parent at 20 gives 370.
    for (const SceneObject* o = parent_; o; o = o->parent_) r += o->localRotation;
    return r;
}

bool SceneObject::SendMessage(std::string_view operation) {
    bool any = false;
    // Copy the pointers: an operation may add components to this object.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& c : components_) list.push_back(c.get());
    // Components added by an operation wait for the next message. IsAlive is asked just before
    // each call, so one destroyed by an earlier operation is skipped.
    for (auto* c : list)
        if (c->IsAlive() && c->InvokeEvent(operation)) any = true;
    return any;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    // Comes last, so the scene receives a component that already has its owner and its place in
    // the list.
    scene_->Register(ref);
    return ref;
}

}  // namespace engine
