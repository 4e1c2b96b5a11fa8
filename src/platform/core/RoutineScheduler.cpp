/*
 * Resumes coroutines at two points of the tick and frees their frames once they finish, are
 * stopped or lose their owner. Start runs a routine at once through Resume; each co_await then
 * writes its condition into the promise, where RunTimed and RunEndOfFrame test it. A child that
 * finishes hands control straight back to its parent. Kill marks entries dead, and Compact erases
 * them when no walk or resume is under way.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Advanced by both run points and stamped on each wait, which shows whether the wait began before
// the current pass.
long serialCounter = 1;

// Where child routines are started: the scheduler currently resuming the awaiting parent.
thread_local RoutineScheduler* currentScheduler = nullptr;
// Set by Resume, so that an awaited child gets the same owner as its parent.
thread_local Component* currentOwner = nullptr;

}  // namespace

long RoutineSerial() {
    return serialCounter;
}

// Deadlines are absolute: a wait of 0.5 begun at time 10 stores 10.5.
void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.serial = serialCounter;
    p.frame = Time::frameCount;
    if (kind == WaitKind::Seconds) p.wakeAt = Time::time + amount;
    if (kind == WaitKind::RealSeconds) p.wakeAt = Time::unscaledTime + amount;
    if (kind == WaitKind::Until) p.until = std::move(until);
}

// Both links are set before Start, because the child runs inside that call and may already finish
// there, when Resume looks up its parent.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto child = inner.Release();
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child;
    child.promise().parent = parent;
    assert(currentScheduler && currentOwner && "a routine awaited another outside the engine");
    currentScheduler->Start(*currentOwner, Routine(child));
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e.handle && !e.dead) e.handle.destroy();
    entries_.clear();
}

// From here the entry owns the coroutine frame. An empty routine yields the id 0, which tests
// false. The routine may have finished by the time its id is returned; Stop then finds nothing to
// end.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    RoutineId id{nextId_++};
    entries_.push_back(Entry{id, handle, Ref<Component>(owner), &owner});
    Resume(entries_.back());
    return id;
}

bool RoutineScheduler::OwnerRunning(const Entry& e) const {
    return e.owner && e.owner->isActiveAndEnabled();
}

void RoutineScheduler::Resume(Entry& entry) {
    // The list may grow while the routine runs (it can start others); work on the id, not the reference.
    const RoutineId id = entry.id;
    auto handle = entry.handle;
    Component* owner = entry.owner.Get();
    // Resumes nest when a running routine starts another, so the outer values are put back
    // afterwards.
    auto* savedScheduler = currentScheduler;
    auto* savedOwner = currentOwner;
    currentScheduler = this;
    currentOwner = owner;
    handle.promise().wait = WaitKind::None;
    running_.push_back(handle);
    handle.resume();
    running_.pop_back();
    currentScheduler = savedScheduler;
    currentOwner = savedOwner;
    if (std::erase(deferred_, handle) > 0) {
        // Killed while it ran (it stopped itself or destroyed its owner): safe to free only now.
        handle.destroy();
        return;
    }
    if (!handle.promise().finished) return;

    // A finished coroutine stays suspended at its end, so its promise can still be read; parent is
    // copied before Kill frees the frame.
    auto parent = handle.promise().parent;
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
    if (parent) {
        for (auto& e : entries_)
            if (e.handle == parent && !e.dead) {
                // The child's frame is gone, and a new routine could reuse its address; a stale
                // handle here would make a later Kill of the parent end that one.
                parent.promise().child = {};
                Resume(e);
                // Resume may have grown entries_ and left e dangling, so the loop must not go on.
                break;
            }
    }
}

void RoutineScheduler::Kill(Entry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    // Read before the frame, and the promise within it, is destroyed. Ending a routine also ends
    // the one it waits for, down the whole chain.
    auto child = entry.handle.promise().child;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // left for Resume to free.
    if (std::find(running_.begin(), running_.end(), entry.handle) != running_.end())
        deferred_.push_back(entry.handle);
    else
        entry.handle.destroy();
    entry.handle = {};
    if (child)
        for (auto& e : entries_)
            if (e.handle == child) Kill(e);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) Kill(e);
    Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    // Compares the raw address, which still matches when the Ref already reads empty.
    for (auto& e : entries_)
        if (e.ownerKey == &owner) Kill(e);
    Compact();
}

void RoutineScheduler::Prune() {
    for (auto& e : entries_)
        if (!e.dead && !OwnerRunning(e)) Kill(e);
    Compact();
}

void RoutineScheduler::RunTimed() {
    ++serialCounter;
    walking_ = true;
    // Index loop: routines started during the walk are appended and wait for their own moment.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        if (!OwnerRunning(entries_[i])) {
            Kill(entries_[i]);
            continue;
        }
        auto& p = entries_[i].handle.promise();
        // A wait begun in this tick is not due yet: suspended in frame 12, it is first looked at
        // in frame 13, even for a wait of zero seconds.
        if (p.frame >= Time::frameCount) continue;
        bool due = false;
        switch (p.wait) {
            case WaitKind::NextFrame:
                due = true;
                break;
            case WaitKind::Seconds:
                // The small margin absorbs rounding: 10.4999995 counts as having reached 10.5.
                due = Time::time + 1e-6 >= p.wakeAt;
                break;
            case WaitKind::RealSeconds:
                due = Time::unscaledTime + 1e-6 >= p.wakeAt;
                break;
            case WaitKind::Until:
                due = !p.until || p.until();
                break;
            // Waits for a child end in Resume, and end-of-frame waits in RunEndOfFrame.
            default:
                break;
        }
        if (due) Resume(entries_[i]);
    }
    walking_ = false;
    Compact();
}

void RoutineScheduler::RunEndOfFrame() {
    // With mark at 8, waits stamped 7 or lower are due. A routine that awaits the end of the frame
    // again during this walk is stamped 8 and stays until the next pass, so a loop cannot spin
    // here.
    const long mark = ++serialCounter;
    walking_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        auto& p = entries_[i].handle.promise();
        if (p.wait == WaitKind::EndOfFrame && p.serial < mark) {
            if (OwnerRunning(entries_[i]))
                Resume(entries_[i]);
            else
                Kill(entries_[i]);
        }
    }
    walking_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing shifts later entries, which would make the index walks skip some and invalidate
    // references held further up the stack.
    if (walking_ || !running_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
