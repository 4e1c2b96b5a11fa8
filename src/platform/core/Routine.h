#pragma once
// Suspendable routines: C++20 coroutines owned by a component and resumed by the engine at fixed
// points of the frame. A routine starts at once and runs until its first co_await.
//
//   Routine Blink() {
//       for (;;) {
//           label->SetText("");
//           co_await WaitForSeconds(0.5f);     // scaled game time
//           label->SetText("Tab to continue!!");
//           co_await WaitForSeconds(0.5f);
//       }
//   }
//   StartRoutine(Blink());                     // inside a component
//
// Awaitables: NextFrame() (the routine phase of the next tick), EndOfFrame() (after drawing, this
// tick), WaitForSeconds(s) (scaled), WaitForSecondsRealtime(s), WaitUntil(pred), and another Routine
// (the caller resumes when the inner one ends). Destroying or deactivating the owner ends its routines.

#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        long serial = 0;  // resume point it suspended at, to tell "this phase" from "the next one"
        long frame = 0;   // tick it suspended in: timed waits resume in a later tick
        std::function<bool()> until;
        co::coroutine_handle<promise_type> parent;  // resumed when this one ends
        co::coroutine_handle<promise_type> child;   // what this one waits for
        bool finished = false;

        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await on a routine runs it as a child of the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// The awaitables. Each records what it waits for in the suspended routine's promise.
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame};
}
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}
inline WaitAwaiter WaitForSeconds(float seconds) {
    return {WaitKind::Seconds, seconds};
}
inline WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {WaitKind::RealSeconds, seconds};
}
inline WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

// Identifies a started routine so that its owner can stop it.
struct RoutineId {
    long value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
