#pragma once
// Runs the routines of one scene. Owned by the Scene; components reach it through StartRoutine.
// Routines are kept in start order; every resume point walks that list once.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler final {
public:
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    // Resume points of the frame.
    void RunTimed();       // next-frame, seconds, until and children: after every Update
    void RunEndOfFrame();  // after drawing
    // Ends routines whose owner is gone or no longer active and enabled.
    void Prune();

    // Ends every routine at once (the scene is going away).
    void Clear();

    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Ref<Component> owner;
        const Component* ownerKey;
        bool dead = false;
    };
    void Resume(Entry& entry);
    bool OwnerRunning(const Entry& entry) const;
    void Kill(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    std::vector<Routine::Handle> running_;   // being resumed now, innermost last
    std::vector<Routine::Handle> deferred_;  // killed while running; freed when they yield
    long nextId_ = 1;
    bool walking_ = false;
};

// The serial number of the current suspension moment (advances at every resume point).
long RoutineSerial();

}  // namespace engine
