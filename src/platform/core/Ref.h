#pragma once
// Ref<T>: a checked weak handle to a scene object or a component. It tests false once its target is
// destroyed (from the Destroy call on, not only after the memory is gone), so no dangling pointer is
// ever kept across frames. Dereferencing a missing target is a programmer error and asserts.
//
//   Ref<Label> label = obj.GetComponent<Label>();
//   if (label) label->SetText("Go!");

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = target->AliveToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()) {
        if (target_) alive_ = target_->AliveToken();
    }

    explicit operator bool() const { return target_ && alive_ && *alive_; }
    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const {
        assert(*this && "Ref: the target has been destroyed or was never set");
        return target_;
    }
    T& operator*() const {
        assert(*this && "Ref: the target has been destroyed or was never set");
        return *target_;
    }
    void Reset() {
        target_ = nullptr;
        alive_.reset();
    }

    // A handle to the same target viewed as another type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
