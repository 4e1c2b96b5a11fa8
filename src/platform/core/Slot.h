#pragma once
// Slot<T>: the static slot through which other code reaches a component of which a scene holds one
// (the board, the round's state machine, the sound manager, ...). A component class declares it as
//
//   static inline engine::Slot<GameManager> instance;   // or `current`
//
// and the engine fills it just before the component's Awake runs, so the last component awoken wins.
// It is a checked weak handle: it reads as empty from the moment its component is destroyed (not only
// once the frame has ended), and when the scene that held it is gone. Callers use it as a pointer:
//
//   if (GameManager::instance) GameManager::instance->SetGameState(GameState::EFFECT);
//
// Dereferencing an empty slot is a programmer error: it asserts, and without asserts reaches a null
// pointer rather than a destroyed component.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "platform/core/Ref.h"

namespace engine {

class Component;

template <class T>
class Slot {
public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    explicit operator bool() const { return static_cast<bool>(ref_); }
    T* Get() const { return ref_.Get(); }
    T* operator->() const {
        assert(ref_ && "Slot: no live component holds this slot");
        return ref_.Get();
    }
    T& operator*() const {
        assert(ref_ && "Slot: no live component holds this slot");
        return *ref_.Get();
    }
    // A handle that stays with the current holder even when a later component takes the slot.
    Ref<T> ref() const { return ref_; }

    // Filling by hand is for the engine (before Awake) and for tests that stand a component in.
    void Fill(T& holder) { ref_ = Ref<T>(holder); }
    void Clear() { ref_.Reset(); }

    friend bool operator==(const Slot& slot, const T* target) { return slot.Get() == target; }
    friend bool operator==(const Slot& slot, std::nullptr_t) { return !slot; }

private:
    Ref<T> ref_;
};

// The component classes whose slot the engine fills: a static `instance` or `current` of type Slot<T>.
template <class T>
concept HasInstanceSlot = std::same_as<std::remove_cvref_t<decltype(T::instance)>, Slot<T>>;
template <class T>
concept HasCurrentSlot = std::same_as<std::remove_cvref_t<decltype(T::current)>, Slot<T>>;

// Fills T's slot with `component` (which is a T); a no-op for a class without a slot.
template <class T>
void FillSlotOf(Component& component) {
    if constexpr (HasInstanceSlot<T>)
        T::instance.Fill(static_cast<T&>(component));
    else if constexpr (HasCurrentSlot<T>)
        T::current.Fill(static_cast<T&>(component));
}

template <class T>
constexpr bool HasSlot = HasInstanceSlot<T> || HasCurrentSlot<T>;

}  // namespace engine
